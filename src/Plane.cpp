// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

Plane::Plane(const Vector3&, const Vector3&, const Vector3&) {}
Plane::Plane(const Vector3&, const Vector3&) {}
float Plane::Dot(const Plane&, const Vector4&) { return {}; }
float Plane::DotCoord(const Plane&, const Vector3&) { return {}; }
float Plane::DotNormal(const Plane&, const Vector3&) { return {}; }
bool Plane::CheckInside(const Vector3&) const { return false; }
bool Plane::CheckInside(const Vector3&, float) const { return false; }
bool Plane::Intersects(const Vector3&, const Vector3&, Vector3*) const { return false; }
void Plane::Normalize() {}
Plane Plane::Normalize(const Plane&) { return {}; }
void Plane::Transform(const Matrix&) {}
Plane Plane::Transform(const Plane&, const Matrix&) { return {}; }
void Plane::Print(const char*, FILE*) const {}
Matrix Matrix::Reflection(const Plane&) { return {}; }

} // namespace Orvix
