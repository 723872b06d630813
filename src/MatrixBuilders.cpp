#include <OrvixMath/Matrix.h>

#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>

#include "detail/ArrayKernels.h"
#include "detail/FixedOrder.h"
#include "detail/MatrixKernels.h"
#include "detail/Transcendental.h"

#include <cmath>

// Translation, scaling, rotation and reflection matrices, the in-place builders, and the
// matrices composed from them. The rotation builders store whole rows through the lane
// kernels.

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
    r1 = detail::Sum3(o2 * b.R[3], o1 * b.R[0], o3 * b.R[6]);
    r2 = detail::Sum3(o2 * b.R[4], o1 * b.R[1], o3 * b.R[7]);
    r3 = detail::Sum3(o2 * b.R[5], o1 * b.R[2], o3 * b.R[8]);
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
    return detail::WalkEulerOrder(order, [&](auto axis) {
        if constexpr (decltype(axis)::value == 0) {
            m.RotateX(x);
        } else if constexpr (decltype(axis)::value == 1) {
            m.RotateY(y);
        } else {
            m.RotateZ(z);
        }
    });
}

} // namespace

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
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    return Matrix(1.0f, 0.0f, 0.0f, 0.0f,
                  0.0f, c, s, 0.0f,
                  0.0f, -s, c, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

Matrix Matrix::RotationY(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    return Matrix(c, 0.0f, -s, 0.0f,
                  0.0f, 1.0f, 0.0f, 0.0f,
                  s, 0.0f, c, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

Matrix Matrix::RotationZ(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    return Matrix(c, s, 0.0f, 0.0f,
                  -s, c, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f);
}

void Matrix::RotateX(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    RotateRowX(M12, M13, s, c);
    RotateRowX(M22, M23, s, c);
    RotateRowX(M32, M33, s, c);
    RotateRowX(M42, M43, s, c);
}

void Matrix::RotateY(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
    RotateRowY(M11, M13, s, c);
    RotateRowY(M21, M23, s, c);
    RotateRowY(M31, M33, s, c);
    RotateRowY(M41, M43, s, c);
}

void Matrix::RotateZ(float angle)
{
    float s;
    float c;
    detail::SinCosF(angle, s, c);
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
    return Matrix(x2 * nx + 1.0f, y2 * nx, z2 * nx, 0.0f,
                  x2 * ny, y2 * ny + 1.0f, z2 * ny, 0.0f,
                  x2 * nz, y2 * nz, z2 * nz + 1.0f, 0.0f,
                  nd * x2, nd * y2, nd * z2, 1.0f);
}


// The composed transforms follow the in-place builders' rules exactly: this one through
// the chosen table's conversion (Scale, RotateQuaternion and Translate on the identity,
// the rows built in registers from the record read float by float, each row stored
// whole), the other below through the builders themselves.
Matrix::Matrix(const SQTTransform& transform)
{
    detail::Kernels().fromTransforms(this, &transform, 1);
}

Matrix Matrix::AffineTransformation(const Vector3& scaling, const Vector3& rotationCenter,
                                    const Quaternion& rotation, const Vector3& translation)
{
    Matrix result = Scaling(scaling);
    // Move the centre to the origin, rotate, move it back, then translate.
    result.M41 = result.M41 + -rotationCenter.X;
    result.M42 = result.M42 + -rotationCenter.Y;
    result.M43 = result.M43 + -rotationCenter.Z;
    result.RotateQuaternion(rotation);
    result.M41 = (result.M41 + rotationCenter.X) + translation.X;
    result.M42 = (result.M42 + rotationCenter.Y) + translation.Y;
    result.M43 = (result.M43 + rotationCenter.Z) + translation.Z;
    return result;
}

} // namespace Orvix
