#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/Vector2.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace Orvix {

class Matrix;
class Quaternion;
class Vector4;

/// Three-component single-precision vector: points, directions, scales, Euler angles.
class ORVIX_MATH_API ORVIX_MATH_VIEW_TYPE Vector3 {
public:
    float X; ///< First component.
    float Y; ///< Second component.
    float Z; ///< Third component.

    /// @name Construction
    /// @{

    /// (0, 0, 0), the given components, or xy with z; copies are member-wise.
    constexpr Vector3() : X(0.0f), Y(0.0f), Z(0.0f) {}
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr Vector3(const Vector2& xy, float z) : X(xy.X), Y(xy.Y), Z(z) {}
    constexpr Vector3(const Vector3&) = default;
    constexpr Vector3(Vector3&&) = default;
    Vector3& operator=(const Vector3&) = default;
    Vector3& operator=(Vector3&&) = default;

    /// Sets all three components.
    void Set(float x, float y, float z)
    {
        X = x;
        Y = y;
        Z = z;
    }
    /// @}

    /// A view of this object's own X and Y (no copy): it shows later changes.
    const Vector2& GetXY() const { return *reinterpret_cast<const Vector2*>(this); }

    /// @name Comparison
    /// @{

    /// IEEE comparison of each component: NaN equals nothing, +0 equals -0.
    bool operator==(const Vector3& vec) const;
    bool operator!=(const Vector3& vec) const;
    /// @}

    /// @name Compound arithmetic
    /// Component by component, X, Y, Z in turn; the operand may be this object.
    /// @{

    /// Adds, subtracts or multiplies (component-wise) vec.
    Vector3& operator+=(const Vector3& vec);
    Vector3& operator-=(const Vector3& vec);
    Vector3& operator*=(const Vector3& vec);
    /// One division per component.
    Vector3& operator/=(const Vector3& vec);
    /// @}

    /// @name Compound arithmetic with a scalar
    /// @{

    /// Adds, subtracts or multiplies value to each component.
    Vector3& operator+=(float value);
    Vector3& operator-=(float value);
    Vector3& operator*=(float value);
    /// Multiplies each component by 1 / value, formed once.
    Vector3& operator/=(float value);
    /// @}

    /// sqrt((X*X + Y*Y) + Z*Z).
    float GetLength() const;
    /// (X*X + Y*Y) + Z*Z.
    float GetLengthSquared() const;
    /// @name Normalisation
    /// @{

    /// Multiplies each component by 1 / GetLength(). No zero test: a zero vector becomes
    /// NaN, an infinite component NaN and the finite ones 0. A finite non-zero vector
    /// whose squared length overflows or is below FLT_MIN (0 included) is normalised in
    /// double precision instead: (X*X + Y*Y) + Z*Z, r = 1 / sqrt of it, each X*r rounded
    /// to float once, so a huge or tiny vector still comes out at unit length.
    void Normalize();
    static Vector3 Normalize(const Vector3& vec);
    static Vector3 Normalize(float x, float y, float z);
    /// @}

    /// (Y1*Y2 + X1*X2) + Z1*Z2 summed in double precision, rounded to float once.
    ORVIX_MATH_NO_PLT static float Dot(const Vector3& vec1, const Vector3& vec2);
    /// (Y1*Z2 - Z1*Y2, Z1*X2 - X1*Z2, X1*Y2 - Y1*X2); Cross(UnitX, UnitY) is UnitZ.
    static Vector3 Cross(const Vector3& vec1, const Vector3& vec2);
    /// @name Minimum and maximum
    /// @{

    /// Per component vec1's value if less (Min) / greater (Max), otherwise vec2's:
    /// ties and NaN give vec2's component.
    static Vector3 Min(const Vector3& vec1, const Vector3& vec2);
    static Vector3 Max(const Vector3& vec1, const Vector3& vec2);
    /// @}
    /// @name Clamping
    /// @{

    /// Math::Clamp per component: upper bound tested first, NaN stays.
    void Clamp(const Vector3& minVec, const Vector3& maxVec);
    /// @}
    /// @name Interpolation
    /// @{

    /// Math::Lerp, Math::Hermite, Math::CatmullRom per component, X, Y, Z in turn.
    static Vector3 Lerp(const Vector3& start, const Vector3& end, float amount);
    static Vector3 Hermite(const Vector3& vec1, const Vector3& tangent1, const Vector3& vec2, const Vector3& tangent2,
                           float amount);
    static Vector3 CatmullRom(const Vector3& vec1, const Vector3& vec2, const Vector3& vec3, const Vector3& vec4,
                              float amount);
    /// @}
    /// Mirror image of vec in the plane through the origin perpendicular to normal
    /// (any non-zero length); a zero normal gives NaN.
    static Vector3 Reflect(const Vector3& vec, const Vector3& normal);
    /// vec with its part along normal removed (projected onto that plane).
    static Vector3 Slide(const Vector3& vec, const Vector3& normal);

    /// True when X, Y or Z is NaN or infinite.
    bool IsNaNOrInf() const;

