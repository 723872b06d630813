#pragma once

#include <OrvixMath/Export.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <type_traits>

namespace Orvix {

class Matrix;
class Vector4;

/// Two-component single-precision vector: 2D points and directions.
class ORVIX_MATH_API ORVIX_MATH_VIEW_TYPE Vector2 {
public:
    float X; ///< First component.
    float Y; ///< Second component.

    /// @name Construction
    /// @{

    /// (0, 0), or the given components; copies are plain member-wise copies.
    constexpr Vector2() : X(0.0f), Y(0.0f) {}
    constexpr Vector2(float x, float y) : X(x), Y(y) {}
    constexpr Vector2(const Vector2&) = default;
    constexpr Vector2(Vector2&&) = default;
    Vector2& operator=(const Vector2&) = default;
    Vector2& operator=(Vector2&&) = default;
    /// Sets both components.
    void Set(float x, float y)
    {
        X = x;
        Y = y;
    }
    /// @}

    /// @name Comparison
    /// @{

    /// IEEE comparison of each component: NaN equals nothing, +0 equals -0.
    bool operator==(const Vector2& vec) const;
    bool operator!=(const Vector2& vec) const;
    /// @}

    /// @name Compound arithmetic
    /// Component by component, X then Y; the operand may be this object.
    /// @{

    /// Adds, subtracts or multiplies (component-wise) vec.
    Vector2& operator+=(const Vector2& vec);
    Vector2& operator-=(const Vector2& vec);
    Vector2& operator*=(const Vector2& vec);
    /// One division per component.
    Vector2& operator/=(const Vector2& vec);
    /// @}

    /// @name Compound arithmetic with a scalar
    /// @{

    /// Adds, subtracts or multiplies value to each component.
    Vector2& operator+=(float value);
    Vector2& operator-=(float value);
    Vector2& operator*=(float value);
    /// Multiplies each component by 1 / value, formed once.
    Vector2& operator/=(float value);
    /// @}

    /// sqrt(X*X + Y*Y).
    float GetLength() const;
    /// X*X + Y*Y.
    float GetLengthSquared() const;
    /// @name Normalisation
    /// @{

    /// Scales to unit length through one reciprocal of sqrt(X*X + Y*Y). Unlike Vector3
    /// and Vector4, the zero vector is left unchanged. A finite non-zero vector whose
    /// squared length overflows or is below FLT_MIN (0 included) is normalised in double
    /// precision instead: X*X + Y*Y, r = 1 / sqrt of it, each X*r rounded to float once.
    void Normalize();
    /// The normalised copy of vec as above, or vec itself when it is the zero vector.
    static Vector2 Normalize(const Vector2& vec);
    /// @}

    /// Y1*Y2 + X1*X2 summed in double precision, rounded to float once.
    ORVIX_MATH_NO_PLT static float Dot(const Vector2& vec1, const Vector2& vec2);
    /// @name Minimum and maximum
    /// @{

    /// Per component vec1's value if less (Min) / greater (Max), otherwise vec2's:
    /// ties and NaN give vec2's component.
    static Vector2 Min(const Vector2& vec1, const Vector2& vec2);
    static Vector2 Max(const Vector2& vec1, const Vector2& vec2);
    /// @}
    /// @name Interpolation
    /// @{

    /// Math::Lerp, Math::Hermite, Math::CatmullRom per component, X then Y.
    static Vector2 Lerp(const Vector2& start, const Vector2& end, float amount);
    static Vector2 Hermite(const Vector2& vec1, const Vector2& tangent1, const Vector2& vec2, const Vector2& tangent2,
                           float amount);
    static Vector2 CatmullRom(const Vector2& vec1, const Vector2& vec2, const Vector2& vec3, const Vector2& vec4,
                              float amount);
    /// @}

    /// True when X or Y is NaN or infinite.
    bool IsNaNOrInf() const;

    /// (x, y, 1) times rows 1, 2 and 4 of mat, kept homogeneous:
    /// ((x*M1j + y*M2j) + M4j). The third row takes no part, so an infinite or NaN M3j
    /// does not reach the result (as it would through 0 * M3j).
    static Vector4 Transform(const Vector2& vec, const Matrix& mat);
    /// @name Point transform
    /// @{

