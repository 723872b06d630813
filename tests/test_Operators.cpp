#include <OrvixMath/OrvixMath.h>

#include "TestSupport.h"

#include <cstdint>
#include <random>
#include <vector>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;

// The binary operators are documented as the compound operators applied to a copy, and
// unary minus as a sign flip of every field. The inputs mix ordinary values with signed
// zeros, denormals, infinities and NaN, and divisors whose reciprocal is inexact (so
// v / s and a division per component differ).

namespace {

std::vector<float> Values()
{
    std::vector<float> values = {
        0.0f, -0.0f, 1.0f, -3.0f, 0.1f, 7.0f, 1e30f, -1e-30f, FromBits(0x00000001u), -FromBits(0x007fffffu),
        Inf,  -Inf,  NaN};
    std::mt19937 random(14);
    std::uniform_real_distribution<float> range(-100.0f, 100.0f);
    for (int i = 0; i < 40; ++i) {
        values.push_back(range(random));
    }
    return values;
}

// The value at position i of the list, wrapping round.
float At(const std::vector<float>& values, std::size_t i)
{
    return values[i % values.size()];
}

template <class T>
T Make(const std::vector<float>& values, std::size_t i);

template <>
Vector2 Make<Vector2>(const std::vector<float>& v, std::size_t i)
{
    return Vector2(At(v, i), At(v, i + 3));
}

template <>
Vector3 Make<Vector3>(const std::vector<float>& v, std::size_t i)
{
    return Vector3(At(v, i), At(v, i + 3), At(v, i + 7));
}

template <>
Vector4 Make<Vector4>(const std::vector<float>& v, std::size_t i)
{
    return Vector4(At(v, i), At(v, i + 3), At(v, i + 7), At(v, i + 12));
}

template <>
Quaternion Make<Quaternion>(const std::vector<float>& v, std::size_t i)
{
    return Quaternion(At(v, i), At(v, i + 3), At(v, i + 7), At(v, i + 12));
}

// Calls check(a, b, s) for records a, b made from Values() (every i with every fifth j)
// and the scalar s = values[j], with i and j in the trace of any failure.
template <class T, class Check>
void ForValuePairs(Check check)
{
    const std::vector<float> values = Values();
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; j += 5) {
            SCOPED_TRACE(testing::Message() << "i = " << i << ", j = " << j);
            check(Make<T>(values, i), Make<T>(values, j + 1), values[j]);
        }
    }
}

// a + s, a - s, a * s, s * a and a / s give the bits of the compound operators on a copy.
template <class T>
void ExpectScalarFormsMatchCompound(const T& a, float s)
{
    T r;
    // clang-format off
    r = a; r += s; EXPECT_BITS(a + s, r);
    r = a; r -= s; EXPECT_BITS(a - s, r);
    r = a; r *= s; EXPECT_BITS(a * s, r);
    // clang-format on
    EXPECT_BITS(s * a, r);
    r = a;
    r /= s;
    EXPECT_BITS(a / s, r);
}

template <class T>
void ExpectVectorOperatorsMatchCompound()
{
    ForValuePairs<T>([](const T& a, const T& b, float s) {
        T r;
        // clang-format off
        r = a; r += b; EXPECT_BITS(a + b, r);
        r = a; r -= b; EXPECT_BITS(a - b, r);
        r = a; r *= b; EXPECT_BITS(a * b, r);
        r = a; r /= b; EXPECT_BITS(a / b, r);
        // clang-format on
        ExpectScalarFormsMatchCompound(a, s);
    });
}

// Every field of -value has the bits of value with the sign bit flipped.
template <class T>
void ExpectNegationFlipsSignBits(const T& value)
{
    constexpr std::size_t n = OrvixTest::FloatCount<T>();
    float in[n];
    float out[n];
    const T negated = -value;
    OrvixTest::ToFloats(value, in);
    OrvixTest::ToFloats(negated, out);
    for (std::size_t k = 0; k < n; ++k) {
        EXPECT_EQ(OrvixTest::Bits(out[k]), OrvixTest::Bits(in[k]) ^ 0x80000000u) << "field " << k;
    }
}

} // namespace

TEST(Operators, VectorBinaryFormsGiveTheCompoundBits)
{
    ExpectVectorOperatorsMatchCompound<Vector2>();
    ExpectVectorOperatorsMatchCompound<Vector3>();
    ExpectVectorOperatorsMatchCompound<Vector4>();
}