    /// (x, y, z, 1) * mat, kept homogeneous.
    static Vector4 Transform(const Vector3& vec, const Matrix& mat);
    /// vec times the rotation matrix of qua, qua used as given (not normalised): with
    /// xx = X*(X+X), xy = X*(Y+Y), wz = W*(Z+Z) and so on,
    /// x' = (((1 - yy) - zz)*x + (xy - wz)*y) + (xz + wy)*z,
    /// y' = ((xy + wz)*x + ((1 - xx) - zz)*y) + (yz - wx)*z,
    /// z' = ((xz - wy)*x + (yz + wx)*y) + ((1 - xx) - yy)*z.
    /// This is the rotation q v q^-1 only for a unit quaternion: for qua = (1, 0, 0, 1) and
    /// vec = (0, 1, 0) it gives (0, -1, 2), where q v q^-1 is (0, 0, 1).
    ORVIX_MATH_NO_PLT static Vector3 Transform(const Vector3& vec, const Quaternion& qua);
    /// @name Point transform
    /// @{

    /// This point becomes TransformCoord(*this, mat); every component is read before any
    /// is written.
    void TransformCoord(const Matrix& mat);
    /// (x, y, z, 1) * mat divided by its w through one reciprocal; w is dropped, and a w
    /// of 0 gives infinities or NaN: the row-vector product p * M of a point, for which
    /// there is no operator.
    ORVIX_MATH_NO_PLT static Vector3 TransformCoord(const Vector3& vec, const Matrix& mat);
    /// @}
    /// Maps a point through worldViewProj to the viewport: x from viewportX to
    /// viewportX + viewportWidth, y flipped (clip y = 1 is viewportY), z from minZ to maxZ.
    static Vector3 Project(const Vector3& vec, const Matrix& worldViewProj, float viewportX, float viewportY,
                           float viewportWidth, float viewportHeight, float minZ, float maxZ);
    /// The inverse of Project, through Matrix::Inverse(worldViewProj) (with its
    /// double-precision fallback outside single precision's range, and the identity for a
    /// singular matrix). A zero viewport size or minZ == maxZ gives infinities or NaN.
    static Vector3 Unproject(const Vector3& vec, const Matrix& worldViewProj, float viewportX, float viewportY,
                             float viewportWidth, float viewportHeight, float minZ, float maxZ);

    /// fprintf(stream, format, X, Y, Z); a null format means "%f, %f, %f\n", a null
    /// stream stdout. Other formats as in @ref print_formats (at most three conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// @name Array forms
    /// Each element is bit for bit the single call's result, whatever the count, the
    /// alignment of the arrays and the instruction set the library picks at run time (a
    /// NaN as a NaN: its sign and payload may differ, see the README). The
    /// output may be exactly an input array (in place) but must not overlap one partially;
    /// nothing is allocated; with a count of 0 no pointer is read. A matrix or quaternion
    /// passed by reference is copied first, so it may be an element of an array.
    /// @{

    /// out[i] = TransformCoord(in[i], mat) for i < count.
    static void TransformCoord(Vector3* out, const Vector3* in, std::size_t count, const Matrix& mat);
    /// The same over positions inside larger records: the i-th input is the Vector3 at byte
    /// offset i * inStride from in, the i-th output at i * outStride from out (no alignment
    /// needed). The strides are signed byte counts: a negative one walks down from in or
    /// out (which then point at the record of index 0, the highest address), so a caller
    /// can run over records in reverse; every record read or written must lie inside the
    /// caller's buffers. In place means out == in with equal strides.
    static void TransformCoord(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride,
                               std::size_t count, const Matrix& mat);
    /// out[i] = Transform(in[i], mat) (homogeneous, no division).
    static void Transform(Vector4* out, const Vector3* in, std::size_t count, const Matrix& mat);
    /// Byte-stride form of the above: a Vector3 read at in + i * inStride, a Vector4
    /// written at out + i * outStride (signed strides, as for TransformCoord).
    static void Transform(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride,
                          std::size_t count, const Matrix& mat);
    /// out[i] = Transform(in[i], qua).
    static void Transform(Vector3* out, const Vector3* in, std::size_t count, const Quaternion& qua);
    /// Byte-stride form of the above (normals or directions inside vertex records; signed
    /// strides, as for TransformCoord).
    static void Transform(void* out, std::ptrdiff_t outStride, const void* in, std::ptrdiff_t inStride,
                          std::size_t count, const Quaternion& qua);
    /// out[i] = Project(in[i], worldViewProj, viewportX, ..., maxZ).
    static void Project(Vector3* out, const Vector3* in, std::size_t count, const Matrix& worldViewProj,
                        float viewportX, float viewportY, float viewportWidth, float viewportHeight, float minZ,
                        float maxZ);
    /// out[i] = Dot(vec1[i], vec2[i]).
    static void Dot(float* out, const Vector3* vec1, const Vector3* vec2, std::size_t count);
    /// Linear blend skinning with four influences per vertex: with jk = joints[4*i + k]
    /// and wk = weights[4*i + k], out[i] is bit for bit r of
    /// `Vector3 r = Transform(in[i], palette[j0]).GetXYZ() * w0; r += Transform(in[i],
    /// palette[j1]).GetXYZ() * w1; r += ... j2 ... w2; r += ... j3 ... w3;` (the weights
    /// are used as given, whatever their sum). Returns false, having written nothing, when
    /// any of the 4 * count joints is paletteSize or more; true otherwise. out may be in;
    /// it must not overlap joints, weights or palette.
    static bool SkinPoints(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                           std::size_t count, const Matrix* palette, std::size_t paletteSize);
    /// The same for normals and directions, with TransformNormal(in[i], palette[jk]) in
    /// place of the point transform (no translation, no normalisation of the result).
    static bool SkinNormals(Vector3* out, const Vector3* in, const std::uint16_t* joints, const float* weights,
                            std::size_t count, const Matrix* palette, std::size_t paletteSize);
    /// @}

