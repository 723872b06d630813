#include "detail/FloatGuard.h"

#include <OrvixMath/Vector4.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>

#include "detail/PrintFormat.h"
#include "detail/FixedOrder.h"
#include "kernels/MatrixKernels.h"
#include "detail/Ordering.h"
#include "kernels/Records.h"
#include "detail/DoublePrecision.h"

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

// The compound operators read both records as their callers store them and write the
// result in one store; the binary operators below run the same lane operations and
// return the result in registers. One IEEE operation per component either way.
Vector4& Vector4::operator+=(const Vector4& vec)
{
    detail::StoreRecord(&X, detail::Add(detail::LoadRecord(&X), detail::LoadRecord(&vec.X)));
    return *this;
}

Vector4& Vector4::operator-=(const Vector4& vec)
{
    detail::StoreRecord(&X, detail::Sub(detail::LoadRecord(&X), detail::LoadRecord(&vec.X)));
    return *this;
}

Vector4& Vector4::operator*=(const Vector4& vec)
{
    detail::StoreRecord(&X, detail::Mul(detail::LoadRecord(&X), detail::LoadRecord(&vec.X)));
    return *this;
}

Vector4& Vector4::operator/=(const Vector4& vec)
{
    detail::StoreRecord(&X, detail::Div(detail::LoadRecord(&X), detail::LoadRecord(&vec.X)));
    return *this;
}

Vector4& Vector4::operator+=(float value)
{
    detail::StoreRecord(&X, detail::Add(detail::LoadRecord(&X), detail::F32x4::Splat(value)));
    return *this;
}

Vector4& Vector4::operator-=(float value)
{
    detail::StoreRecord(&X, detail::Sub(detail::LoadRecord(&X), detail::F32x4::Splat(value)));
    return *this;
}

Vector4& Vector4::operator*=(float value)
{
    detail::StoreRecord(&X, detail::Mul(detail::LoadRecord(&X), detail::F32x4::Splat(value)));
    return *this;
}

Vector4& Vector4::operator/=(float value)
{
    // One reciprocal, four products.
    const float r = 1.0f / value;
    detail::StoreRecord(&X, detail::Mul(detail::LoadRecord(&X), detail::F32x4::Splat(r)));
    return *this;
}

namespace {

detail::F32x4 Lanes(const Vector4& vec)
{
    return detail::LoadRecord(&vec.X);
}

} // namespace

// The binary operators run the compound operators' lane operations on the records read
// as callers store them and return the result in registers; unary minus flips every
// sign (exact).

Vector4 Vector4::operator+(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Add(Lanes(*this), Lanes(vec)));
}

Vector4 Vector4::operator-(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Sub(Lanes(*this), Lanes(vec)));
}

Vector4 Vector4::operator*(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Mul(Lanes(*this), Lanes(vec)));
}

Vector4 Vector4::operator/(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Div(Lanes(*this), Lanes(vec)));
}

Vector4 Vector4::operator+(float value) const
{
    return detail::FromLanes<Vector4>(detail::Add(Lanes(*this), detail::F32x4::Splat(value)));
}

Vector4 Vector4::operator-(float value) const
{
    return detail::FromLanes<Vector4>(detail::Sub(Lanes(*this), detail::F32x4::Splat(value)));
}

Vector4 Vector4::operator*(float value) const
{
    return detail::FromLanes<Vector4>(detail::Mul(Lanes(*this), detail::F32x4::Splat(value)));
}

Vector4 Vector4::operator/(float value) const
{
    const float r = 1.0f / value;
    return detail::FromLanes<Vector4>(detail::Mul(Lanes(*this), detail::F32x4::Splat(r)));
}

Vector4 Vector4::operator-() const
{
    return detail::FromLanes<Vector4>(detail::FlipSigns<1, 1, 1, 1>(Lanes(*this)));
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
    return detail::FromLanes<Vector4>(detail::Mul(detail::LoadRecord(&vec.X), detail::F32x4::Splat(r)));
}

