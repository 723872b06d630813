#include "detail/FloatGuard.h"

#include <OrvixMath/Vector4.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>

#include "PrintFormat.h"
#include "detail/FixedOrder.h"
#include "detail/MatrixKernels.h"
#include "detail/Ordering.h"
#include "detail/WideFallback.h"

#include <cmath>

namespace Orvix {

bool Vector4::operator==(const Vector4& vec) const
{
    return X == vec.X && Y == vec.Y && Z == vec.Z && W == vec.W;
}

bool Vector4::operator!=(const Vector4& vec) const
{
    return !(*this == vec);
}

Vector4& Vector4::operator+=(const Vector4& vec)
{
    X = X + vec.X;
    Y = Y + vec.Y;
    Z = Z + vec.Z;
    W = W + vec.W;
    return *this;
}

Vector4& Vector4::operator-=(const Vector4& vec)
{
    X = X - vec.X;
    Y = Y - vec.Y;
    Z = Z - vec.Z;
    W = W - vec.W;
    return *this;
}

Vector4& Vector4::operator*=(const Vector4& vec)
{
    X = X * vec.X;
    Y = Y * vec.Y;
    Z = Z * vec.Z;
    W = W * vec.W;
    return *this;
}

Vector4& Vector4::operator/=(const Vector4& vec)
{
    X = X / vec.X;
    Y = Y / vec.Y;
    Z = Z / vec.Z;
    W = W / vec.W;
    return *this;
}

Vector4& Vector4::operator+=(float value)
{
    X = X + value;
    Y = Y + value;
    Z = Z + value;
    W = W + value;
    return *this;
}

Vector4& Vector4::operator-=(float value)
{
    X = X - value;
    Y = Y - value;
    Z = Z - value;
    W = W - value;
    return *this;
}

Vector4& Vector4::operator*=(float value)
{
    X = X * value;
    Y = Y * value;
    Z = Z * value;
    W = W * value;
    return *this;
}

Vector4& Vector4::operator/=(float value)
{
    const float r = 1.0f / value;
    X = X * r;
    Y = Y * r;
    Z = Z * r;
    W = W * r;
    return *this;
}

float Vector4::GetLength() const
{
    return std::sqrt(GetLengthSquared());
}

float Vector4::GetLengthSquared() const
{
    return detail::Dot4(*this, *this);
}

namespace {

// The single-precision steps of Normalize from the squared length. No zero test: a zero
// length makes r infinite, and 0 * inf is NaN.
Vector4 ScaleToUnit(const Vector4& vec, float lengthSquared)
{
    const float len = std::sqrt(lengthSquared);
    const float r = 1.0f / len;
    return Vector4(vec.X * r, vec.Y * r, vec.Z * r, vec.W * r);
}

// A squared length outside [FLT_MIN, FLT_MAX]: the double-precision steps for a finite
// non-zero vector, the single-precision ones otherwise.
ORVIX_MATH_RARE_PATH Vector4 NormalizeOutsideRange(const Vector4& vec, float lengthSquared)
{
    const float in[4] = {vec.X, vec.Y, vec.Z, vec.W};
    float out[4];
    if (detail::NormalizeWide(in, 4, out)) {
        return Vector4(out[0], out[1], out[2], out[3]);
    }
    return ScaleToUnit(vec, lengthSquared);
}

} // namespace

Vector4 Vector4::Normalize(const Vector4& vec)
{
    const float lengthSquared = detail::Dot4(vec, vec);
    if (detail::OutsideNormalRange(lengthSquared)) {
        return NormalizeOutsideRange(vec, lengthSquared);
    }
    return ScaleToUnit(vec, lengthSquared);
}

float Vector4::Dot(const Vector4& vec1, const Vector4& vec2)
{
    // Single precision, unlike the double-precision sums of Vector2 and Vector3.
    return detail::Dot4(vec1, vec2);
}

Vector4 Vector4::Min(const Vector4& vec1, const Vector4& vec2)
{
    return Vector4(detail::SelectLess(vec1.X, vec2.X),
                   detail::SelectLess(vec1.Y, vec2.Y),
                   detail::SelectLess(vec1.Z, vec2.Z),
                   detail::SelectLess(vec1.W, vec2.W));
}

Vector4 Vector4::Max(const Vector4& vec1, const Vector4& vec2)
{
    return Vector4(detail::SelectGreater(vec1.X, vec2.X),
                   detail::SelectGreater(vec1.Y, vec2.Y),
                   detail::SelectGreater(vec1.Z, vec2.Z),
                   detail::SelectGreater(vec1.W, vec2.W));
}

void Vector4::Clamp(const Vector4& minVec, const Vector4& maxVec)
{
    // Each component reads only its own bounds, so bounds that alias this object are fine.
    X = Math::Clamp(X, minVec.X, maxVec.X);
    Y = Math::Clamp(Y, minVec.Y, maxVec.Y);
    Z = Math::Clamp(Z, minVec.Z, maxVec.Z);
    W = Math::Clamp(W, minVec.W, maxVec.W);
}

void Vector4::Clamp(float minValue, float maxValue)
{
    X = Math::Clamp(X, minValue, maxValue);
    Y = Math::Clamp(Y, minValue, maxValue);
    Z = Math::Clamp(Z, minValue, maxValue);
    W = Math::Clamp(W, minValue, maxValue);
}

Vector4 Vector4::Lerp(const Vector4& start, const Vector4& end, float amount)
{
    const float x = Math::Lerp(start.X, end.X, amount);
    const float y = Math::Lerp(start.Y, end.Y, amount);
    const float z = Math::Lerp(start.Z, end.Z, amount);
    const float w = Math::Lerp(start.W, end.W, amount);
    return Vector4(x, y, z, w);
}

Vector4 Vector4::Hermite(const Vector4& vec1, const Vector4& tangent1, const Vector4& vec2,
                         const Vector4& tangent2, float amount)
{
    const float x = Math::Hermite(vec1.X, tangent1.X, vec2.X, tangent2.X, amount);
    const float y = Math::Hermite(vec1.Y, tangent1.Y, vec2.Y, tangent2.Y, amount);
    const float z = Math::Hermite(vec1.Z, tangent1.Z, vec2.Z, tangent2.Z, amount);
    const float w = Math::Hermite(vec1.W, tangent1.W, vec2.W, tangent2.W, amount);
    return Vector4(x, y, z, w);
}

Vector4 Vector4::CatmullRom(const Vector4& vec1, const Vector4& vec2, const Vector4& vec3,
                            const Vector4& vec4, float amount)
{
    const float x = Math::CatmullRom(vec1.X, vec2.X, vec3.X, vec4.X, amount);
    const float y = Math::CatmullRom(vec1.Y, vec2.Y, vec3.Y, vec4.Y, amount);
    const float z = Math::CatmullRom(vec1.Z, vec2.Z, vec3.Z, vec4.Z, amount);
    const float w = Math::CatmullRom(vec1.W, vec2.W, vec3.W, vec4.W, amount);
    return Vector4(x, y, z, w);
}

bool Vector4::IsNaNOrInf() const
{
return Math::IsNaNOrInf(X) || Math::IsNaNOrInf(Y) || Math::IsNaNOrInf(Z) || Math::IsNaNOrInf(W);
}

Vector4 Vector4::Transform(const Vector4& vec, const Matrix& mat)
{
    // The row (x, y, z, w) times the matrix, as one row of the matrix product.
    using detail::F32x4;
    Vector4 result;
    detail::Store(&result.X, detail::ProductRow(F32x4::Load(&vec.X), F32x4::Load(&mat.M11), F32x4::Load(&mat.M21),
                                                F32x4::Load(&mat.M31), F32x4::Load(&mat.M41)));
    return result;
}

void Vector4::Print(const char* format, FILE* stream) const
{
    const float values[4] = {X, Y, Z, W};
    detail::PrintComponents(format, "%f, %f, %f, %f\n", stream, values, 4);
}

} // namespace Orvix
