#include <OrvixMath/Matrix.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "PrintFormat.h"
#include "Simd.h"
#include "detail/Transcendental.h"
#include "detail/WideFallback.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The product and the inverse have vector paths on x86 (SSE2) and AArch64 (NEON), the
// rotation builders store whole rows on x86 (Simd.h selects them).

namespace Orvix {

namespace {

// A 3x3 rotation block, row by row: R[0] = R11, R[1] = R12, ... R[8] = R33.
struct Block3 {
    float R[9];
};

// The rotation block about an axis; the axis is used unchanged when its squared length
// is exactly 1 and normalised otherwise (a NaN length counts as not 1).
Block3 AxisBlock(float x, float y, float z, float angle)
{
    const float lengthSquared = (x * x + y * y) + z * z;
    if (!(lengthSquared == 1.0f)) {
        const float r = 1.0f / std::sqrt(lengthSquared);
        x = x * r;
        y = y * r;
        z = z * r;
    }
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    const float t = 1.0f - c;
    const float xx = x * x;
    const float yy = y * y;
    const float zz = z * z;
    const float xy = x * y;
    const float xz = x * z;
    const float yz = y * z;
    return Block3{{
        xx * t + c,     s * z + xy * t, xz * t - s * y,
        xy * t - s * z, yy * t + c,     s * x + yz * t,
        s * y + xz * t, yz * t - s * x, zz * t + c,
    }};
}

// The rotation block of a quaternion, used as given.
Block3 QuaternionBlock(const Quaternion& qua)
{
    const float x = qua.X;
    const float y = qua.Y;
    const float z = qua.Z;
    const float w = qua.W;
    return Block3{{
        1.0f - (z * z + y * y) * 2.0f, (w * z + y * x) * 2.0f,        (z * x - w * y) * 2.0f,
        (y * x - w * z) * 2.0f,        1.0f - (z * z + x * x) * 2.0f, (w * x + z * y) * 2.0f,
        (w * y + z * x) * 2.0f,        (z * y - w * x) * 2.0f,        1.0f - (y * y + x * x) * 2.0f,
    }};
}

// Identity border around a rotation block.
Matrix FromBlock(const Block3& b)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    // Whole rows are assembled in registers and stored at once: a caller that reads
    // the result by rows then never waits on sixteen separate element stores.
    Matrix m;
    _mm_storeu_ps(&m.M11, _mm_set_ps(0.0f, b.R[2], b.R[1], b.R[0]));
    _mm_storeu_ps(&m.M21, _mm_set_ps(0.0f, b.R[5], b.R[4], b.R[3]));
    _mm_storeu_ps(&m.M31, _mm_set_ps(0.0f, b.R[8], b.R[7], b.R[6]));
    _mm_storeu_ps(&m.M41, _mm_set_ps(1.0f, 0.0f, 0.0f, 0.0f));
    return m;
#else
    return Matrix(b.R[0], b.R[1], b.R[2], 0.0f,
                  b.R[3], b.R[4], b.R[5], 0.0f,
                  b.R[6], b.R[7], b.R[8], 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
#endif
}

// Row (r1, r2, r3) times the block: (r2*R2j + r1*R1j) + r3*R3j. Column 4 is untouched.
void ApplyBlockToRow(float& r1, float& r2, float& r3, const Block3& b)
{
    const float o1 = r1;
    const float o2 = r2;
    const float o3 = r3;
    r1 = (o2 * b.R[3] + o1 * b.R[0]) + o3 * b.R[6];
    r2 = (o2 * b.R[4] + o1 * b.R[1]) + o3 * b.R[7];
    r3 = (o2 * b.R[5] + o1 * b.R[2]) + o3 * b.R[8];
}

void ApplyBlock(Matrix& m, const Block3& b)
{
    ApplyBlockToRow(m.M11, m.M12, m.M13, b);
    ApplyBlockToRow(m.M21, m.M22, m.M23, b);
    ApplyBlockToRow(m.M31, m.M32, m.M33, b);
    ApplyBlockToRow(m.M41, m.M42, m.M43, b);
}

// One row of RotateX / RotateY / RotateZ: (u, v) are the two columns the rotation mixes,
// in the roles of the formulas below.
void RotateRowX(float& m2, float& m3, float s, float c)
{
    const float o2 = m2;
    const float o3 = m3;
    m2 = (c * o2) - (o3 * s);
    m3 = (o3 * c) + (s * o2);
}

void RotateRowY(float& m1, float& m3, float s, float c)
{
    const float o1 = m1;
    const float o3 = m3;
    m1 = (o3 * s) + (c * o1);
    m3 = (o3 * c) - (s * o1);
}

void RotateRowZ(float& m1, float& m2, float s, float c)
{
    const float o1 = m1;
    const float o2 = m2;
    m1 = (c * o1) - (o2 * s);
    m2 = (o2 * c) + (s * o1);
}

// The three rotations of an order applied in turn; false for an unknown order, in
// which case m is not touched.
bool ApplyEuler(Matrix& m, float x, float y, float z, RotationOrder order)
{
    switch (order) {
    case RotationOrder::XYZ:
        m.RotateX(x);
        m.RotateY(y);
        m.RotateZ(z);
        return true;
    case RotationOrder::YZX:
        m.RotateY(y);
        m.RotateZ(z);
        m.RotateX(x);
        return true;
    case RotationOrder::ZXY:
        m.RotateZ(z);
        m.RotateX(x);
        m.RotateY(y);
        return true;
    }
    return false;
}

// Elements of the decomposition, all read before any output is written.
struct Factors {
    float s1, s2, s3;
    Matrix rotation;
};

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

Factors ComputeFactors(const Matrix& m)
{
    Factors f;
    f.s1 = std::sqrt((m.M11 * m.M11 + m.M12 * m.M12) + m.M13 * m.M13);
    f.s2 = std::sqrt((m.M21 * m.M21 + m.M22 * m.M22) + m.M23 * m.M23);
    f.s3 = std::sqrt((m.M31 * m.M31 + m.M32 * m.M32) + m.M33 * m.M33);
    Matrix& r = f.rotation;
    UnitRow(m.M11, m.M12, m.M13, f.s1, r.M11, r.M12, r.M13);
    UnitRow(m.M21, m.M22, m.M23, f.s2, r.M21, r.M22, r.M23);
    UnitRow(m.M31, m.M32, m.M33, f.s3, r.M31, r.M32, r.M33);
    // The rest of r is already the identity border.
    return f;
}

} // namespace

// --- Comparison ----------------------------------------------------------------------

bool Matrix::IsIdentity() const
{
    std::uint32_t bits[16];
    std::memcpy(bits, this, sizeof bits);
    const std::uint32_t one = 0x3f800000u;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t expected = (i % 5 == 0) ? one : 0u;
        if (bits[i] != expected) {
            return false;
        }
    }
    return true;
}

