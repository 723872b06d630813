// Rotations built from directions: the shortest arc between two directions and the
// orientation that looks along a direction.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include "detail/FixedOrder.h"
#include "detail/DoublePrecision.h"

#include <cmath>

namespace Orvix {

Quaternion Quaternion::FromTo(const Vector3& from, const Vector3& to)
{
    // Everything in double. Products of two floats are exact there, so the cross product
    // is accurate relative to its own size even for nearly parallel directions.
    const double ux = static_cast<double>(from.X);
    const double uy = static_cast<double>(from.Y);
    const double uz = static_cast<double>(from.Z);
    const double vx = static_cast<double>(to.X);
    const double vy = static_cast<double>(to.Y);
    const double vz = static_cast<double>(to.Z);
    double x = uy * vz - uz * vy;
    double y = uz * vx - ux * vz;
    double z = ux * vy - uy * vx;
    const double dot = detail::Sum3(ux * vx, uy * vy, uz * vz);
    const double uu = detail::Sum3(ux * ux, uy * uy, uz * uz);
    const double vv = detail::Sum3(vx * vx, vy * vy, vz * vz);
    const double k = std::sqrt(uu * vv); // |from| |to|
    const double cc = detail::Sum3(x * x, y * y, z * z);
    // The scalar part k + dot, or for obtuse angles the same value as cc / (k - dot)
    // (k^2 - dot^2 = cc), which does not cancel.
    double w = (dot >= 0.0) ? k + dot : cc / (k - dot);
    if (dot < 0.0 && cc == 0.0) {
        // Exactly opposite: a half turn about an axis perpendicular to from.
        if (std::fabs(ux) > std::fabs(uz)) {
            x = 0.0 - uy;
            y = ux;
            z = 0.0;
        } else {
            x = 0.0;
            y = 0.0 - uz;
            z = uy;
        }
        w = 0.0;
    }
    // A zero vector leaves every part 0, and 0 / 0 gives NaN.
    const double length = std::sqrt(detail::Sum4(x * x, y * y, z * z, w * w));
    return Quaternion(static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
                      static_cast<float>(w / length));
}

namespace {

// RotationMatrix of the basis with rows x = Normalize(Cross(up, z)), y = Cross(z, x), z
// (detail::ViewAxes): the rows LookAtLH and LookAtRH place in their columns. Only the
// direction of the cross product counts, so an up whose products leave single
// precision's range is scaled by a power of two first.
Quaternion FromBasis(const Vector3& zAxis, const Vector3& up)
{
    Vector3 xAxis;
    Vector3 yAxis;
    detail::ViewAxes(zAxis, up, xAxis, yAxis);
    // clang-format off
    return Quaternion::RotationMatrix(Matrix(xAxis.X, xAxis.Y, xAxis.Z, 0.0f,
                                             yAxis.X, yAxis.Y, yAxis.Z, 0.0f,
                                             zAxis.X, zAxis.Y, zAxis.Z, 0.0f,
                                             0.0f, 0.0f, 0.0f, 1.0f));
    // clang-format on
}

} // namespace

Quaternion Quaternion::LookRotationLH(const Vector3& forward, const Vector3& up)
{
    return FromBasis(Vector3::Normalize(forward.X, forward.Y, forward.Z), up);
}

Quaternion Quaternion::LookRotationRH(const Vector3& forward, const Vector3& up)
{
    // 0 - f rather than -f: a zero component stays +0, as in LookAtRH's eye - target.
    return FromBasis(Vector3::Normalize(0.0f - forward.X, 0.0f - forward.Y, 0.0f - forward.Z), up);
}

} // namespace Orvix
