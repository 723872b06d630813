// Bounding spheres: building, merging, tests, transforms and rays.
#include "detail/FloatGuard.h"

#include <OrvixMath/BoundingSphere.h>

#include <OrvixMath/BoundingBox.h>
#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>

#include "detail/FixedOrder.h"
#include "detail/Ordering.h"

#include <cmath>
#include <limits>

namespace Orvix {

namespace {

// Negated, this is the radius of an empty sphere; FromPoints also uses it as the upward direction
// for nextafter.
constexpr float kInf = std::numeric_limits<float>::infinity();

// The negated test makes a NaN radius count as empty along with a negative one. Radius 0 is a
// single point, not empty.
bool IsEmptySphere(const BoundingSphere& sphere)
{
    return !(sphere.Radius >= 0.0f);
}

// ((a.X*b.X + a.Y*b.Y) + a.Z*b.Z) in double from exact products.
double DotDouble(const Vector3& a, const Vector3& b)
{
    // Two 24-bit significands multiply into at most 48 bits, which a double holds, so only the
    // sums below can round.
    const double x = static_cast<double>(a.X) * static_cast<double>(b.X);
    const double y = static_cast<double>(a.Y) * static_cast<double>(b.Y);
    const double z = static_cast<double>(a.Z) * static_cast<double>(b.Z);
    return (x + y) + z;
}

} // namespace

// The centre is that of the points' bounding box and the radius reaches the farthest point, so the
// sphere covers them all but need not be the smallest possible.
BoundingSphere BoundingSphere::FromPoints(const Vector3* points, std::size_t count)
{
    const BoundingBox box = BoundingBox::FromPoints(points, count);
    if (box.IsEmpty()) {
        return BoundingSphere(Vector3(), -kInf);
    }
    const Vector3 center = box.GetCenter();
    float greatest = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        greatest = detail::SelectGreater(Vector3::DistanceSquared(center, points[i]), greatest);
    }
    float radius = std::sqrt(greatest);
    // Contains compares with Radius * Radius, so a root rounded down would leave the farthest
    // point outside. With greatest = 2 the root 1.4142135 squares to 1.9999999, and one step up
    // gives 1.4142137.
    if (radius * radius < greatest) {
        radius = std::nextafter(radius, kInf);
    }
    return BoundingSphere(center, radius);
}

// The radius is the length of the extents vector, so extents (1, 2, 2) give 3.
BoundingSphere BoundingSphere::FromBox(const BoundingBox& box)
{
    if (box.IsEmpty()) {
        return BoundingSphere(Vector3(), -kInf);
    }
    const Vector3 e = box.GetExtents();
    return BoundingSphere(box.GetCenter(), std::sqrt(detail::Sum3(e.X * e.X, e.Y * e.Y, e.Z * e.Z)));
}

// An empty sphere adds nothing, so the other is returned as it is. Two empty ones give sphere2.
BoundingSphere BoundingSphere::Merge(const BoundingSphere& sphere1, const BoundingSphere& sphere2)
{
    if (IsEmptySphere(sphere1)) {
        return sphere2;
    }
    if (IsEmptySphere(sphere2)) {
        return sphere1;
    }
    const float d = Vector3::Distance(sphere1.Center, sphere2.Center);
    // These two tests also catch coincident centres: with d = 0 one of them holds, so the division
    // by d below never sees zero.
    if (d + sphere2.Radius <= sphere1.Radius) {
        return sphere1;
    }
    if (d + sphere1.Radius <= sphere2.Radius) {
        return sphere2;
    }
    // The new diameter runs between the far sides of both spheres. Radii 1 and 2 with centres at x
    // = 0 and x = 4 give r = 3.5 and k = 0.625, so the centre is x = 2.5 and the span -1 to 6.
    const float r = ((d + sphere1.Radius) + sphere2.Radius) * 0.5f;
    const float k = (r - sphere1.Radius) / d;
    const Vector3& c1 = sphere1.Center;
    const Vector3& c2 = sphere2.Center;
    return BoundingSphere(Vector3(c1.X + (c2.X - c1.X) * k, c1.Y + (c2.Y - c1.Y) * k, c1.Z + (c2.Z - c1.Z) * k), r);
}

bool BoundingSphere::Contains(const Vector3& point) const
{
    // The sign test must come first, since squaring would turn a negative radius into a positive
    // reach. A point on the surface counts as contained.
    return Radius >= 0.0f && Vector3::DistanceSquared(Center, point) <= Radius * Radius;
}

bool BoundingSphere::Contains(const BoundingSphere& sphere) const
{
    if (!(Radius >= 0.0f)) {
        return false;
    }
    // An empty sphere lies within any non-empty one, but the test above means an empty sphere
    // contains nothing, not even another empty one.
    if (IsEmptySphere(sphere)) {
        return true;
    }
    return Vector3::Distance(Center, sphere.Center) + sphere.Radius <= Radius;
}

