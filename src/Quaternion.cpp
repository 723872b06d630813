#include "detail/FloatGuard.h"

#include <OrvixMath/Quaternion.h>

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>

#include "detail/PrintFormat.h"
#include "detail/FixedOrder.h"
#include "kernels/QuaternionKernels.h"
#include "kernels/Records.h"
#include "detail/Transcendental.h"
#include "detail/DoublePrecision.h"

#include <cmath>
#include <cstring>

namespace Orvix {

namespace {

// Multiply's four sums in lanes (kernels/QuaternionKernels.h, the array kernels' product
// too), on every target; both operands are read (as their callers store them,
// LoadRecord) before anything is written.
detail::F32x4 ProductLanes(const Quaternion& qua1, const Quaternion& qua2)
{
    const detail::F32x4 a = detail::LoadRecord(&qua1.X);
    const detail::F32x4 b = detail::LoadRecord(&qua2.X);
    return detail::QuaternionProduct(a, detail::QuaternionRight<detail::F32x4>(b));
}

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

// The compound operators read both records as their callers store them and write the
// result in one store; the binary operators below run the same lane operations.
Quaternion& Quaternion::operator+=(const Quaternion& qua)
{
    detail::StoreRecord(&X, detail::Add(detail::LoadRecord(&X), detail::LoadRecord(&qua.X)));
    return *this;
}

Quaternion& Quaternion::operator-=(const Quaternion& qua)
{
    detail::StoreRecord(&X, detail::Sub(detail::LoadRecord(&X), detail::LoadRecord(&qua.X)));
    return *this;
}

Quaternion& Quaternion::operator*=(const Quaternion& qua)
{
    // Both operands are read before anything is written, so qua may be *this.
    detail::StoreRecord(&X, ProductLanes(*this, qua));
    return *this;
}

Quaternion& Quaternion::operator+=(float value)
{
    detail::StoreRecord(&X, detail::Add(detail::LoadRecord(&X), detail::F32x4::Splat(value)));
    return *this;
}

Quaternion& Quaternion::operator-=(float value)
{
    detail::StoreRecord(&X, detail::Sub(detail::LoadRecord(&X), detail::F32x4::Splat(value)));
    return *this;
}

Quaternion& Quaternion::operator*=(float value)
{
    detail::StoreRecord(&X, detail::Mul(detail::LoadRecord(&X), detail::F32x4::Splat(value)));
    return *this;
}

Quaternion& Quaternion::operator/=(float value)
{
    // One reciprocal, four products.
    const float r = 1.0f / value;
    detail::StoreRecord(&X, detail::Mul(detail::LoadRecord(&X), detail::F32x4::Splat(r)));
    return *this;
}

namespace {

detail::F32x4 Lanes(const Quaternion& qua)
{
    return detail::LoadRecord(&qua.X);
}

} // namespace

// The binary operators run the compound operators' lane operations on the records read
// as callers store them and return the result in registers; unary minus flips every
// sign (exact).

Quaternion Quaternion::operator+(const Quaternion& qua) const
{
    return detail::FromLanes<Quaternion>(detail::Add(Lanes(*this), Lanes(qua)));
}

Quaternion Quaternion::operator-(const Quaternion& qua) const
{
    return detail::FromLanes<Quaternion>(detail::Sub(Lanes(*this), Lanes(qua)));
}

Quaternion Quaternion::operator*(const Quaternion& qua) const
{
    // What *= stores.
    return Multiply(*this, qua);
}

Quaternion Quaternion::operator+(float value) const
{
    return detail::FromLanes<Quaternion>(detail::Add(Lanes(*this), detail::F32x4::Splat(value)));
}

Quaternion Quaternion::operator-(float value) const
{
    return detail::FromLanes<Quaternion>(detail::Sub(Lanes(*this), detail::F32x4::Splat(value)));
}

Quaternion Quaternion::operator*(float value) const
{
    return detail::FromLanes<Quaternion>(detail::Mul(Lanes(*this), detail::F32x4::Splat(value)));
}

Quaternion Quaternion::operator/(float value) const
{
    const float r = 1.0f / value;
    return detail::FromLanes<Quaternion>(detail::Mul(Lanes(*this), detail::F32x4::Splat(r)));
}

Quaternion Quaternion::operator-() const
{
    return detail::FromLanes<Quaternion>(detail::FlipSigns<1, 1, 1, 1>(Lanes(*this)));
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
    return detail::FromLanes<Quaternion>(detail::Mul(detail::LoadRecord(&qua.X), detail::F32x4::Splat(r)));
}

// A squared length outside [FLT_MIN, FLT_MAX]: the double-precision steps for a finite
// non-zero quaternion, the single-precision ones otherwise.
ORVIX_MATH_RARE_PATH Quaternion NormalizeOutsideRange(const Quaternion& qua, float lengthSquared)
{
    const float in[4] = {qua.X, qua.Y, qua.Z, qua.W};
    float out[4];
    if (detail::NormalizeWide(in, 4, out)) {
        return detail::MakeRecord<Quaternion>(out[0], out[1], out[2], out[3]);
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
    return detail::FromLanes<Quaternion>(detail::FlipSigns<1, 1, 1, 0>(detail::LoadRecord(&qua.X)));
}

Quaternion Quaternion::Inverse(const Quaternion& qua)
{
    // -(X * r), -(Y * r), -(Z * r), W * r.
    const float r = 1.0f / qua.GetLengthSquared();
    return detail::FromLanes<Quaternion>(
        detail::FlipSigns<1, 1, 1, 0>(detail::Mul(detail::LoadRecord(&qua.X), detail::F32x4::Splat(r))));
}

void Quaternion::Multiply(const Quaternion& qua)
{
    *this *= qua;
}

Quaternion Quaternion::Multiply(const Quaternion& qua1, const Quaternion& qua2)
{
    // Returned in registers.
    return detail::FromLanes<Quaternion>(ProductLanes(qua1, qua2));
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

namespace {

// this * (s * e_i, c), e_i the unit vector of axis i and (s, c) the sine and cosine of
// half the angle, with the terms that multiply a zero component of the rotation left out.
// With j, k the axes after i in cyclic order:
//   q_i = s*w + c*q_i,  q_j = c*q_j - s*q_k,  q_k = c*q_k + s*q_j,  w = c*w - s*q_i.
template <int i>
void RotateAboutAxis(Quaternion& q, float angle)
{
    constexpr int j = (i + 1) % 3;
    constexpr int k = (i + 2) % 3;
    const float h = angle * 0.5f;
    float s;
    float c;
    detail::SinCosF(h, s, c);
    float* p = &q.X;
    const float qi = p[i];
    const float qj = p[j];
    const float qk = p[k];
    const float w = q.W;
    p[i] = s * w + c * qi;
    p[j] = c * qj - s * qk;
    p[k] = c * qk + s * qj;
    q.W = c * w - s * qi;
}

} // namespace

void Quaternion::RotateX(float angle)
{
    RotateAboutAxis<0>(*this, angle);
}

void Quaternion::RotateY(float angle)
{
    RotateAboutAxis<1>(*this, angle);
}

void Quaternion::RotateZ(float angle)
{
    RotateAboutAxis<2>(*this, angle);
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
    return Quaternion(cysp * cr + sycp * sr, sycp * cr - cysp * sr, cycp * sr - sysp * cr, sysp * sr + cycp * cr);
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
    // qua2 * s2 + qua1 * s1 per component.
    return detail::FromLanes<Quaternion>(
        detail::Add(detail::Mul(detail::LoadRecord(&qua2.X), detail::F32x4::Splat(s2)),
                    detail::Mul(detail::LoadRecord(&qua1.X), detail::F32x4::Splat(s1))));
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
    const Quaternion n = detail::FromLanes<Quaternion>(detail::Mul(detail::LoadRecord(&X), detail::F32x4::Splat(r)));
    return Matrix::RotationQuaternion(n).ToEulerAngles(order, unique);
}

void Quaternion::Print(const char* format, FILE* stream) const
{
    float values[4];
    detail::Store(values, detail::LoadRecord(&X));
    detail::PrintComponents(format, "%f, %f, %f, %f\n", stream, values, 4);
}

} // namespace Orvix
