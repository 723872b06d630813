/*
 * Checks the generator's integer and float draws against a local xor128 routine, then covers
 * empty, reversed and wrapping ranges, copying, reseeding and clock seeds. The expected values
 * rest on one model: a positive seed becomes the word w of the routine, an integer draw is its
 * output without the top bit, and a float draw uses the low 23 bits of that output. Each draw
 * advances the state, so tests that compare two generators must keep their draw counts equal.
 */
#include <OrvixMath/Randomizer.h>

#include "TestSupport.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <vector>

using Orvix::Randomizer;

namespace {

// Marsaglia's published xor128 routine with its published starting values.
struct Xor128 {
    std::uint32_t x = 123456789u, y = 362436069u, z = 521288629u, w = 88675123u;
    std::uint32_t operator()()
    {
        // t has to be taken before x is overwritten below. The new w mixes t with the old w, so a
        // seed placed in w already affects the first output.
        const std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        return w = w ^ (w >> 19) ^ (t ^ (t >> 8));
    }
};

// The generator is taken by value, so the draws advance the copy and a named generator passed in
// keeps its position.
std::vector<int> Draws(Randomizer random, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(random.GetInt());
    }
    return out;
}

} // namespace

TEST(Randomizer, RawSequenceIsXor128)
{
    Xor128 reference;
    Randomizer random(88675123);
    EXPECT_EQ(3701687786u, Xor128()()); // the routine's well-known first output
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t u = reference();
        // Clearing bit 31 keeps the int non-negative: the first output 3701687786 becomes
        // 1554204138.
        ASSERT_EQ(random.GetInt(), static_cast<int>(u & 0x7FFFFFFFu)) << "draw " << i;
    }
}

TEST(Randomizer, NonPositiveSeedsUseTheFallbackWord)
{
    const std::vector<int> expected = Draws(Randomizer(88675123), 16);
    EXPECT_EQ(Draws(Randomizer(0), 16), expected);
    EXPECT_EQ(Draws(Randomizer(-5), 16), expected);
    EXPECT_EQ(Draws(Randomizer(INT_MIN), 16), expected);
    // Seed 1 is the smallest positive seed and must not fall back; this also catches a generator
    // that ignores its seed.
    EXPECT_NE(Draws(Randomizer(1), 16), expected);
}

TEST(Randomizer, FirstDrawsOfSeedOne)
{
    // The first integer draw of seed 1 is 1508529777, whose remainder by 10 is 7. A range adds its
    // first bound, 10 + 7 = 17, and the width form starts at 100 - 5, giving 95 + 7 = 102.
    EXPECT_EQ(Randomizer(1).GetInt(10), 7);
    EXPECT_EQ(Randomizer(1).GetIntRange(10, 20), 17);
    EXPECT_EQ(Randomizer(1).GetIntRange(20, 10), 27); // reversed: from 20 to 29
    EXPECT_EQ(Randomizer(1).GetIntWidth(100, 5), 102);
    // The remainder takes the sign of the draw, not of the divisor, so -10 gives the same 7 as 10.
    EXPECT_EQ(Randomizer(1).GetInt(-10), 7);

    // The float members are built from the low 23 bits of the same first draw.
    Xor128 reference;
    reference.w = 1u;
    const std::uint32_t u = reference();
    // Setting the exponent bits of 1.0 gives a float in [1, 2), and subtracting 1 moves it to [0,
    // 1) without rounding. Here that is 6968945 / 8388608, about 0.8308.
    const float unit = OrvixTest::FromBits((u & 0x7FFFFFu) | 0x3F800000u) - 1.0f;
    EXPECT_BITS(Randomizer(1).GetFloat(), unit);
    EXPECT_NEAR(Randomizer(1).GetFloat(), 0.831f, 0.001f);
    EXPECT_BITS(Randomizer(1).GetFloat(10.0f), unit * 10.0f);
    EXPECT_BITS(Randomizer(1).GetFloatRange(-1.0f, 1.0f), 2.0f * unit + -1.0f);
    EXPECT_NEAR(Randomizer(1).GetFloatRange(-1.0f, 1.0f), 0.662f, 0.001f);
    EXPECT_BITS(Randomizer(1).GetFloatWidth(5.0f, 2.0f), (7.0f - 3.0f) * unit + 3.0f);
    EXPECT_NEAR(Randomizer(1).GetFloatWidth(5.0f, 2.0f), 6.32f, 0.01f);
}

