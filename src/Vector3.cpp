#include <OrvixMath/Vector3.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector4.h>

#include "PrintFormat.h"
#include "detail/Ordering.h"
#include "Simd.h"

#include <cmath>

namespace Orvix {

namespace {

// (x, y, z, 1) * mat divided by its w through one reciprocal. Shared by TransformCoord,
// Project and Unproject; reads everything before the caller writes anything.
Vector3 TransformPoint(float x, float y, float z, const Matrix& mat)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    // The four sums side by side, (tx, ty, tz, h) = ((x*row1 + y*row2) + z*row3) + row4,
    // then the one reciprocal of h and the three products.
    const __m128 sum12 = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(x), _mm_loadu_ps(&mat.M11)),
                                    _mm_mul_ps(_mm_set1_ps(y), _mm_loadu_ps(&mat.M21)));
    const __m128 sum123 = _mm_add_ps(sum12, _mm_mul_ps(_mm_set1_ps(z), _mm_loadu_ps(&mat.M31)));
    const __m128 t = _mm_add_ps(sum123, _mm_loadu_ps(&mat.M41));
    const __m128 h = _mm_shuffle_ps(t, t, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128 r = _mm_div_ps(_mm_set1_ps(1.0f), h);
    const __m128 p = _mm_mul_ps(t, r);
    return Vector3(_mm_cvtss_f32(p), _mm_cvtss_f32(_mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 1, 1, 1))),
                   _mm_cvtss_f32(_mm_movehl_ps(p, p)));
#else
    const float h = ((x * mat.M14 + y * mat.M24) + z * mat.M34) + mat.M44;
    const float r = 1.0f / h;
    const float tx = ((x * mat.M11 + y * mat.M21) + z * mat.M31) + mat.M41;
    const float ty = ((x * mat.M12 + y * mat.M22) + z * mat.M32) + mat.M42;
    const float tz = ((x * mat.M13 + y * mat.M23) + z * mat.M33) + mat.M43;
    return Vector3(tx * r, ty * r, tz * r);
#endif
}

} // namespace

bool Vector3::operator==(const Vector3& vec) const
{
    return X == vec.X && Y == vec.Y && Z == vec.Z;
}

bool Vector3::operator!=(const Vector3& vec) const
{
    return !(*this == vec);
}

Vector3& Vector3::operator+=(const Vector3& vec)
{
    X = X + vec.X;
    Y = Y + vec.Y;
    Z = Z + vec.Z;
    return *this;
}

Vector3& Vector3::operator-=(const Vector3& vec)
{
    X = X - vec.X;
    Y = Y - vec.Y;
    Z = Z - vec.Z;
    return *this;
}

Vector3& Vector3::operator*=(const Vector3& vec)
{
    X = X * vec.X;
    Y = Y * vec.Y;
    Z = Z * vec.Z;
    return *this;
}

Vector3& Vector3::operator/=(const Vector3& vec)
{
    X = X / vec.X;
    Y = Y / vec.Y;
    Z = Z / vec.Z;
    return *this;
}

Vector3& Vector3::operator+=(float value)
{
    X = X + value;
    Y = Y + value;
    Z = Z + value;
    return *this;
}

Vector3& Vector3::operator-=(float value)
{
    X = X - value;
    Y = Y - value;
    Z = Z - value;
    return *this;
}

Vector3& Vector3::operator*=(float value)
{
    X = X * value;
    Y = Y * value;
    Z = Z * value;
    return *this;
}

Vector3& Vector3::operator/=(float value)
{
    const float r = 1.0f / value;
    X = X * r;
    Y = Y * r;
    Z = Z * r;
    return *this;
}

float Vector3::GetLength() const
{
    return std::sqrt(GetLengthSquared());
}

float Vector3::GetLengthSquared() const
{
    return (X * X + Y * Y) + Z * Z;
}

void Vector3::Normalize()
{
    *this = Normalize(X, Y, Z);
}

Vector3 Vector3::Normalize(const Vector3& vec)
{
    return Normalize(vec.X, vec.Y, vec.Z);
}

