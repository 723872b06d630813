#include <OrvixMath/Math.h>

#include "TestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using Orvix::Math;
using OrvixTest::Inf;
using OrvixTest::NaN;

TEST(Math, Constants)
{
    EXPECT_BITS(Math::PI, 3.14159265358979f);
    EXPECT_BITS(Math::PIOver2, 1.5708f);
    // PIOver2 is the literal as written, not the float nearest to pi / 2.
    EXPECT_NE(Math::PIOver2, Math::PI / 2.0f);
    EXPECT_BITS(Math::PI / 2.0f, 1.5707964f);
}

TEST(Math, AngleConversions)
{
    EXPECT_BITS(Math::ToRadians(180.0f), Math::PI);
    EXPECT_BITS(Math::ToDegrees(Math::PI), 180.0f);
    EXPECT_BITS(Math::ToRadians(90.0f), 1.5707964f);
    EXPECT_BITS(Math::ToRadians(-0.0f), -0.0f);
    // One product each, no range reduction.
    EXPECT_BITS(Math::ToRadians(720.0f), 720.0f * 0.017453292f);
    EXPECT_BITS(Math::ToDegrees(100.0f), 100.0f * 57.29578f);
    EXPECT_BITS(Math::ToDegrees(NaN), NaN);
}

struct ClampCase {
    float value, lo, hi, expected;
};

TEST(Math, ClampTestsUpperBoundFirst)
{
    // clang-format off
    const ClampCase cases[] = {
        {5.0f, 0.0f, 10.0f, 5.0f},
        {-1.0f, 0.0f, 10.0f, 0.0f},
        {11.0f, 0.0f, 10.0f, 10.0f},
        {10.0f, 0.0f, 10.0f, 10.0f},
        // Inverted bounds: above maxValue gives maxValue, everything else minValue.
        {5.0f, 10.0f, 0.0f, 0.0f},
        {-5.0f, 10.0f, 0.0f, 10.0f},
        {0.0f, 10.0f, 0.0f, 10.0f},
        {20.0f, 10.0f, 0.0f, 0.0f},
        {NaN, 0.0f, 1.0f, NaN},
        {-0.0f, 0.0f, 1.0f, -0.0f},
        {Inf, 0.0f, 1.0f, 1.0f},
        {-Inf, 0.0f, 1.0f, 0.0f},
    };
    // clang-format on
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in [" << c.lo << ", " << c.hi << "]");
        EXPECT_BITS(Math::Clamp(c.value, c.lo, c.hi), c.expected);
    }
}

TEST(Math, Clamp01KeepsNegativeZeroAndNaN)
{
    EXPECT_BITS(Math::Clamp01(-0.0f), -0.0f);
    EXPECT_BITS(Math::Clamp01(2.0f), 1.0f);
    EXPECT_BITS(Math::Clamp01(-3.0f), 0.0f);
    EXPECT_BITS(Math::Clamp01(0.25f), 0.25f);
    EXPECT_BITS(Math::Clamp01(NaN), NaN);
}

TEST(Math, ClampsReturnASignallingNaNsBitsButOnX87Returns)
{
    // A signalling NaN keeps its bits too, except where the calling convention returns a
    // float in an x87 register (32-bit x86): loading it there sets its quiet bit.
    const std::uint32_t in = 0x7F812345u;
    float signalling;
    std::memcpy(&signalling, &in, sizeof signalling);
#if defined(__i386__) || defined(_M_IX86)
    const std::uint32_t expected = 0x7FC12345u;
#else
    const std::uint32_t expected = in;
#endif
    const float result = Math::Clamp01(signalling);
    std::uint32_t out;
    std::memcpy(&out, &result, sizeof out);
    EXPECT_EQ(out, expected);
}

