#pragma once

#include <OrvixMath/Export.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <type_traits>

namespace Orvix {

class Matrix;

/// Four-component single-precision vector: homogeneous points and matrix rows.
class ORVIX_MATH_API ORVIX_MATH_VIEW_TYPE Vector4 {
public:
    float X; ///< First component.
    float Y; ///< Second component.
    float Z; ///< Third component.
    float W; ///< Fourth component.

    /// @name Construction
    /// @{

    /// (0, 0, 0, 0), the given components, or leading components with the rest; copies
    /// are member-wise.
    constexpr Vector4() : X(0.0f), Y(0.0f), Z(0.0f), W(0.0f) {}
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr Vector4(const Vector2& xy, float z, float w) : X(xy.X), Y(xy.Y), Z(z), W(w) {}
    constexpr Vector4(const Vector3& xyz, float w) : X(xyz.X), Y(xyz.Y), Z(xyz.Z), W(w) {}
    constexpr Vector4(const Vector4&) = default;
    constexpr Vector4(Vector4&&) = default;
    Vector4& operator=(const Vector4&) = default;
    Vector4& operator=(Vector4&&) = default;

    /// Sets all four components.
    void Set(float x, float y, float z, float w)
    {
        X = x;
        Y = y;
        Z = z;
        W = w;
    }
    /// @}

    /// @name Views
    /// @{

    /// Views of this object's own leading components (no copy): they show later changes.
    const Vector2& GetXY() const { return *reinterpret_cast<const Vector2*>(this); }
    const Vector3& GetXYZ() const { return *reinterpret_cast<const Vector3*>(this); }
    /// @}

    /// @name Comparison
    /// @{

    /// IEEE comparison of each component: NaN equals nothing, +0 equals -0.
    bool operator==(const Vector4& vec) const;
    bool operator!=(const Vector4& vec) const;
    /// @}

    /// @name Compound arithmetic
    /// Component by component, X, Y, Z, W in turn; the operand may be this object.
    /// @{

    /// Adds, subtracts or multiplies (component-wise) vec.
    Vector4& operator+=(const Vector4& vec);
    Vector4& operator-=(const Vector4& vec);
    Vector4& operator*=(const Vector4& vec);
    /// One division per component.
    Vector4& operator/=(const Vector4& vec);
    /// @}

    /// @name Compound arithmetic with a scalar
    /// @{

    /// Adds, subtracts or multiplies value to each component.
    Vector4& operator+=(float value);
    Vector4& operator-=(float value);
    Vector4& operator*=(float value);
    /// Multiplies each component by 1 / value, formed once.
    Vector4& operator/=(float value);
    /// @}

    /// sqrt(((X*X + Y*Y) + Z*Z) + W*W).
    float GetLength() const;
    /// ((X*X + Y*Y) + Z*Z) + W*W.
    float GetLengthSquared() const;
    /// vec times 1 / vec.GetLength(); no zero test, so a zero vector gives NaN. A finite
    /// non-zero vec whose squared length overflows or is below FLT_MIN (0 included) is
    /// normalised in double precision as Vector3::Normalize describes.
    static Vector4 Normalize(const Vector4& vec);

    /// ((X1*X2 + Y1*Y2) + Z1*Z2) + W1*W2, all in single precision (unlike Vector2/Vector3).
    ORVIX_MATH_NO_PLT static float Dot(const Vector4& vec1, const Vector4& vec2);
    /// @name Minimum and maximum
    /// @{

    /// Per component vec1's value if less (Min) / greater (Max), otherwise vec2's:
    /// ties and NaN give vec2's component.
    static Vector4 Min(const Vector4& vec1, const Vector4& vec2);
    static Vector4 Max(const Vector4& vec1, const Vector4& vec2);
    /// @}
    /// @name Clamping
    /// @{

    /// Math::Clamp per component: upper bound tested first, NaN stays.
    void Clamp(const Vector4& minVec, const Vector4& maxVec);
    void Clamp(float minValue, float maxValue);
    /// @}
    /// @name Interpolation
    /// @{

