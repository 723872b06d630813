#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/Vector3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace Orvix {

class Matrix;
class Vector4;

/// The plane Normal . p + D = 0. DotCoord is positive on the side Normal points to;
/// the inside (CheckInside) is the negative side. Normal is not kept at unit length.
class ORVIX_MATH_API Plane {
public:
    Vector3 Normal; ///< (a, b, c) of a*x + b*y + c*z + D = 0.
    float D;        ///< The constant term.

    /// @name Construction
    /// @{

    /// Normal (0, 0, 0) and D 0, or the coefficients as given.
    constexpr Plane() : Normal(), D(0.0f) {}
    constexpr Plane(float a, float b, float c, float d) : Normal(a, b, c), D(d) {}
    /// @}
    /// Through three points, unit normal by the right-hand rule on point1 -> point2 ->
    /// point3 (the cross product of the edges through Vector3::Normalize); collinear
    /// points give NaN in all four values. When that cross product's squared length
    /// leaves [FLT_MIN, FLT_MAX] (edges near 1e19 or 1e-19 in length and beyond), each
    /// finite non-zero edge is first multiplied by the power of two that brings its
    /// largest component into [1, 2), so the normal keeps its direction.
    Plane(const Vector3& point1, const Vector3& point2, const Vector3& point3);
    /// Through point with normal as given (not normalised): D = -Dot(normal, point).
    Plane(const Vector3& point, const Vector3& normal);
    /// @name Copying
    /// @{

    /// Member-wise copies.
    constexpr Plane(const Plane&) = default;
    constexpr Plane(Plane&&) = default;
    Plane& operator=(const Plane&) = default;
    Plane& operator=(Plane&&) = default;
    /// @}

    /// ((a*x + b*y) + c*z) + D*w.
    ORVIX_MATH_NO_PLT static float Dot(const Plane& plane, const Vector4& vec);
    /// ((a*x + b*y) + c*z) + D: the signed distance when Normal has unit length.
    static float DotCoord(const Plane& plane, const Vector3& vec);
    /// Vector3::Dot(Normal, vec), summed in double and rounded once; D takes no part.
    static float DotNormal(const Plane& plane, const Vector3& vec);

    /// DotCoord < 0, strictly: a point on the plane or holding NaN is not inside.
    bool CheckInside(const Vector3& point) const;
    /// DotCoord - radius < 0: the sphere reaches at least partly inside.
    bool CheckInside(const Vector3& point, float radius) const;
    /// Intersects the infinite line through start and end with the plane. False, with
    /// nothing written, when the line is exactly parallel; otherwise writes the point
    /// through intersection (may be null) and returns true. The line parameter is formed
    /// in double and rounded once; the point may lie outside the segment, and
    /// intersection may be start or end. "Parallel" means Vector3::Dot(Normal, end -
    /// start) is 0 in single precision, which includes a product so small that it
    /// rounds to 0 (below about 7e-46 in magnitude, e.g. a normal and a direction of
    /// lengths near 1e-23): such a line is reported parallel too.
    bool Intersects(const Vector3& start, const Vector3& end, Vector3* intersection) const;

    /// @name Normalisation
    /// @{

    /// Multiplies all four values by 1 / |Normal|, r = 1 / sqrt((a*a + b*b) + c*c). A zero
    /// normal becomes NaN and D becomes +-inf (NaN when D is 0). A finite non-zero normal
    /// whose squared length overflows or is below FLT_MIN (0 included) takes double
    /// precision instead, as Vector3::Normalize does: the same sum and r in double, each
    /// of the four values times r rounded to float once, so a plane of huge or tiny
    /// coefficients still comes out with a unit normal.
    void Normalize();
    static Plane Normalize(const Plane& plane);
    /// @}
    /// @name Transform
    /// @{

    /// Carries the plane through mat, the matrix that moves its points (the plane is
    /// multiplied by the inverse transpose, Matrix::Inverse with its double-precision
    /// steps outside single precision's range). Not normalised. A singular mat (Inverse
    /// gives the identity) leaves a finite plane unchanged; a plane holding an infinite
    /// value does not, since the identity's zeros meet it (0 * inf is NaN): (inf, 0, 1, 0)
    /// becomes (inf, NaN, NaN, NaN).
    void Transform(const Matrix& mat);
    static Plane Transform(const Plane& plane, const Matrix& mat);
    /// @}

