#include <OrvixMath/Math.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "TestSupport.h"

using Orvix::Math;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;

// Bit patterns were worked out once with the documented grouping, on inputs where the
// obvious other grouping gives other bits (quoted in the comments).

TEST(Vector4, Construction)
{
    EXPECT_BITS(Vector4(), Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_BITS(Vector4(Vector3(1.0f, 2.0f, 3.0f), 4.0f), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_BITS(Vector4(Vector2(1.0f, 2.0f), 3.0f, 4.0f), Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    Vector4 v;
    v.Set(-0.0f, NaN, Inf, 1.0f);
    EXPECT_BITS(v, Vector4(-0.0f, NaN, Inf, 1.0f));
}

TEST(Vector4, ViewsShowLaterChanges)
{
    Vector4 v(1.0f, 2.0f, 3.0f, 4.0f);
    const Vector2& xy = v.GetXY();
    const Vector3& xyz = v.GetXYZ();
    EXPECT_EQ(static_cast<const void*>(&xy), static_cast<const void*>(&v));
    EXPECT_EQ(static_cast<const void*>(&xyz), static_cast<const void*>(&v));
    EXPECT_BITS(xy, Vector2(1.0f, 2.0f));
    EXPECT_BITS(xyz, Vector3(1.0f, 2.0f, 3.0f));
    v.Set(5.0f, 6.0f, 7.0f, 8.0f);
    EXPECT_BITS(xy, Vector2(5.0f, 6.0f));
    EXPECT_BITS(xyz, Vector3(5.0f, 6.0f, 7.0f));
    v *= -1.0f;
    EXPECT_BITS(xyz, Vector3(-5.0f, -6.0f, -7.0f));
    v.Z = NaN;
    EXPECT_TRUE(xyz.IsNaNOrInf());
    EXPECT_FALSE(xy.IsNaNOrInf());
}

TEST(Vector4, Length)
{
    EXPECT_BITS(Vector4(1.0f, 1.0f, 1.0f, 1.0f).GetLength(), 2.0f);
    EXPECT_BITS(Vector4(1.0f, 2.0f, 3.0f, 4.0f).GetLengthSquared(), 30.0f);
    // ((X*X + Y*Y) + Z*Z) + W*W; (X*X + Y*Y) + (Z*Z + W*W) would give 0x409db2ff.
    const Vector4 v(0.54f, -0.62f, -1.36f, -1.55f);
    EXPECT_BITS(v.GetLengthSquared(), FromBits(0x409db2fe));
    EXPECT_BITS(v.GetLength(), std::sqrt(FromBits(0x409db2fe)));
}

TEST(Vector4, NormalizeHasNoZeroTest)
{
    struct Case {
        Vector4 input;
        Vector4 expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
        {{-0.0f, 0.0f, 0.0f, -2.0f}, {-0.0f, 0.0f, 0.0f, -1.0f}},
        // Times 1 / length; dividing would give 0x3f236241, 0xbefa3a3a, 0x3eaabe52, 0xbefc30a5.
        // clang-format off
        {{3.33f, -2.55f, 1.74f, -2.57f},
         {FromBits(0x3f236242), FromBits(0xbefa3a3b), FromBits(0x3eaabe53), FromBits(0xbefc30a6)}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, {NaN, NaN, NaN, NaN}},
        // clang-format on
        // The squares underflow to 0: normalised in double precision (test_NormalizeRange).
        {{0.0f, 1e-30f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
        {{1.0f, 0.0f, -Inf, 0.0f}, {0.0f, 0.0f, NaN, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.X << ", " << c.input.Y << ", " << c.input.Z << ", " << c.input.W);
        EXPECT_BITS(Vector4::Normalize(c.input), c.expected);
    }
}

TEST(Vector4, DotIsSinglePrecision)
{
    EXPECT_BITS(Vector4::Dot(Vector4(1.0f, 2.0f, 3.0f, 4.0f), Vector4(5.0f, 6.0f, 7.0f, 8.0f)), 70.0f);
    // Unlike Vector2 and Vector3: products that overflow a float give inf - inf.
    EXPECT_BITS(Vector4::Dot(Vector4(1e30f, 1e30f, 2.0f, 0.0f), Vector4(-1e30f, 1e30f, 3.0f, 0.0f)), NaN);
    // The 2^-46 of the exact products is lost.
    EXPECT_BITS(Vector4::Dot(Vector4(1.00000012f, 1.00000012f, 0.0f, 0.0f), Vector4(1.00000012f, -1.0f, 0.0f, 0.0f)),
                FromBits(0x34000000));
    // ((X + Y) + Z) + W in single precision; the double-precision sum and (X + Y) + (Z + W)
    // would both give 0xc04248e8.
    EXPECT_BITS(Vector4::Dot(Vector4(-3.84f, 0.38f, -1.25f, -2.97f), Vector4(3.01f, -2.72f, -4.58f, -1.29f)),
                FromBits(0xc04248e9));
}

TEST(Vector4, MinMaxGiveVec2OnTiesAndNaN)
{
    const Vector4 a(1.0f, NaN, 5.0f, 0.0f);
    const Vector4 b(2.0f, 3.0f, 4.0f, -0.0f);
    // clang-format off
    EXPECT_BITS(Vector4::Max(a, b), Vector4(2.0f, 3.0f, 5.0f, -0.0f));
    EXPECT_BITS(Vector4::Min(a, b), Vector4(1.0f, 3.0f, 4.0f, -0.0f));
    EXPECT_BITS(Vector4::Max(b, a), Vector4(2.0f, NaN, 5.0f, 0.0f));
    EXPECT_BITS(Vector4::Min(b, a), Vector4(1.0f, NaN, 4.0f, 0.0f));
    // clang-format on
}

TEST(Vector4, ClampTestsUpperBoundFirst)
{
    Vector4 v(-1.0f, 0.5f, 2.0f, NaN);
    v.Clamp(0.0f, 1.0f);
    EXPECT_BITS(v, Vector4(0.0f, 0.5f, 1.0f, NaN));

    // Inverted: every component above 0 becomes 0, the others (all below 1) become 1.
    Vector4 inv(0.5f, 2.0f, -1.0f, 0.0f);
    inv.Clamp(1.0f, 0.0f);
    EXPECT_BITS(inv, Vector4(0.0f, 0.0f, 1.0f, 1.0f));

    Vector4 w(-0.0f, Inf, -Inf, 0.25f);
    w.Clamp(Vector4(0.0f, 0.0f, 0.0f, 0.5f), Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_BITS(w, Vector4(-0.0f, 1.0f, 0.0f, 0.0f));

    Vector4 self(3.0f, -3.0f, 0.5f, NaN);
    self.Clamp(self, Vector4(2.0f, 2.0f, 2.0f, 2.0f));
    EXPECT_BITS(self, Vector4(2.0f, -3.0f, 0.5f, NaN));
}

TEST(Vector4, InterpolationGoesThroughMathPerComponent)
{
    // clang-format off
    const Vector4 a(-1.41f, -2.71f, 3.3f, 0.5f);
    const Vector4 b(1.7f, 0.21f, -4.9f, -8.25f);
    const Vector4 c(-0.77f, 5.1f, 0.03f, 1.1f);
    const Vector4 d(2.9f, -1.3f, 7.7f, 0.07f);
    // clang-format on
    for (float t : {-0.5f, 0.0f, 0.3f, 0.77f, 1.0f, 1.9f}) {
        SCOPED_TRACE(testing::Message() << "amount " << t);
        EXPECT_BITS(Vector4::Lerp(a, b, t), Vector4(Math::Lerp(a.X, b.X, t), Math::Lerp(a.Y, b.Y, t),
                                                    Math::Lerp(a.Z, b.Z, t), Math::Lerp(a.W, b.W, t)));
        EXPECT_BITS(Vector4::Hermite(a, b, c, d, t),
                    Vector4(Math::Hermite(a.X, b.X, c.X, d.X, t), Math::Hermite(a.Y, b.Y, c.Y, d.Y, t),
                            Math::Hermite(a.Z, b.Z, c.Z, d.Z, t), Math::Hermite(a.W, b.W, c.W, d.W, t)));
        // clang-format off
        EXPECT_BITS(Vector4::CatmullRom(a, b, c, d, t),
                    Vector4(Math::CatmullRom(a.X, b.X, c.X, d.X, t),
                            Math::CatmullRom(a.Y, b.Y, c.Y, d.Y, t),
                            Math::CatmullRom(a.Z, b.Z, c.Z, d.Z, t),
                            Math::CatmullRom(a.W, b.W, c.W, d.W, t)));
        // clang-format on
    }
}