TEST(Operators, ScalarDivisionMultipliesByOneReciprocal)
{
    // 1 / 3 is inexact: 10 * (1/3) rounds to 3.3333335 where 10 / 3 gives 3.3333333.
    const Vector3 v = Vector3(10.0f, 10.0f, 10.0f) / 3.0f;
    const float r = 1.0f / 3.0f;
    EXPECT_BITS(v, Vector3(10.0f * r, 10.0f * r, 10.0f * r));
    EXPECT_NE(OrvixTest::Bits(v.X), OrvixTest::Bits(10.0f / 3.0f));
    EXPECT_BITS(Vector3(10.0f, 1.0f, 2.0f) / Vector3(3.0f, 3.0f, 3.0f),
                Vector3(10.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f));
}

TEST(Operators, QuaternionBinaryFormsGiveTheCompoundBits)
{
    ForValuePairs<Quaternion>([](const Quaternion& a, const Quaternion& b, float s) {
        Quaternion r;
        // clang-format off
        r = a; r += b; EXPECT_BITS(a + b, r);
        r = a; r -= b; EXPECT_BITS(a - b, r);
        r = a; r *= b; EXPECT_BITS(a * b, r);
        // clang-format on
        EXPECT_BITS(a * b, Quaternion::Multiply(a, b));
        ExpectScalarFormsMatchCompound(a, s);
    });
}

TEST(Operators, QuaternionProductAppliesTheLeftOperandFirst)
{
    // A quarter turn about X, then a quarter turn about Z: +Y goes to +Z, then stays.
    const float quarter = 1.5707964f;
    const Quaternion aboutX = Quaternion::RotationAxis(Vector3::UnitX, quarter);
    const Quaternion aboutZ = Quaternion::RotationAxis(Vector3::UnitZ, quarter);
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitY, aboutX * aboutZ), Vector3::UnitZ, 1e-6f);
    // The other order: +Y goes to -X about Z, then stays about X.
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitY, aboutZ * aboutX), Vector3(-1.0f, 0.0f, 0.0f), 1e-6f);
}

TEST(Operators, MatrixProductIsMultiply)
{
    std::mt19937 random(1414);
    std::uniform_real_distribution<float> range(-4.0f, 4.0f);
    for (int k = 0; k < 50; ++k) {
        float a[16];
        float b[16];
        for (float& e : a) {
            e = range(random);
        }
        for (float& e : b) {
            e = range(random);
        }
        const Matrix ma(a);
        const Matrix mb(b);
        Matrix compound = ma;
        compound *= mb;
        EXPECT_BITS(ma * mb, Matrix::Multiply(ma, mb));
        EXPECT_BITS(ma * mb, compound);
    }
    // Applying A then B: translate by +X, then rotate a quarter turn about Z.
    const Matrix m = Matrix::Translation(1.0f, 0.0f, 0.0f) * Matrix::RotationZ(1.5707964f);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3::Zero, m), Vector3(0.0f, 1.0f, 0.0f), 1e-6f);
}

TEST(Operators, NegationFlipsEverySignBit)
{
    const std::vector<float> values = Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "i = " << i);
        ExpectNegationFlipsSignBits(Make<Vector2>(values, i));
        ExpectNegationFlipsSignBits(Make<Vector3>(values, i));
        ExpectNegationFlipsSignBits(Make<Vector4>(values, i));
        ExpectNegationFlipsSignBits(Make<Quaternion>(values, i));
        const Vector4 p = Make<Vector4>(values, i);
        ExpectNegationFlipsSignBits(Plane(p.X, p.Y, p.Z, p.W));
    }
}

TEST(Operators, NegatedPlaneSwapsTheSides)
{
    const Plane plane(0.0f, 0.6f, 0.8f, -2.0f);
    const Vector3 point(1.0f, 3.0f, -0.5f);
    EXPECT_BITS(Plane::DotCoord(-plane, point), -Plane::DotCoord(plane, point));
    EXPECT_NE(plane.CheckInside(point), (-plane).CheckInside(point));
}

TEST(Operators, OneExpressionEqualsTheNamedSteps)
{
    // A skinning influence and a lerp written both ways.
    const Vector3 a(0.3f, -1.7f, 2.9f);
    const Vector3 b(4.1f, 0.2f, -3.3f);
    const float w = 0.35f;
    Vector3 steps = b;
    steps -= a;
    steps *= w;
    steps += a;
    EXPECT_BITS(a + (b - a) * w, steps);
    EXPECT_BITS(a + w * (b - a), steps);
    EXPECT_BITS(Vector3::Lerp(a, b, w), steps);
}
