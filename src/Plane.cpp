// Plane: construction, dot products, normalisation, transform, unary minus and text
// output. The ray, segment and view-volume queries are in PlaneQueries.cpp.
#include "detail/FloatGuard.h"

#include <OrvixMath/OrvixMath.h>

#include "detail/PrintFormat.h"
#include "detail/FixedOrder.h"
#include "detail/DoublePrecision.h"
#include "kernels/Records.h"

#include <cmath>

namespace Orvix {

Plane::Plane(const Vector3& point1, const Vector3& point2, const Vector3& point3)
{
    // Edges read before anything is written.
    const Vector3 edge1(point2.X - point1.X, point2.Y - point1.Y, point2.Z - point1.Z);
    const Vector3 edge2(point3.X - point1.X, point3.Y - point1.Y, point3.Z - point1.Z);
    // Only the direction of the cross product is kept: edges whose products leave single
    // precision's range are scaled by powers of two first.
    Vector3 normal = detail::CrossOfDirections(edge1, edge2);
    normal.Normalize();
    D = -Vector3::Dot(point1, normal);
    Normal = normal;
}

Plane::Plane(const Vector3& point, const Vector3& normal)
{
    const float d = -Vector3::Dot(normal, point);
    Normal = normal;
    D = d;
}

float Plane::Dot(const Plane& plane, const Vector4& vec)
{
    const Vector3& n = plane.Normal;
    return detail::Sum4(n.X * vec.X, n.Y * vec.Y, n.Z * vec.Z, plane.D * vec.W);
}

float Plane::DotCoord(const Plane& plane, const Vector3& vec)
{
    return detail::Dot3(plane.Normal, vec) + plane.D;
}

float Plane::DotNormal(const Plane& plane, const Vector3& vec)
{
    return Vector3::Dot(plane.Normal, vec);
}

bool Plane::CheckInside(const Vector3& point) const
{
    return DotCoord(*this, point) < 0.0f;
}

bool Plane::CheckInside(const Vector3& point, float radius) const
{
    return DotCoord(*this, point) - radius < 0.0f;
}

bool Plane::Intersects(const Vector3& start, const Vector3& end, Vector3* intersection) const
{
    const Vector3 dir(end.X - start.X, end.Y - start.Y, end.Z - start.Z);
    const float den = Vector3::Dot(Normal, dir);
    if (den == 0.0f) {
        return false; // parallel to the plane, or lying in it
    }
    if (intersection == nullptr) {
        return true;
    }
    // Normal . start in double, unrounded; D is added and den divided in double as well,
    // and only t is rounded.
    const double nStart = detail::DotYXZ(Normal, start);
    const float t = static_cast<float>((nStart + static_cast<double>(D)) / static_cast<double>(den));
    // start may be *intersection: every value is read before the write.
    const Vector3 point(start.X - dir.X * t, start.Y - dir.Y * t, start.Z - dir.Z * t);
    *intersection = point;
    return true;
}

namespace {

// A squared normal length outside [FLT_MIN, FLT_MAX]: all four values times 1 / |Normal|
// formed in double, each rounded to float once, for a finite non-zero normal; the
// single-precision steps otherwise.
ORVIX_MATH_RARE_PATH void NormalizeOutsideRange(Plane& plane, float lengthSquared)
{
    const float normal[3] = {plane.Normal.X, plane.Normal.Y, plane.Normal.Z};
    double length;
    if (detail::LengthWide(normal, 3, &length)) {
        const double r = 1.0 / length;
        plane.Normal.X = static_cast<float>(static_cast<double>(plane.Normal.X) * r);
        plane.Normal.Y = static_cast<float>(static_cast<double>(plane.Normal.Y) * r);
        plane.Normal.Z = static_cast<float>(static_cast<double>(plane.Normal.Z) * r);
        plane.D = static_cast<float>(static_cast<double>(plane.D) * r);
        return;
    }
    const float r = 1.0f / std::sqrt(lengthSquared);
    plane.Normal.X = plane.Normal.X * r;
    plane.Normal.Y = plane.Normal.Y * r;
    plane.Normal.Z = plane.Normal.Z * r;
    plane.D = plane.D * r;
}

} // namespace

void Plane::Normalize()
{
    const float lengthSquared = detail::Dot3(Normal, Normal);
    if (detail::OutsideNormalRange(lengthSquared)) {
        NormalizeOutsideRange(*this, lengthSquared);
        return;
    }
    const float r = 1.0f / std::sqrt(lengthSquared);
    detail::StoreRecord(&Normal.X, detail::Mul(detail::LoadRecord(&Normal.X), detail::F32x4::Splat(r)));
}

Plane Plane::Normalize(const Plane& plane)
{
    // What Normalize() stores, returned in registers.
    const float lengthSquared = detail::Dot3(plane.Normal, plane.Normal);
    if (detail::OutsideNormalRange(lengthSquared)) {
        Plane result(plane);
        NormalizeOutsideRange(result, lengthSquared);
        return result;
    }
    const float r = 1.0f / std::sqrt(lengthSquared);
    return detail::FromLanes<Plane>(detail::Mul(detail::LoadRecord(&plane.Normal.X), detail::F32x4::Splat(r)));
}

// Unary minus flips the sign of every field (exact), on the record read as callers store it.
Plane Plane::operator-() const
{
    return detail::FromLanes<Plane>(detail::FlipSigns<1, 1, 1, 1>(detail::LoadRecord(&Normal.X)));
}

namespace {

// The plane as a row vector times the transpose of the inverse of mat.
detail::F32x4 TransformedLanes(const Plane& plane, const Matrix& mat)
{
    const Matrix n = Matrix::Inverse(mat);
    const float a = plane.Normal.X;
    const float b = plane.Normal.Y;
    const float c = plane.Normal.Z;
    const float d = plane.D;
    // clang-format off
    return detail::F32x4::Set(detail::Sum4(n.M11 * a, n.M12 * b, n.M13 * c, n.M14 * d),
                              detail::Sum4(n.M21 * a, n.M22 * b, n.M23 * c, n.M24 * d),
                              detail::Sum4(n.M31 * a, n.M32 * b, n.M33 * c, n.M34 * d),
                              detail::Sum4(n.M41 * a, n.M42 * b, n.M43 * c, n.M44 * d));
    // clang-format on
}

} // namespace

void Plane::Transform(const Matrix& mat)
{
    detail::StoreRecord(&Normal.X, TransformedLanes(*this, mat));
}

Plane Plane::Transform(const Plane& plane, const Matrix& mat)
{
    return detail::FromLanes<Plane>(TransformedLanes(plane, mat));
}

void Plane::Print(const char* format, FILE* stream) const
{
    float values[4];
    detail::Store(values, detail::LoadRecord(&Normal.X));
    detail::PrintComponents(format, "%f, %f, %f, %f\n", stream, values, 4);
}

} // namespace Orvix
