// The binary and unary operators. Each binary operator applies the compound operator of
// the same name to a copy of its left operand, so both forms give the same bits by
// construction; unary minus negates every field (an exact sign flip). The operators of the
// 16-byte records (Vector4, Quaternion, Plane) run the lane operation of their compound
// operator on the records read as callers store them and return the result in registers.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "kernels/Records.h"

namespace Orvix {

// --- Vector2 -----------------------------------------------------------------

Vector2 Vector2::operator+(const Vector2& vec) const
{
    // The copy keeps the left operand unchanged and also separate from vec, so v + v reads an
    // unmodified right operand while result is being written.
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
    // Going through /= leaves the choice between a true division and a reciprocal to one place, so
    // a change there reaches this form as well.
    Vector2 result(*this);
    result /= value;
    return result;
}

Vector2 Vector2::operator-() const
{
    // Negation is not the same as subtracting from zero: -X turns 0 into -0, whereas 0 - X would
    // give +0.
    return Vector2(-X, -Y);
}

// --- Vector3 -----------------------------------------------------------------

Vector3 Vector3::operator+(const Vector3& vec) const
{
    Vector3 result(*this);
    result += vec;
    return result;
}

Vector3 Vector3::operator-(const Vector3& vec) const
{
    Vector3 result(*this);
    result -= vec;
    return result;
}

Vector3 Vector3::operator*(const Vector3& vec) const
{
    Vector3 result(*this);
    result *= vec;
    return result;
}

Vector3 Vector3::operator/(const Vector3& vec) const
{
    Vector3 result(*this);
    result /= vec;
    return result;
}

Vector3 Vector3::operator+(float value) const
{
    Vector3 result(*this);
    result += value;
    return result;
}

Vector3 Vector3::operator-(float value) const
{
    Vector3 result(*this);
    result -= value;
    return result;
}

Vector3 Vector3::operator*(float value) const
{
    Vector3 result(*this);
    result *= value;
    return result;
}

Vector3 Vector3::operator/(float value) const
{
    Vector3 result(*this);
    result /= value;
    return result;
}

Vector3 Vector3::operator-() const
{
    return Vector3(-X, -Y, -Z);
}

// --- Vector4 -----------------------------------------------------------------

namespace {

// These overloads let the Vector4 and Quaternion operators share one form. Each passes the address
// of X, so X has to stay the first of four adjacent floats.
detail::F32x4 Lanes(const Vector4& vec)
{
    return detail::LoadRecord(&vec.X);
}

detail::F32x4 Lanes(const Quaternion& qua)
{
    return detail::LoadRecord(&qua.X);
}

} // namespace

// Both operands are loaded before the result exists, so no working copy is needed and vec may be
// this same object.
Vector4 Vector4::operator+(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Add(Lanes(*this), Lanes(vec)));
}

Vector4 Vector4::operator-(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Sub(Lanes(*this), Lanes(vec)));
}

// A product per component, not a dot product: (1, 2, 3, 4) * (2, 2, 2, 2) is (2, 4, 6, 8).
Vector4 Vector4::operator*(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Mul(Lanes(*this), Lanes(vec)));
}

// Each lane has its own divisor and is truly divided, unlike the division by a float below, so a
// zero in one component of vec affects that component alone.
Vector4 Vector4::operator/(const Vector4& vec) const
{
    return detail::FromLanes<Vector4>(detail::Div(Lanes(*this), Lanes(vec)));
}

// The value goes into all four lanes, W included: (1, 2, 3, 1) + 2 is (3, 4, 5, 3).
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
    // One rounded reciprocal is multiplied into all lanes, so the last bit can differ from a true
    // division when 1 / value is not exact (3, for example, but not 4). A zero value makes r
    // infinite: non-zero lanes become infinite and zero lanes NaN. Replacing this by Div would
    // change the bits and break the match with /=.
    const float r = 1.0f / value;
    return detail::FromLanes<Vector4>(detail::Mul(Lanes(*this), detail::F32x4::Splat(r)));
}

Vector4 Vector4::operator-() const
{
    return detail::FromLanes<Vector4>(detail::FlipSigns<1, 1, 1, 1>(Lanes(*this)));
}

// --- Quaternion --------------------------------------------------------------

Quaternion Quaternion::operator+(const Quaternion& qua) const
{
    // A plain sum of components with no normalisation, so adding two unit quaternions does not in
    // general give a unit one; q + (-q) is all zeros.
    return detail::FromLanes<Quaternion>(detail::Add(Lanes(*this), Lanes(qua)));
}

Quaternion Quaternion::operator-(const Quaternion& qua) const
{
    return detail::FromLanes<Quaternion>(detail::Sub(Lanes(*this), Lanes(qua)));
}

// The one quaternion operator here that does not work lane by lane. The quaternion product is not
// commutative, so the left operand must stay the first argument of Multiply.
Quaternion Quaternion::operator*(const Quaternion& qua) const
{
    // What *= stores.
    return Multiply(*this, qua);
}

Quaternion Quaternion::operator+(float value) const
{
    return detail::FromLanes<Quaternion>(detail::Add(Lanes(*this), detail::F32x4::Splat(value)));
}

Quaternion Quaternion::operator-(float value) const
{
    return detail::FromLanes<Quaternion>(detail::Sub(Lanes(*this), detail::F32x4::Splat(value)));
}

// Scales all four components, and with them the length by the magnitude of value; nothing is
// normalised afterwards.
Quaternion Quaternion::operator*(float value) const
{
    return detail::FromLanes<Quaternion>(detail::Mul(Lanes(*this), detail::F32x4::Splat(value)));
}

Quaternion Quaternion::operator/(float value) const
{
    // The same reciprocal form as Vector4's division by a float, with the same rounding and the
    // same outcome for zero.
    const float r = 1.0f / value;
    return detail::FromLanes<Quaternion>(detail::Mul(Lanes(*this), detail::F32x4::Splat(r)));
}

// All four signs flip, W too, so a unit quaternion still stands for the same rotation. This is not
// the conjugate, which would keep the sign of W.
Quaternion Quaternion::operator-() const
{
    return detail::FromLanes<Quaternion>(detail::FlipSigns<1, 1, 1, 1>(Lanes(*this)));
}

// --- Matrix and Plane --------------------------------------------------------

Matrix Matrix::operator*(const Matrix& mat) const
{
    // The left factor is the copy, which fixes the order of the product, and m * m works because
    // the right factor is still the untouched original.
    Matrix result(*this);
    result *= mat;
    return result;
}

// Lanes has no overload for Plane, so the record is loaded from Normal.X, its first float. The
// fourth float is negated together with the normal: the plane keeps the same points but faces the
// other way.
Plane Plane::operator-() const
{
    return detail::FromLanes<Plane>(detail::FlipSigns<1, 1, 1, 1>(detail::LoadRecord(&Normal.X)));
}

} // namespace Orvix
