// Axis-aligned boxes: building, merging, tests, transforms and ray slabs.
#include "detail/FloatGuard.h"

#include <OrvixMath/BoundingBox.h>

#include <OrvixMath/BoundingSphere.h>
#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>

#include "detail/FixedOrder.h"
#include "kernels/Lanes.h"
#include "detail/Ordering.h"

#include <cmath>
#include <limits>

namespace Orvix {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The clamp of the nearest point: the upper bound first, as Math::Clamp tests it.
float ClampTo(float value, float low, float high)
{
    if (detail::Less(high, value)) {
        return high;
    }
    if (detail::Less(value, low)) {
        return low;
    }
    return value;
}

// The slab of one axis: narrows [entry, exit]; false when the ray misses it.
bool Slab(float origin, float direction, float low, float high, float& entry, float& exit)
{
    // Dividing by a zero direction would give infinities, or NaN for an origin exactly on a face,
    // so this case is decided by position alone. An origin on a face counts as inside.
    if (direction == 0.0f) {
        // Parallel to the slab: inside it or a miss.
        return low <= origin && origin <= high;
    }
    // The parameters are multiples of the direction, not lengths. Origin 0, direction 2 and the
    // slab 4 to 10 give 2 and 5.
    float t1 = (low - origin) / direction;
    float t2 = (high - origin) / direction;
    // Infinity divided by infinity or a NaN input ends up here. Without this test the comparisons
    // below would be false and the slab would wrongly leave the interval as it was.
    if (Math::IsNaN(t1) || Math::IsNaN(t2)) {
        return false;
    }
    // A negative direction meets the high face first. Origin 12 and direction -2 on the slab 4 to
    // 10 give 4 and 1, swapped to 1 and 4.
    if (t2 < t1) {
        const float t = t1;
        t1 = t2;
        t2 = t;
    }
    // entry and exit carry over from axis to axis, so they end as the latest entry and the
    // earliest exit of the three slabs.
    if (t1 > entry) {
        entry = t1;
    }
    if (t2 < exit) {
        exit = t2;
    }
    return entry <= exit;
}

// The box transform on four lanes, X, Y, Z and one unused: the same operations per
// component as the formula (c'_j = ((cx*M1j + cy*M2j) + cz*M3j) + M4j, e'_j =
// (ex*|M1j| + ey*|M2j|) + ez*|M3j|), the rows of mat loaded once for many boxes.
class BoxTransform {
public:
    // Each load takes a full row of four floats, so the fourth column rides along in the unused
    // lane. The rows and their absolute values are copied, so later changes to m have no effect.
    explicit BoxTransform(const Matrix& m)
        : r1_(detail::F32x4::Load(&m.M11)), r2_(detail::F32x4::Load(&m.M21)), r3_(detail::F32x4::Load(&m.M31)),
          r4_(detail::F32x4::Load(&m.M41)),
          // clang-format off
          a1_(detail::F32x4::Set(std::fabs(m.M11), std::fabs(m.M12), std::fabs(m.M13), 0.0f)),
          a2_(detail::F32x4::Set(std::fabs(m.M21), std::fabs(m.M22), std::fabs(m.M23), 0.0f)),
          a3_(detail::F32x4::Set(std::fabs(m.M31), std::fabs(m.M32), std::fabs(m.M33), 0.0f))
    // clang-format on
    {}

