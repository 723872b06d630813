// Ray against triangle (Moller-Trumbore), in single precision.
#include "detail/FloatGuard.h"

#include <OrvixMath/Triangle.h>

#include <OrvixMath/Vector3.h>

#include "detail/FixedOrder.h"

namespace Orvix {

// Solves origin + t*direction = V0 + u*e1 + v*e2. The distance t counts in lengths of direction,
// which need not be a unit vector.
bool Triangle::IntersectsRay(const Vector3& origin, const Vector3& direction, bool frontOnly, float* distance) const
{
    const Vector3 e1(V1.X - V0.X, V1.Y - V0.Y, V1.Z - V0.Z);
    const Vector3 e2(V2.X - V0.X, V2.Y - V0.Y, V2.Z - V0.Z);
    const Vector3 p = Vector3::Cross(direction, e2);
    const float det = detail::Dot3(e1, p);
    // The negated comparisons make a NaN determinant fail too.
    if (frontOnly ? !(det > 0.0f) : !(det > 0.0f || det < 0.0f)) {
        return false; // back face, parallel, degenerate or NaN
    }
    const Vector3 s(origin.X - V0.X, origin.Y - V0.Y, origin.Z - V0.Z);
    const float u = detail::Dot3(s, p) / det;
    if (!(u >= 0.0f && u <= 1.0f)) {
        return false;
    }
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = detail::Dot3(direction, q) / det;
    // With u and v non-negative, u + v <= 1 bounds the third edge; points on an edge count as
    // hits.
    if (!(v >= 0.0f && u + v <= 1.0f)) {
        return false;
    }
    const float t = detail::Dot3(e2, q) / det;
    if (!(t >= 0.0f)) {
        return false;
    }
    // Written only on a hit, so a miss leaves the caller's value untouched.
    if (distance != nullptr) {
        *distance = t;
    }
    return true;
}

} // namespace Orvix
