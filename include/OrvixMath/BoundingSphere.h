#pragma once

#include <OrvixMath/Containment.h>
#include <OrvixMath/Export.h>
#include <OrvixMath/Vector3.h>

#include <cstddef>
#include <type_traits>

namespace Orvix {

class BoundingBox;
class Matrix;
class Plane;

/// A sphere of Center and Radius, its surface included. A negative radius marks an empty
/// sphere (FromPoints of no points gives Radius -inf): it contains and hits nothing, and
/// Merge with it gives the other sphere. Single precision in the order each member
/// documents; comparisons are IEEE (a NaN compares false).
class ORVIX_MATH_API BoundingSphere {
public:
    Vector3 Center; ///< The centre.
    float Radius;   ///< The radius; negative for an empty sphere.

    /// @name Construction
    /// @{

    /// Center (0, 0, 0) and Radius 0: the origin alone.
    constexpr BoundingSphere() : Center(), Radius(0.0f) {}
    /// The centre and radius as given.
    constexpr BoundingSphere(const Vector3& center, float radius) : Center(center), Radius(radius) {}
    /// Member-wise copies.
    constexpr BoundingSphere(const BoundingSphere&) = default;
    /// Member-wise copies.
    constexpr BoundingSphere(BoundingSphere&&) = default;
    /// Member-wise copies.
    BoundingSphere& operator=(const BoundingSphere&) = default;
    /// Member-wise copies.
    BoundingSphere& operator=(BoundingSphere&&) = default;
    /// @}

    /// A sphere holding points[0] to points[count - 1] (not the smallest one): the centre
    /// is BoundingBox::FromPoints(points, count).GetCenter(), the radius the square root
    /// of the greatest Vector3::DistanceSquared from it, raised by one unit in the last
    /// place when its square rounds below that greatest value, so that Contains is true
    /// for every point. Points holding NaN are skipped; no points give (0, 0, 0) with
    /// Radius -inf (empty).
    static BoundingSphere FromPoints(const Vector3* points, std::size_t count);
    /// The sphere through the corners of box: its centre, and the length of its extents,
    /// sqrt((ex*ex + ey*ey) + ez*ez). An empty box gives an empty sphere.
    static BoundingSphere FromBox(const BoundingBox& box);
    /// A sphere holding both: with d = Vector3::Distance of the centres, sphere1 when
    /// d + radius2 <= radius1, sphere2 when d + radius1 <= radius2, otherwise radius
    /// r = ((d + radius1) + radius2) * 0.5 and centre c1 + (c2 - c1) * ((r - radius1) / d)
    /// per component. Exact up to rounding (the surfaces may miss by a unit in the last
    /// place). An empty sphere adds nothing.
    static BoundingSphere Merge(const BoundingSphere& sphere1, const BoundingSphere& sphere2);

    /// @name Containment and intersection
    /// @{

    /// Vector3::DistanceSquared(Center, point) <= Radius * Radius (the surface counts;
    /// NaN and an empty sphere give false).
    bool Contains(const Vector3& point) const;
    /// sphere lies wholly inside: Vector3::Distance of the centres + sphere.Radius <=
    /// Radius. An empty sphere is inside any non-empty one.
    bool Contains(const BoundingSphere& sphere) const;
    /// The spheres overlap or touch: DistanceSquared of the centres <= (Radius +
    /// sphere.Radius) squared. An empty sphere gives false.
    bool Intersects(const BoundingSphere& sphere) const;
    /// box.Intersects(*this), bit for bit.
    bool Intersects(const BoundingBox& box) const;
    /// @}

    /// @name Transform
    /// @{

    /// The centre moves as a point, c'_j = ((cx*M1j + cy*M2j) + cz*M3j) + M4j, and the
    /// radius is scaled by the largest axis scale, sqrt of the greatest of the rows'
    /// squared lengths (Mi1*Mi1 + Mi2*Mi2) + Mi3*Mi3 for i = 1 to 3. The fourth column is
    /// not read (an affine mat is assumed). Under non-uniform scale the sphere is the
    /// smallest sphere about c' holding the transformed one.
    void Transform(const Matrix& mat);
    static BoundingSphere Transform(const BoundingSphere& sphere, const Matrix& mat);
    /// @}

    /// Against planes[0] to planes[count - 1] with unit normals pointing to the inside
    /// (as Plane::FrustumPlanes gives them): with d = Plane::DotCoord(plane, Center), the
    /// sphere is outside the plane when d < -Radius and reaches across it when d < Radius.
    /// Outside when outside one plane, Intersecting when it reaches across one and is
    /// outside none, Inside otherwise (also for count 0). A NaN d or Radius counts as
    /// outside, so does an empty sphere.
    Containment Classify(const Plane* planes, std::size_t count) const;

    /// Where the ray origin + t * direction (t >= 0, direction of any non-zero length)
    /// first lies in the sphere. With m = origin - Center (single precision), the
    /// quadratic a t^2 + 2 b t + c = 0, a = direction.direction, b = m.direction,
    /// c = m.m - Radius^2, is solved in double precision from those floats (each dot
    /// product ((x + y) + z) of exact products): t = (-b - sqrt(b*b - a*c)) / a, rounded
    /// once to float. True, writing t through distance (may be null), when the ray meets
    /// the sphere (a tangent ray counts); t is 0 when the origin is inside. False,
    /// writing nothing, when it misses, the sphere lies behind the origin, the sphere is
    /// empty, the direction is zero, or anything is NaN.
    bool IntersectsRay(const Vector3& origin, const Vector3& direction, float* distance) const;

    /// @name Array forms
    /// Each element is bit for bit the single call's result. The planes and the matrix are
    /// copied first; out may be exactly in (in place) but not overlap it partially; a count
    /// of 0 reads nothing.
    /// @{

    /// out[i] = spheres[i].Classify(planes, planeCount): a frame's visibility test.
    static void Classify(Containment* out, const BoundingSphere* spheres, std::size_t count, const Plane* planes,
                         std::size_t planeCount);
    /// out[i] = Transform(in[i], mat).
    static void Transform(BoundingSphere* out, const BoundingSphere* in, std::size_t count, const Matrix& mat);
    /// @}
};

static_assert(std::is_standard_layout<BoundingSphere>::value, "BoundingSphere must stay standard-layout");
static_assert(std::is_trivially_copyable<BoundingSphere>::value, "BoundingSphere must stay trivially copyable");
static_assert(sizeof(BoundingSphere) == 4 * sizeof(float), "BoundingSphere must be 4 packed floats");

} // namespace Orvix
