// Distances between points and the transform of directions.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>

#include "detail/FixedOrder.h"

#include <cmath>

namespace Orvix {

float Vector2::DistanceSquared(const Vector2& vec1, const Vector2& vec2)
{
    return (vec1 - vec2).GetLengthSquared();
}

float Vector2::Distance(const Vector2& vec1, const Vector2& vec2)
{
    return std::sqrt(DistanceSquared(vec1, vec2));
}

float Vector3::DistanceSquared(const Vector3& vec1, const Vector3& vec2)
{
    return (vec1 - vec2).GetLengthSquared();
}

float Vector3::Distance(const Vector3& vec1, const Vector3& vec2)
{
    return std::sqrt(DistanceSquared(vec1, vec2));
}

void Vector3::TransformNormal(const Matrix& mat)
{
    *this = TransformNormal(*this, mat);
}

Vector3 Vector3::TransformNormal(const Vector3& vec, const Matrix& mat)
{
    // Read first: vec may be a row view of mat's storage or the object written to.
    const float x = vec.X;
    const float y = vec.Y;
    const float z = vec.Z;
    return Vector3(detail::Sum3(x * mat.M11, y * mat.M21, z * mat.M31),
                   detail::Sum3(x * mat.M12, y * mat.M22, z * mat.M32),
                   detail::Sum3(x * mat.M13, y * mat.M23, z * mat.M33));
}

} // namespace Orvix
