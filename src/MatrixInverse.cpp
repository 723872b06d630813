#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include "kernels/ArrayKernels.h"
#include "kernels/TableLoops.h"
#include "detail/FixedOrder.h"
#include "kernels/MatrixKernels.h"
#include "kernels/Records.h"
#include "detail/Transcendental.h"
#include "detail/DoublePrecision.h"

#include <cmath>
#include <cstring>

// The inverse (on the lane kernels), the decompositions into scale, rotation and
// translation, and the Euler angles of a rotation matrix.

namespace Orvix {

namespace {

// Elements of the decomposition, all read before any output is written: the scales and
// the rotation block row by row, which RotationMatrixOf builds the matrix of in registers
// (a matrix assembled element by element and then copied row by row would wait for the
// element stores).
struct Factors {
    float s1, s2, s3;
    float block[9];
};

Matrix RotationMatrixOf(const Factors& f)
{
    Matrix r = Matrix::Identity; // a trivial copy, overwritten whole
    detail::StoreBlockWithBorder<detail::F32x4>(f.block, &r.M11);
    return r;
}

// Row divided by its length, one division per element; a zero length gives a zero row.
void UnitRow(float a, float b, float c, float length, float& o1, float& o2, float& o3)
{
    if (length == 0.0f) {
        o1 = 0.0f;
        o2 = 0.0f;
        o3 = 0.0f;
    } else {
        o1 = a / length;
        o2 = b / length;
        o3 = c / length;
    }
}

// The length of a row and the row divided by it. A squared length outside [FLT_MIN,
// FLT_MAX] of a finite non-zero row takes double precision: the length is the double
// square root of ((a*a + b*b) + c*c) rounded once, and each element is divided by that
// unrounded length and rounded once, so the row comes out at unit length even when its
// length rounds to infinity or would underflow.
float RowFactor(float a, float b, float c, float& o1, float& o2, float& o3)
{
    const float lengthSquared = detail::Sum3(a * a, b * b, c * c);
    if (detail::OutsideNormalRange(lengthSquared)) {
        const float row[3] = {a, b, c};
        double length;
        if (detail::LengthWide(row, 3, &length)) {
            o1 = static_cast<float>(static_cast<double>(a) / length);
            o2 = static_cast<float>(static_cast<double>(b) / length);
            o3 = static_cast<float>(static_cast<double>(c) / length);
            return static_cast<float>(length);
        }
    }
    const float length = std::sqrt(lengthSquared);
    UnitRow(a, b, c, length, o1, o2, o3);
    return length;
}

Factors ComputeFactors(const Matrix& m)
{
    Factors f;
    float* r = f.block;
    // clang-format off
    f.s1 = RowFactor(m.M11, m.M12, m.M13, r[0], r[1], r[2]);
    f.s2 = RowFactor(m.M21, m.M22, m.M23, r[3], r[4], r[5]);
    f.s3 = RowFactor(m.M31, m.M32, m.M33, r[6], r[7], r[8]);
    // clang-format on
    return f;
}

// The elements ToEulerAngles reads, for the axes (i, j, k) of an order: p = Mik (the
// middle angle's sine, negated), n = Mjk (the first angle), s = Mkk (the sign of the
// first angle's cosine), (a, b) = (Mij, Mii) (the last angle) and (c, d) = (Mji, Mjj)
// (the last angle when the middle one is a quarter turn).
struct EulerElements {
    float p, n, s, a, b, c, d;
};

struct EulerResult {
    float first, middle, last;
    bool regular;
};

EulerResult EulerFromElements(const EulerElements& m)
{
    EulerResult r{0.0f, 0.0f, 0.0f, false};
    const float lockLimit = 0.9999f;
    if (!(m.p > lockLimit || m.p < -lockLimit)) { // a NaN pivot goes on here
        r.middle = -detail::AsinD(m.p);
        float quotient = m.n / detail::CosD(r.middle);
        // Rounding alone pushes the quotient just past +-1 when the first angle is a
        // quarter turn; clamp finite values so that case keeps the regular path. A NaN
        // (or infinite) quotient still falls back below.
        if (std::isfinite(quotient)) {
            if (quotient > 1.0f) {
                quotient = 1.0f;
            } else if (quotient < -1.0f) {
                quotient = -1.0f;
            }
        }
        r.first = detail::AsinD(quotient);
        if (!Math::IsNaN(r.first)) {
            if (m.s < 0.0f) {
                r.first = Math::PI - r.first;
            }
            r.last = detail::Atan2D(m.a, m.b);
            r.regular = true;
        }
    }
    if (!r.regular) {
        // Gimbal lock: first and last act about the same axis, so the last carries both.
        r.first = 0.0f;
        r.middle = (m.p < 0.0f) ? Math::PIOver2 : -Math::PIOver2;
        r.last = detail::Atan2D(-m.c, m.d);
    }
    return r;
}

} // namespace

// --- Inverse and decomposition -------------------------------------------------------

Matrix detail::InverseOne(const Matrix& m)
{
    // Outside single precision's exponent range the formula is evaluated once more in
    // double precision (DoublePrecision.h); the check runs on the kernel's result, so every
    // lane layer takes the same decision.
    float elements[16];
    float det;
    if (!detail::InverseMatrix<detail::F32x4>(&m.M11, elements, &det)) {
        return detail::InverseAtZeroDeterminant(m);
    }
    if (!detail::InverseInRange(elements, det)) {
        return detail::InverseOutOfRange(m, elements);
    }
    Matrix result;
    std::memcpy(&result, elements, sizeof elements);
    return result;
}

#if !defined(ORVIX_MATH_MULTIPLY_JUMP)
Matrix Matrix::Inverse(const Matrix& m)
{
    // The body chosen for the CPU at load time (with AVX2 the whole matrix in two AVX
    // registers, MatrixInverseWide.h), all with the same bits.
    return detail::Kernels().inverse(m);
}
#endif

float Matrix::Determinant(const Matrix& m)
{
    // The determinant Inverse forms and tests, in its first lane.
    using detail::F32x4;
    const detail::Adjugate<F32x4> a =
        detail::AdjugateColumns(F32x4::Load(&m.M11), F32x4::Load(&m.M21), F32x4::Load(&m.M31), F32x4::Load(&m.M41));
    return detail::GetLane<0>(a.determinant);
}

void Matrix::Inverse()
{
    *this = Inverse(*this);
}

void Matrix::DecomposeMatrices(Matrix* scale, Matrix* rotation, Matrix* translation) const
{
    // Everything is read before anything is written, so an output may be this matrix.
    const Factors f = ComputeFactors(*this);
    const detail::F32x4 position = detail::F32x4::Set(M41, M42, M43, 1.0f);
    if (translation != nullptr) {
        *translation = Matrix::Identity;
        detail::Store(&translation->M41, position);
    }
    if (scale != nullptr) {
        *scale = Scaling(f.s1, f.s2, f.s3);
    }
    if (rotation != nullptr) {
        detail::StoreBlockWithBorder<detail::F32x4>(f.block, &rotation->M11);
    }
}

void Matrix::Decompose(Vector3* scale, Quaternion* rotation, Vector3* translation) const
{
    const Factors f = ComputeFactors(*this);
    const Vector3 t(M41, M42, M43);
    if (scale != nullptr) {
        *scale = Vector3(f.s1, f.s2, f.s3);
    }
    if (rotation != nullptr) {
        *rotation = Quaternion::RotationMatrix(RotationMatrixOf(f));
    }
    if (translation != nullptr) {
        *translation = t;
    }
}

Matrix Matrix::GetRotationMatrix() const
{
    using detail::F32x4;
    return detail::MatrixOfRows(F32x4::Set(M11, M12, M13, 0.0f), F32x4::Set(M21, M22, M23, 0.0f),
                                F32x4::Set(M31, M32, M33, 0.0f), F32x4::Set(0.0f, 0.0f, 0.0f, 1.0f));
}

// --- Euler angles --------------------------------------------------------------------

Vector3 Matrix::ToEulerAngles(RotationOrder order, bool* unique) const
{
    // With (i, j, k) the order's axes, the elements read are, in the per-order table
    //   XYZ: p = M13, n = M23, s = M33, a = M12, b = M11, c = M21, d = M22
    //   YZX: p = M21, n = M31, s = M11, a = M23, b = M22, c = M32, d = M33
    //   ZXY: p = M32, n = M12, s = M22, a = M31, b = M33, c = M13, d = M11
    // and the first, middle and last angles go to the components of axes i, j and k.
    float e[16];
    std::memcpy(e, this, sizeof e);
    float angles[3] = {0.0f, 0.0f, 0.0f};
    bool regular = false;
    const bool known = detail::VisitEulerOrder(order, [&](auto axes) {
        using Axes = decltype(axes);
        constexpr int i = Axes::first;
        constexpr int j = Axes::second;
        constexpr int k = Axes::third;
        const EulerElements elements{e[4 * i + k], e[4 * j + k], e[4 * k + k], e[4 * i + j],
                                     e[4 * i + i], e[4 * j + i], e[4 * j + j]};
        const EulerResult r = EulerFromElements(elements);
        angles[i] = r.first;
        angles[j] = r.middle;
        angles[k] = r.last;
        regular = r.regular;
    });
    // A NaN or infinite element of the block (known order only): NaN angles, flagged
    // as the regular path flags them.
    if (known && detail::RotationBlockHasNaNOrInf(*this)) {
        return detail::NaNEulerAngles(unique);
    }
    if (known && unique != nullptr) {
        *unique = regular;
    }
    return Vector3(angles[0], angles[1], angles[2]);
}

} // namespace Orvix
