#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include "kernels/ArrayKernels.h"
#include "kernels/TableLoops.h"
#include "detail/FixedOrder.h"
#include "kernels/MatrixKernels.h"
#include "kernels/Records.h"
#include "detail/DoublePrecision.h"

#include <cmath>
#include <cstring>

// The inverse (on the lane kernels), the determinant, and the decompositions into scale,
// rotation and translation. The Euler-angle readbacks are in MatrixEuler.cpp.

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

} // namespace Orvix
