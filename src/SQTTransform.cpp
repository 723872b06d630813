// Matrices composed from a scale, a rotation quaternion and a translation. Both are built
// from the in-place builders so that each element follows their rules exactly.
#include <OrvixMath/OrvixMath.h>

namespace Orvix {

Matrix::Matrix(const SQTTransform& transform) : Matrix()
{
    Scale(transform.Scale);
    RotateQuaternion(transform.Rotation);
    Translate(transform.Translation);
}

Matrix Matrix::AffineTransformation(const Vector3& scaling, const Vector3& rotationCenter,
                                    const Quaternion& rotation, const Vector3& translation)
{
    Matrix result = Scaling(scaling);
    // Move the centre to the origin, rotate, move it back, then translate.
    result.M41 = result.M41 + -rotationCenter.X;
    result.M42 = result.M42 + -rotationCenter.Y;
    result.M43 = result.M43 + -rotationCenter.Z;
    result.RotateQuaternion(rotation);
    result.M41 = (result.M41 + rotationCenter.X) + translation.X;
    result.M42 = (result.M42 + rotationCenter.Y) + translation.Y;
    result.M43 = (result.M43 + rotationCenter.Z) + translation.Z;
    return result;
}

} // namespace Orvix
