// Placeholder bodies so the library links while this class is being written.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

bool Matrix::IsIdentity() const { return false; }
bool Matrix::IsNaNOrInf() const { return false; }
bool Matrix::operator==(const Matrix&) const { return false; }
bool Matrix::operator!=(const Matrix&) const { return false; }
Matrix Matrix::Multiply(const Matrix&, const Matrix&) { return {}; }
Matrix& Matrix::operator*=(const Matrix&) { return *this; }
void Matrix::Transpose() {}
Matrix Matrix::Transpose(const Matrix&) { return {}; }
Matrix Matrix::Translation(const Vector3&) { return {}; }
Matrix Matrix::Translation(float, float, float) { return {}; }
void Matrix::Translate(const Vector3&) {}
void Matrix::Translate(float, float, float) {}
Matrix Matrix::Scaling(const Vector3&) { return {}; }
Matrix Matrix::Scaling(float, float, float) { return {}; }
Matrix Matrix::Scaling(float) { return {}; }
void Matrix::Scale(const Vector3&) {}
void Matrix::Scale(float, float, float) {}
void Matrix::Scale(float) {}
Matrix Matrix::RotationX(float) { return {}; }
Matrix Matrix::RotationY(float) { return {}; }
Matrix Matrix::RotationZ(float) { return {}; }
void Matrix::RotateX(float) {}
void Matrix::RotateY(float) {}
void Matrix::RotateZ(float) {}
Matrix Matrix::RotationAxis(const Vector3&, float) { return {}; }
void Matrix::RotateAxis(const Vector3&, float) {}
Matrix Matrix::RotationQuaternion(const Quaternion&) { return {}; }
void Matrix::RotateQuaternion(const Quaternion&) {}
Matrix Matrix::RotationYawPitchRoll(float, float, float) { return {}; }
Matrix Matrix::RotationEulerAngles(const Vector3&, RotationOrder) { return {}; }
Matrix Matrix::RotationEulerAngles(float, float, float, RotationOrder) { return {}; }
void Matrix::RotateEulerAngles(const Vector3&, RotationOrder) {}
void Matrix::RotateEulerAngles(float, float, float, RotationOrder) {}
Vector3 Matrix::ToEulerAngles(RotationOrder, bool*) const { return {}; }
Matrix Matrix::Inverse(const Matrix&) { return {}; }
void Matrix::Inverse() {}
void Matrix::DecomposeMatrices(Matrix*, Matrix*, Matrix*) const {}
void Matrix::Decompose(Vector3*, Quaternion*, Vector3*) const {}
Matrix Matrix::GetRotationMatrix() const { return {}; }
Matrix Matrix::LookAtLH(const Vector3&, const Vector3&, const Vector3&) { return {}; }
Matrix Matrix::LookAtRH(const Vector3&, const Vector3&, const Vector3&) { return {}; }
Matrix Matrix::PerspectiveFovLH(float, float, float, float) { return {}; }
Matrix Matrix::PerspectiveFovRH(float, float, float, float) { return {}; }
Matrix Matrix::OrthoLH(float, float, float, float) { return {}; }
Matrix Matrix::OrthoRH(float, float, float, float) { return {}; }
void Matrix::Print(const char*, FILE*) const {}

} // namespace Orvix
