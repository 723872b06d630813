#pragma once

#include <OrvixMath/Containment.h>
#include <OrvixMath/Export.h>
#include <OrvixMath/Vector3.h>

#include <cstddef>
#include <type_traits>

namespace Orvix {

class BoundingSphere;
class Matrix;
class Plane;

/// An axis-aligned box from Min to Max, bounds included. A box with Min above Max on
/// some axis is empty (BoundingBox::Empty, or FromPoints of no points): it contains and
/// hits nothing, and Merge with it gives the other box. Single precision in the order
/// each member documents; comparisons are IEEE (a NaN compares false).
class ORVIX_MATH_API BoundingBox {
public:
    Vector3 Min; ///< The lowest corner.
    Vector3 Max; ///< The highest corner.

    /// @name Construction
    /// @{

    /// Both corners (0, 0, 0): the box holding the origin alone.
    constexpr BoundingBox() : Min(), Max() {}
    /// The corners as given, not sorted: min above max on an axis makes the box empty.
    constexpr BoundingBox(const Vector3& min, const Vector3& max) : Min(min), Max(max) {}
    /// Member-wise copies.
    constexpr BoundingBox(const BoundingBox&) = default;
    /// Member-wise copies.
    constexpr BoundingBox(BoundingBox&&) = default;
    /// Member-wise copies.
    BoundingBox& operator=(const BoundingBox&) = default;
    /// Member-wise copies.
    BoundingBox& operator=(BoundingBox&&) = default;
    /// @}

    /// The smallest box holding points[0] to points[count - 1]: per component the least
    /// and greatest value (Vector3::Min and Max over the points in order; of +0 and -0 the
    /// first one met stays). A point holding NaN is skipped; no points (or only such ones)
    /// give Empty.
    static BoundingBox FromPoints(const Vector3* points, std::size_t count);
    /// The box around sphere: Center - Radius to Center + Radius per component. A
    /// negative (empty) radius gives an empty box.
    static BoundingBox FromSphere(const BoundingSphere& sphere);
    /// The smallest box holding both (per component Min of the Mins, Max of the Maxes);
    /// an empty box adds nothing.
    static BoundingBox Merge(const BoundingBox& box1, const BoundingBox& box2);

    /// (Min + Max) * 0.5 per component (overflows for bounds beyond about 1.7e38).
    Vector3 GetCenter() const;
    /// (Max - Min) * 0.5 per component: the half sizes.
    Vector3 GetExtents() const;
    /// True when Min is above Max on some axis or any bound is NaN.
    bool IsEmpty() const;

    /// @name Containment and intersection
    /// @{

    /// Min <= point <= Max on every axis (bounds included; NaN gives false).
    bool Contains(const Vector3& point) const;
    /// box lies wholly inside this one (faces may touch); an empty box is inside any box.
    bool Contains(const BoundingBox& box) const;
    /// The boxes overlap or touch: Min <= box.Max and box.Min <= Max on every axis.
    bool Intersects(const BoundingBox& box) const;
    /// The sphere reaches the box: the squared distance from its centre to the nearest
    /// point of the box (the centre clamped to the box per axis), ((dx*dx + dy*dy) +
    /// dz*dz), is at most Radius * Radius. An empty box or sphere gives false.
    bool Intersects(const BoundingSphere& sphere) const;
    /// @}

    /// @name Transform
    /// @{

    /// The box around the transformed box, by the absolute-value method: the centre
    /// c = GetCenter() moves as a point, c'_j = ((cx*M1j + cy*M2j) + cz*M3j) + M4j, the
    /// extents e = GetExtents() through the absolute values of the 3x3 block,
    /// e'_j = (ex*|M1j| + ey*|M2j|) + ez*|M3j|, and the result is c' - e' to c' + e'. The
    /// fourth column of mat is not read (an affine mat is assumed); an empty box stays
    /// as it is. The box is tight for rotations and scales, never smaller than the
    /// transformed corners.
    void Transform(const Matrix& mat);
    static BoundingBox Transform(const BoundingBox& box, const Matrix& mat);
    /// @}

    /// Against planes[0] to planes[count - 1] whose normals point to the inside (as
    /// Plane::FrustumPlanes gives them; they need not be normalised): with d =
    /// Plane::DotCoord(plane, GetCenter()) and r = (|a|*ex + |b|*ey) + |c|*ez, the box is
    /// outside the plane when d < -r and reaches across it when d < r. Outside when it is
    /// outside one plane, Intersecting when it reaches across one and is outside none,
    /// Inside otherwise (also for count 0). A NaN d or r counts as outside, so does an
    /// empty box.
    Containment Classify(const Plane* planes, std::size_t count) const;

    /// Where the ray origin + t * direction (t >= 0) first lies in the box, by slabs:
    /// per axis t1 = (Min - origin) / direction and t2 = (Max - origin) / direction
    /// (single-precision quotients, swapped so that t1 <= t2), the entry the greatest t1
    /// (and 0), the exit the least t2. On an axis where the direction is exactly 0 (+0 or
    /// -0) the ray is parallel to the slab: it misses when origin lies outside
    /// [Min, Max] on that axis, otherwise that axis sets no bound. True, writing the entry
    /// through distance (may be null), when entry <= exit (touching counts); the entry is 0
    /// when the origin is inside. False, writing nothing, on a miss, an empty box, or a
    /// NaN anywhere in a quotient or bound. The entry is a distance when direction has
    /// unit length.
    bool IntersectsRay(const Vector3& origin, const Vector3& direction, float* distance) const;

    /// @name Array forms
    /// Each element is bit for bit the single call's result. The planes and the matrix are
    /// copied first; out may be exactly in (in place) but not overlap it partially; a count
    /// of 0 reads nothing.
    /// @{

    /// out[i] = boxes[i].Classify(planes, planeCount): a frame's visibility test.
    static void Classify(Containment* out, const BoundingBox* boxes, std::size_t count, const Plane* planes,
                         std::size_t planeCount);
    /// out[i] = Transform(in[i], mat).
    static void Transform(BoundingBox* out, const BoundingBox* in, std::size_t count, const Matrix& mat);
    /// @}

    /// Min (+inf, +inf, +inf), Max (-inf, -inf, -inf): the empty box Merge starts from.
    static const BoundingBox Empty;
};

static_assert(std::is_standard_layout<BoundingBox>::value, "BoundingBox must stay standard-layout");
static_assert(std::is_trivially_copyable<BoundingBox>::value, "BoundingBox must stay trivially copyable");
static_assert(sizeof(BoundingBox) == 6 * sizeof(float), "BoundingBox must be 6 packed floats");

} // namespace Orvix