    /// Math::Lerp, Math::Hermite, Math::CatmullRom per component, X, Y, Z, W in turn.
    static Vector4 Lerp(const Vector4& start, const Vector4& end, float amount);
    static Vector4 Hermite(const Vector4& vec1, const Vector4& tangent1, const Vector4& vec2, const Vector4& tangent2,
                           float amount);
    static Vector4 CatmullRom(const Vector4& vec1, const Vector4& vec2, const Vector4& vec3, const Vector4& vec4,
                              float amount);
    /// @}

    /// True when any component is NaN or infinite.
    bool IsNaNOrInf() const;

    /// vec * mat: ((x*M1j + y*M2j) + z*M3j) + w*M4j, one row of Matrix::Multiply; no division.
    static Vector4 Transform(const Vector4& vec, const Matrix& mat);

    /// @name Array forms
    /// Bit for bit the single call per element, as Vector3's array forms: the output may be
    /// exactly the input, never a partial overlap; mat is copied first; nothing is allocated.
    /// @{

    /// out[i] = Transform(in[i], mat) for i < count.
    static void Transform(Vector4* out, const Vector4* in, std::size_t count, const Matrix& mat);
    /// @}

    /// fprintf(stream, format, X, Y, Z, W); a null format means "%f, %f, %f, %f\n", a
    /// null stream stdout. Other formats as in @ref print_formats (at most four conversions).
    void Print(const char* format = nullptr, FILE* stream = nullptr) const;

    /// @name Operators
    /// Each binary operator is the compound operator applied to a copy of the left
    /// operand, so `a + b` and `a += b` give the same bits.
    /// @{

    /// (X1 + X2, Y1 + Y2, Z1 + Z2, W1 + W2).
    Vector4 operator+(const Vector4& vec) const;
    /// (X1 - X2, Y1 - Y2, Z1 - Z2, W1 - W2).
    Vector4 operator-(const Vector4& vec) const;
    /// Component-wise product (X1 * X2, Y1 * Y2, Z1 * Z2, W1 * W2).
    Vector4 operator*(const Vector4& vec) const;
    /// One division per component, (X1 / X2, Y1 / Y2, Z1 / Z2, W1 / W2).
    Vector4 operator/(const Vector4& vec) const;
    /// (X + value, Y + value, Z + value, W + value).
    Vector4 operator+(float value) const;
    /// (X - value, Y - value, Z - value, W - value).
    Vector4 operator-(float value) const;
    /// (X * value, Y * value, Z * value, W * value); `value * vec` is the same.
    Vector4 operator*(float value) const;
    /// Multiplies each component by r = 1 / value, formed once: (X * r, Y * r, Z * r, W * r). Not
    /// always the bits of a division per component.
    Vector4 operator/(float value) const;
    /// (-X, -Y, -Z, -W): the sign bits flip, so 0 becomes -0.
    Vector4 operator-() const;
    /// @}

    /// @name Element access and interop
    /// The components are 4 tightly packed floats in the order X, Y, Z, W, with no padding
    /// (the static_asserts below hold it), so data() can be handed to any interface that
    /// reads 4 floats, a GPU buffer included.
    /// @{

    /// Reads values[0] to values[3]; values must point to at least 4 floats.
    constexpr explicit Vector4(const float* values) : X(values[0]), Y(values[1]), Z(values[2]), W(values[3]) {}
    /// A null pointer literal is rejected at compile time rather than read.
    Vector4(std::nullptr_t) = delete;
    constexpr explicit Vector4(const std::array<float, 4>& values)
        : X(values[0]), Y(values[1]), Z(values[2]), W(values[3])
    {}
    /// Component index (0 = X ... 3 = W), not checked.
    float& operator[](std::size_t index) { return data()[index]; }
    const float& operator[](std::size_t index) const { return data()[index]; }
    /// The first of the 4 components; the others follow it in memory.
    float* data() { return &X; }
    const float* data() const { return &X; }
    /// @}
};

/// value * vec forwards to vec * value (IEEE products commute, so the bits are the same).
inline Vector4 operator*(float value, const Vector4& vec)
{
    return vec * value;
}

static_assert(std::is_standard_layout<Vector4>::value, "Vector4 must stay standard-layout");
static_assert(std::is_trivially_copyable<Vector4>::value, "Vector4 must stay trivially copyable");
static_assert(sizeof(Vector4) == 4 * sizeof(float), "Vector4 must be 4 packed floats");

} // namespace Orvix
