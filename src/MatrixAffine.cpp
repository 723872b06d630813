// The affine inverse, the inverse transpose, element-wise arithmetic and the arc-tangent
// Euler readback.
#include "detail/FloatGuard.h"

#include <OrvixMath/Matrix.h>

#include <OrvixMath/Math.h>

#include "detail/FixedOrder.h"
#include "detail/Transcendental.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Orvix {

namespace {

// a*b - c*d in single precision.
float Minor(float a, float b, float c, float d)
{
    return a * b - c * d;
}

// (a*b - c*d) formed in double from exact products, rounded to float once.
float MinorDouble(float a, float b, float c, float d)
{
    const double ab = static_cast<double>(a) * static_cast<double>(b);
    const double cd = static_cast<double>(c) * static_cast<double>(d);
    return static_cast<float>(ab - cd);
}

bool BlockHasNaNOrInf(const Matrix& m)
{
    const float block[9] = {m.M11, m.M12, m.M13, m.M21, m.M22, m.M23, m.M31, m.M32, m.M33};
    for (float value : block) {
        if (!std::isfinite(value)) {
            return true;
        }
    }
    return false;
}

} // namespace

Matrix Matrix::InverseAffine(const Matrix& m)
{
    // clang-format off
    const float c11 = Minor(m.M22, m.M33, m.M23, m.M32);
    const float c12 = Minor(m.M23, m.M31, m.M21, m.M33);
    const float c13 = Minor(m.M21, m.M32, m.M22, m.M31);
    // clang-format on
    const float det = detail::Sum3(m.M11 * c11, m.M12 * c12, m.M13 * c13);
    if (det == 0.0f) {
        return Identity;
    }
    const float r = 1.0f / det;
    const float r11 = c11 * r;
    const float r12 = Minor(m.M13, m.M32, m.M12, m.M33) * r;
    const float r13 = Minor(m.M12, m.M23, m.M13, m.M22) * r;
    const float r21 = c12 * r;
    const float r22 = Minor(m.M11, m.M33, m.M13, m.M31) * r;
    const float r23 = Minor(m.M13, m.M21, m.M11, m.M23) * r;
    const float r31 = c13 * r;
    const float r32 = Minor(m.M12, m.M31, m.M11, m.M32) * r;
    const float r33 = Minor(m.M11, m.M22, m.M12, m.M21) * r;
    const float t1 = -detail::Sum3(m.M41 * r11, m.M42 * r21, m.M43 * r31);
    const float t2 = -detail::Sum3(m.M41 * r12, m.M42 * r22, m.M43 * r32);
    const float t3 = -detail::Sum3(m.M41 * r13, m.M42 * r23, m.M43 * r33);
    // clang-format off
    return Matrix(r11, r12, r13, 0.0f,
                  r21, r22, r23, 0.0f,
                  r31, r32, r33, 0.0f,
                  t1, t2, t3, 1.0f);
    // clang-format on
}

void Matrix::InverseAffine()
{
    *this = InverseAffine(*this);
}

Matrix Matrix::InverseTranspose(const Matrix& mat)
{
    return Transpose(Inverse(mat));
}

Matrix Matrix::operator+(const Matrix& mat) const
{
    Matrix result = *this;
    result += mat;
    return result;
}

Matrix Matrix::operator-(const Matrix& mat) const
{
    Matrix result = *this;
    result -= mat;
    return result;
}

Matrix Matrix::operator*(float value) const
{
    Matrix result = *this;
    result *= value;
    return result;
}

Matrix& Matrix::operator+=(const Matrix& mat)
{
    float a[16];
    float b[16];
    std::memcpy(a, this, sizeof a);
    std::memcpy(b, &mat, sizeof b);
    for (int i = 0; i < 16; ++i) {
        a[i] = a[i] + b[i];
    }
    std::memcpy(static_cast<void*>(this), a, sizeof a);
    return *this;
}

Matrix& Matrix::operator-=(const Matrix& mat)
{
    float a[16];
    float b[16];
    std::memcpy(a, this, sizeof a);
    std::memcpy(b, &mat, sizeof b);
    for (int i = 0; i < 16; ++i) {
        a[i] = a[i] - b[i];
    }
    std::memcpy(static_cast<void*>(this), a, sizeof a);
    return *this;
}

Matrix& Matrix::operator*=(float value)
{
    float a[16];
    std::memcpy(a, this, sizeof a);
    for (int i = 0; i < 16; ++i) {
        a[i] = a[i] * value;
    }
    std::memcpy(static_cast<void*>(this), a, sizeof a);
    return *this;
}

Vector3 Matrix::ToEulerAnglesAccurate(RotationOrder order, bool* unique) const
{
    float e[16];
    std::memcpy(e, this, sizeof e);
    float angles[3] = {0.0f, 0.0f, 0.0f};
    bool regular = true;
    const bool known = detail::VisitEulerOrder(order, [&](auto axes) {
        using Axes = decltype(axes);
        constexpr int i = Axes::first;
        constexpr int j = Axes::second;
        constexpr int k = Axes::third;
        const float mjk = e[4 * j + k];
        const float mkk = e[4 * k + k];
        const float mii = e[4 * i + i];
        const float mij = e[4 * i + j];
        const double h2 =
            static_cast<double>(mii) * static_cast<double>(mii) + static_cast<double>(mij) * static_cast<double>(mij);
        const float h = static_cast<float>(std::sqrt(h2));
        const float middle = detail::Atan2D(-e[4 * i + k], h);
        float first = 0.0f;
        float last;
        if (mjk == 0.0f && mkk == 0.0f) {
            // Gimbal lock: the first and last rotations act about one axis.
            regular = false;
            last = detail::Atan2D(-e[4 * j + i], e[4 * j + j]);
        } else {
            first = detail::Atan2D(mjk, mkk);
            float s;
            float c;
            detail::SinCosF(first, s, c);
            const float y = MinorDouble(s, e[4 * k + i], c, e[4 * j + i]);
            const float x = MinorDouble(c, e[4 * j + j], s, e[4 * k + j]);
            last = detail::Atan2D(y, x);
        }
        angles[i] = first;
        angles[j] = middle;
        angles[k] = last;
    });
    if (!known) {
        return Vector3(0.0f, 0.0f, 0.0f);
    }
    if (BlockHasNaNOrInf(*this)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        if (unique != nullptr) {
            *unique = true;
        }
        return Vector3(nan, nan, nan);
    }
    if (unique != nullptr) {
        *unique = regular;
    }
    return Vector3(angles[0], angles[1], angles[2]);
}

} // namespace Orvix
