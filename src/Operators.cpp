// The binary and unary operators. Each binary operator applies the compound operator of
// the same name to a copy of its left operand, so both forms give the same bits by
// construction; unary minus negates every field (an exact sign flip).
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

namespace Orvix {

// --- Vector2 -----------------------------------------------------------------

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

Vector4 Vector4::operator+(const Vector4& vec) const
{
    Vector4 result(*this);
    result += vec;
    return result;
}

Vector4 Vector4::operator-(const Vector4& vec) const
{
    Vector4 result(*this);
    result -= vec;
    return result;
}

Vector4 Vector4::operator*(const Vector4& vec) const
{
    Vector4 result(*this);
    result *= vec;
    return result;
}

Vector4 Vector4::operator/(const Vector4& vec) const
{
    Vector4 result(*this);
    result /= vec;
    return result;
}

Vector4 Vector4::operator+(float value) const
{
    Vector4 result(*this);
    result += value;
    return result;
}

Vector4 Vector4::operator-(float value) const
{
    Vector4 result(*this);
    result -= value;
    return result;
}

Vector4 Vector4::operator*(float value) const
{
    Vector4 result(*this);
    result *= value;
    return result;
}

Vector4 Vector4::operator/(float value) const
{
    Vector4 result(*this);
    result /= value;
    return result;
}

Vector4 Vector4::operator-() const
{
    return Vector4(-X, -Y, -Z, -W);
}

// --- Quaternion --------------------------------------------------------------

Quaternion Quaternion::operator+(const Quaternion& qua) const
{
    Quaternion result(*this);
    result += qua;
    return result;
}

Quaternion Quaternion::operator-(const Quaternion& qua) const
{
    Quaternion result(*this);
    result -= qua;
    return result;
}

Quaternion Quaternion::operator*(const Quaternion& qua) const
{
    Quaternion result(*this);
    result *= qua;
    return result;
}

Quaternion Quaternion::operator+(float value) const
{
    Quaternion result(*this);
    result += value;
    return result;
}

Quaternion Quaternion::operator-(float value) const
{
    Quaternion result(*this);
    result -= value;
    return result;
}

Quaternion Quaternion::operator*(float value) const
{
    Quaternion result(*this);
    result *= value;
    return result;
}

Quaternion Quaternion::operator/(float value) const
{
    Quaternion result(*this);
    result /= value;
    return result;
}

Quaternion Quaternion::operator-() const
{
    return Quaternion(-X, -Y, -Z, -W);
}

// --- Matrix and Plane --------------------------------------------------------

Matrix Matrix::operator*(const Matrix& mat) const
{
    Matrix result(*this);
    result *= mat;
    return result;
}

Plane Plane::operator-() const
{
    return Plane(-Normal.X, -Normal.Y, -Normal.Z, -D);
}

} // namespace Orvix
