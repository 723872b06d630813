#include <OrvixMath/Matrix.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "PrintFormat.h"
#include "detail/ArrayKernels.h"
#include "detail/MatrixKernels.h"
#include "detail/Transcendental.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// The product, the inverse and the rotation builders' stores run on the lane kernels
// (detail/MatrixKernels.h): SSE2 on x86, NEON on AArch64, plain floats elsewhere.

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
    Matrix m;
    detail::StoreBlockWithBorder<detail::F32x4>(b.R, &m.M11);
    return m;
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
    // The widest body the CPU has, chosen at load time: four rows of SSE2 or NEON, two
    // rows per AVX register, or the whole matrix in one AVX-512 register.
    return detail::Kernels().multiply(mat1, mat2);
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

Matrix Matrix::Inverse(const Matrix& m)
{
    Matrix result;
    if (!detail::InverseMatrix<detail::F32x4>(&m.M11, &result.M11)) {
        return Identity;
    }
    return result;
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
