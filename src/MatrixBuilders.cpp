#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>

#include "kernels/ArrayKernels.h"
#include "detail/FixedOrder.h"
#include "kernels/MatrixKernels.h"
#include "kernels/Records.h"
#include "detail/Transcendental.h"

#include <cmath>

// Translation, scaling, rotation and reflection matrices, the in-place builders, and the
// matrices composed from them (the Euler rotations are in MatrixEuler.cpp). The rotation
// builders store whole rows through the lane kernels.

namespace Orvix {

namespace {

// A 3x3 rotation block, row by row: R[0] = R11, R[1] = R12, ... R[8] = R33.
using Block3 = detail::RotationBlock;

// The rotation block about an axis; the axis is used unchanged when its squared length
// is exactly 1 and normalised otherwise (a NaN length counts as not 1).
Block3 AxisBlock(float x, float y, float z, float angle)
{
    const float lengthSquared = detail::Sum3(x * x, y * y, z * z);
    if (!(lengthSquared == 1.0f)) {
        const float r = 1.0f / std::sqrt(lengthSquared);
        x = x * r;
        y = y * r;
        z = z * r;
    }
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    const float t = 1.0f - c;
    const float xx = x * x;
    const float yy = y * y;
    const float zz = z * z;
    const float xy = x * y;
    const float xz = x * z;
    const float yz = y * z;
    return Block3{{
        // clang-format off
        xx * t + c,     s * z + xy * t, xz * t - s * y,
        xy * t - s * z, yy * t + c,     s * x + yz * t,
        s * y + xz * t, yz * t - s * x, zz * t + c,
        // clang-format on
    }};
}

// The rotation block of a quaternion, used as given.
Block3 QuaternionBlock(const Quaternion& qua)
{
    // Read as two halves, the way callers store a quaternion.
    const detail::F32x4 q = detail::LoadRecord(&qua.X);
    return detail::QuaternionRotationBlock(detail::GetLane<0>(q), detail::GetLane<1>(q), detail::GetLane<2>(q),
                                           detail::GetLane<3>(q));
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
    // clang-format off
    r1 = detail::BlockRowSum(o1, o2, o3, b.R[0], b.R[3], b.R[6]);
    r2 = detail::BlockRowSum(o1, o2, o3, b.R[1], b.R[4], b.R[7]);
    r3 = detail::BlockRowSum(o1, o2, o3, b.R[2], b.R[5], b.R[8]);
    // clang-format on
}

void ApplyBlock(Matrix& m, const Block3& b)
{
    // clang-format off
    ApplyBlockToRow(m.M11, m.M12, m.M13, b);
    ApplyBlockToRow(m.M21, m.M22, m.M23, b);
    ApplyBlockToRow(m.M31, m.M32, m.M33, b);
    ApplyBlockToRow(m.M41, m.M42, m.M43, b);
    // clang-format on
}

// One row of RotateX / RotateY / RotateZ: u and v are the two columns the rotation mixes,
// (2, 3) for X, (3, 1) for Y and (1, 2) for Z, each from the row's old values:
// u = (c*u) - (v*s), v = (v*c) + (s*u).
void RotateRow(float& u, float& v, float s, float c)
{
    const float ou = u;
    const float ov = v;
    u = (c * ou) - (ov * s);
    v = (ov * c) + (s * ou);
}

// this * R about one axis: the rows' columns (u, v) rotated.
template <int u, int v>
void RotateAboutAxis(Matrix& m, float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    float* e = &m.M11;
    for (int row = 0; row < 16; row += 4) {
        RotateRow(e[row + u - 1], e[row + v - 1], s, c);
    }
}

} // namespace

// --- Translation and scaling ---------------------------------------------------------

Matrix Matrix::Translation(const Vector3& vec)
{
    // The vector read as (X, Y) and Z, the way callers store it.
    const detail::F32x4 v = detail::LoadVector3(&vec.X);
    return Translation(detail::GetLane<0>(v), detail::GetLane<1>(v), detail::GetLane<2>(v));
}

Matrix Matrix::Translation(float x, float y, float z)
{
    using detail::F32x4;
    return detail::MatrixOfRows(F32x4::Set(1.0f, 0.0f, 0.0f, 0.0f), F32x4::Set(0.0f, 1.0f, 0.0f, 0.0f),
                                F32x4::Set(0.0f, 0.0f, 1.0f, 0.0f), F32x4::Set(x, y, z, 1.0f));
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
    using detail::F32x4;
    return detail::MatrixOfRows(F32x4::Set(x, 0.0f, 0.0f, 0.0f), F32x4::Set(0.0f, y, 0.0f, 0.0f),
                                F32x4::Set(0.0f, 0.0f, z, 0.0f), F32x4::Set(0.0f, 0.0f, 0.0f, 1.0f));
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
    // clang-format off
    M11 = M11 * x; M12 = M12 * y; M13 = M13 * z;
    M21 = M21 * x; M22 = M22 * y; M23 = M23 * z;
    M31 = M31 * x; M32 = M32 * y; M33 = M33 * z;
    M41 = M41 * x; M42 = M42 * y; M43 = M43 * z;
    // clang-format on
}

void Matrix::Scale(float factor)
{
    Scale(factor, factor, factor);
}

// --- Rotations -----------------------------------------------------------------------

Matrix Matrix::RotationX(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    // clang-format off
    return Matrix(1.0f, 0.0f, 0.0f, 0.0f,
                  0.0f, c, s, 0.0f,
                  0.0f, -s, c, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
    // clang-format on
}

Matrix Matrix::RotationY(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    // clang-format off
    return Matrix(c, 0.0f, -s, 0.0f,
                  0.0f, 1.0f, 0.0f, 0.0f,
                  s, 0.0f, c, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
    // clang-format on
}

Matrix Matrix::RotationZ(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    // clang-format off
    return Matrix(c, s, 0.0f, 0.0f,
                  -s, c, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
    // clang-format on
}

void Matrix::RotateX(float angle)
{
    RotateAboutAxis<2, 3>(*this, angle);
}

void Matrix::RotateY(float angle)
{
    RotateAboutAxis<3, 1>(*this, angle);
}

void Matrix::RotateZ(float angle)
{
    RotateAboutAxis<1, 2>(*this, angle);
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

// --- Reflection and composed transforms ---------------------------------------------

Matrix Matrix::Reflection(const Plane& plane)
{
    const Plane p = Plane::Normalize(plane);
    const float nx = p.Normal.X;
    const float ny = p.Normal.Y;
    const float nz = p.Normal.Z;
    const float nd = p.D;
    const float x2 = nx * -2.0f;
    const float y2 = ny * -2.0f;
    const float z2 = nz * -2.0f;
    // clang-format off
    return Matrix(x2 * nx + 1.0f, y2 * nx, z2 * nx, 0.0f,
                  x2 * ny, y2 * ny + 1.0f, z2 * ny, 0.0f,
                  x2 * nz, y2 * nz, z2 * nz + 1.0f, 0.0f,
                  nd * x2, nd * y2, nd * z2, 1.0f);
    // clang-format on
}

// The composed transforms follow the in-place builders' rules exactly: this one through
// the chosen table's conversion (Scale, RotateQuaternion and Translate on the identity,
// the rows built in registers from the record read float by float, each row stored
// whole), the other below through the builders themselves.
Matrix::Matrix(const SQTTransform& transform)
{
    detail::Kernels().fromTransforms(this, &transform, 1);
}

Matrix Matrix::AffineTransformation(const Vector3& scaling, const Vector3& rotationCenter, const Quaternion& rotation,
                                    const Vector3& translation)
{
    using detail::F32x4;
    using detail::GetLane;
    // The vectors read as (X, Y) and Z, the way callers store them.
    const F32x4 c = detail::LoadVector3(&rotationCenter.X);
    const F32x4 t = detail::LoadVector3(&translation.X);
    const float cx = GetLane<0>(c), cy = GetLane<1>(c), cz = GetLane<2>(c);
    Matrix result = Scaling(scaling);
    // Move the centre to the origin, rotate, move it back, then translate; the fourth row
    // is stored whole each time, so the rows read next are forwarded.
    detail::Store(&result.M41, F32x4::Set(result.M41 + -cx, result.M42 + -cy, result.M43 + -cz, result.M44));
    result.RotateQuaternion(rotation);
    detail::Store(&result.M41, F32x4::Set((result.M41 + cx) + GetLane<0>(t), (result.M42 + cy) + GetLane<1>(t),
                                          (result.M43 + cz) + GetLane<2>(t), result.M44));
    return result;
}

} // namespace Orvix