// A squared length outside [FLT_MIN, FLT_MAX]: the double-precision steps for a finite
// non-zero vector, the single-precision ones otherwise.
ORVIX_MATH_RARE_PATH Vector4 NormalizeOutsideRange(const Vector4& vec, float lengthSquared)
{
    const float in[4] = {vec.X, vec.Y, vec.Z, vec.W};
    float out[4];
    if (detail::NormalizeWide(in, 4, out)) {
        return detail::MakeRecord<Vector4>(out[0], out[1], out[2], out[3]);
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
    return detail::MakeRecord<Vector4>(detail::SelectLess(vec1.X, vec2.X), detail::SelectLess(vec1.Y, vec2.Y),
                                       detail::SelectLess(vec1.Z, vec2.Z), detail::SelectLess(vec1.W, vec2.W));
}

Vector4 Vector4::Max(const Vector4& vec1, const Vector4& vec2)
{
    return detail::MakeRecord<Vector4>(detail::SelectGreater(vec1.X, vec2.X), detail::SelectGreater(vec1.Y, vec2.Y),
                                       detail::SelectGreater(vec1.Z, vec2.Z), detail::SelectGreater(vec1.W, vec2.W));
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
    // Math::Lerp per component, (end - start) * amount + start, in lanes.
    using namespace detail;
    const F32x4 a = LoadRecord(&start.X);
    const F32x4 b = LoadRecord(&end.X);
    return FromLanes<Vector4>(Add(Mul(Sub(b, a), F32x4::Splat(amount)), a));
}

Vector4 Vector4::Hermite(const Vector4& vec1, const Vector4& tangent1, const Vector4& vec2, const Vector4& tangent2,
                         float amount)
{
    // Math::Hermite per component, in lanes.
    using namespace detail;
    const F32x4 v1 = LoadRecord(&vec1.X);
    const F32x4 t1 = LoadRecord(&tangent1.X);
    const F32x4 v2 = LoadRecord(&vec2.X);
    const F32x4 t2 = LoadRecord(&tangent2.X);
    const F32x4 s = F32x4::Splat(amount);
    const F32x4 c3 = Add(Mul(Sub(v1, v2), F32x4::Splat(2.0f)), Add(t1, t2));
    const F32x4 c2 = Sub(Sub(Mul(Sub(v2, v1), F32x4::Splat(3.0f)), Mul(t1, F32x4::Splat(2.0f))), t2);
    return FromLanes<Vector4>(Add(Mul(Add(Mul(Add(Mul(c3, s), c2), s), t1), s), v1));
}

Vector4 Vector4::CatmullRom(const Vector4& vec1, const Vector4& vec2, const Vector4& vec3, const Vector4& vec4,
                            float amount)
{
    // Math::CatmullRom per component, in lanes.
    using namespace detail;
    const F32x4 v1 = LoadRecord(&vec1.X);
    const F32x4 v2 = LoadRecord(&vec2.X);
    const F32x4 v3 = LoadRecord(&vec3.X);
    const F32x4 v4 = LoadRecord(&vec4.X);
    const F32x4 s = F32x4::Splat(amount);
    const F32x4 half = F32x4::Splat(0.5f);
    const F32x4 two = F32x4::Splat(2.0f);
    const F32x4 three = F32x4::Splat(3.0f);
    const F32x4 m1 = Mul(Sub(v3, v1), half);
    const F32x4 m2 = Mul(Sub(v4, v2), half);
    const F32x4 a = Add(Add(Sub(Mul(v2, two), Mul(v3, two)), m1), m2);
    const F32x4 b = Sub(Sub(Sub(Mul(v3, three), Mul(v2, three)), Mul(m1, two)), m2);
    const F32x4 cubic = Mul(Mul(Mul(a, s), s), s);
    const F32x4 quadratic = Mul(Mul(b, s), s);
    return FromLanes<Vector4>(Add(Add(Add(cubic, quadratic), Mul(m1, s)), v2));
}

bool Vector4::IsNaNOrInf() const
{
    return Math::IsNaNOrInf(X) || Math::IsNaNOrInf(Y) || Math::IsNaNOrInf(Z) || Math::IsNaNOrInf(W);
}

Vector4 Vector4::Transform(const Vector4& vec, const Matrix& mat)
{
    // The row (x, y, z, w) times the matrix, as one row of the matrix product.
    using detail::F32x4;
    return detail::FromLanes<Vector4>(detail::ProductRow(detail::LoadRecord(&vec.X), F32x4::Load(&mat.M11),
                                                         F32x4::Load(&mat.M21), F32x4::Load(&mat.M31),
                                                         F32x4::Load(&mat.M41)));
}

void Vector4::Print(const char* format, FILE* stream) const
{
    float values[4];
    detail::Store(values, detail::LoadRecord(&X));
    detail::PrintComponents(format, "%f, %f, %f, %f\n", stream, values, 4);
}

} // namespace Orvix
