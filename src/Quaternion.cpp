#include "detail/FloatGuard.h"

#include <OrvixMath/Quaternion.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>

#include "PrintFormat.h"
#include "detail/FixedOrder.h"
#include "detail/QuaternionKernels.h"
#include "detail/Transcendental.h"
#include "detail/WideFallback.h"

#include <cmath>
#include <cstring>

namespace Orvix {

namespace {

#if defined(ORVIX_MATH_SIMD_SSE2)
// The four floats at p as two 8-byte loads: a caller that has just stored the quaternion
// as two 8-byte halves (as compilers store a returned one) is not stalled, as one 16-byte
// load from two smaller stores would be.
detail::F32x4Sse2 LoadHalves(const float* p)
{
    const __m128 low = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p));
    return detail::F32x4Sse2{_mm_loadh_pi(low, reinterpret_cast<const __m64*>(p + 2))};
}

// The quaternion in four lanes, returned in the two registers the calling convention hands
// it back in, (X, Y) and (Z, W), rather than stored and reloaded.
Quaternion FromLanes(detail::F32x4Sse2 lanes)
{
    Quaternion q;
#  if defined(__GNUC__) || defined(__clang__)
    typedef float Half __attribute__((vector_size(8)));
    const __m128 high = _mm_movehl_ps(lanes.v, lanes.v);
    Half xy;
    Half zw;
    std::memcpy(&xy, &lanes.v, sizeof xy);
    std::memcpy(&zw, &high, sizeof zw);
    std::memcpy(&q.X, &xy, sizeof xy);
    std::memcpy(&q.Z, &zw, sizeof zw);
#  else
    _mm_storeu_ps(&q.X, lanes.v);
#  endif
    return q;
}
#endif

// The rotation by angle about axis. An axis whose squared length is exactly 1 is used as
// it is; any other (NaN included) is divided by its length, one division per component.
Quaternion FromAxisAngle(const Vector3& axis, float angle)
{
    float ax = axis.X;
    float ay = axis.Y;
    float az = axis.Z;
    const float n = detail::Sum3(ax * ax, ay * ay, az * az);
    if (!(n == 1.0f)) {
        const float l = std::sqrt(n);
        ax = ax / l;
        ay = ay / l;
        az = az / l;
    }
    const float h = angle * 0.5f;
    float s;
    float c;
    detail::SinCosF(h, s, c);
    return Quaternion(s * ax, s * ay, s * az, c);
}

} // namespace

Quaternion::Quaternion(const Vector3& axis, float angle) : Quaternion(FromAxisAngle(axis, angle)) {}

bool Quaternion::operator==(const Quaternion& qua) const
{
    return X == qua.X && Y == qua.Y && Z == qua.Z && W == qua.W;
}

bool Quaternion::operator!=(const Quaternion& qua) const
{
    return !(*this == qua);
}

bool Quaternion::IsIdentity() const
{
    return X == 0.0f && Y == 0.0f && Z == 0.0f && W == 1.0f;
}

Quaternion& Quaternion::operator+=(const Quaternion& qua)
{
    X = X + qua.X;
    Y = Y + qua.Y;
    Z = Z + qua.Z;
    W = W + qua.W;
    return *this;
}

Quaternion& Quaternion::operator-=(const Quaternion& qua)
{
    X = X - qua.X;
    Y = Y - qua.Y;
    Z = Z - qua.Z;
    W = W - qua.W;
    return *this;
}

Quaternion& Quaternion::operator*=(const Quaternion& qua)
{
    // Multiply reads both operands before anything is written, so qua may be *this.
    *this = Multiply(*this, qua);
    return *this;
}

Quaternion& Quaternion::operator+=(float value)
{
    X = X + value;
    Y = Y + value;
    Z = Z + value;
    W = W + value;
    return *this;
}

Quaternion& Quaternion::operator-=(float value)
{
    X = X - value;
    Y = Y - value;
    Z = Z - value;
    W = W - value;
    return *this;
}

Quaternion& Quaternion::operator*=(float value)
{
    X = X * value;
    Y = Y * value;
    Z = Z * value;
    W = W * value;
    return *this;
}

Quaternion& Quaternion::operator/=(float value)
{
    const float r = 1.0f / value;
    X = X * r;
    Y = Y * r;
    Z = Z * r;
    W = W * r;
    return *this;
}

float Quaternion::GetLength() const
{
    return std::sqrt(GetLengthSquared());
}

float Quaternion::GetLengthSquared() const
{
    return detail::Dot4(*this, *this);
}

void Quaternion::Normalize()
{
    *this = Normalize(*this);
}

