#include "detail/FloatGuard.h"

#include <OrvixMath/Vector3.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector4.h>

#include "detail/PrintFormat.h"
#include "detail/FixedOrder.h"
#include "kernels/Simd.h"
#include "kernels/MatrixKernels.h"
#include "kernels/QuaternionKernels.h"
#include "detail/Ordering.h"
#include "kernels/Records.h"
#include "detail/DoublePrecision.h"

#include <cmath>

#if defined(ORVIX_MATH_SIMD_SSE2)
#  include <emmintrin.h>
#endif

namespace Orvix {

namespace {

// (x, y, z, 1) * mat divided by its w through one reciprocal. Shared by TransformCoord,
// Project and Unproject; reads everything before the caller writes anything.
Vector3 TransformPoint(float x, float y, float z, const Matrix& mat)
{
    using detail::F32x4;
    const F32x4 p =
        detail::TransformPointLanes(F32x4::Splat(x), F32x4::Splat(y), F32x4::Splat(z), F32x4::Load(&mat.M11),
                                    F32x4::Load(&mat.M21), F32x4::Load(&mat.M31), F32x4::Load(&mat.M41));
    return Vector3(detail::GetLane<0>(p), detail::GetLane<1>(p), detail::GetLane<2>(p));
}

// -(n.v / n.n) in single precision; the normal need not have unit length.
float ReflectFactor(const Vector3& vec, const Vector3& normal)
{
    const float nv = detail::Dot3(normal, vec);
    const float nn = detail::Dot3(normal, normal);
    return -(nv / nn);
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

// The binary operators apply the compound operator of the same name to a copy of the
// left operand, so both forms give the same bits; unary minus negates every field.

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

float Vector3::GetLength() const
{
    return std::sqrt(GetLengthSquared());
}

float Vector3::GetLengthSquared() const
{
    return detail::Dot3(*this, *this);
}

void Vector3::Normalize()
{
    *this = Normalize(X, Y, Z);
}

Vector3 Vector3::Normalize(const Vector3& vec)
{
    return Normalize(vec.X, vec.Y, vec.Z);
}

namespace {

// The single-precision steps of Normalize from the squared length. No zero test: a zero
// length makes r infinite, and 0 * inf is NaN.
Vector3 ScaleToUnit(float x, float y, float z, float lengthSquared)
{
    const float len = std::sqrt(lengthSquared);
    const float r = 1.0f / len;
    return Vector3(x * r, y * r, z * r);
}

// A squared length outside [FLT_MIN, FLT_MAX]: the double-precision steps for a finite
// non-zero vector, the single-precision ones otherwise.
ORVIX_MATH_RARE_PATH Vector3 NormalizeOutsideRange(float x, float y, float z, float lengthSquared)
{
    const float in[3] = {x, y, z};
    float out[3];
    if (detail::NormalizeWide(in, 3, out)) {
        return Vector3(out[0], out[1], out[2]);
    }
    return ScaleToUnit(x, y, z, lengthSquared);
}

} // namespace

Vector3 Vector3::Normalize(float x, float y, float z)
{
    const float lengthSquared = detail::Sum3(x * x, y * y, z * z);
    if (detail::OutsideNormalRange(lengthSquared)) {
        return NormalizeOutsideRange(x, y, z, lengthSquared);
    }
    return ScaleToUnit(x, y, z, lengthSquared);
}

float Vector3::Dot(const Vector3& vec1, const Vector3& vec2)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    // The products of detail::DotYXZ on two double lanes, X and Y read as one 8-byte load
    // (which a caller's 8-byte store of a returned vector forwards) and Z on its own, then
    // its sums, detail::SumYXZ. Each product of two widened floats is exact in double.
    const __m128d xy1 = _mm_cvtps_pd(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&vec1.X)));
    const __m128d xy2 = _mm_cvtps_pd(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&vec2.X)));
    const __m128d products = _mm_mul_pd(xy1, xy2);
    const __m128d z1 = _mm_cvtps_pd(_mm_load_ss(&vec1.Z));
    const __m128d z2 = _mm_cvtps_pd(_mm_load_ss(&vec2.Z));
    const double xx = _mm_cvtsd_f64(products);
    const double yy = _mm_cvtsd_f64(_mm_unpackhi_pd(products, products));
    const double zz = _mm_cvtsd_f64(_mm_mul_sd(z1, z2));
    return static_cast<float>(detail::SumYXZ(yy, xx, zz));
#else
    return static_cast<float>(detail::DotYXZ(vec1, vec2));
#endif
}

Vector3 Vector3::Cross(const Vector3& vec1, const Vector3& vec2)
{
    // (Y1*Z2 - Z1*Y2, Z1*X2 - X1*Z2, X1*Y2 - Y1*X2) in lanes, each vector read as (X, Y)
    // and Z, the way callers store it.
    using namespace detail;
    const F32x4 a = LoadVector3(&vec1.X);
    const F32x4 b = LoadVector3(&vec2.X);
    return Vector3FromLanes(
        Sub(Mul(Shuffle<1, 2, 0, 3>(a), Shuffle<2, 0, 1, 3>(b)), Mul(Shuffle<2, 0, 1, 3>(a), Shuffle<1, 2, 0, 3>(b))));
}

