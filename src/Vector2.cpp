/*
 * Implements two-component float vector arithmetic, lengths, interpolation and matrix transforms.
 * The binary operators go through the compound ones, and the distance functions build on
 * subtraction and squared length. Normalize takes a plain single-precision path while the squared
 * length is in the normal range, and a double-precision detour otherwise. The curve functions hand
 * each component to the scalar Math routines, and TransformCoord divides the four-component result
 * of Transform by its w. No state is kept outside the vectors themselves.
 */
#include "detail/FloatGuard.h"

#include <OrvixMath/Vector2.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector4.h>

#include "detail/PrintFormat.h"
#include "detail/FixedOrder.h"
#include "detail/Ordering.h"
#include "kernels/Records.h"
#include "detail/DoublePrecision.h"

#include <cmath>

namespace Orvix {

// Exact comparison without a tolerance: -0 equals +0, and a vector holding NaN is unequal even to
// itself.
bool Vector2::operator==(const Vector2& vec) const
{
    return X == vec.X && Y == vec.Y;
}

bool Vector2::operator!=(const Vector2& vec) const
{
    return !(*this == vec);
}

Vector2& Vector2::operator+=(const Vector2& vec)
{
    X = X + vec.X;
    Y = Y + vec.Y;
    return *this;
}

Vector2& Vector2::operator-=(const Vector2& vec)
{
    X = X - vec.X;
    Y = Y - vec.Y;
    return *this;
}

Vector2& Vector2::operator*=(const Vector2& vec)
{
    X = X * vec.X;
    Y = Y * vec.Y;
    return *this;
}

// Each component has its own division, unlike the scalar form, which multiplies by one shared
// reciprocal.
Vector2& Vector2::operator/=(const Vector2& vec)
{
    X = X / vec.X;
    Y = Y / vec.Y;
    return *this;
}

Vector2& Vector2::operator+=(float value)
{
    X = X + value;
    Y = Y + value;
    return *this;
}

Vector2& Vector2::operator-=(float value)
{
    X = X - value;
    Y = Y - value;
    return *this;
}

Vector2& Vector2::operator*=(float value)
{
    X = X * value;
    Y = Y * value;
    return *this;
}

Vector2& Vector2::operator/=(float value)
{
    // The reciprocal is rounded before the products, so a result can differ in the last bit from a
    // direct division. A value of 0 makes r infinite, which turns a zero component into NaN.
    const float r = 1.0f / value;
    X = X * r;
    Y = Y * r;
    return *this;
}

// The binary operators apply the compound operator of the same name to a copy of the
// left operand, so both forms give the same bits; unary minus negates every field.

Vector2 Vector2::operator+(const Vector2& vec) const
{
    Vector2 result(*this);
    result += vec;
    return result;
}

Vector2 Vector2::operator-(const Vector2& vec) const
{
    Vector2 result(*this);
    result -= vec;
    return result;
}

Vector2 Vector2::operator*(const Vector2& vec) const
{
    Vector2 result(*this);
    result *= vec;
    return result;
}

Vector2 Vector2::operator/(const Vector2& vec) const
{
    Vector2 result(*this);
    result /= vec;
    return result;
}

Vector2 Vector2::operator+(float value) const
{
    Vector2 result(*this);
    result += value;
    return result;
}

Vector2 Vector2::operator-(float value) const
{
    Vector2 result(*this);
    result -= value;
    return result;
}

Vector2 Vector2::operator*(float value) const
{
    Vector2 result(*this);
    result *= value;
    return result;
}

Vector2 Vector2::operator/(float value) const
{
    Vector2 result(*this);
    result /= value;
    return result;
}

Vector2 Vector2::operator-() const
{
    return Vector2(-X, -Y);
}

float Vector2::GetLength() const
{
    // The squares are formed in single precision, so a component of 1e20 yields an infinite
    // length.
    return std::sqrt(X * X + Y * Y);
}

float Vector2::GetLengthSquared() const
{
    return X * X + Y * Y;
}

// The static overload returns a separate vector, so both components are read before either is
// overwritten.
void Vector2::Normalize()
{
    *this = Normalize(*this);
}

namespace {

// The single-precision steps of Normalize from the squared length, with the one
// zero-length guard among the vectors: a length of 0 leaves the vector as it is. A NaN
// length is not 0 and scales the vector into NaN.
Vector2 ScaleToUnit(const Vector2& vec, float lengthSquared)
{
    const float len = std::sqrt(lengthSquared);
    if (len == 0.0f) {
        return vec;
    }
    // For (3, 4) the length is 5 and r is 0.2, giving about (0.6, 0.8).
    const float r = 1.0f / len;
    return Vector2(vec.X * r, vec.Y * r);
}

// A squared length outside [FLT_MIN, FLT_MAX]: the double-precision steps for a finite
// non-zero vector, the single-precision ones (and so the guard for the zero vector)
// otherwise.
ORVIX_MATH_RARE_PATH Vector2 NormalizeOutsideRange(const Vector2& vec, float lengthSquared)
{
    const float in[2] = {vec.X, vec.Y};
    float out[2];
    if (detail::NormalizeWide(in, 2, out)) {
        return Vector2(out[0], out[1]);
    }
    // Zero and non-finite vectors end up here. For (inf, 1) the length is infinite and r is 0, so
    // the result is (NaN, 0).
    return ScaleToUnit(vec, lengthSquared);
}

} // namespace

Vector2 Vector2::Normalize(const Vector2& vec)
{
    const float lengthSquared = vec.X * vec.X + vec.Y * vec.Y;
    // The test looks at the square, not the vector: (1e-30, 0) is non-zero, yet its square
    // underflows to 0, and the guard in ScaleToUnit would return it unscaled. At the other end,
    // 1e20 squares to infinity and would scale down to 0.
    if (detail::OutsideNormalRange(lengthSquared)) {
        return NormalizeOutsideRange(vec, lengthSquared);
    }
    return ScaleToUnit(vec, lengthSquared);
}

float Vector2::Dot(const Vector2& vec1, const Vector2& vec2)
{
    // Summed in double precision and rounded to float once, so Dot(v, v) need not match
    // GetLengthSquared bit for bit.
    return static_cast<float>(detail::DotYX(vec1, vec2));
}

float Vector2::DistanceSquared(const Vector2& vec1, const Vector2& vec2)
{
    return (vec1 - vec2).GetLengthSquared();
}

float Vector2::Distance(const Vector2& vec1, const Vector2& vec2)
{
    return std::sqrt(DistanceSquared(vec1, vec2));
}

// Components are chosen independently, so the result may equal neither input: (1, 5) and (3, 2)
// give (1, 2).
Vector2 Vector2::Min(const Vector2& vec1, const Vector2& vec2)
{
    return Vector2(detail::SelectLess(vec1.X, vec2.X), detail::SelectLess(vec1.Y, vec2.Y));
}

Vector2 Vector2::Max(const Vector2& vec1, const Vector2& vec2)
{
    return Vector2(detail::SelectGreater(vec1.X, vec2.X), detail::SelectGreater(vec1.Y, vec2.Y));
}

Vector2 Vector2::Lerp(const Vector2& start, const Vector2& end, float amount)
{
    // Evaluates (end - start) * amount + start, so 2 to 6 at 0.25 gives 3. The amount is not
    // clamped, and values outside 0 to 1 extrapolate.
    const float x = Math::Lerp(start.X, end.X, amount);
    const float y = Math::Lerp(start.Y, end.Y, amount);
    return Vector2(x, y);
}

// Arguments alternate position and tangent. The curve starts at vec1 for amount 0 and reaches vec2
// at 1; with zero tangents, 0 to 1 at 0.25 gives 0.15625.
Vector2 Vector2::Hermite(const Vector2& vec1, const Vector2& tangent1, const Vector2& vec2, const Vector2& tangent2,
                         float amount)
{
    const float x = Math::Hermite(vec1.X, tangent1.X, vec2.X, tangent2.X, amount);
    const float y = Math::Hermite(vec1.Y, tangent1.Y, vec2.Y, tangent2.Y, amount);
    return Vector2(x, y);
}

// The curve runs from vec2 at amount 0 to vec3 at 1. The outer points only shape the tangents,
// which are (vec3 - vec1) / 2 and (vec4 - vec2) / 2.
Vector2 Vector2::CatmullRom(const Vector2& vec1, const Vector2& vec2, const Vector2& vec3, const Vector2& vec4,
                            float amount)
{
    const float x = Math::CatmullRom(vec1.X, vec2.X, vec3.X, vec4.X, amount);
    const float y = Math::CatmullRom(vec1.Y, vec2.Y, vec3.Y, vec4.Y, amount);
    return Vector2(x, y);
}

bool Vector2::IsNaNOrInf() const
{
    return Math::IsNaNOrInf(X) || Math::IsNaNOrInf(Y);
}

Vector4 Vector2::Transform(const Vector2& vec, const Matrix& mat)
{
    const float x = vec.X;
    const float y = vec.Y;
    // Treats the vector as the row (x, y, 0, 1), so the third matrix row drops out and the fourth
    // is added whole. The parentheses fix the order of the sums and with it the rounding; w is
    // returned undivided.
    return detail::MakeRecord<Vector4>((x * mat.M11 + y * mat.M21) + mat.M41, (x * mat.M12 + y * mat.M22) + mat.M42,
                                       (x * mat.M13 + y * mat.M23) + mat.M43, (x * mat.M14 + y * mat.M24) + mat.M44);
}

void Vector2::TransformCoord(const Matrix& mat)
{
    *this = TransformCoord(*this, mat);
}

Vector2 Vector2::TransformCoord(const Vector2& vec, const Matrix& mat)
{
    const Vector4 t = Transform(vec, mat);
    // An affine matrix with fourth column (0, 0, 0, 1) gives w = 1 and leaves x and y unchanged. A
    // w of 0 makes r infinite, so the result holds infinities or NaN.
    const float r = 1.0f / t.W;
    return Vector2(t.X * r, t.Y * r);
}

void Vector2::Print(const char* format, FILE* stream) const
{
    // PrintComponents takes a pointer and a count, so the array size, the count 2 and the two
    // conversions in the format literal must change together.
    const float values[2] = {X, Y};
    detail::PrintComponents(format, "%f, %f\n", stream, values, 2);
}

} // namespace Orvix
