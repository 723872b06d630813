// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

bool Vector4::operator==(const Vector4&) const { return false; }
bool Vector4::operator!=(const Vector4&) const { return false; }
Vector4& Vector4::operator+=(const Vector4&) { return *this; }
Vector4& Vector4::operator-=(const Vector4&) { return *this; }
Vector4& Vector4::operator*=(const Vector4&) { return *this; }
Vector4& Vector4::operator/=(const Vector4&) { return *this; }
Vector4& Vector4::operator+=(float) { return *this; }
Vector4& Vector4::operator-=(float) { return *this; }
Vector4& Vector4::operator*=(float) { return *this; }
Vector4& Vector4::operator/=(float) { return *this; }
float Vector4::GetLength() const { return {}; }
float Vector4::GetLengthSquared() const { return {}; }
Vector4 Vector4::Normalize(const Vector4&) { return {}; }
float Vector4::Dot(const Vector4&, const Vector4&) { return {}; }
Vector4 Vector4::Min(const Vector4&, const Vector4&) { return {}; }
Vector4 Vector4::Max(const Vector4&, const Vector4&) { return {}; }
void Vector4::Clamp(const Vector4&, const Vector4&) {}
void Vector4::Clamp(float, float) {}
Vector4 Vector4::Lerp(const Vector4&, const Vector4&, float) { return {}; }
Vector4 Vector4::Hermite(const Vector4&, const Vector4&, const Vector4&, const Vector4&, float) { return {}; }
Vector4 Vector4::CatmullRom(const Vector4&, const Vector4&, const Vector4&, const Vector4&, float) { return {}; }
bool Vector4::IsNaNOrInf() const { return false; }
Vector4 Vector4::Transform(const Vector4&, const Matrix&) { return {}; }
void Vector4::Print(const char*, FILE*) const {}

} // namespace Orvix
