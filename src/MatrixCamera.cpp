#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Vector3.h>

#include "detail/FixedOrder.h"
#include "kernels/Records.h"
#include "detail/Transcendental.h"
#include "detail/DoublePrecision.h"

// View and projection matrices.

namespace Orvix {

namespace {

// The view matrix from a normalised view direction: the axes (detail::ViewAxes) as
// columns and the negated projections of eye on them in the fourth row. Only the
// direction of the cross product counts, so an up whose products leave single
// precision's range is scaled by a power of two first.
Matrix LookAt(const Vector3& eye, const Vector3& zAxis, const Vector3& up)
{
    Vector3 xAxis;
    Vector3 yAxis;
    detail::ViewAxes(zAxis, up, xAxis, yAxis);
    const float px = detail::Dot3(eye, xAxis);
    const float py = detail::Dot3(eye, yAxis);
    const float pz = detail::Dot3(eye, zAxis);
    // clang-format off
    return Matrix(xAxis.X, yAxis.X, zAxis.X, 0.0f,
                  xAxis.Y, yAxis.Y, zAxis.Y, 0.0f,
                  xAxis.Z, yAxis.Z, zAxis.Z, 0.0f,
                  -px, -py, -pz, 1.0f);
    // clang-format on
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
    // clang-format off
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, farZ / depth, 1.0f,
                  0.0f, 0.0f, -((nearZ * farZ) / depth), 0.0f);
    // clang-format on
}

Matrix Matrix::PerspectiveFovRH(float fovY, float aspect, float nearZ, float farZ)
{
    const float yScale = PerspectiveYScale(fovY);
    const float depth = nearZ - farZ;
    // clang-format off
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, farZ / depth, -1.0f,
                  0.0f, 0.0f, (nearZ * farZ) / depth, 0.0f);
    // clang-format on
}

Matrix Matrix::OrthoLH(float width, float height, float nearZ, float farZ)
{
    using detail::F32x4;
    const float sx = 2.0f / width;
    const float sy = 2.0f / height;
    const float sz = 1.0f / (farZ - nearZ);
    const float tz = nearZ / (nearZ - farZ);
    return detail::MatrixOfRows(F32x4::Set(sx, 0.0f, 0.0f, 0.0f), F32x4::Set(0.0f, sy, 0.0f, 0.0f),
                                F32x4::Set(0.0f, 0.0f, sz, 0.0f), F32x4::Set(0.0f, 0.0f, tz, 1.0f));
}

Matrix Matrix::OrthoRH(float width, float height, float nearZ, float farZ)
{
    using detail::F32x4;
    const float sx = 2.0f / width;
    const float sy = 2.0f / height;
    const float sz = 1.0f / (nearZ - farZ);
    const float tz = nearZ / (nearZ - farZ);
    return detail::MatrixOfRows(F32x4::Set(sx, 0.0f, 0.0f, 0.0f), F32x4::Set(0.0f, sy, 0.0f, 0.0f),
                                F32x4::Set(0.0f, 0.0f, sz, 0.0f), F32x4::Set(0.0f, 0.0f, tz, 1.0f));
}

} // namespace Orvix
