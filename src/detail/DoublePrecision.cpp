#include "detail/FloatGuard.h"
#include "detail/DoublePrecision.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace Orvix::detail {

namespace {

double Wide(float value)
{
    return static_cast<double>(value);
}

bool AllFinite(const Matrix& mat)
{
    float v[16];
    std::memcpy(v, &mat, sizeof v);
    return !AnyNonFinite(v, 16);
}

// The cofactor formula of Matrix::Inverse in precision T on the elements widened to T,
// bracket for bracket: the determinant along the first row and the sixteen elements of
// the adjugate in storage order (adj[0] = C11, adj[1] = A12, ...), from the minors
// dab_jk = Maj*Mbk - Mak*Mbj of rows a, b and columns j, k. In double, float elements
// neither overflow nor underflow in any of these steps.
template <class T>
T CofactorsOf(const Matrix& mat, T adj[16])
{
    const auto W = [](float value) { return static_cast<T>(value); };
    // clang-format off
    const auto minor = [](T aj, T bk, T ak, T bj) { return aj * bk - ak * bj; };
    const T m11 = W(mat.M11), m12 = W(mat.M12), m13 = W(mat.M13), m14 = W(mat.M14);
    const T m21 = W(mat.M21), m22 = W(mat.M22), m23 = W(mat.M23), m24 = W(mat.M24);
    const T m31 = W(mat.M31), m32 = W(mat.M32), m33 = W(mat.M33), m34 = W(mat.M34);
    const T m41 = W(mat.M41), m42 = W(mat.M42), m43 = W(mat.M43), m44 = W(mat.M44);
    // clang-format on

    // clang-format off
    const T d34_12 = minor(m31, m42, m32, m41);
    const T d34_13 = minor(m31, m43, m33, m41);
    const T d34_14 = minor(m31, m44, m34, m41);
    const T d34_23 = minor(m32, m43, m33, m42);
    const T d34_24 = minor(m32, m44, m34, m42);
    const T d34_34 = minor(m33, m44, m34, m43);
    // clang-format on

    // clang-format off
    const T d24_12 = minor(m21, m42, m22, m41);
    const T d24_13 = minor(m21, m43, m23, m41);
    const T d24_14 = minor(m21, m44, m24, m41);
    const T d24_23 = minor(m22, m43, m23, m42);
    const T d24_24 = minor(m22, m44, m24, m42);
    const T d24_34 = minor(m23, m44, m24, m43);
    // clang-format on

    // clang-format off
    const T d23_12 = minor(m21, m32, m22, m31);
    const T d23_13 = minor(m21, m33, m23, m31);
    const T d23_14 = minor(m21, m34, m24, m31);
    const T d23_23 = minor(m22, m33, m23, m32);
    const T d23_24 = minor(m22, m34, m24, m32);
    const T d23_34 = minor(m23, m34, m24, m33);
    // clang-format on

    const T c11 = (m22 * d34_34 - m23 * d34_24) + m24 * d34_23;
    const T c12 = -((m21 * d34_34 - m23 * d34_14) + m24 * d34_13);
    const T c13 = (m21 * d34_24 - m22 * d34_14) + m24 * d34_12;
    const T c14 = -((m21 * d34_23 - m22 * d34_13) + m23 * d34_12);

    adj[0] = c11;
    adj[1] = -((m12 * d34_34 - m13 * d34_24) + m14 * d34_23);
    adj[2] = m14 * d24_23 + (m12 * d24_34 - m13 * d24_24);
    adj[3] = -(m14 * d23_23 + (m12 * d23_34 - m13 * d23_24));

    adj[4] = c12;
    adj[5] = (m11 * d34_34 - m13 * d34_14) + m14 * d34_13;
    adj[6] = -(m14 * d24_13 + (m11 * d24_34 - m13 * d24_14));
    adj[7] = m14 * d23_13 + (m11 * d23_34 - m13 * d23_14);

    adj[8] = c13;
    adj[9] = -((m11 * d34_24 - m12 * d34_14) + m14 * d34_12);
    adj[10] = m14 * d24_12 + (m11 * d24_24 - m12 * d24_14);
    adj[11] = -(m14 * d23_12 + (m11 * d23_24 - m12 * d23_14));

    adj[12] = c14;
    adj[13] = (m11 * d34_23 - m12 * d34_13) + m13 * d34_12;
    adj[14] = -(m13 * d24_12 + (m11 * d24_23 - m12 * d24_13));
    adj[15] = m13 * d23_12 + (m11 * d23_23 - m12 * d23_13);

    return (m14 * c14 + m13 * c13) + (m12 * c12 + m11 * c11);
}

// Each element of the adjugate times the double reciprocal of det, rounded once.
Matrix WideInverse(const double adj[16], double det)
{
    const double inv = 1.0 / det;
    float v[16];
    for (int i = 0; i < 16; ++i) {
        v[i] = static_cast<float>(adj[i] * inv);
    }
    Matrix result;
    std::memcpy(static_cast<void*>(&result), v, sizeof v);
    return result;
}

} // namespace