bool Matrix::IsNaNOrInf() const
{
    float v[16];
    std::memcpy(v, this, sizeof v);
    for (float e : v) {
        if (Math::IsNaN(e) || Math::IsInf(e)) {
            return true;
        }
    }
    return false;
}

bool Matrix::operator==(const Matrix& mat) const
{
    float a[16];
    float b[16];
    std::memcpy(a, this, sizeof a);
    std::memcpy(b, &mat, sizeof b);
    for (int i = 0; i < 16; ++i) {
        if (!(a[i] == b[i])) {
            return false;
        }
    }
    return true;
}

bool Matrix::operator!=(const Matrix& mat) const
{
    return !(*this == mat);
}

// --- Product and transpose -----------------------------------------------------------

Matrix Matrix::Multiply(const Matrix& mat1, const Matrix& mat2)
{
    Matrix r;
#if defined(ORVIX_MATH_SIMD_SSE2)
    // Each result row is ((a1*B1 + a2*B2) + a3*B3) + a4*B4, the a's broadcast from the
    // row of mat1: the same products and sums per element as the scalar formula, and no
    // fused steps.
    const __m128 b1 = _mm_loadu_ps(&mat2.M11);
    const __m128 b2 = _mm_loadu_ps(&mat2.M21);
    const __m128 b3 = _mm_loadu_ps(&mat2.M31);
    const __m128 b4 = _mm_loadu_ps(&mat2.M41);
    const float* a = &mat1.M11;
    float* out = &r.M11;
    for (int i = 0; i < 4; ++i) {
        const __m128 row = _mm_loadu_ps(a + 4 * i);
        const __m128 a1 = _mm_shuffle_ps(row, row, _MM_SHUFFLE(0, 0, 0, 0));
        const __m128 a2 = _mm_shuffle_ps(row, row, _MM_SHUFFLE(1, 1, 1, 1));
        const __m128 a3 = _mm_shuffle_ps(row, row, _MM_SHUFFLE(2, 2, 2, 2));
        const __m128 a4 = _mm_shuffle_ps(row, row, _MM_SHUFFLE(3, 3, 3, 3));
        __m128 sum = _mm_add_ps(_mm_mul_ps(a1, b1), _mm_mul_ps(a2, b2));
        sum = _mm_add_ps(sum, _mm_mul_ps(a3, b3));
        sum = _mm_add_ps(sum, _mm_mul_ps(a4, b4));
        _mm_storeu_ps(out + 4 * i, sum);
    }
#elif defined(ORVIX_MATH_SIMD_NEON)
    // As above with NEON: multiplies by a lane of the row and separate adds, never a
    // multiply-accumulate.
    const float32x4_t b1 = vld1q_f32(&mat2.M11);
    const float32x4_t b2 = vld1q_f32(&mat2.M21);
    const float32x4_t b3 = vld1q_f32(&mat2.M31);
    const float32x4_t b4 = vld1q_f32(&mat2.M41);
    const float* a = &mat1.M11;
    float* out = &r.M11;
    for (int i = 0; i < 4; ++i) {
        const float32x4_t row = vld1q_f32(a + 4 * i);
        float32x4_t sum = vaddq_f32(vmulq_laneq_f32(b1, row, 0), vmulq_laneq_f32(b2, row, 1));
        sum = vaddq_f32(sum, vmulq_laneq_f32(b3, row, 2));
        sum = vaddq_f32(sum, vmulq_laneq_f32(b4, row, 3));
        vst1q_f32(out + 4 * i, sum);
    }
#else
    float a[16];
    float b[16];
    float o[16];
    std::memcpy(a, &mat1, sizeof a);
    std::memcpy(b, &mat2, sizeof b);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const float p1 = a[4 * i + 0] * b[0 + j];
            const float p2 = a[4 * i + 1] * b[4 + j];
            const float p3 = a[4 * i + 2] * b[8 + j];
            const float p4 = a[4 * i + 3] * b[12 + j];
            o[4 * i + j] = ((p1 + p2) + p3) + p4;
        }
    }
    std::memcpy(&r, o, sizeof o);