    /// @name Constants
    /// @{

    /// (0, 0, 0).
    static const Vector3 Zero;
    /// (1, 0, 0).
    static const Vector3 UnitX;
    /// (0, 1, 0).
    static const Vector3 UnitY;
    /// (0, 0, 1).
    static const Vector3 UnitZ;
    /// (1, 1, 1).
    static const Vector3 One;
    /// @}

    /// @name Operators
    /// Each binary operator is the compound operator applied to a copy of the left
    /// operand, so `a + b` and `a += b` give the same bits.
    /// @{

    /// (X1 + X2, Y1 + Y2, Z1 + Z2).
    Vector3 operator+(const Vector3& vec) const;
    /// (X1 - X2, Y1 - Y2, Z1 - Z2).
    Vector3 operator-(const Vector3& vec) const;
    /// Component-wise product (X1 * X2, Y1 * Y2, Z1 * Z2).
    Vector3 operator*(const Vector3& vec) const;
    /// One division per component, (X1 / X2, Y1 / Y2, Z1 / Z2).
    Vector3 operator/(const Vector3& vec) const;
    /// (X + value, Y + value, Z + value).
    Vector3 operator+(float value) const;
    /// (X - value, Y - value, Z - value).
    Vector3 operator-(float value) const;
    /// (X * value, Y * value, Z * value); `value * vec` is the same.
    Vector3 operator*(float value) const;
    /// Multiplies each component by r = 1 / value, formed once: (X * r, Y * r, Z * r). Not
    /// always the bits of a division per component.
    Vector3 operator/(float value) const;
    /// (-X, -Y, -Z): the sign bits flip, so 0 becomes -0.
    Vector3 operator-() const;
    /// @}

    /// @name Element access and interop
    /// The components are 3 tightly packed floats in the order X, Y, Z, with no padding
    /// (the static_asserts below hold it), so data() can be handed to any interface that
    /// reads 3 floats, a GPU buffer included.
    /// @{

    /// Reads values[0] to values[2]; values must point to at least 3 floats.
    constexpr explicit Vector3(const float* values) : X(values[0]), Y(values[1]), Z(values[2]) {}
    /// A null pointer literal is rejected at compile time rather than read.
    Vector3(std::nullptr_t) = delete;
    constexpr explicit Vector3(const std::array<float, 3>& values) : X(values[0]), Y(values[1]), Z(values[2]) {}
    /// Component index (0 = X ... 2 = Z), not checked.
    float& operator[](std::size_t index) { return data()[index]; }
    const float& operator[](std::size_t index) const { return data()[index]; }
    /// The first of the 3 components; the others follow it in memory.
    float* data() { return &X; }
    const float* data() const { return &X; }
    /// @}

    /// @name Distances and directions
    /// @{

    /// (vec1 - vec2).GetLengthSquared(): (dx*dx + dy*dy) + dz*dz with d = vec1 - vec2.
    static float DistanceSquared(const Vector3& vec1, const Vector3& vec2);
    /// sqrt(DistanceSquared(vec1, vec2)).
    static float Distance(const Vector3& vec1, const Vector3& vec2);
    /// This direction becomes TransformNormal(*this, mat); every component is read before
    /// any is written.
    void TransformNormal(const Matrix& mat);
    /// (x, y, z, 0) * mat, a direction through the upper-left 3x3 block:
    /// ((x*M11 + y*M21) + z*M31) and likewise for the other two columns; the fourth row
    /// and column are not read. A surface normal under non-uniform scale needs the
    /// inverse transpose of the matrix that moves the points (Matrix::InverseTranspose).
    static Vector3 TransformNormal(const Vector3& vec, const Matrix& mat);
    /// @}
};

/// value * vec forwards to vec * value (IEEE products commute, so the bits are the same).
inline Vector3 operator*(float value, const Vector3& vec)
{
    return vec * value;
}

static_assert(std::is_standard_layout<Vector3>::value, "Vector3 must stay standard-layout");
static_assert(std::is_trivially_copyable<Vector3>::value, "Vector3 must stay trivially copyable");
static_assert(sizeof(Vector3) == 3 * sizeof(float), "Vector3 must be 3 packed floats");

} // namespace Orvix