    BoundingBox operator()(const BoundingBox& box) const
    {
        using detail::F32x4;
        // The centre of the empty box would be infinity minus infinity, a NaN, so an empty box
        // passes through unchanged.
        if (box.IsEmpty()) {
            return box;
        }
        const Vector3 c = box.GetCenter();
        const Vector3 e = box.GetExtents();
        const F32x4 center = detail::Add(
            detail::Add(detail::Add(detail::Mul(F32x4::Splat(c.X), r1_), detail::Mul(F32x4::Splat(c.Y), r2_)),
                        detail::Mul(F32x4::Splat(c.Z), r3_)),
            r4_);
        // Absolute values make the extents cover all eight corners whatever the signs in the
        // matrix. A quarter turn with rows (0, 1, 0) and (-1, 0, 0) takes extents (1, 2, 0) to (2,
        // 1, 0).
        const F32x4 extent =
            detail::Add(detail::Add(detail::Mul(F32x4::Splat(e.X), a1_), detail::Mul(F32x4::Splat(e.Y), a2_)),
                        detail::Mul(F32x4::Splat(e.Z), a3_));
        float low[4];
        float high[4];
        detail::Store(low, detail::Sub(center, extent));
        detail::Store(high, detail::Add(center, extent));
        return BoundingBox(Vector3(low[0], low[1], low[2]), Vector3(high[0], high[1], high[2]));
    }

private:
    detail::F32x4 r1_, r2_, r3_, r4_;
    detail::F32x4 a1_, a2_, a3_;
};

} // namespace

// With Min above Max on each axis, the first point merged in replaces both bounds, so building a
// box needs no special first step.
const BoundingBox BoundingBox::Empty(Vector3(kInf, kInf, kInf), Vector3(-kInf, -kInf, -kInf));

BoundingBox BoundingBox::FromPoints(const Vector3* points, std::size_t count)
{
    BoundingBox box = Empty;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = points[i];
        // One NaN coordinate drops the whole point. If no point remains, or count is 0, the result
        // is Empty.
        if (Math::IsNaN(p.X) || Math::IsNaN(p.Y) || Math::IsNaN(p.Z)) {
            continue;
        }
        box.Min = Vector3::Min(p, box.Min);
        box.Max = Vector3::Max(p, box.Max);
    }
    return box;
}

BoundingBox BoundingBox::FromSphere(const BoundingSphere& sphere)
{
    // The negated test rejects a NaN radius as well as a negative one. A radius of 0 gives a box
    // of a single point.
    if (!(sphere.Radius >= 0.0f)) {
        return Empty;
    }
    const Vector3& c = sphere.Center;
    const float r = sphere.Radius;
    return BoundingBox(Vector3(c.X - r, c.Y - r, c.Z - r), Vector3(c.X + r, c.Y + r, c.Z + r));
}

BoundingBox BoundingBox::Merge(const BoundingBox& box1, const BoundingBox& box2)
{
    // Empty bounds are infinities of the right sign, so they drop out of Min and Max.
    return BoundingBox(Vector3::Min(box1.Min, box2.Min), Vector3::Max(box1.Max, box2.Max));
}

Vector3 BoundingBox::GetCenter() const
{
    // Meaningful only for a box that is not empty: for Empty this gives NaN, and GetExtents gives
    // minus infinity. The methods here that use both check IsEmpty first.
    return Vector3((Min.X + Max.X) * 0.5f, (Min.Y + Max.Y) * 0.5f, (Min.Z + Max.Z) * 0.5f);
}

Vector3 BoundingBox::GetExtents() const
{
    return Vector3((Max.X - Min.X) * 0.5f, (Max.Y - Min.Y) * 0.5f, (Max.Z - Min.Z) * 0.5f);
}

bool BoundingBox::IsEmpty() const
{
    // Written as a negation so that a NaN bound also counts as empty. Min equal to Max is a valid
    // flat or single-point box.
    return !(Min.X <= Max.X && Min.Y <= Max.Y && Min.Z <= Max.Z);
}

bool BoundingBox::Contains(const Vector3& point) const
{
    return Min.X <= point.X && point.X <= Max.X && Min.Y <= point.Y && point.Y <= Max.Y && Min.Z <= point.Z &&
           point.Z <= Max.Z;
}

bool BoundingBox::Contains(const BoundingBox& box) const
{
    // Empty passes as contained in any box without NaN bounds, because its infinities satisfy each
    // comparison.
    return Min.X <= box.Min.X && box.Max.X <= Max.X && Min.Y <= box.Min.Y && box.Max.Y <= Max.Y && Min.Z <= box.Min.Z &&
           box.Max.Z <= Max.Z;
}