#endif
    return r;
}

Matrix& Matrix::operator*=(const Matrix& mat)
{
    // Multiply reads both operands whole before its result is copied here.
    *this = Multiply(*this, mat);
    return *this;
}

void Matrix::Transpose()
{
    *this = Transpose(*this);
}

Matrix Matrix::Transpose(const Matrix& mat)
{
    return Matrix(mat.M11, mat.M21, mat.M31, mat.M41,
                  mat.M12, mat.M22, mat.M32, mat.M42,
                  mat.M13, mat.M23, mat.M33, mat.M43,
                  mat.M14, mat.M24, mat.M34, mat.M44);
}

// --- Translation and scaling ---------------------------------------------------------

Matrix Matrix::Translation(const Vector3& vec)
{
    return Translation(vec.X, vec.Y, vec.Z);
}

Matrix Matrix::Translation(float x, float y, float z)
{
    return Matrix(1.0f, 0.0f, 0.0f, 0.0f,
                  0.0f, 1.0f, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f, 0.0f,
                  x, y, z, 1.0f);
}

void Matrix::Translate(const Vector3& vec)
{
    // By value: vec may be GetPosition() of this matrix.
    Translate(vec.X, vec.Y, vec.Z);
}

void Matrix::Translate(float x, float y, float z)
{
    M41 = M41 + x;
    M42 = M42 + y;
    M43 = M43 + z;
}

Matrix Matrix::Scaling(const Vector3& vec)
{
    return Scaling(vec.X, vec.Y, vec.Z);
}

