// Normalize of finite vectors whose squared length leaves single precision's range:
// it overflows, or falls below FLT_MIN (to a denormal or to 0). Those take the steps in
// double precision; every other input keeps the single-precision steps bit for bit.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "TestSupport.h"

#include <cfloat>
#include <cmath>
#include <limits>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::Inf;
using OrvixTest::NaN;

namespace {

struct Components {
    float v[4];
};

float Product(float a, float b)
{
    volatile float p = a * b;
    return p;
}

// The documented squared length of the first n components in single precision.
float SquaredLength(const Components& c, int n)
{
    float sum = Product(c.v[0], c.v[0]);
    for (int i = 1; i < n; ++i) {
        sum = sum + Product(c.v[i], c.v[i]);
    }
    return sum;
}

// The single-precision steps: r = 1 / sqrt(squared length), each component times r;
// Vector2 (guard) returns a vector of length 0 unchanged.
Components SingleNormalized(const Components& c, int n, bool zeroGuard)
{
    const float length = std::sqrt(SquaredLength(c, n));
    if (zeroGuard && length == 0.0f) {
        return c;
    }
    const float r = 1.0f / length;
    Components out = c;
    for (int i = 0; i < n; ++i) {
        out.v[i] = Product(c.v[i], r);
    }
    return out;
}

// The double-precision steps: the squared length summed in the same order in double,
// r = 1 / sqrt of it, each component times r rounded to float once.
Components WideNormalized(const Components& c, int n)
{
    double sum = static_cast<double>(c.v[0]) * static_cast<double>(c.v[0]);
    for (int i = 1; i < n; ++i) {
        sum = sum + static_cast<double>(c.v[i]) * static_cast<double>(c.v[i]);
    }
    const double r = 1.0 / std::sqrt(sum);
    Components out = c;
    for (int i = 0; i < n; ++i) {
        out.v[i] = static_cast<float>(static_cast<double>(c.v[i]) * r);
    }
    return out;
}

bool TakesWideSteps(const Components& c, int n)
{
    bool finite = true;
    bool nonZero = false;
    for (int i = 0; i < n; ++i) {
        finite = finite && std::isfinite(c.v[i]);
        nonZero = nonZero || c.v[i] != 0.0f;
    }
    const float squared = SquaredLength(c, n);
    return finite && nonZero && !(squared >= FLT_MIN && squared <= FLT_MAX);
}

Components Expected(const Components& c, int n, bool zeroGuard)
{
    return TakesWideSteps(c, n) ? WideNormalized(c, n) : SingleNormalized(c, n, zeroGuard);
}

const float kDenormMin = std::numeric_limits<float>::denorm_min();
const float kSqrtFltMin = std::ldexp(1.0f, -63); // its square is exactly FLT_MIN

// Each row is used as (X, Y), (X, Y, Z) and (X, Y, Z, W).
// clang-format off
const Components kCases[] = {
    // Squares that overflow, around sqrt(FLT_MAX) = 1.8446744e19.
    {{2e19f, 0.0f, 0.0f, 0.0f}},
    {{-2e19f, 0.0f, 0.0f, 0.0f}},
    {{1.8e19f, 0.0f, 0.0f, 0.0f}},
    {{1.9e19f, 0.0f, 0.0f, 0.0f}},
    {{1.3e19f, 1.3e19f, 0.0f, 0.0f}},
    {{3e19f, -4e19f, 1.0f, -2e30f}},
    {{FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX}},
    {{-FLT_MAX, 1.0f, 1e-30f, kDenormMin}},
    // Squares below FLT_MIN, around sqrt(FLT_MIN) = 2^-63 = 1.0842022e-19.
    {{kSqrtFltMin, 0.0f, 0.0f, 0.0f}},
    {{OrvixTest::NextDown(kSqrtFltMin), 0.0f, 0.0f, 0.0f}},
    {{kSqrtFltMin, kSqrtFltMin, 0.0f, 0.0f}},
    {{7e-20f, -7e-20f, 0.0f, 0.0f}},
    {{1e-19f, 3e-20f, -2e-20f, 5e-21f}},
    // Squares that underflow to 0, around 2e-23.
    {{2e-23f, 0.0f, 0.0f, 0.0f}},
    {{2.7e-23f, -2.7e-23f, 2.7e-23f, -2.7e-23f}},
    {{1e-30f, 0.0f, -1e-30f, 0.0f}},
    {{-1e-25f, 3e-30f, 0.0f, 0.0f}},
    {{0.0f, 1e-30f, 0.0f, 0.0f}},
    // Denormal components.
    {{kDenormMin, 0.0f, 0.0f, 0.0f}},
    {{kDenormMin, -kDenormMin, kDenormMin, -kDenormMin}},
    {{1e-40f, -0.0f, 3e-41f, 0.0f}},
    {{-0.0f, -0.0f, -0.0f, kDenormMin}},
    // Ordinary vectors, the zero vector and non-finite components: the float steps.
    {{3.0f, 4.0f, 0.0f, 0.0f}},
    {{-4.95f, 4.14f, 3.22f, 1.5f}},
    {{1e-19f, 1e-19f, 1e-19f, 1e-19f}},
    {{0.0f, 0.0f, 0.0f, 0.0f}},
    {{-0.0f, 0.0f, -0.0f, 0.0f}},
    {{Inf, 1e-30f, 0.0f, 0.0f}},
    {{1e-30f, NaN, 0.0f, 0.0f}},
    {{2e19f, -Inf, 0.0f, 0.0f}},
};
// clang-format on

template <class V>
V Make(const Components& c);
template <>
Vector2 Make<Vector2>(const Components& c)
{
    return Vector2(c.v[0], c.v[1]);
}
template <>
Vector3 Make<Vector3>(const Components& c)
{
    return Vector3(c.v[0], c.v[1], c.v[2]);
}
template <>
Vector4 Make<Vector4>(const Components& c)
{
    return Vector4(c.v[0], c.v[1], c.v[2], c.v[3]);
}
template <>
Quaternion Make<Quaternion>(const Components& c)
{
    return Quaternion(c.v[0], c.v[1], c.v[2], c.v[3]);
}

double LengthInDouble(const Components& c, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += static_cast<double>(c.v[i]) * static_cast<double>(c.v[i]);
    }
    return std::sqrt(sum);
}

