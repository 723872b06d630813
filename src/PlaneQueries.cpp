// Rays and segments against a plane, and the planes of a view volume.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Vector3.h>

#include "detail/FixedOrder.h"

namespace Orvix {

namespace {

// The parameter t of origin + t * direction on the plane, formed as Plane::Intersects
// forms its line parameter (there negated): n.origin in double, summed as Vector3::Dot
// sums it but not rounded, plus D, divided by den in double, rounded once.
float LineParameter(const Plane& plane, const Vector3& origin, float den)
{
    const double nOrigin = detail::DotYXZ(plane.Normal, origin);
    const float t = static_cast<float>((nOrigin + static_cast<double>(plane.D)) / static_cast<double>(den));
    return -t;
}

} // namespace

bool Plane::IntersectsRay(const Vector3& origin, const Vector3& direction, float* parameter) const
{
    const float den = Vector3::Dot(Normal, direction);
    if (den == 0.0f) {
        return false;
    }
    const float t = LineParameter(*this, origin, den);
    if (!(t >= 0.0f)) {
        return false; // behind the origin, or NaN
    }
    if (parameter != nullptr) {
        *parameter = t;
    }
    return true;
}

bool Plane::IntersectsSegment(const Vector3& start, const Vector3& end, float* parameter) const
{
    const Vector3 direction(end.X - start.X, end.Y - start.Y, end.Z - start.Z);
    const float den = Vector3::Dot(Normal, direction);
    if (den == 0.0f) {
        return false;
    }
    const float t = LineParameter(*this, start, den);
    if (!(t >= 0.0f && t <= 1.0f)) {
        return false;
    }
    if (parameter != nullptr) {
        *parameter = t;
    }
    return true;
}

std::array<Plane, 6> Plane::FrustumPlanes(const Matrix& m)
{
    // Clip coordinates of a row vector p are p . cj for the columns cj of m; inside
    // means -w <= x <= w, -w <= y <= w and 0 <= z <= w.
    std::array<Plane, 6> planes = {{
        Plane(m.M14 + m.M11, m.M24 + m.M21, m.M34 + m.M31, m.M44 + m.M41), // left:   w + x
        Plane(m.M14 - m.M11, m.M24 - m.M21, m.M34 - m.M31, m.M44 - m.M41), // right:  w - x
        Plane(m.M14 + m.M12, m.M24 + m.M22, m.M34 + m.M32, m.M44 + m.M42), // bottom: w + y
        Plane(m.M14 - m.M12, m.M24 - m.M22, m.M34 - m.M32, m.M44 - m.M42), // top:    w - y
        Plane(m.M13, m.M23, m.M33, m.M43),                                 // near:   z
        Plane(m.M14 - m.M13, m.M24 - m.M23, m.M34 - m.M33, m.M44 - m.M43), // far:    w - z
    }};
    for (Plane& plane : planes) {
        plane.Normalize();
    }
    return planes;
}

} // namespace Orvix