Matrix Matrix::Scaling(float x, float y, float z)
{
    return Matrix(x, 0.0f, 0.0f, 0.0f,
                  0.0f, y, 0.0f, 0.0f,
                  0.0f, 0.0f, z, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

Matrix Matrix::Scaling(float factor)
{
    return Scaling(factor, factor, factor);
}

void Matrix::Scale(const Vector3& vec)
{
    // By value: vec may be a row view of this matrix.
    Scale(vec.X, vec.Y, vec.Z);
}

void Matrix::Scale(float x, float y, float z)
{
    M11 = M11 * x; M12 = M12 * y; M13 = M13 * z;
    M21 = M21 * x; M22 = M22 * y; M23 = M23 * z;
    M31 = M31 * x; M32 = M32 * y; M33 = M33 * z;
    M41 = M41 * x; M42 = M42 * y; M43 = M43 * z;
}

void Matrix::Scale(float factor)
{
    Scale(factor, factor, factor);
}

// --- Rotations -----------------------------------------------------------------------

Matrix Matrix::RotationX(float angle)
{
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    return Matrix(1.0f, 0.0f, 0.0f, 0.0f,
                  0.0f, c, s, 0.0f,
                  0.0f, -s, c, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

Matrix Matrix::RotationY(float angle)
{
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    return Matrix(c, 0.0f, -s, 0.0f,
                  0.0f, 1.0f, 0.0f, 0.0f,
                  s, 0.0f, c, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

Matrix Matrix::RotationZ(float angle)
{
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    return Matrix(c, s, 0.0f, 0.0f,
                  -s, c, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

void Matrix::RotateX(float angle)
{
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    RotateRowX(M12, M13, s, c);
    RotateRowX(M22, M23, s, c);
    RotateRowX(M32, M33, s, c);
    RotateRowX(M42, M43, s, c);
}

void Matrix::RotateY(float angle)
{
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    RotateRowY(M11, M13, s, c);
    RotateRowY(M21, M23, s, c);
    RotateRowY(M31, M33, s, c);
    RotateRowY(M41, M43, s, c);
}

void Matrix::RotateZ(float angle)
{
    const float s = detail::SinF(angle);
    const float c = detail::CosF(angle);
    RotateRowZ(M11, M12, s, c);
    RotateRowZ(M21, M22, s, c);
    RotateRowZ(M31, M32, s, c);
    RotateRowZ(M41, M42, s, c);
}

Matrix Matrix::RotationAxis(const Vector3& axis, float angle)
{
    return FromBlock(AxisBlock(axis.X, axis.Y, axis.Z, angle));
}

void Matrix::RotateAxis(const Vector3& axis, float angle)
{
    // The block is complete before any element changes, so axis may be a row view.
    const Block3 block = AxisBlock(axis.X, axis.Y, axis.Z, angle);
    ApplyBlock(*this, block);
}

Matrix Matrix::RotationQuaternion(const Quaternion& qua)
{
    return FromBlock(QuaternionBlock(qua));
}

void Matrix::RotateQuaternion(const Quaternion& qua)
{
    const Block3 block = QuaternionBlock(qua);
    ApplyBlock(*this, block);
}

Matrix Matrix::RotationYawPitchRoll(float yaw, float pitch, float roll)
{
    return RotationQuaternion(Quaternion::RotationYawPitchRoll(yaw, pitch, roll));
}

// --- Euler angles --------------------------------------------------------------------

Matrix Matrix::RotationEulerAngles(const Vector3& angles, RotationOrder order)
{
    return RotationEulerAngles(angles.X, angles.Y, angles.Z, order);
}

Matrix Matrix::RotationEulerAngles(float x, float y, float z, RotationOrder order)
{
    // Every step multiplies all four rows, so the signs of the zeros follow the steps.
    Matrix m;
    if (!ApplyEuler(m, x, y, z, order)) {
        return Identity;
    }
    return m;
}

void Matrix::RotateEulerAngles(const Vector3& angles, RotationOrder order)
{
    // The angles are copied first, so a view of this matrix is harmless.
    RotateEulerAngles(angles.X, angles.Y, angles.Z, order);
}

void Matrix::RotateEulerAngles(float x, float y, float z, RotationOrder order)
{
    ApplyEuler(*this, x, y, z, order);
}

Vector3 Matrix::ToEulerAngles(RotationOrder order, bool* unique) const
{
    // p: pivot (middle angle), n: first angle, k: sign of the first angle's cosine,
    // (a, b): last angle, (c, d): last angle when the middle one is a quarter turn.
    float p, n, k, a, b, c, d;
    switch (order) {
    case RotationOrder::XYZ:
        p = M13; n = M23; k = M33; a = M12; b = M11; c = M21; d = M22;
        break;
    case RotationOrder::YZX:
        p = M21; n = M31; k = M11; a = M23; b = M22; c = M32; d = M33;
        break;
    case RotationOrder::ZXY:
        p = M32; n = M12; k = M22; a = M31; b = M33; c = M13; d = M11;
        break;
    default:
        return Vector3(0.0f, 0.0f, 0.0f);
    }
    if (detail::RotationBlockHasNaNOrInf(*this)) {
        return detail::NaNEulerAngles(unique);
    }

    float first = 0.0f;
    float middle = 0.0f;
    float last = 0.0f;
    bool regular = false;
    const float lockLimit = 0.9999f;
    if (!(p > lockLimit || p < -lockLimit)) { // a NaN pivot goes on here
        middle = -detail::AsinD(p);
        float quotient = n / detail::CosD(middle);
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
        first = detail::AsinD(quotient);
        if (!Math::IsNaN(first)) {
            if (k < 0.0f) {
                first = Math::PI - first;
            }
            last = detail::Atan2D(a, b);
            regular = true;
        }
    }
    if (!regular) {
        // Gimbal lock: first and last act about the same axis, so the last carries both.
        first = 0.0f;
        middle = (p < 0.0f) ? Math::PIOver2 : -Math::PIOver2;
        last = detail::Atan2D(-c, d);
    }

    if (unique != nullptr) {
        *unique = regular;
    }
    switch (order) {
    case RotationOrder::XYZ:
        return Vector3(first, middle, last);
    case RotationOrder::YZX:
        return Vector3(last, first, middle);
    case RotationOrder::ZXY:
        break;
    }
    return Vector3(middle, last, first);
}

// --- Inverse and decomposition -------------------------------------------------------

#if !defined(ORVIX_MATH_SIMD_SSE2) && !defined(ORVIX_MATH_SIMD_NEON)
namespace {

Matrix InverseScalar(const Matrix& m)
{
    // 2x2 minors Dab(j, k) = Maj*Mbk - Mak*Mbj of rows (3, 4), (2, 4) and (2, 3).
    const float d34_12 = m.M31 * m.M42 - m.M32 * m.M41;
    const float d34_13 = m.M31 * m.M43 - m.M33 * m.M41;
    const float d34_14 = m.M31 * m.M44 - m.M34 * m.M41;
    const float d34_23 = m.M32 * m.M43 - m.M33 * m.M42;
    const float d34_24 = m.M32 * m.M44 - m.M34 * m.M42;
    const float d34_34 = m.M33 * m.M44 - m.M34 * m.M43;

    const float d24_12 = m.M21 * m.M42 - m.M22 * m.M41;
    const float d24_13 = m.M21 * m.M43 - m.M23 * m.M41;
    const float d24_14 = m.M21 * m.M44 - m.M24 * m.M41;
    const float d24_23 = m.M22 * m.M43 - m.M23 * m.M42;
    const float d24_24 = m.M22 * m.M44 - m.M24 * m.M42;
    const float d24_34 = m.M23 * m.M44 - m.M24 * m.M43;

    const float d23_12 = m.M21 * m.M32 - m.M22 * m.M31;
    const float d23_13 = m.M21 * m.M33 - m.M23 * m.M31;
    const float d23_14 = m.M21 * m.M34 - m.M24 * m.M31;
    const float d23_23 = m.M22 * m.M33 - m.M23 * m.M32;
    const float d23_24 = m.M22 * m.M34 - m.M24 * m.M32;
    const float d23_34 = m.M23 * m.M34 - m.M24 * m.M33;

    // Cofactors of the first row, then the determinant along it.
    const float c11 = (m.M22 * d34_34 - m.M23 * d34_24) + m.M24 * d34_23;
    const float c12 = -((m.M21 * d34_34 - m.M23 * d34_14) + m.M24 * d34_13);
    const float c13 = (m.M21 * d34_24 - m.M22 * d34_14) + m.M24 * d34_12;
    const float c14 = -((m.M21 * d34_23 - m.M22 * d34_13) + m.M23 * d34_12);

    const float det = (m.M14 * c14 + m.M13 * c13) + (m.M12 * c12 + m.M11 * c11);
    if (det == 0.0f) {
        return detail::InverseAtZeroDeterminant(m);
    }
    const float inv = 1.0f / det;

    // The adjugate, each bracket negated exactly where a sign leads, times 1 / det.
    const float a12 = -((m.M12 * d34_34 - m.M13 * d34_24) + m.M14 * d34_23);
    const float a13 = m.M14 * d24_23 + (m.M12 * d24_34 - m.M13 * d24_24);
    const float a14 = -(m.M14 * d23_23 + (m.M12 * d23_34 - m.M13 * d23_24));

    const float a22 = (m.M11 * d34_34 - m.M13 * d34_14) + m.M14 * d34_13;
    const float a23 = -(m.M14 * d24_13 + (m.M11 * d24_34 - m.M13 * d24_14));
    const float a24 = m.M14 * d23_13 + (m.M11 * d23_34 - m.M13 * d23_14);

    const float a32 = -((m.M11 * d34_24 - m.M12 * d34_14) + m.M14 * d34_12);
    const float a33 = m.M14 * d24_12 + (m.M11 * d24_24 - m.M12 * d24_14);
    const float a34 = -(m.M14 * d23_12 + (m.M11 * d23_24 - m.M12 * d23_14));

    const float a42 = (m.M11 * d34_23 - m.M12 * d34_13) + m.M13 * d34_12;
    const float a43 = -(m.M13 * d24_12 + (m.M11 * d24_23 - m.M12 * d24_13));
    const float a44 = m.M13 * d23_12 + (m.M11 * d23_23 - m.M12 * d23_13);

    const Matrix result(c11 * inv, a12 * inv, a13 * inv, a14 * inv,
                        c12 * inv, a22 * inv, a23 * inv, a24 * inv,
                        c13 * inv, a32 * inv, a33 * inv, a34 * inv,
                        c14 * inv, a42 * inv, a43 * inv, a44 * inv);
    return detail::InverseChecked(m, det, result);
}

} // namespace
#endif

// The vector paths compute one column of the adjugate per register, the lanes being the
// rows of the result. Every element of the table has the same shape,
//     (X*P - Y*Q) + Z*R        (negated exactly in every other row),
// where X, Y, Z are elements of one row of m taken in the lane orders
//     X = (c2, c1, c1, c1), Y = (c3, c3, c2, c2), Z = (c4, c4, c4, c3)
// (c1..c4 the row's columns) and P, Q, R are the minors of one pair of rows a, b for
// the column pairs P = (Y, Z), Q = (X, Z), R = (X, Y):
//     P = Y(a)*Z(b) - Z(a)*Y(b), Q = X(a)*Z(b) - Z(a)*X(b), R = X(a)*Y(b) - Y(a)*X(b).
// Column 1 is row 2 with the minors of rows (3, 4); columns 2, 3 and 4 are row 1 with
// the minors of rows (3, 4), (2, 4) and (2, 3). The scalar formula writes the brackets
// of columns 3 and 4 as Z*R + (X*P - Y*Q); IEEE addition is commutative, so that is the
// same sum. Minors that occur in two lanes are computed twice, with the same operations.
Matrix Matrix::Inverse(const Matrix& m)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    const __m128 row1 = _mm_loadu_ps(&m.M11);
    const __m128 row2 = _mm_loadu_ps(&m.M21);
    const __m128 row3 = _mm_loadu_ps(&m.M31);
    const __m128 row4 = _mm_loadu_ps(&m.M41);
    // _MM_SHUFFLE lists the source lanes from the last result lane to the first.
    const auto x = [](__m128 r) { return _mm_shuffle_ps(r, r, _MM_SHUFFLE(0, 0, 0, 1)); };
    const auto y = [](__m128 r) { return _mm_shuffle_ps(r, r, _MM_SHUFFLE(1, 1, 2, 2)); };
    const auto z = [](__m128 r) { return _mm_shuffle_ps(r, r, _MM_SHUFFLE(2, 3, 3, 3)); };
    const __m128 x1 = x(row1), y1 = y(row1), z1 = z(row1);
    const __m128 x2 = x(row2), y2 = y(row2), z2 = z(row2);
    const __m128 x3 = x(row3), y3 = y(row3), z3 = z(row3);
    const __m128 x4 = x(row4), y4 = y(row4), z4 = z(row4);
    const auto minor = [](__m128 ja, __m128 kb, __m128 ka, __m128 jb) {
        return _mm_sub_ps(_mm_mul_ps(ja, kb), _mm_mul_ps(ka, jb));
    };
    const __m128 p34 = minor(y3, z4, z3, y4), q34 = minor(x3, z4, z3, x4), r34 = minor(x3, y4, y3, x4);
    const __m128 p24 = minor(y2, z4, z2, y4), q24 = minor(x2, z4, z2, x4), r24 = minor(x2, y4, y2, x4);
    const __m128 p23 = minor(y2, z3, z2, y3), q23 = minor(x2, z3, z2, x3), r23 = minor(x2, y3, y2, x3);

    const __m128 negateOdd = _mm_castsi128_ps(_mm_set_epi32(INT32_MIN, 0, INT32_MIN, 0));
    const __m128 negateEven = _mm_castsi128_ps(_mm_set_epi32(0, INT32_MIN, 0, INT32_MIN));
    const auto bracket = [](__m128 xs, __m128 ys, __m128 zs, __m128 p, __m128 q, __m128 r, __m128 sign) {
        const __m128 difference = _mm_sub_ps(_mm_mul_ps(xs, p), _mm_mul_ps(ys, q));
        return _mm_xor_ps(_mm_add_ps(difference, _mm_mul_ps(zs, r)), sign);
    };
    // Column 1 holds the cofactors C11, C12, C13, C14 of the first row.
    __m128 col1 = bracket(x2, y2, z2, p34, q34, r34, negateOdd);

    // det = (M14*C14 + M13*C13) + (M12*C12 + M11*C11), formed in every lane.
    const __m128 products = _mm_mul_ps(row1, col1);
    const __m128 pairs = _mm_add_ps(products, _mm_shuffle_ps(products, products, _MM_SHUFFLE(2, 3, 0, 1)));
    const __m128 det = _mm_add_ps(pairs, _mm_shuffle_ps(pairs, pairs, _MM_SHUFFLE(1, 0, 3, 2)));
    if (_mm_cvtss_f32(det) == 0.0f) {
        return detail::InverseAtZeroDeterminant(m);
    }
    const __m128 inv = _mm_div_ps(_mm_set1_ps(1.0f), det);

    __m128 col2 = bracket(x1, y1, z1, p34, q34, r34, negateEven);
    __m128 col3 = bracket(x1, y1, z1, p24, q24, r24, negateOdd);
    __m128 col4 = bracket(x1, y1, z1, p23, q23, r23, negateEven);
    col1 = _mm_mul_ps(col1, inv);
    col2 = _mm_mul_ps(col2, inv);
    col3 = _mm_mul_ps(col3, inv);
    col4 = _mm_mul_ps(col4, inv);
    _MM_TRANSPOSE4_PS(col1, col2, col3, col4);
    Matrix result;
    _mm_storeu_ps(&result.M11, col1);
    _mm_storeu_ps(&result.M21, col2);
    _mm_storeu_ps(&result.M31, col3);
    _mm_storeu_ps(&result.M41, col4);
    return detail::InverseChecked(m, _mm_cvtss_f32(det), result);
#elif defined(ORVIX_MATH_SIMD_NEON)
    const float32x4_t row1 = vld1q_f32(&m.M11);
    const float32x4_t row2 = vld1q_f32(&m.M21);
    const float32x4_t row3 = vld1q_f32(&m.M31);
    const float32x4_t row4 = vld1q_f32(&m.M41);
    const auto x = [](float32x4_t r) { return vcopyq_laneq_f32(vdupq_laneq_f32(r, 0), 0, r, 1); };
    const auto y = [](float32x4_t r) { return vcombine_f32(vdup_laneq_f32(r, 2), vdup_laneq_f32(r, 1)); };
    const auto z = [](float32x4_t r) { return vcopyq_laneq_f32(vdupq_laneq_f32(r, 3), 3, r, 2); };
    const float32x4_t x1 = x(row1), y1 = y(row1), z1 = z(row1);
    const float32x4_t x2 = x(row2), y2 = y(row2), z2 = z(row2);
    const float32x4_t x3 = x(row3), y3 = y(row3), z3 = z(row3);
    const float32x4_t x4 = x(row4), y4 = y(row4), z4 = z(row4);
    // Separate multiplies and subtractions, never a fused multiply-subtract.
    const auto minor = [](float32x4_t ja, float32x4_t kb, float32x4_t ka, float32x4_t jb) {
        return vsubq_f32(vmulq_f32(ja, kb), vmulq_f32(ka, jb));
    };
    const float32x4_t p34 = minor(y3, z4, z3, y4), q34 = minor(x3, z4, z3, x4), r34 = minor(x3, y4, y3, x4);
    const float32x4_t p24 = minor(y2, z4, z2, y4), q24 = minor(x2, z4, z2, x4), r24 = minor(x2, y4, y2, x4);
    const float32x4_t p23 = minor(y2, z3, z2, y3), q23 = minor(x2, z3, z2, x3), r23 = minor(x2, y3, y2, x3);

    const uint32_t signBit = 0x80000000u;
    const uint32_t oddLanes[4] = {0u, signBit, 0u, signBit};
    const uint32_t evenLanes[4] = {signBit, 0u, signBit, 0u};
    const uint32x4_t negateOdd = vld1q_u32(oddLanes);
    const uint32x4_t negateEven = vld1q_u32(evenLanes);
    const auto bracket = [](float32x4_t xs, float32x4_t ys, float32x4_t zs, float32x4_t p, float32x4_t q,
                            float32x4_t r, uint32x4_t sign) {
        const float32x4_t difference = vsubq_f32(vmulq_f32(xs, p), vmulq_f32(ys, q));
        const float32x4_t sum = vaddq_f32(difference, vmulq_f32(zs, r));
        return vreinterpretq_f32_u32(veorq_u32(vreinterpretq_u32_f32(sum), sign));
    };
    float32x4x4_t columns;
    columns.val[0] = bracket(x2, y2, z2, p34, q34, r34, negateOdd);

    const float32x4_t products = vmulq_f32(row1, columns.val[0]);
    const float32x4_t pairs = vaddq_f32(products, vrev64q_f32(products));
    const float32x4_t det = vaddq_f32(pairs, vextq_f32(pairs, pairs, 2));
    if (vgetq_lane_f32(det, 0) == 0.0f) {
        return detail::InverseAtZeroDeterminant(m);
    }
    const float32x4_t inv = vdivq_f32(vdupq_n_f32(1.0f), det);

    columns.val[1] = bracket(x1, y1, z1, p34, q34, r34, negateEven);
    columns.val[2] = bracket(x1, y1, z1, p24, q24, r24, negateOdd);
    columns.val[3] = bracket(x1, y1, z1, p23, q23, r23, negateEven);
    for (float32x4_t& column : columns.val) {
        column = vmulq_f32(column, inv);
    }
    // Interleaved store: element j of column i lands at row j, column i.
    Matrix result;
    vst4q_f32(&result.M11, columns);
    return detail::InverseChecked(m, vgetq_lane_f32(det, 0), result);
#else
    return InverseScalar(m);
#endif
}

void Matrix::Inverse()
{
    *this = Inverse(*this);
}

void Matrix::DecomposeMatrices(Matrix* scale, Matrix* rotation, Matrix* translation) const
{
    // Everything is read before anything is written, so an output may be this matrix.
    const Factors f = ComputeFactors(*this);
    const Matrix t = Translation(M41, M42, M43);
    if (translation != nullptr) {
        *translation = t;
    }
    if (scale != nullptr) {
        *scale = Scaling(f.s1, f.s2, f.s3);
    }
    if (rotation != nullptr) {
        *rotation = f.rotation;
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
        *rotation = Quaternion::RotationMatrix(f.rotation);
    }
    if (translation != nullptr) {
        *translation = t;
    }
}

Matrix Matrix::GetRotationMatrix() const
{
    return Matrix(M11, M12, M13, 0.0f,
                  M21, M22, M23, 0.0f,
                  M31, M32, M33, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

// --- View and projection -------------------------------------------------------------

namespace {

// The view matrix from a normalised view direction: the axes as columns and the
// negated projections of eye on them in the fourth row.
Matrix LookAt(const Vector3& eye, const Vector3& zAxis, const Vector3& up)
{
    const Vector3 cross = Vector3::Cross(up, zAxis);
    const Vector3 xAxis = Vector3::Normalize(cross.X, cross.Y, cross.Z);
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    const float px = (eye.X * xAxis.X + eye.Y * xAxis.Y) + eye.Z * xAxis.Z;
    const float py = (eye.X * yAxis.X + eye.Y * yAxis.Y) + eye.Z * yAxis.Z;
    const float pz = (eye.X * zAxis.X + eye.Y * zAxis.Y) + eye.Z * zAxis.Z;
    return Matrix(xAxis.X, yAxis.X, zAxis.X, 0.0f,
                  xAxis.Y, yAxis.Y, zAxis.Y, 0.0f,
                  xAxis.Z, yAxis.Z, zAxis.Z, 0.0f,
                  -px, -py, -pz, 1.0f);
}

// 1 / tan(fovY * 0.5), the tangent taken in double and rounded once.
float PerspectiveYScale(float fovY)
{
    const float half = fovY * 0.5f;
    const float tangent = detail::TanD(half);
    return 1.0f / tangent;
}

} // namespace

Matrix Matrix::LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    const Vector3 zAxis = Vector3::Normalize(target.X - eye.X, target.Y - eye.Y, target.Z - eye.Z);
    return LookAt(eye, zAxis, up);
}

Matrix Matrix::LookAtRH(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    const Vector3 zAxis = Vector3::Normalize(eye.X - target.X, eye.Y - target.Y, eye.Z - target.Z);
    return LookAt(eye, zAxis, up);
}

Matrix Matrix::PerspectiveFovLH(float fovY, float aspect, float nearZ, float farZ)
{
    const float yScale = PerspectiveYScale(fovY);
    const float depth = farZ - nearZ;
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, farZ / depth, 1.0f,
                  0.0f, 0.0f, -((nearZ * farZ) / depth), 0.0f);
}

Matrix Matrix::PerspectiveFovRH(float fovY, float aspect, float nearZ, float farZ)
{
    const float yScale = PerspectiveYScale(fovY);
    const float depth = nearZ - farZ;
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, farZ / depth, -1.0f,
                  0.0f, 0.0f, (nearZ * farZ) / depth, 0.0f);
}

Matrix Matrix::OrthoLH(float width, float height, float nearZ, float farZ)
{
    return Matrix(2.0f / width, 0.0f, 0.0f, 0.0f,
                  0.0f, 2.0f / height, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f / (farZ - nearZ), 0.0f,
                  0.0f, 0.0f, nearZ / (nearZ - farZ), 1.0f);
}

Matrix Matrix::OrthoRH(float width, float height, float nearZ, float farZ)
{
    return Matrix(2.0f / width, 0.0f, 0.0f, 0.0f,
                  0.0f, 2.0f / height, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f / (nearZ - farZ), 0.0f,
                  0.0f, 0.0f, nearZ / (nearZ - farZ), 1.0f);
}

// --- Text output ---------------------------------------------------------------------

void Matrix::Print(const char* format, FILE* stream) const
{
    float values[16];
    std::memcpy(values, this, sizeof values);
    detail::PrintComponents(format,
                            "%f, %f, %f, %f,\n%f, %f, %f, %f,\n"
                            "%f, %f, %f, %f,\n%f, %f, %f, %f\n",
                            stream, values, 16);
}

} // namespace Orvix
