// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

bool Vector2::operator==(const Vector2&) const { return false; }
bool Vector2::operator!=(const Vector2&) const { return false; }
Vector2& Vector2::operator+=(const Vector2&) { return *this; }
Vector2& Vector2::operator-=(const Vector2&) { return *this; }
Vector2& Vector2::operator*=(const Vector2&) { return *this; }
Vector2& Vector2::operator/=(const Vector2&) { return *this; }
Vector2& Vector2::operator+=(float) { return *this; }
Vector2& Vector2::operator-=(float) { return *this; }
Vector2& Vector2::operator*=(float) { return *this; }
Vector2& Vector2::operator/=(float) { return *this; }
float Vector2::GetLength() const { return {}; }
float Vector2::GetLengthSquared() const { return {}; }
void Vector2::Normalize() {}
Vector2 Vector2::Normalize(const Vector2&) { return {}; }
float Vector2::Dot(const Vector2&, const Vector2&) { return {}; }
Vector2 Vector2::Min(const Vector2&, const Vector2&) { return {}; }
Vector2 Vector2::Max(const Vector2&, const Vector2&) { return {}; }
Vector2 Vector2::Lerp(const Vector2&, const Vector2&, float) { return {}; }
Vector2 Vector2::Hermite(const Vector2&, const Vector2&, const Vector2&, const Vector2&, float) { return {}; }
Vector2 Vector2::CatmullRom(const Vector2&, const Vector2&, const Vector2&, const Vector2&, float) { return {}; }
bool Vector2::IsNaNOrInf() const { return false; }
Vector4 Vector2::Transform(const Vector2&, const Matrix&) { return {}; }
void Vector2::TransformCoord(const Matrix&) {}
Vector2 Vector2::TransformCoord(const Vector2&, const Matrix&) { return {}; }
void Vector2::Print(const char*, FILE*) const {}

} // namespace Orvix