// Every row through one class: the expected bits, and unit length wherever the double
// steps ran and the vector was not already a huge or tiny special case.
template <class V, class Normalizer>
void CheckAllRows(int n, bool zeroGuard, Normalizer normalize, int& wideRows)
{
    for (const Components& c : kCases) {
        SCOPED_TRACE(testing::Message() << n << " components: " << c.v[0] << ", " << c.v[1] << ", " << c.v[2] << ", "
                                        << c.v[3]);
        const Components e = Expected(c, n, zeroGuard);
        const V result = normalize(Make<V>(c));
        EXPECT_BITS(result, Make<V>(e));
        if (TakesWideSteps(c, n)) {
            ++wideRows;
            EXPECT_NEAR(LengthInDouble(e, n), 1.0, 1e-6);
        }
    }
}

} // namespace

TEST(NormalizeRange, EveryClassAndForm)
{
    int wide = 0;
    CheckAllRows<Vector2>(
        2, true, [](Vector2 v) { return Vector2::Normalize(v); }, wide);
    CheckAllRows<Vector2>(
        2, true,
        [](Vector2 v) {
            v.Normalize();
            return v;
        },
        wide);
    CheckAllRows<Vector3>(
        3, false, [](Vector3 v) { return Vector3::Normalize(v); }, wide);
    CheckAllRows<Vector3>(
        3, false, [](Vector3 v) { return Vector3::Normalize(v.X, v.Y, v.Z); }, wide);
    // clang-format off
    CheckAllRows<Vector3>(3, false, [](Vector3 v) { v.Normalize(); return v; }, wide);
    CheckAllRows<Vector4>(4, false, [](Vector4 v) { return Vector4::Normalize(v); }, wide);
    CheckAllRows<Quaternion>(4, false, [](Quaternion q) { return Quaternion::Normalize(q); }, wide);
    CheckAllRows<Quaternion>(4, false, [](Quaternion q) { q.Normalize(); return q; }, wide);
    // clang-format on
    EXPECT_GT(wide, 0);
    // The table has rows on both sides of each boundary.
    // clang-format off
    EXPECT_FALSE(TakesWideSteps({{1.8e19f, 0.0f, 0.0f, 0.0f}}, 3));
    EXPECT_TRUE(TakesWideSteps({{1.9e19f, 0.0f, 0.0f, 0.0f}}, 3));
    EXPECT_FALSE(TakesWideSteps({{kSqrtFltMin, 0.0f, 0.0f, 0.0f}}, 3));
    EXPECT_TRUE(TakesWideSteps({{OrvixTest::NextDown(kSqrtFltMin), 0.0f, 0.0f, 0.0f}}, 3));
    // clang-format on
}