TEST(Math, ClampsReturnTheArgumentsOwnBits)
{
    // A clamp selects one of its arguments: the NaN's sign and payload come back as they
    // went in (a min/max instruction in its place would give the canonical NaN).
    const float payloadNaN = OrvixTest::FromBits(0x7FC12345u);
    const float negativeNaN = OrvixTest::FromBits(0xFFC00321u);
    for (float nan : {payloadNaN, negativeNaN}) {
        EXPECT_EQ(OrvixTest::Bits(Math::Clamp01(nan)), OrvixTest::Bits(nan));
        EXPECT_EQ(OrvixTest::Bits(Math::Clamp(nan, -1.0f, 1.0f)), OrvixTest::Bits(nan));
        EXPECT_EQ(OrvixTest::Bits(Math::Clamp(2.0f, -1.0f, nan)), OrvixTest::Bits(2.0f));
    }
    // clang-format off
    EXPECT_BITS(Math::Clamp(-0.0f, 0.0f, 1.0f), -0.0f);
    EXPECT_BITS(Math::Clamp(0.0f, -0.0f, 1.0f), 0.0f);
    EXPECT_BITS(Math::Clamp(-0.0f, -1.0f, 0.0f), -0.0f);
    // clang-format on
    EXPECT_BITS(Math::Clamp01(-1e-45f), 0.0f);
    EXPECT_BITS(Math::Clamp01(-Inf), 0.0f);
    EXPECT_BITS(Math::Clamp01(Inf), 1.0f);
}

TEST(Math, EqualsFloat)
{
    const float one = 1.0f;
    struct Case {
        float a, b;
        bool expected;
    } const cases[] = {
        {0.0f, 1e-7f, true},
        {1.5f, 1.5f, true},
        {OrvixTest::NextUp(one), one, false},  // 1 + 2^-23 is outside the open band
        {OrvixTest::NextDown(one), one, true}, // 1 - 2^-24 is inside
        {0.0f, -0.0f, true},
        {1.0f, 1.0f + 2.5e-7f, false},
        // Equal values stay equal where the band has collapsed onto the value.
        // clang-format off
        {2.0f, 2.0f, true},
        {3.0f, 3.0f, true},
        {4.0f, 4.0f, true},
        {-100.0f, -100.0f, true},
        {1e30f, 1e30f, true},
        {Inf, Inf, true},
        // clang-format on
        // ... but neighbours there are not equal.
        // clang-format off
        {OrvixTest::NextUp(4.0f), 4.0f, false},
        {NaN, NaN, false},
        {NaN, 1.0f, false},
        {1.0f, NaN, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << OrvixTest::Describe(c.a) << " vs " << OrvixTest::Describe(c.b));
        EXPECT_EQ(Math::EqualsFloat(c.a, c.b), c.expected);
    }
}

TEST(Math, Classification)
{
    const float maxFloat = std::numeric_limits<float>::max();
    const float denormal = std::numeric_limits<float>::denorm_min();
    const float signallingNaN = std::numeric_limits<float>::signaling_NaN();
    const float negativeNaN = OrvixTest::FromBits(0xFFC00001u);
    struct Case {
        float value;
        bool nan, inf;
    } const cases[] = {
        {0.0f, false, false},
        {-0.0f, false, false},
        {denormal, false, false},
        // clang-format off
        {maxFloat, false, false}, {-maxFloat, false, false},
        {Inf, false, true},       {-Inf, false, true},
        {NaN, true, false},       {signallingNaN, true, false}, {negativeNaN, true, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OrvixTest::Describe(c.value));
        EXPECT_EQ(Math::IsNaN(c.value), c.nan);
        EXPECT_EQ(Math::IsInf(c.value), c.inf);
        EXPECT_EQ(Math::IsNaNOrInf(c.value), c.nan || c.inf);
        // The double forms agree on every value a float can hold.
        const double d = static_cast<double>(c.value);
        EXPECT_EQ(Math::IsNaN(d), c.nan);
        EXPECT_EQ(Math::IsInf(d), c.inf);
        EXPECT_EQ(Math::IsNaNOrInf(d), c.nan || c.inf);
    }
    EXPECT_FALSE(Math::IsNaNOrInf(std::numeric_limits<double>::max()));
}

