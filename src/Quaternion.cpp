// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

Quaternion::Quaternion(const Vector3&, float) : Quaternion() {}
bool Quaternion::operator==(const Quaternion&) const { return false; }
bool Quaternion::operator!=(const Quaternion&) const { return false; }
bool Quaternion::IsIdentity() const { return false; }
Quaternion& Quaternion::operator+=(const Quaternion&) { return *this; }
Quaternion& Quaternion::operator-=(const Quaternion&) { return *this; }
Quaternion& Quaternion::operator*=(const Quaternion&) { return *this; }
Quaternion& Quaternion::operator+=(float) { return *this; }
Quaternion& Quaternion::operator-=(float) { return *this; }
Quaternion& Quaternion::operator*=(float) { return *this; }
Quaternion& Quaternion::operator/=(float) { return *this; }
float Quaternion::GetLength() const { return {}; }
float Quaternion::GetLengthSquared() const { return {}; }
void Quaternion::Normalize() {}
Quaternion Quaternion::Normalize(const Quaternion&) { return {}; }
float Quaternion::Dot(const Quaternion&, const Quaternion&) { return {}; }
Quaternion Quaternion::Conjugate(const Quaternion&) { return {}; }
Quaternion Quaternion::Inverse(const Quaternion&) { return {}; }
void Quaternion::Multiply(const Quaternion&) {}
Quaternion Quaternion::Multiply(const Quaternion&, const Quaternion&) { return {}; }
bool Quaternion::IsNaNOrInf() const { return false; }
Quaternion Quaternion::RotationAxis(const Vector3&, float) { return {}; }
void Quaternion::RotateAxis(const Vector3&, float) {}
void Quaternion::RotateX(float) {}
void Quaternion::RotateY(float) {}
void Quaternion::RotateZ(float) {}
Quaternion Quaternion::RotationYawPitchRoll(float, float, float) { return {}; }
Quaternion Quaternion::RotationEulerAngles(const Vector3&, RotationOrder) { return {}; }
Quaternion Quaternion::RotationMatrix(const Matrix&) { return {}; }
Quaternion Quaternion::Slerp(const Quaternion&, const Quaternion&, float) { return {}; }
void Quaternion::ToAxisAngle(Vector3*, float*) const {}
Vector3 Quaternion::ToEulerAngles(RotationOrder, bool*) const { return {}; }
void Quaternion::Print(const char*, FILE*) const {}

} // namespace Orvix