    /// This point becomes TransformCoord(*this, mat); both components are read before
    /// either is written.
    void TransformCoord(const Matrix& mat);
    /// Transform(vec, mat) divided by its w through one reciprocal; z and w are dropped,
    /// and a w of 0 gives infinities or NaN.
    ORVIX_MATH_NO_PLT static Vector2 TransformCoord(const Vector2& vec, const Matrix& mat);
    /// @}

    /// fprintf(stream, format, X, Y); a null format means "%f, %f\n", a null stream
    /// stdout. Other formats as in @ref print_formats (at most two conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// @name Constants
    /// @{

    /// (0, 0).
    static const Vector2 Zero;
    /// (1, 0).
    static const Vector2 UnitX;
    /// (0, 1).
    static const Vector2 UnitY;
    /// (1, 1).
    static const Vector2 One;
    /// @}

    /// @name Operators
    /// Each binary operator is the compound operator applied to a copy of the left
    /// operand, so `a + b` and `a += b` give the same bits.
    /// @{

    /// (X1 + X2, Y1 + Y2).
    Vector2 operator+(const Vector2& vec) const;
    /// (X1 - X2, Y1 - Y2).
    Vector2 operator-(const Vector2& vec) const;
    /// Component-wise product (X1 * X2, Y1 * Y2).
    Vector2 operator*(const Vector2& vec) const;
    /// One division per component, (X1 / X2, Y1 / Y2).
    Vector2 operator/(const Vector2& vec) const;
    /// (X + value, Y + value).
    Vector2 operator+(float value) const;
    /// (X - value, Y - value).
    Vector2 operator-(float value) const;
    /// (X * value, Y * value); `value * vec` is the same.
    Vector2 operator*(float value) const;
    /// Multiplies each component by r = 1 / value, formed once: (X * r, Y * r). Not
    /// always the bits of a division per component.
    Vector2 operator/(float value) const;
    /// (-X, -Y): the sign bits flip, so 0 becomes -0.
    Vector2 operator-() const;
    /// @}

    /// @name Element access and interop
    /// The components are 2 tightly packed floats in the order X, Y, with no padding
    /// (the static_asserts below hold it), so data() can be handed to any interface that
    /// reads 2 floats, a GPU buffer included.
    /// @{

    /// Reads values[0] to values[1]; values must point to at least 2 floats.
    constexpr explicit Vector2(const float* values) : X(values[0]), Y(values[1]) {}
    /// A null pointer literal is rejected at compile time rather than read.
    Vector2(std::nullptr_t) = delete;
    constexpr explicit Vector2(const std::array<float, 2>& values) : X(values[0]), Y(values[1]) {}
    /// Component index (0 = X ... 1 = Y), not checked.
    float& operator[](std::size_t index) { return data()[index]; }
    const float& operator[](std::size_t index) const { return data()[index]; }
    /// The first of the 2 components; the others follow it in memory.
    float* data() { return &X; }
    const float* data() const { return &X; }
    /// @}

    /// @name Distances
    /// @{

    /// (vec1 - vec2).GetLengthSquared(): dx*dx + dy*dy with d = vec1 - vec2.
    static float DistanceSquared(const Vector2& vec1, const Vector2& vec2);
    /// sqrt(DistanceSquared(vec1, vec2)).
    static float Distance(const Vector2& vec1, const Vector2& vec2);
    /// @}
};

/// value * vec forwards to vec * value (IEEE products commute, so the bits are the same).
inline Vector2 operator*(float value, const Vector2& vec)
{
    return vec * value;
}

static_assert(std::is_standard_layout<Vector2>::value, "Vector2 must stay standard-layout");
static_assert(std::is_trivially_copyable<Vector2>::value, "Vector2 must stay trivially copyable");
static_assert(sizeof(Vector2) == 2 * sizeof(float), "Vector2 must be 2 packed floats");

} // namespace Orvix
