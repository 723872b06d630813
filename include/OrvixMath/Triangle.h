#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/Vector3.h>

#include <type_traits>

namespace Orvix {

/// A triangle of three corners. Its front is the side toward which
/// Vector3::Cross(V1 - V0, V2 - V0) points: the side from which V0, V1, V2 appear
/// counter-clockwise in a right-handed frame (clockwise in a left-handed one), the same
/// normal as Plane(V0, V1, V2).
class ORVIX_MATH_API Triangle {
public:
    Vector3 V0; ///< The first corner.
    Vector3 V1; ///< The second corner.
    Vector3 V2; ///< The third corner.

    /// @name Construction
    /// @{

    /// All three corners (0, 0, 0).
    constexpr Triangle() : V0(), V1(), V2() {}
    /// The corners as given.
    constexpr Triangle(const Vector3& v0, const Vector3& v1, const Vector3& v2) : V0(v0), V1(v1), V2(v2) {}
    /// Member-wise copies.
    constexpr Triangle(const Triangle&) = default;
    /// Member-wise copies.
    constexpr Triangle(Triangle&&) = default;
    /// Member-wise copies.
    Triangle& operator=(const Triangle&) = default;
    /// Member-wise copies.
    Triangle& operator=(Triangle&&) = default;
    /// @}

    /// Where the ray origin + t * direction (t >= 0) meets the triangle, in single
    /// precision (each dot product (x + y) + z, each cross product as Vector3::Cross):
    /// e1 = V1 - V0, e2 = V2 - V0, p = Cross(direction, e2), det = e1.p; s = origin - V0,
    /// u = (s.p) / det, q = Cross(s, e1), v = (direction.q) / det, t = (e2.q) / det. A hit
    /// needs 0 <= u <= 1, v >= 0, u + v <= 1 and t >= 0 (edges and corners count, so a ray
    /// through a shared edge may report both triangles). det > 0 means the ray meets the
    /// front; with frontOnly a ray meeting the back (det < 0) misses. A ray in the
    /// triangle's plane (det exactly 0), a degenerate triangle and any NaN miss. True,
    /// writing t through distance (may be null), on a hit; false, writing nothing,
    /// otherwise.
    bool IntersectsRay(const Vector3& origin, const Vector3& direction, bool frontOnly, float* distance) const;
};

static_assert(std::is_standard_layout<Triangle>::value, "Triangle must stay standard-layout");
static_assert(std::is_trivially_copyable<Triangle>::value, "Triangle must stay trivially copyable");
static_assert(sizeof(Triangle) == 9 * sizeof(float), "Triangle must be 9 packed floats");

} // namespace Orvix