Matrix InverseAtZeroDeterminant(const Matrix& mat)
{
    if (!AllFinite(mat)) {
        return Matrix::Identity;
    }
    double adj[16];
    const double det = CofactorsOf(mat, adj);
    // Non-zero but below FLT_MIN: the float determinant underflowed. At FLT_MIN or
    // above, the float zero came from cancellation in a nearly singular matrix.
    if (det != 0.0 && std::fabs(det) < static_cast<double>(FLT_MIN)) {
        return WideInverse(adj, det);
    }
    return Matrix::Identity;
}

Matrix InverseOutOfRange(const Matrix& mat, const float* result)
{
    if (!AllFinite(mat)) {
        Matrix single;
        std::memcpy(static_cast<void*>(&single), result, sizeof(float) * 16);
        return single;
    }
    double adj[16];
    const double wideDet = CofactorsOf(mat, adj);
    if (wideDet == 0.0) {
        return Matrix::Identity;
    }
    return WideInverse(adj, wideDet);
}

bool LengthWide(const float* components, int n, double* length)
{
    if (AnyNonFinite(components, n)) {
        return false;
    }
    double c[4];
    bool nonZero = false;
    for (int i = 0; i < n; ++i) {
        c[i] = Wide(components[i]);
        nonZero = nonZero || components[i] != 0.0f;
    }
    if (!nonZero) {
        return false;
    }
    // ((X*X + Y*Y) + Z*Z) + W*W, as far as there are components. The products of floats
    // are exact in double and nothing here leaves double's normal range.
    double lengthSquared = c[0] * c[0];
    for (int i = 1; i < n; ++i) {
        lengthSquared = lengthSquared + c[i] * c[i];
    }
    *length = std::sqrt(lengthSquared);
    return true;
}

bool NormalizeWide(const float* components, int n, float* out)
{
    double length;
    if (!LengthWide(components, n, &length)) {
        return false;
    }
    const double r = 1.0 / length;
    for (int i = 0; i < n; ++i) {
        out[i] = static_cast<float>(Wide(components[i]) * r);
    }
    return true;
}

namespace {

// v times the power of two that brings its largest component's magnitude into [1, 2);
// false for a zero, NaN or infinite v.
bool ScaleToUnitExponent(const Vector3& v, Vector3* scaled)
{
    const float values[3] = {v.X, v.Y, v.Z};
    if (AnyNonFinite(values, 3)) {
        return false;
    }
    const float largest = std::fmax(std::fabs(v.X), std::fmax(std::fabs(v.Y), std::fabs(v.Z)));
    if (largest == 0.0f) {
        return false;
    }
    // ldexp is exact unless a component falls into the denormal range.
    const int shift = -std::ilogb(largest);
    *scaled = Vector3(std::ldexp(v.X, shift), std::ldexp(v.Y, shift), std::ldexp(v.Z, shift));
    return true;
}

} // namespace

Vector3 CrossRescaled(const Vector3& a, const Vector3& b)
{
    Vector3 sa;
    Vector3 sb;
    if (!ScaleToUnitExponent(a, &sa) || !ScaleToUnitExponent(b, &sb)) {
        return Vector3::Cross(a, b);
    }
    return Vector3::Cross(sa, sb);
}

bool RotationBlockHasNaNOrInf(const Matrix& mat)
{
    const float block[9] = {mat.M11, mat.M12, mat.M13, mat.M21, mat.M22, mat.M23, mat.M31, mat.M32, mat.M33};
    return AnyNonFinite(block, 9);
}

Vector3 NaNEulerAngles(bool* unique)
{
    if (unique != nullptr) {
        *unique = true;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return Vector3(nan, nan, nan);
}

} // namespace Orvix::detail