TEST(Math, Interpolations)
{
    EXPECT_BITS(Math::Lerp(1.0f, 3.0f, 2.0f), 5.0f);
    EXPECT_BITS(Math::Lerp(1.0f, 3.0f, 0.0f), 1.0f);
    EXPECT_BITS(Math::Lerp(1.0f, 3.0f, -1.0f), -1.0f);
    EXPECT_BITS(Math::QuadAccel(0.0f, 0.0f, 2.0f, 3.0f), 9.0f);
    EXPECT_BITS(Math::QuadAccel(1.0f, 2.0f, 0.0f, 3.0f), 7.0f);
    // clang-format off
    EXPECT_BITS(Math::Hermite(0.3f, 7.0f, -2.0f, 5.0f, 0.0f), 0.3f);
    EXPECT_BITS(Math::Hermite(0.0f, 1.0f, 1.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_BITS(Math::CatmullRom(4.0f, 0.7f, 9.0f, -3.0f, 0.0f), 0.7f);
    EXPECT_BITS(Math::CatmullRom(0.0f, 1.0f, 2.0f, 3.0f, 0.5f), 1.5f);
    EXPECT_BITS(Math::Lerp(NaN, 1.0f, 0.5f), NaN);
    // clang-format on
}

// Reference evaluations with the documented grouping; inputs were chosen so that other
// groupings (expanded polynomials, a * b + c fused, reordered sums) differ in the bits.
TEST(Math, InterpolationGroupings)
{
    const float v1 = 0.1f, t1 = 0.7f, v2 = 0.9f, t2 = -1.3f, v3 = 2.3f, v4 = -0.6f;
    for (float amount : {0.1f, 0.3333333f, 0.77f, 1.7f}) {
        SCOPED_TRACE(amount);
        const float lerp = (v2 - v1) * amount + v1;
        EXPECT_BITS(Math::Lerp(v1, v2, amount), lerp);

        const float c3 = (v1 - v2) * 2.0f + (t1 + t2);
        const float c2 = ((v2 - v1) * 3.0f - t1 * 2.0f) - t2;
        const float c2a = c3 * amount + c2;
        const float c1a = c2a * amount + t1;
        EXPECT_BITS(Math::Hermite(v1, t1, v2, t2, amount), c1a * amount + v1);

        const float m1 = (v3 - v1) * 0.5f;
        const float m2 = (v4 - v2) * 0.5f;
        const float a = ((v2 * 2.0f - v3 * 2.0f) + m1) + m2;
        const float b = ((v3 * 3.0f - v2 * 3.0f) - m1 * 2.0f) - m2;
        const float cubic = ((a * amount) * amount) * amount;
        const float quadratic = (b * amount) * amount;
        const float linear = m1 * amount;
        EXPECT_BITS(Math::CatmullRom(v1, v2, v3, v4, amount), ((cubic + quadratic) + linear) + v2);

        const float accel = ((t2 * 0.5f) * amount) * amount;
        EXPECT_BITS(Math::QuadAccel(v1, t1, t2, amount), accel + (t1 * amount + v1));
    }
}

// The special values of C99 Annex F, the same in both settings of ORVIX_MATH_PORTABLE_MATH.
TEST(MathFunctions, SpecialValues)
{
    const float pi = 3.14159274f; // the float nearest to pi, correctly rounded
    const float halfPi = 1.57079637f;
    const float quarterPi = 0.785398185f;
    for (float zero : {0.0f, -0.0f}) {
        EXPECT_BITS(Math::Sin(zero), zero);
        EXPECT_BITS(Math::Cos(zero), 1.0f);
        EXPECT_BITS(Math::Tan(zero), zero);
        EXPECT_BITS(Math::Asin(zero), zero);
        EXPECT_BITS(Math::Acos(zero), halfPi);
    }
    for (float value : {Inf, -Inf, NaN}) {
        EXPECT_BITS(Math::Sin(value), NaN);
        EXPECT_BITS(Math::Cos(value), NaN);
        EXPECT_BITS(Math::Tan(value), NaN);
    }
    for (float value : {1.0000001f, -1.0000001f, Inf, -Inf, NaN}) {
        EXPECT_BITS(Math::Asin(value), NaN);
        EXPECT_BITS(Math::Acos(value), NaN);
    }
    EXPECT_BITS(Math::Asin(1.0f), halfPi);
    EXPECT_BITS(Math::Asin(-1.0f), -halfPi);
    EXPECT_BITS(Math::Acos(1.0f), 0.0f);
    EXPECT_BITS(Math::Acos(-1.0f), pi);

    struct Atan2Case {
        float y, x, expected;
    } const atan2Cases[] = {
        // clang-format off
        {0.0f, 0.0f, 0.0f},      {-0.0f, 0.0f, -0.0f},    {0.0f, -0.0f, pi},
        {-0.0f, -0.0f, -pi},     {0.0f, -1.0f, pi},       {-0.0f, -1.0f, -pi},
        {0.0f, 1.0f, 0.0f},      {-0.0f, 1.0f, -0.0f},    {1.0f, 0.0f, halfPi},
        {1.0f, -0.0f, halfPi},   {-1.0f, 0.0f, -halfPi},  {1.0f, -Inf, pi},
        {-1.0f, -Inf, -pi},      {1.0f, Inf, 0.0f},       {-1.0f, Inf, -0.0f},
        {Inf, 1.0f, halfPi},     {-Inf, 1.0f, -halfPi},   {Inf, -Inf, 3.0f * quarterPi},
        {-Inf, -Inf, -3.0f * quarterPi}, {Inf, Inf, quarterPi}, {-Inf, Inf, -quarterPi},
        {NaN, 1.0f, NaN},        {1.0f, NaN, NaN},        {NaN, NaN, NaN},
        // clang-format on
    };
    for (const Atan2Case& c : atan2Cases) {
        EXPECT_BITS(Math::Atan2(c.y, c.x), c.expected) << c.y << ", " << c.x;
    }
}

#if !ORVIX_MATH_PORTABLE_MATH
// With the option OFF the functions are the C library's, in the precision the members use.
TEST(MathFunctions, CLibraryModeCallsTheCLibrary)
{
    for (float x : {0.5f, -1.25f, 3.0f, 100.0f, 1e-3f, 0.99f, -0.75f, 1e30f}) {
        EXPECT_BITS(Math::Sin(x), std::sin(x));
        EXPECT_BITS(Math::Cos(x), std::cos(x));
        const double d = static_cast<double>(x);
        EXPECT_BITS(Math::Tan(x), static_cast<float>(std::tan(d)));
        EXPECT_BITS(Math::Asin(x), static_cast<float>(std::asin(d)));
        EXPECT_BITS(Math::Acos(x), static_cast<float>(std::acos(d)));
        EXPECT_BITS(Math::Atan2(x, 0.3f), static_cast<float>(std::atan2(d, 0.3)));
    }
}
#endif

TEST(Math, NextPow2)
{
    struct Case {
        unsigned int value, expected;
    } const cases[] = {
        {0u, 2u},
        {1u, 2u},
        {2u, 2u},
        {3u, 4u},
        {4u, 4u},
        {5u, 8u},
        {1000u, 1024u},
        {1024u, 1024u},
        {1025u, 2048u},
        {1073741825u, 2147483648u},
        {2147483648u, 2147483648u},
        // No 32-bit power of two is large enough: doubling 2^31 wraps to 0.
        {2147483649u, 0u},
        {4294967295u, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math::NextPow2(c.value), c.expected) << c.value;
    }
}