    /// fprintf(stream, format, Normal.X, Normal.Y, Normal.Z, D); a null format means
    /// "%f, %f, %f, %f\n", a null stream stdout. Other formats as in @ref print_formats
    /// (at most four conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// @name Negation, rays, segments and frustums
    /// @{

    /// (-a, -b, -c, -D): the same plane with the other side positive. The sign bits flip.
    Plane operator-() const;
    /// Where the ray origin + t * direction (t >= 0) meets the plane: t = -((n.origin +
    /// D) / den), den = DotNormal(*this, direction), with n.origin summed in double as
    /// Vector3::Dot sums it, D added and den divided in double, and t rounded once. That
    /// is the negated parameter Intersects forms, so for a segment origin + direction * t
    /// gives the bits of the point Intersects writes. False, with nothing written, when
    /// den is exactly 0 (parallel), when t is negative (the plane lies behind the origin)
    /// or NaN; otherwise writes t through parameter (may be null) and returns true.
    bool IntersectsRay(const Vector3& origin, const Vector3& direction, float* parameter) const;
    /// The same for the segment from start to end: direction = end - start, and true only
    /// for 0 <= t <= 1 (decided on the rounded t). start + (end - start) * t is the point
    /// Intersects(start, end, ...) writes, bit for bit.
    bool IntersectsSegment(const Vector3& start, const Vector3& end, float* parameter) const;
    /// The six planes of the view volume of viewProjection (view * projection, row
    /// vectors): left, right, bottom, top, near, far, in that order, for this library's
    /// clip volume -w <= x <= w, -w <= y <= w, 0 <= z <= w. With c1..c4 the columns of
    /// viewProjection (cj = (M1j, M2j, M3j, M4j)) they are c4 + c1, c4 - c1, c4 + c2,
    /// c4 - c2, c3 and c4 - c3, element by element, each then passed to Normalize (with
    /// its double-precision steps, so viewProjection times any s > 0 gives the same
    /// volume as long as these sums stay finite). The
    /// normals point into the volume: a point is inside when DotCoord >= 0 for all six,
    /// and a sphere (center, radius) lies wholly outside when DotCoord(plane, center) <
    /// -radius for one of them. CheckInside tests the negative side, so with these planes
    /// it reports the outside; (-plane).CheckInside(center, radius) is true when the sphere
    /// reaches inside that plane.
    static std::array<Plane, 6> FrustumPlanes(const Matrix& viewProjection);
    /// @}

    /// @name Array forms
    /// Bit for bit the single calls, whatever the count, the alignment and the instruction
    /// set picked at run time; nothing is allocated; with a count of 0 no pointer is read.
    /// @{

    /// out[i] = DotCoord(plane, in[i]) for i < count. plane is copied first, so it may lie
    /// in any array; out must not overlap in.
    static void DotCoord(float* out, const Plane& plane, const Vector3* in, std::size_t count);
    /// Culls spheres, each (X, Y, Z) the centre and W the radius: sphere i is visible when
    /// DotCoord(planes[k], centre) >= -W for every k < planeCount (false for NaN; every
    /// sphere is visible with no planes), which with FrustumPlanes keeps every sphere that
    /// reaches into the view volume. Writes the indices of the visible spheres to visible
    /// in increasing order and returns their number n. visible must have room for count
    /// indices; visible[n] may be overwritten when n < count, nothing after it. count must
    /// be at most 2^32 (the indices are 32-bit); visible must not overlap spheres or planes.
    static std::size_t CullSpheres(std::uint32_t* visible, const Vector4* spheres, std::size_t count,
                                   const Plane* planes, std::size_t planeCount);
    /// @}
};

static_assert(std::is_standard_layout<Plane>::value, "Plane must stay standard-layout");
static_assert(std::is_trivially_copyable<Plane>::value, "Plane must stay trivially copyable");
static_assert(sizeof(Plane) == 4 * sizeof(float), "Plane must be 4 packed floats");

} // namespace Orvix