bool BoundingBox::Intersects(const BoundingBox& box) const
{
    // Boxes that only share a face, edge or corner count as intersecting.
    return Min.X <= box.Max.X && box.Min.X <= Max.X && Min.Y <= box.Max.Y && box.Min.Y <= Max.Y && Min.Z <= box.Max.Z &&
           box.Min.Z <= Max.Z;
}

bool BoundingBox::Intersects(const BoundingSphere& sphere) const
{
    if (IsEmpty() || !(sphere.Radius >= 0.0f)) {
        return false;
    }
    const Vector3& c = sphere.Center;
    // A centre inside the box is its own nearest point, giving distance 0. For a box from 0 to 1
    // on each axis and the centre (4, 5, 0.5), the nearest point is (1, 1, 0.5), the squared
    // distance is 9 + 16 = 25, and a radius of 5 just touches.
    const Vector3 nearest(ClampTo(c.X, Min.X, Max.X), ClampTo(c.Y, Min.Y, Max.Y), ClampTo(c.Z, Min.Z, Max.Z));
    const float dx = c.X - nearest.X;
    const float dy = c.Y - nearest.Y;
    const float dz = c.Z - nearest.Z;
    const float distanceSquared = detail::Sum3(dx * dx, dy * dy, dz * dz);
    return distanceSquared <= sphere.Radius * sphere.Radius;
}

BoundingBox BoundingBox::Transform(const BoundingBox& box, const Matrix& mat)
{
    return BoxTransform(mat)(box);
}

void BoundingBox::Transform(const Matrix& mat)
{
    *this = Transform(*this, mat);
}

Containment BoundingBox::Classify(const Plane* planes, std::size_t count) const
{
    if (IsEmpty()) {
        return Containment::Outside;
    }
    const Vector3 c = GetCenter();
    const Vector3 e = GetExtents();
    Containment result = Containment::Inside;
    for (std::size_t i = 0; i < count; ++i) {
        const Plane& plane = planes[i];
        const float d = Plane::DotCoord(plane, c);
        // The corners of the box have plane values from d - r to d + r. Normal (0.6, 0.8, 0) and
        // extents (1, 1, 1) give r = 1.4, so d = -2 is outside, d = 1 is cut by the plane and d =
        // 3 is inside.
        const float r = detail::Sum3(std::fabs(plane.Normal.X) * e.X, std::fabs(plane.Normal.Y) * e.Y,
                                     std::fabs(plane.Normal.Z) * e.Z);
        if (!(d >= -r)) {
            return Containment::Outside; // also for NaN
        }
        // The loop goes on after a cut, since a later plane may still put the box outside. A box
        // that is not wholly behind any single plane is reported as Intersecting even if it misses
        // the region the planes enclose. With no planes the result is Inside.
        if (d < r) {
            result = Containment::Intersecting;
        }
    }
    return result;
}

bool BoundingBox::IntersectsRay(const Vector3& origin, const Vector3& direction, float* distance) const
{
    if (IsEmpty()) {
        return false;
    }
    // Starting at 0 cuts off everything behind the origin, and an origin inside the box reports 0.
    float entry = 0.0f;
    float exit = kInf;
    if (!Slab(origin.X, direction.X, Min.X, Max.X, entry, exit) ||
        !Slab(origin.Y, direction.Y, Min.Y, Max.Y, entry, exit) ||
        !Slab(origin.Z, direction.Z, Min.Z, Max.Z, entry, exit)) {
        return false;
    }
    // distance is optional, is left unwritten on a miss, and is in multiples of direction, so it
    // is a true length only for a unit direction.
    if (distance != nullptr) {
        *distance = entry;
    }
    return true;
}

void BoundingBox::Classify(Containment* out, const BoundingBox* boxes, std::size_t count, const Plane* planes,
                           std::size_t planeCount)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = boxes[i].Classify(planes, planeCount);
    }
}

void BoundingBox::Transform(BoundingBox* out, const BoundingBox* in, std::size_t count, const Matrix& mat)
{
    // The matrix is read once, before any output is written, and each box is returned by value, so
    // out may equal in.
    const BoxTransform transform(mat);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = transform(in[i]);
    }
}

} // namespace Orvix