float Vector3::DistanceSquared(const Vector3& vec1, const Vector3& vec2)
{
    return (vec1 - vec2).GetLengthSquared();
}

float Vector3::Distance(const Vector3& vec1, const Vector3& vec2)
{
    return std::sqrt(DistanceSquared(vec1, vec2));
}

Vector3 Vector3::Min(const Vector3& vec1, const Vector3& vec2)
{
    return Vector3(detail::SelectLess(vec1.X, vec2.X), detail::SelectLess(vec1.Y, vec2.Y),
                   detail::SelectLess(vec1.Z, vec2.Z));
}

Vector3 Vector3::Max(const Vector3& vec1, const Vector3& vec2)
{
    return Vector3(detail::SelectGreater(vec1.X, vec2.X), detail::SelectGreater(vec1.Y, vec2.Y),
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

Vector3 Vector3::Hermite(const Vector3& vec1, const Vector3& tangent1, const Vector3& vec2, const Vector3& tangent2,
                         float amount)
{
    // clang-format off
    const float x = Math::Hermite(vec1.X, tangent1.X, vec2.X, tangent2.X, amount);
    const float y = Math::Hermite(vec1.Y, tangent1.Y, vec2.Y, tangent2.Y, amount);
    const float z = Math::Hermite(vec1.Z, tangent1.Z, vec2.Z, tangent2.Z, amount);
    // clang-format on
    return Vector3(x, y, z);
}

Vector3 Vector3::CatmullRom(const Vector3& vec1, const Vector3& vec2, const Vector3& vec3, const Vector3& vec4,
                            float amount)
{
    // clang-format off
    const float x = Math::CatmullRom(vec1.X, vec2.X, vec3.X, vec4.X, amount);
    const float y = Math::CatmullRom(vec1.Y, vec2.Y, vec3.Y, vec4.Y, amount);
    const float z = Math::CatmullRom(vec1.Z, vec2.Z, vec3.Z, vec4.Z, amount);
    // clang-format on
    return Vector3(x, y, z);
}

Vector3 Vector3::Reflect(const Vector3& vec, const Vector3& normal)
{
    const float k = ReflectFactor(vec, normal);
    return Vector3((normal.X * k) * 2.0f + vec.X, (normal.Y * k) * 2.0f + vec.Y, (normal.Z * k) * 2.0f + vec.Z);
}

Vector3 Vector3::Slide(const Vector3& vec, const Vector3& normal)
{
    const float k = ReflectFactor(vec, normal);
    return Vector3(normal.X * k + vec.X, normal.Y * k + vec.Y, normal.Z * k + vec.Z);
}

bool Vector3::IsNaNOrInf() const
{
    return Math::IsNaNOrInf(X) || Math::IsNaNOrInf(Y) || Math::IsNaNOrInf(Z);
}

Vector4 Vector3::Transform(const Vector3& vec, const Matrix& mat)
{
    using detail::F32x4;
    return detail::FromLanes<Vector4>(
        detail::PointRowSums(F32x4::Splat(vec.X), F32x4::Splat(vec.Y), F32x4::Splat(vec.Z), F32x4::Load(&mat.M11),
                             F32x4::Load(&mat.M21), F32x4::Load(&mat.M31), F32x4::Load(&mat.M41)));
}

Vector3 Vector3::Transform(const Vector3& vec, const Quaternion& qua)
{
    // Both records read the way callers store them (ReadApart).
    const Quaternion q = detail::ReadApart(qua);
    const Vector3 v = detail::ReadApart(vec);
    const detail::RotationSums<float> r(detail::QuaternionRotationCoefficients(q));
    return detail::MakeVector3(r.X(v.X, v.Y, v.Z), r.Y(v.X, v.Y, v.Z), r.Z(v.X, v.Y, v.Z));
}

void Vector3::TransformCoord(const Matrix& mat)
{
    *this = TransformPoint(X, Y, Z, mat);
}

Vector3 Vector3::TransformCoord(const Vector3& vec, const Matrix& mat)
{
    return TransformPoint(vec.X, vec.Y, vec.Z, mat);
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

Vector3 Vector3::Project(const Vector3& vec, const Matrix& worldViewProj, float viewportX, float viewportY,
                         float viewportWidth, float viewportHeight, float minZ, float maxZ)
{
    const Vector3 p = TransformPoint(vec.X, vec.Y, vec.Z, worldViewProj);
    const detail::ViewportMapping<float> map(viewportX, viewportY, viewportWidth, viewportHeight, minZ, maxZ);
    return Vector3(map.X(p.X), map.Y(p.Y), map.Z(p.Z));
}

Vector3 Vector3::Unproject(const Vector3& vec, const Matrix& worldViewProj, float viewportX, float viewportY,
                           float viewportWidth, float viewportHeight, float minZ, float maxZ)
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