namespace {

// The single-precision steps of Normalize from the squared length. No zero test: a zero
// length makes r infinite and every field 0 * inf = NaN.
Quaternion ScaleToUnit(const Quaternion& qua, float lengthSquared)
{
    const float r = 1.0f / std::sqrt(lengthSquared);
    return Quaternion(qua.X * r, qua.Y * r, qua.Z * r, qua.W * r);
}

// A squared length outside [FLT_MIN, FLT_MAX]: the double-precision steps for a finite
// non-zero quaternion, the single-precision ones otherwise.
ORVIX_MATH_RARE_PATH Quaternion NormalizeOutsideRange(const Quaternion& qua, float lengthSquared)
{
    const float in[4] = {qua.X, qua.Y, qua.Z, qua.W};
    float out[4];
    if (detail::NormalizeWide(in, 4, out)) {
        return Quaternion(out[0], out[1], out[2], out[3]);
    }
    return ScaleToUnit(qua, lengthSquared);
}

} // namespace

Quaternion Quaternion::Normalize(const Quaternion& qua)
{
    const float lengthSquared = qua.GetLengthSquared();
    if (detail::OutsideNormalRange(lengthSquared)) {
        return NormalizeOutsideRange(qua, lengthSquared);
    }
    return ScaleToUnit(qua, lengthSquared);
}

float Quaternion::Dot(const Quaternion& qua1, const Quaternion& qua2)
{
    return detail::Dot4(qua1, qua2);
}

Quaternion Quaternion::Conjugate(const Quaternion& qua)
{
    // Negation flips the sign bit, so a zero becomes -0.
    return Quaternion(-qua.X, -qua.Y, -qua.Z, qua.W);
}

Quaternion Quaternion::Inverse(const Quaternion& qua)
{
    const float r = 1.0f / qua.GetLengthSquared();
    return Quaternion(-(qua.X * r), -(qua.Y * r), -(qua.Z * r), qua.W * r);
}

void Quaternion::Multiply(const Quaternion& qua)
{
    *this = Multiply(*this, qua);
}

Quaternion Quaternion::Multiply(const Quaternion& qua1, const Quaternion& qua2)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    // Four packed products, the w lane's difference formed so that it is exactly the one
    // below (detail/QuaternionKernels.h); both operands are read before anything is written.
    const detail::F32x4Sse2 a = LoadHalves(&qua1.X);
    const detail::F32x4Sse2 b = LoadHalves(&qua2.X);
    return FromLanes(detail::QuaternionProduct(a, detail::QuaternionRight<detail::F32x4Sse2>(b)));
#else
    // Read everything first: qua1 or qua2 may be the object that receives the result.
    const float x1 = qua1.X;
    const float y1 = qua1.Y;
    const float z1 = qua1.Z;
    const float w1 = qua1.W;
    const float x2 = qua2.X;
    const float y2 = qua2.Y;
    const float z2 = qua2.Z;
    const float w2 = qua2.W;
    const float x = ((w1 * x2 + x1 * w2) + z1 * y2) - y1 * z2;
    const float y = ((w1 * y2 + y1 * w2) + x1 * z2) - z1 * x2;
    const float z = ((w1 * z2 + z1 * w2) + y1 * x2) - x1 * y2;
    const float w = w1 * w2 - detail::Sum3(x1 * x2, y1 * y2, z1 * z2);
    return Quaternion(x, y, z, w);
#endif
}

bool Quaternion::IsNaNOrInf() const
{
return Math::IsNaNOrInf(X) || Math::IsNaNOrInf(Y) || Math::IsNaNOrInf(Z) || Math::IsNaNOrInf(W);
}

Quaternion Quaternion::RotationAxis(const Vector3& axis, float angle)
{
    return FromAxisAngle(axis, angle);
}

void Quaternion::RotateAxis(const Vector3& axis, float angle)
{
    *this = Multiply(*this, FromAxisAngle(axis, angle));
}

// The three single-axis rotations are the product this * (s, 0, 0, c) (and likewise for
// Y and Z) with the terms that multiply a zero component of the rotation left out.
void Quaternion::RotateX(float angle)
{
    const float h = angle * 0.5f;
    float s;
    float c;
    detail::SinCosF(h, s, c);
    const float x = X;
    const float y = Y;
    const float z = Z;
    const float w = W;
    X = s * w + c * x;
    Y = c * y - s * z;
    Z = c * z + s * y;
    W = c * w - s * x;
}

void Quaternion::RotateY(float angle)
{
    const float h = angle * 0.5f;
    float s;
    float c;
    detail::SinCosF(h, s, c);
    const float x = X;
    const float y = Y;
    const float z = Z;
    const float w = W;
    X = s * z + c * x;
    Y = s * w + c * y;
    Z = c * z - s * x;
    W = c * w - s * y;
}

void Quaternion::RotateZ(float angle)
{
    const float h = angle * 0.5f;
    float s;
    float c;
    detail::SinCosF(h, s, c);
    const float x = X;
    const float y = Y;
    const float z = Z;
    const float w = W;
    X = c * x - s * y;
    Y = c * y + s * x;
    Z = s * w + c * z;
    W = c * w - s * z;
}

