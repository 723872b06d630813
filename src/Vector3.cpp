// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

bool Vector3::operator==(const Vector3&) const { return false; }
bool Vector3::operator!=(const Vector3&) const { return false; }
Vector3& Vector3::operator+=(const Vector3&) { return *this; }
Vector3& Vector3::operator-=(const Vector3&) { return *this; }
Vector3& Vector3::operator*=(const Vector3&) { return *this; }
Vector3& Vector3::operator/=(const Vector3&) { return *this; }
Vector3& Vector3::operator+=(float) { return *this; }
Vector3& Vector3::operator-=(float) { return *this; }
Vector3& Vector3::operator*=(float) { return *this; }
Vector3& Vector3::operator/=(float) { return *this; }
float Vector3::GetLength() const { return {}; }
float Vector3::GetLengthSquared() const { return {}; }
void Vector3::Normalize() {}
Vector3 Vector3::Normalize(const Vector3&) { return {}; }
Vector3 Vector3::Normalize(float, float, float) { return {}; }
float Vector3::Dot(const Vector3&, const Vector3&) { return {}; }
Vector3 Vector3::Cross(const Vector3&, const Vector3&) { return {}; }
Vector3 Vector3::Min(const Vector3&, const Vector3&) { return {}; }
Vector3 Vector3::Max(const Vector3&, const Vector3&) { return {}; }
void Vector3::Clamp(const Vector3&, const Vector3&) {}
Vector3 Vector3::Lerp(const Vector3&, const Vector3&, float) { return {}; }
Vector3 Vector3::Hermite(const Vector3&, const Vector3&, const Vector3&, const Vector3&, float) { return {}; }
Vector3 Vector3::CatmullRom(const Vector3&, const Vector3&, const Vector3&, const Vector3&, float) { return {}; }
Vector3 Vector3::Reflect(const Vector3&, const Vector3&) { return {}; }
Vector3 Vector3::Slide(const Vector3&, const Vector3&) { return {}; }
bool Vector3::IsNaNOrInf() const { return false; }
Vector4 Vector3::Transform(const Vector3&, const Matrix&) { return {}; }
Vector3 Vector3::Transform(const Vector3&, const Quaternion&) { return {}; }
void Vector3::TransformCoord(const Matrix&) {}
Vector3 Vector3::TransformCoord(const Vector3&, const Matrix&) { return {}; }
Vector3 Vector3::Project(const Vector3&, const Matrix&, float, float, float, float, float, float) { return {}; }
Vector3 Vector3::Unproject(const Vector3&, const Matrix&, float, float, float, float, float, float) { return {}; }
void Vector3::Print(const char*, FILE*) const {}

} // namespace Orvix