Vector3 Vector3::Normalize(float x, float y, float z)
{
    // No zero test: a zero length makes r infinite, and 0 * inf is NaN.
    const float len = std::sqrt((x * x + y * y) + z * z);
    const float r = 1.0f / len;
    return Vector3(x * r, y * r, z * r);
}

float Vector3::Dot(const Vector3& vec1, const Vector3& vec2)
{
    // Products of floats are exact in double; only the two sums and the final rounding
    // lose bits. Note the order: Y first, then X, then Z.
    const double yy = static_cast<double>(vec1.Y) * static_cast<double>(vec2.Y);
    const double xx = static_cast<double>(vec1.X) * static_cast<double>(vec2.X);
    const double zz = static_cast<double>(vec1.Z) * static_cast<double>(vec2.Z);
    return static_cast<float>((yy + xx) + zz);
}

Vector3 Vector3::Cross(const Vector3& vec1, const Vector3& vec2)
{
    return Vector3(vec1.Y * vec2.Z - vec1.Z * vec2.Y,
                   vec1.Z * vec2.X - vec1.X * vec2.Z,
                   vec1.X * vec2.Y - vec1.Y * vec2.X);
}

Vector3 Vector3::Min(const Vector3& vec1, const Vector3& vec2)
{
    return Vector3(detail::SelectLess(vec1.X, vec2.X),
                   detail::SelectLess(vec1.Y, vec2.Y),
                   detail::SelectLess(vec1.Z, vec2.Z));
}

Vector3 Vector3::Max(const Vector3& vec1, const Vector3& vec2)
{
    return Vector3(detail::SelectGreater(vec1.X, vec2.X),
                   detail::SelectGreater(vec1.Y, vec2.Y),
                   detail::SelectGreater(vec1.Z, vec2.Z));
}

void Vector3::Clamp(const Vector3& minVec, const Vector3& maxVec)
{
    // Each component reads only its own bounds, so bounds that alias this object are fine.
    X = Math::Clamp(X, minVec.X, maxVec.X);
    Y = Math::Clamp(Y, minVec.Y, maxVec.Y);
    Z = Math::Clamp(Z, minVec.Z, maxVec.Z);
}

Vector3 Vector3::Lerp(const Vector3& start, const Vector3& end, float amount)
{
    const float x = Math::Lerp(start.X, end.X, amount);
    const float y = Math::Lerp(start.Y, end.Y, amount);
    const float z = Math::Lerp(start.Z, end.Z, amount);
    return Vector3(x, y, z);
}

Vector3 Vector3::Hermite(const Vector3& vec1, const Vector3& tangent1, const Vector3& vec2,
                         const Vector3& tangent2, float amount)
{
    const float x = Math::Hermite(vec1.X, tangent1.X, vec2.X, tangent2.X, amount);
    const float y = Math::Hermite(vec1.Y, tangent1.Y, vec2.Y, tangent2.Y, amount);
    const float z = Math::Hermite(vec1.Z, tangent1.Z, vec2.Z, tangent2.Z, amount);
    return Vector3(x, y, z);
}

Vector3 Vector3::CatmullRom(const Vector3& vec1, const Vector3& vec2, const Vector3& vec3,
                            const Vector3& vec4, float amount)
{
    const float x = Math::CatmullRom(vec1.X, vec2.X, vec3.X, vec4.X, amount);
    const float y = Math::CatmullRom(vec1.Y, vec2.Y, vec3.Y, vec4.Y, amount);
    const float z = Math::CatmullRom(vec1.Z, vec2.Z, vec3.Z, vec4.Z, amount);
    return Vector3(x, y, z);
}

namespace {

// -(n.v / n.n) in single precision; the normal need not have unit length.
float ReflectFactor(const Vector3& vec, const Vector3& normal)
{
    const float nv = (normal.X * vec.X + normal.Y * vec.Y) + normal.Z * vec.Z;
    const float nn = (normal.X * normal.X + normal.Y * normal.Y) + normal.Z * normal.Z;
    return -(nv / nn);
}

} // namespace

Vector3 Vector3::Reflect(const Vector3& vec, const Vector3& normal)
{
    const float k = ReflectFactor(vec, normal);
    return Vector3((normal.X * k) * 2.0f + vec.X,
                   (normal.Y * k) * 2.0f + vec.Y,
                   (normal.Z * k) * 2.0f + vec.Z);
}

