#include <OrvixMath/Math.h>
#include <OrvixMath/Vector2.h>

#include "TestSupport.h"

using Orvix::Math;
using Orvix::Vector2;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;

// Bit patterns were worked out once with the documented grouping, on inputs where the
// obvious other grouping gives other bits (quoted in the comments).

TEST(Vector2, ConstructionAndConstants)
{
    EXPECT_BITS(Vector2(), Vector2(0.0f, 0.0f));
    Vector2 v(1.0f, 2.0f);
    v.Set(-0.0f, NaN);
    EXPECT_BITS(v, Vector2(-0.0f, NaN));
    EXPECT_BITS(Vector2::Zero, Vector2(0.0f, 0.0f));
    EXPECT_BITS(Vector2::UnitX, Vector2(1.0f, 0.0f));
    EXPECT_BITS(Vector2::UnitY, Vector2(0.0f, 1.0f));
    EXPECT_BITS(Vector2::One, Vector2(1.0f, 1.0f));
}

TEST(Vector2, Length)
{
    EXPECT_BITS(Vector2(3.0f, 4.0f).GetLength(), 5.0f);
    EXPECT_BITS(Vector2(3.0f, 4.0f).GetLengthSquared(), 25.0f);
    EXPECT_BITS(Vector2(NaN, 0.0f).GetLength(), NaN);
    EXPECT_BITS(Vector2(0.0f, -Inf).GetLength(), Inf);
}

TEST(Vector2, NormalizeGuardsZeroLength)
{
    struct Case {
        Vector2 input;
        Vector2 expected;
    };
    const Case cases[] = {
        {{3.0f, 4.0f}, {0.6f, 0.8f}},
        // Times 1 / length; dividing by the length would give 0xbf28a23e, 0xbf409c32.
        {{-2.11f, -2.41f}, {FromBits(0xbf28a23d), FromBits(0xbf409c31)}},
        // A zero length leaves the vector as it is, signs of zero included.
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{-0.0f, 0.0f}, {-0.0f, 0.0f}},
        // A non-zero vector whose squares underflow is not left alone: it is normalised
        // in double precision (test_NormalizeRange).
        {{1e-30f, 0.0f}, {1.0f, 0.0f}},
        // A NaN length is not 0: the vector is scaled and becomes NaN.
        {{NaN, 1.0f}, {NaN, NaN}},
        // An infinite length makes r = 0.
        {{Inf, 2.0f}, {NaN, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.X << ", " << c.input.Y);
        EXPECT_BITS(Vector2::Normalize(c.input), c.expected);
        Vector2 v = c.input;
        v.Normalize();
        EXPECT_BITS(v, c.expected);
    }
}

TEST(Vector2, DotSumsInDouble)
{
    EXPECT_BITS(Vector2::Dot(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)), 11.0f);
    EXPECT_BITS(Vector2::Dot(Vector2::UnitX, Vector2::UnitY), 0.0f);
    // Products that overflow a float cancel exactly in double (single precision: NaN).
    EXPECT_BITS(Vector2::Dot(Vector2(1e30f, 1e30f), Vector2(-1e30f, 1e30f)), 0.0f);
    // The exact products keep the 2^-46 that single precision loses.
    EXPECT_BITS(Vector2::Dot(Vector2(1.00000012f, 1.00000012f), Vector2(1.00000012f, -1.0f)), FromBits(0x34000001));
    // Rounded once; single precision would give 0xc0df212d.
    EXPECT_BITS(Vector2::Dot(Vector2(-2.69f, 3.11f), Vector2(-1.20f, -3.28f)), FromBits(0xc0df212c));
    EXPECT_BITS(Vector2::Dot(Vector2(Inf, 0.0f), Vector2(1.0f, 0.0f)), Inf);
}

TEST(Vector2, MinMaxGiveVec2OnTiesAndNaN)
{
    const Vector2 a(1.0f, NaN);
    const Vector2 b(0.0f, 2.0f);
    EXPECT_BITS(Vector2::Max(a, b), Vector2(1.0f, 2.0f));
    EXPECT_BITS(Vector2::Min(a, b), Vector2(0.0f, 2.0f));
    EXPECT_BITS(Vector2::Max(b, a), Vector2(1.0f, NaN));
    EXPECT_BITS(Vector2::Min(b, a), Vector2(0.0f, NaN));
    EXPECT_BITS(Vector2::Max(Vector2(0.0f, -0.0f), Vector2(-0.0f, 0.0f)), Vector2(-0.0f, 0.0f));
    EXPECT_BITS(Vector2::Min(Vector2(0.0f, -0.0f), Vector2(-0.0f, 0.0f)), Vector2(-0.0f, 0.0f));
}

TEST(Vector2, InterpolationGoesThroughMathPerComponent)
{
    EXPECT_BITS(Vector2::Lerp(Vector2::Zero, Vector2::One, 2.0f), Vector2(2.0f, 2.0f));
    const Vector2 a(-1.41f, -2.71f);
    const Vector2 b(1.7f, 0.21f);
    const Vector2 c(-0.77f, 5.1f);
    const Vector2 d(2.9f, -1.3f);
    for (float t : {-0.5f, 0.0f, 0.3f, 0.77f, 1.0f, 1.9f}) {
        SCOPED_TRACE(testing::Message() << "amount " << t);
        EXPECT_BITS(Vector2::Lerp(a, b, t), Vector2(Math::Lerp(a.X, b.X, t), Math::Lerp(a.Y, b.Y, t)));
        EXPECT_BITS(Vector2::Hermite(a, b, c, d, t),
                    Vector2(Math::Hermite(a.X, b.X, c.X, d.X, t), Math::Hermite(a.Y, b.Y, c.Y, d.Y, t)));
        // clang-format off
        EXPECT_BITS(Vector2::CatmullRom(a, b, c, d, t),
                    Vector2(Math::CatmullRom(a.X, b.X, c.X, d.X, t),
                            Math::CatmullRom(a.Y, b.Y, c.Y, d.Y, t)));
        // clang-format on
    }
}