Quaternion Quaternion::RotationYawPitchRoll(float yaw, float pitch, float roll)
{
    const float hy = yaw * 0.5f;
    const float hp = pitch * 0.5f;
    const float hr = roll * 0.5f;
    float sy;
    float cy;
    detail::SinCosF(hy, sy, cy);
    float sp;
    float cp;
    detail::SinCosF(hp, sp, cp);
    float sr;
    float cr;
    detail::SinCosF(hr, sr, cr);
    const float cysp = cy * sp;
    const float sycp = sy * cp;
    const float cycp = cy * cp;
    const float sysp = sy * sp;
    return Quaternion(cysp * cr + sycp * sr,
                      sycp * cr - cysp * sr,
                      cycp * sr - sysp * cr,
                      sysp * sr + cycp * cr);
}

Quaternion Quaternion::RotationEulerAngles(const Vector3& angles, RotationOrder order)
{
    // An unknown order leaves the identity.
    Quaternion result;
    detail::WalkEulerOrder(order, [&](auto axis) {
        if constexpr (decltype(axis)::value == 0) {
            result.RotateX(angles.X);
        } else if constexpr (decltype(axis)::value == 1) {
            result.RotateY(angles.Y);
        } else {
            result.RotateZ(angles.Z);
        }
    });
    return result;
}

Quaternion Quaternion::RotationMatrix(const Matrix& mat)
{
    const float m11 = mat.M11;
    const float m12 = mat.M12;
    const float m13 = mat.M13;
    const float m21 = mat.M21;
    const float m22 = mat.M22;
    const float m23 = mat.M23;
    const float m31 = mat.M31;
    const float m32 = mat.M32;
    const float m33 = mat.M33;
    const float trace = (m11 + m22) + m33;
    Quaternion result;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f);
        const float f = 0.5f / s;
        result.W = s * 0.5f;
        result.X = (m23 - m32) * f;
        result.Y = (m31 - m13) * f;
        result.Z = (m12 - m21) * f;
    } else if (m11 >= m22 && m11 >= m33) {
        const float s = std::sqrt(((m11 + 1.0f) - m22) - m33);
        const float f = 0.5f / s;
        result.X = s * 0.5f;
        result.Y = (m21 + m12) * f;
        result.Z = (m31 + m13) * f;
        result.W = (m23 - m32) * f;
    } else if (m22 > m33) {
        const float s = std::sqrt(((m22 + 1.0f) - m11) - m33);
        const float f = 0.5f / s;
        result.Y = s * 0.5f;
        result.X = (m21 + m12) * f;
        result.Z = (m32 + m23) * f;
        result.W = (m31 - m13) * f;
    } else {
        const float s = std::sqrt(((m33 + 1.0f) - m11) - m22);
        const float f = 0.5f / s;
        result.Z = s * 0.5f;
        result.X = (m31 + m13) * f;
        result.Y = (m32 + m23) * f;
        result.W = (m12 - m21) * f;
    }
    return result;
}

Quaternion Quaternion::Slerp(const Quaternion& qua1, const Quaternion& qua2, float amount)
{
    float d = detail::Dot4(qua1, qua2);
    // Take the shorter arc: q and -q are the same rotation. A NaN d is not flipped.
    bool flip = false;
    if (d < 0.0f) {
        flip = true;
        d = -d;
    }
    float s1;
    float s2;
    if (d > 0.999999f) {
        // Nearly the same orientation: sin(theta) is too small to divide by, blend linearly.
        s1 = 1.0f - amount;
        s2 = amount;
    } else {
        const float theta = detail::AcosD(d);
        const float r = 1.0f / detail::SinD(theta);
        s1 = detail::SinD((1.0f - amount) * theta) * r;
        s2 = detail::SinD(theta * amount) * r;
    }
    if (flip) {
        s2 = -s2;
    }
    return Quaternion(qua2.X * s2 + qua1.X * s1,
                      qua2.Y * s2 + qua1.Y * s1,
                      qua2.Z * s2 + qua1.Z * s1,
                      qua2.W * s2 + qua1.W * s1);
}

void Quaternion::ToAxisAngle(Vector3* axis, float* angle) const
{
    const float r = 1.0f / GetLength();
    if (axis != nullptr) {
        *axis = Vector3(X * r, Y * r, Z * r);
        axis->Normalize();
    }
    if (angle != nullptr) {
        *angle = detail::AcosD(W * r) * 2.0f;
    }
}

Vector3 Quaternion::ToEulerAngles(RotationOrder order, bool* unique) const
{
    const float r = 1.0f / GetLength();
    const Quaternion n(X * r, Y * r, Z * r, W * r);
    return Matrix::RotationQuaternion(n).ToEulerAngles(order, unique);
}

void Quaternion::Print(const char* format, FILE* stream) const
{
    const float values[4] = {X, Y, Z, W};
    detail::PrintComponents(format, "%f, %f, %f, %f\n", stream, values, 4);
}

} // namespace Orvix