Vector3 Vector3::Slide(const Vector3& vec, const Vector3& normal)
{
    const float k = ReflectFactor(vec, normal);
    return Vector3(normal.X * k + vec.X,
                   normal.Y * k + vec.Y,
                   normal.Z * k + vec.Z);
}

bool Vector3::IsNaNOrInf() const
{
    return Math::IsNaN(X) || Math::IsInf(X) || Math::IsNaN(Y) || Math::IsInf(Y) ||
           Math::IsNaN(Z) || Math::IsInf(Z);
}

Vector4 Vector3::Transform(const Vector3& vec, const Matrix& mat)
{
    const float x = vec.X;
    const float y = vec.Y;
    const float z = vec.Z;
    return Vector4(((x * mat.M11 + y * mat.M21) + z * mat.M31) + mat.M41,
                   ((x * mat.M12 + y * mat.M22) + z * mat.M32) + mat.M42,
                   ((x * mat.M13 + y * mat.M23) + z * mat.M33) + mat.M43,
                   ((x * mat.M14 + y * mat.M24) + z * mat.M34) + mat.M44);
}

Vector3 Vector3::Transform(const Vector3& vec, const Quaternion& qua)
{
    const float qx = qua.X;
    const float qy = qua.Y;
    const float qz = qua.Z;
    const float qw = qua.W;
    const float x2 = qx + qx;
    const float y2 = qy + qy;
    const float z2 = qz + qz;
    const float xx = qx * x2;
    const float yy = qy * y2;
    const float zz = qz * z2;
    const float xy = qx * y2;
    const float xz = qx * z2;
    const float yz = qy * z2;
    const float wx = qw * x2;
    const float wy = qw * y2;
    const float wz = qw * z2;
    const float x = vec.X;
    const float y = vec.Y;
    const float z = vec.Z;
    const float rx = (((1.0f - yy) - zz) * x + (xy - wz) * y) + (xz + wy) * z;
    const float ry = ((xy + wz) * x + ((1.0f - xx) - zz) * y) + (yz - wx) * z;
    const float rz = ((xz - wy) * x + (yz + wx) * y) + ((1.0f - xx) - yy) * z;
    return Vector3(rx, ry, rz);
}

void Vector3::TransformCoord(const Matrix& mat)
{
    *this = TransformPoint(X, Y, Z, mat);
}

Vector3 Vector3::TransformCoord(const Vector3& vec, const Matrix& mat)
{
    return TransformPoint(vec.X, vec.Y, vec.Z, mat);
}

Vector3 Vector3::Project(const Vector3& vec, const Matrix& worldViewProj, float viewportX,
                         float viewportY, float viewportWidth, float viewportHeight,
                         float minZ, float maxZ)
{
    const Vector3 p = TransformPoint(vec.X, vec.Y, vec.Z, worldViewProj);
    // y is flipped: clip y = 1 is the viewport's top edge.
    const float sx = ((p.X + 1.0f) * 0.5f) * viewportWidth + viewportX;
    const float sy = ((1.0f - p.Y) * 0.5f) * viewportHeight + viewportY;
    const float sz = (maxZ - minZ) * p.Z + minZ;
    return Vector3(sx, sy, sz);
}

Vector3 Vector3::Unproject(const Vector3& vec, const Matrix& worldViewProj, float viewportX,
                           float viewportY, float viewportWidth, float viewportHeight,
                           float minZ, float maxZ)
{
    const Matrix inv = Matrix::Inverse(worldViewProj);
    const float nx = ((vec.X - viewportX) / viewportWidth) * 2.0f - 1.0f;
    const float ny = -(((vec.Y - viewportY) / viewportHeight) * 2.0f - 1.0f);
    const float nz = (vec.Z - minZ) / (maxZ - minZ);
    return TransformPoint(nx, ny, nz, inv);
}

void Vector3::Print(const char* format, FILE* stream) const
{
    const float values[3] = {X, Y, Z};
    detail::PrintComponents(format, "%f, %f, %f\n", stream, values, 3);
}

} // namespace Orvix