TEST(Randomizer, EmptyIntegerRangesReturnZeroWithoutDrawing)
{
    const int next = Randomizer(42).GetInt();
    struct Case {
        const char* name;
        int (*call)(Randomizer&);
    } const cases[] = {
        {"GetInt(0)", [](Randomizer& r) { return r.GetInt(0); }},
        // clang-format off
        {"GetIntRange(5, 5)", [](Randomizer& r) { return r.GetIntRange(5, 5); }},
        {"GetIntRange(INT_MIN, INT_MIN)", [](Randomizer& r) { return r.GetIntRange(INT_MIN, INT_MIN); }},
        {"GetIntWidth(7, 0)", [](Randomizer& r) { return r.GetIntWidth(7, 0); }},
        // clang-format on
        // 2 * INT_MIN wraps to 0 as well.
        {"GetIntWidth(7, INT_MIN)", [](Randomizer& r) { return r.GetIntWidth(7, INT_MIN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Randomizer random(42);
        // The result is 0 even for GetIntRange(5, 5), not the bound itself. The state must not
        // move either, so the following draw is still the first one of seed 42.
        EXPECT_EQ(c.call(random), 0);
        EXPECT_EQ(random.GetInt(), next);
    }
}

TEST(Randomizer, EqualFloatBoundsStillDraw)
{
    Randomizer random(42);
    Randomizer twin(42);
    EXPECT_BITS(random.GetFloatRange(3.0f, 3.0f), 3.0f);
    // One GetInt brings the twin level with random, because an integer draw and a float draw each
    // use one step.
    twin.GetInt();
    EXPECT_EQ(random.GetInt(), twin.GetInt());
}

TEST(Randomizer, WrappingRanges)
{
    Randomizer random(7);
    for (int i = 0; i < 100; ++i) {
        // d wraps to -1 and every remainder by -1 is 0.
        ASSERT_EQ(random.GetIntRange(INT_MIN, INT_MAX), INT_MIN);
    }
    for (int i = 0; i < 1000; ++i) {
        const int a = random.GetIntRange(-3, 4);
        ASSERT_GE(a, -3);
        ASSERT_LT(a, 4);
        const int b = random.GetIntWidth(INT_MAX, 2); // lo = INT_MAX - 2, wraps past INT_MAX
        // Unsigned subtraction stays defined after the wrap: at offset 3, b is INT_MIN and the
        // difference is still 3.
        const std::uint32_t offset = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(INT_MAX - 2);
        ASSERT_LT(offset, 4u);
        const int c = random.GetIntWidth(0, INT_MAX); // d = 2 * INT_MAX wraps to -2
        ASSERT_TRUE(c == -INT_MAX || c == -INT_MAX + 1) << c;
        // The magnitude of INT_MIN exceeds that of any draw, so the remainder is the draw itself.
        const int d = random.GetInt(INT_MIN);
        ASSERT_GE(d, 0);
    }
}

TEST(Randomizer, FloatRanges)
{
    Randomizer random(3);
    for (int i = 0; i < 1000; ++i) {
        const float u = random.GetFloat();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // A multiple of 2^-23.
        ASSERT_EQ(u * 8388608.0f, static_cast<float>(static_cast<int>(u * 8388608.0f)));
        const float f = random.GetFloat(5.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 5.0f);
        // The value is 4 - 6u with u in [0, 1), so 4 can occur but -2 cannot.
        const float g = random.GetFloatRange(4.0f, -2.0f); // reversed bounds
        ASSERT_GT(g, -2.0f);
        ASSERT_LE(g, 4.0f);
        const float h = random.GetFloatWidth(10.0f, 0.5f);
        ASSERT_GE(h, 9.5f);
        // The upper end is included because 9.5 + u can round up to 10.5 when u is just below 1.
        ASSERT_LE(h, 10.5f);
    }
    EXPECT_BITS(random.GetFloatRange(OrvixTest::NaN, 1.0f), OrvixTest::NaN);
    // A span beyond FLT_MAX overflows; the documented formula gives +inf, not a value.
    EXPECT_BITS(random.GetFloatRange(-FLT_MAX, FLT_MAX), OrvixTest::Inf);
}

TEST(Randomizer, CopiesAndReseeding)
{
    Randomizer random(12345);
    random.GetInt();
    random.GetFloat();
    Randomizer copy(1);
    // The assignment replaces the state seeded with 1 by one already two draws into its sequence,
    // so the whole state has to be carried over.
    copy = random;
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(copy.GetIntRange(-50, 50), random.GetIntRange(-50, 50));
    }

    Randomizer fresh(999);
    // All state words have moved by now, so SetSeed must restore the complete starting state, not
    // only the seeded word, to match a fresh generator.
    random.SetSeed(999);
    for (int i = 0; i < 50; ++i) {
        ASSERT_BITS(random.GetFloat(), fresh.GetFloat());
    }
}

TEST(Randomizer, ClockSeedWithinOneSecondRepeats)
{
    // Two generators seeded from the clock agree unless the second ticked between them.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Randomizer a;
        Randomizer b;
        if (Draws(a, 8) == Draws(b, 8)) {
            return;
        }
    }
    FAIL() << "clock-seeded generators disagreed three times";
}
