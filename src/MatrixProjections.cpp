// The further projections: reversed depth, an infinite far plane, off-centre volumes.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include "detail/Transcendental.h"

namespace Orvix {

namespace {

// 1 / tan(fovY * 0.5), as PerspectiveFovLH forms it.
float YScale(float fovY)
{
    const float half = fovY * 0.5f;
    const float tangent = detail::TanD(half);
    // A field of view of a quarter turn gives half = pi/4, a tangent of about 1 and so a scale of
    // about 1; narrower angles give larger scales. An angle of zero makes the tangent zero and the
    // result infinite.
    return 1.0f / tangent;
}

} // namespace

// The planes are passed in swapped order, which turns the depth range round. With nearZ = 1 and
// farZ = 5 the callee gets depth = -4, so M33 = -0.25 and M43 = 1.25: z = 1 maps to 1 and z = 5 to
// 0.
Matrix Matrix::PerspectiveFovReversedLH(float fovY, float aspect, float nearZ, float farZ)
{
    return PerspectiveFovLH(fovY, aspect, farZ, nearZ);
}

Matrix Matrix::PerspectiveFovReversedRH(float fovY, float aspect, float nearZ, float farZ)
{
    return PerspectiveFovRH(fovY, aspect, farZ, nearZ);
}

// The limit of PerspectiveFovLH as farZ grows: farZ / depth tends to 1 and nearZ * farZ / depth to
// nearZ. After the divide by w = z the depth is 1 - nearZ / z, which is 0 at the near plane and
// approaches 1.
Matrix Matrix::PerspectiveFovInfiniteLH(float fovY, float aspect, float nearZ)
{
    const float yScale = YScale(fovY);
    // clang-format off
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f, 1.0f,
                  0.0f, 0.0f, -nearZ, 0.0f);
    // clang-format on
}

// Visible points have negative z here and w = -z, so M33 is negative too; z = -nearZ still lands
// on depth 0.
Matrix Matrix::PerspectiveFovInfiniteRH(float fovY, float aspect, float nearZ)
{
    const float yScale = YScale(fovY);
    // clang-format off
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, -1.0f, -1.0f,
                  0.0f, 0.0f, -nearZ, 0.0f);
    // clang-format on
}

// With M33 zero the depth after the divide is nearZ / z alone: for nearZ = 1, z = 1 gives 1 and z
// = 4 gives 0.25, falling towards 0.
Matrix Matrix::PerspectiveFovInfiniteReversedLH(float fovY, float aspect, float nearZ)
{
    const float yScale = YScale(fovY);
    // clang-format off
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, 1.0f,
                  0.0f, 0.0f, nearZ, 0.0f);
    // clang-format on
}

Matrix Matrix::PerspectiveFovInfiniteReversedRH(float fovY, float aspect, float nearZ)
{
    const float yScale = YScale(fovY);
    // clang-format off
    return Matrix(yScale / aspect, 0.0f, 0.0f, 0.0f,
                  0.0f, yScale, 0.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, -1.0f,
                  0.0f, 0.0f, nearZ, 0.0f);
    // clang-format on
}

// The edges are measured on the near plane. The third row holds the shift, because it has to grow
// with z to survive the divide by w. With left = -1, right = 3 and nearZ = 1, M11 is 0.5 and M31
// is -0.5, so x = -1 maps to -1 and x = 3 to 1 at z = 1.
Matrix Matrix::PerspectiveOffCenterLH(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    const float twiceNear = nearZ + nearZ;
    const float depth = farZ - nearZ;
    // clang-format off
    return Matrix(twiceNear / (right - left), 0.0f, 0.0f, 0.0f,
                  0.0f, twiceNear / (top - bottom), 0.0f, 0.0f,
                  (left + right) / (left - right), (top + bottom) / (bottom - top), farZ / depth, 1.0f,
                  0.0f, 0.0f, -((nearZ * farZ) / depth), 0.0f);
    // clang-format on
}

// The shifts in the third row have the opposite sign to the left-handed form, since they are
// multiplied by a negative z while w = -z is positive.
Matrix Matrix::PerspectiveOffCenterRH(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    const float twiceNear = nearZ + nearZ;
    const float depth = nearZ - farZ;
    // clang-format off
    return Matrix(twiceNear / (right - left), 0.0f, 0.0f, 0.0f,
                  0.0f, twiceNear / (top - bottom), 0.0f, 0.0f,
                  (left + right) / (right - left), (top + bottom) / (top - bottom), farZ / depth, -1.0f,
                  0.0f, 0.0f, (nearZ * farZ) / depth, 0.0f);
    // clang-format on
}

// There is no divide by z (w stays 1), so the shift sits in the fourth row. With left = 0 and
// right = 4, M11 is 0.5 and M41 is -1, which sends 0 to -1 and 4 to 1.
Matrix Matrix::OrthoOffCenterLH(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    // clang-format off
    return Matrix(2.0f / (right - left), 0.0f, 0.0f, 0.0f,
                  0.0f, 2.0f / (top - bottom), 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f / (farZ - nearZ), 0.0f,
                  // clang-format on
                  (left + right) / (left - right), (top + bottom) / (bottom - top), nearZ / (nearZ - farZ), 1.0f);
}

// Only M33 differs from the left-handed form: z changes sign, while the offsets in the fourth row
// do not depend on z.
Matrix Matrix::OrthoOffCenterRH(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    // clang-format off
    return Matrix(2.0f / (right - left), 0.0f, 0.0f, 0.0f,
                  0.0f, 2.0f / (top - bottom), 0.0f, 0.0f,
                  0.0f, 0.0f, 1.0f / (nearZ - farZ), 0.0f,
                  // clang-format on
                  (left + right) / (left - right), (top + bottom) / (bottom - top), nearZ / (nearZ - farZ), 1.0f);
}

} // namespace Orvix