TEST(NormalizeRange, NamedResults)
{
    // A huge or tiny vector along an axis comes out as exactly that axis.
    for (const float x : {2e19f, FLT_MAX, 1e-19f, 2e-23f, 1e-30f, 1e-40f, std::numeric_limits<float>::denorm_min()}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        EXPECT_BITS(Vector2::Normalize(Vector2(0.0f, -x)), Vector2(0.0f, -1.0f));
        EXPECT_BITS(Vector3::Normalize(x, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_BITS(Vector4::Normalize(Vector4(0.0f, 0.0f, -x, 0.0f)), Vector4(0.0f, 0.0f, -1.0f, 0.0f));
        EXPECT_BITS(Quaternion::Normalize(Quaternion(0.0f, 0.0f, 0.0f, x)), Quaternion(0.0f, 0.0f, 0.0f, 1.0f));
    }
    // (3, 4) scaled by 2^-100 and 2^70, exact in double: (0.6, 0.8) as for (3, 4).
    for (const int exponent : {-100, 70}) {
        const float a = std::ldexp(3.0f, exponent);
        const float b = std::ldexp(4.0f, exponent);
        EXPECT_BITS(Vector2::Normalize(Vector2(a, b)), Vector2(0.6f, 0.8f));
        EXPECT_BITS(Vector3::Normalize(a, 0.0f, b), Vector3(0.6f, 0.0f, 0.8f));
        EXPECT_BITS(Vector4::Normalize(Vector4(0.0f, -a, 0.0f, -b)), Vector4(0.0f, -0.6f, 0.0f, -0.8f));
    }
    // Four components of FLT_MAX: 0.5 each.
    EXPECT_BITS(Vector4::Normalize(Vector4(FLT_MAX, FLT_MAX, -FLT_MAX, FLT_MAX)), Vector4(0.5f, 0.5f, -0.5f, 0.5f));
    // The zero vectors keep their results: Vector2's guard, NaN elsewhere.
    EXPECT_BITS(Vector2::Normalize(Vector2(-0.0f, 0.0f)), Vector2(-0.0f, 0.0f));
    EXPECT_BITS(Vector3::Normalize(0.0f, -0.0f, 0.0f), Vector3(NaN, NaN, NaN));
    EXPECT_BITS(Quaternion::Normalize(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quaternion(NaN, NaN, NaN, NaN));
}

TEST(NormalizeRange, MembersBuiltOnNormalizeInheritIt)
{
    // ToAxisAngle scales the fields in its own single-precision step, then calls
    // Vector3::Normalize on the axis: a tiny vector part now gives a unit axis.
    Vector3 axis;
    float angle = -1.0f;
    Quaternion(0.0f, -1e-30f, 0.0f, 1.0f).ToAxisAngle(&axis, &angle);
    EXPECT_BITS(axis, Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_BITS(angle, 0.0f);
    // Its own first step is not mended: a squared length that overflows scales the
    // fields to zero, so the axis is Normalize of the zero vector and the angle a half turn.
    Quaternion(3e19f, 0.0f, 0.0f, 1.0f).ToAxisAngle(&axis, &angle);
    EXPECT_BITS(axis, Vector3(NaN, NaN, NaN));
    EXPECT_BITS(angle, static_cast<float>(std::acos(0.0)) * 2.0f);

    // The three-point plane normalises the cross product of its edges.
    const float e = 1e-20f;
    const Plane tiny(Vector3(0.0f, 0.0f, 0.0f), Vector3(e, 0.0f, 0.0f), Vector3(0.0f, e, 0.0f));
    EXPECT_BITS(tiny, Plane(Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)));
    const float h = 1e19f; // the cross product 1e38 is finite, its square is not
    const Plane huge(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, h, 0.0f), Vector3(0.0f, 0.0f, h));
    EXPECT_BITS(huge.Normal, Vector3(1.0f, 0.0f, 0.0f));

    // The view builders normalise target - eye (and the cross product with up).
    const Vector3 eye(0.0f, 0.0f, 0.0f);
    for (const float distance : {3e19f, 1e-25f}) {
        SCOPED_TRACE(testing::Message() << "distance " << distance);
        EXPECT_BITS(Matrix::LookAtLH(eye, Vector3(0.0f, 0.0f, distance), Vector3::UnitY),
                    Matrix::LookAtLH(eye, Vector3(0.0f, 0.0f, 1.0f), Vector3::UnitY));
        EXPECT_BITS(Matrix::LookAtRH(eye, Vector3(0.0f, 0.0f, -distance), Vector3::UnitY),
                    Matrix::LookAtRH(eye, Vector3(0.0f, 0.0f, -1.0f), Vector3::UnitY));
    }
}