bool BoundingSphere::Intersects(const BoundingSphere& sphere) const
{
    if (IsEmptySphere(*this) || IsEmptySphere(sphere)) {
        return false;
    }
    // Comparing squares avoids a root; spheres that just touch count as intersecting.
    const float reach = Radius + sphere.Radius;
    return Vector3::DistanceSquared(Center, sphere.Center) <= reach * reach;
}

bool BoundingSphere::Intersects(const BoundingBox& box) const
{
    return box.Intersects(*this);
}

// Points are row vectors, so the translation comes from the fourth row. The radius grows by the
// longest of the three upper rows: scales 1, 2 and 3 multiply it by 3. A radius of minus infinity
// stays empty, because a zero scale turns it into NaN.
BoundingSphere BoundingSphere::Transform(const BoundingSphere& sphere, const Matrix& m)
{
    const Vector3& c = sphere.Center;
    // clang-format off
    const float cx = detail::Sum4(c.X * m.M11, c.Y * m.M21, c.Z * m.M31, m.M41);
    const float cy = detail::Sum4(c.X * m.M12, c.Y * m.M22, c.Z * m.M32, m.M42);
    const float cz = detail::Sum4(c.X * m.M13, c.Y * m.M23, c.Z * m.M33, m.M43);
    // clang-format on
    const float s1 = detail::Sum3(m.M11 * m.M11, m.M12 * m.M12, m.M13 * m.M13);
    const float s2 = detail::Sum3(m.M21 * m.M21, m.M22 * m.M22, m.M23 * m.M23);
    const float s3 = detail::Sum3(m.M31 * m.M31, m.M32 * m.M32, m.M33 * m.M33);
    // A NaN row gives a NaN scale: the comparisons keep it.
    float largest = s1;
    if (detail::Less(largest, s2) || Math::IsNaN(s2)) {
        largest = s2;
    }
    if (detail::Less(largest, s3) || Math::IsNaN(s3)) {
        largest = s3;
    }
    return BoundingSphere(Vector3(cx, cy, cz), sphere.Radius * std::sqrt(largest));
}

void BoundingSphere::Transform(const Matrix& mat)
{
    *this = Transform(*this, mat);
}

// The inner side of a plane is where DotCoord is positive, and comparing that value with Radius
// presumes unit normals. With no planes a non-empty sphere is Inside.
Containment BoundingSphere::Classify(const Plane* planes, std::size_t count) const
{
    if (IsEmptySphere(*this)) {
        return Containment::Outside; // also a NaN radius
    }
    Containment result = Containment::Inside;
    for (std::size_t i = 0; i < count; ++i) {
        const float d = Plane::DotCoord(planes[i], Center);
        if (!(d >= -Radius)) {
            return Containment::Outside; // also for NaN
        }
        // A crossing does not end the loop, since a later plane may still put the sphere Outside.
        // For radius 2, d = 1 crosses, d = 2 is inside and d = -2.5 is outside.
        if (d < Radius) {
            result = Containment::Intersecting;
        }
    }
    return result;
}

// Solves a*t^2 + 2*b*t + c = 0 for the hit. The direction need not be unit length, and t counts
// multiples of it: from x = -5 along (2, 0, 0) to a unit sphere at the origin, a = 4, b = -10 and
// c = 24 give t = 2.
bool BoundingSphere::IntersectsRay(const Vector3& origin, const Vector3& direction, float* distance) const
{
    if (IsEmptySphere(*this)) {
        return false;
    }
    const Vector3 m(origin.X - Center.X, origin.Y - Center.Y, origin.Z - Center.Z);
    const double a = DotDouble(direction, direction);
    const double b = DotDouble(m, direction);
    const double radius = static_cast<double>(Radius);
    const double c = DotDouble(m, m) - radius * radius;
    const double discriminant = b * b - a * c;
    if (!(discriminant >= 0.0) || !(a > 0.0)) {
        return false; // a miss, a zero direction or NaN
    }
    const double root = std::sqrt(discriminant);
    // This is the sign of the farther root; a is positive, so no division is needed.
    if (-b + root < 0.0) {
        return false; // the sphere lies behind the origin
    }
    // Stays 0 when the origin is inside or on the surface.
    float t = 0.0f;
    if (c > 0.0) { // the origin lies outside
        t = static_cast<float>((-b - root) / a);
    }
    // A finite double can become infinite when narrowed to float, for instance with a tiny
    // direction.
    if (!(t >= 0.0f) || Math::IsInf(t)) {
        return false;
    }
    // Written only on a hit; a miss leaves the caller's value alone.
    if (distance != nullptr) {
        *distance = t;
    }
    return true;
}

void BoundingSphere::Classify(Containment* out, const BoundingSphere* spheres, std::size_t count, const Plane* planes,
                              std::size_t planeCount)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = spheres[i].Classify(planes, planeCount);
    }
}

void BoundingSphere::Transform(BoundingSphere* out, const BoundingSphere* in, std::size_t count, const Matrix& mat)
{
    // The copy keeps the matrix fixed even if mat overlaps the memory written through out.
    const Matrix m = mat;
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Transform(in[i], m);
    }
}

} // namespace Orvix
