#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "RandomInputs.h"
#include "TestSupport.h"

#include <random>
#include <string>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;
using OrvixTest::UniformMatrix;

// Expected results written as bit patterns were worked out once with the documented
// grouping; the inputs are chosen so that the obvious other groupings give other bits
// (quoted in the comments), so the tests fail if the order of operations changes.

TEST(Vector3, ConstructionAndConstants)
{
    EXPECT_BITS(Vector3(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_BITS(Vector3(Vector2(1.0f, 2.0f), 3.0f), Vector3(1.0f, 2.0f, 3.0f));
    Vector3 v(9.0f, 9.0f, 9.0f);
    v.Set(-0.0f, NaN, Inf);
    EXPECT_BITS(v, Vector3(-0.0f, NaN, Inf));

    // clang-format off
    EXPECT_BITS(Vector3::Zero, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_BITS(Vector3::UnitX, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_BITS(Vector3::UnitY, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_BITS(Vector3::UnitZ, Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_BITS(Vector3::One, Vector3(1.0f, 1.0f, 1.0f));
    // clang-format on
}

TEST(Vector3, GetXYIsAViewOfTheObject)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    const Vector2& xy = v.GetXY();
    EXPECT_EQ(static_cast<const void*>(&xy), static_cast<const void*>(&v));
    EXPECT_BITS(xy, Vector2(1.0f, 2.0f));
    v.X = 5.0f;
    v += Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_BITS(xy, Vector2(5.0f, 3.0f));
    v.Set(-0.0f, NaN, 0.0f);
    EXPECT_BITS(xy, Vector2(-0.0f, NaN));
}

TEST(Vector3, Length)
{
    EXPECT_BITS(Vector3(3.0f, 4.0f, 0.0f).GetLength(), 5.0f);
    EXPECT_BITS(Vector3(1.0f, 2.0f, 3.0f).GetLengthSquared(), 14.0f);
    // (X*X + Y*Y) + Z*Z; X*X + (Y*Y + Z*Z) would give 0x425e468e.
    const Vector3 v(-4.92f, -4.85f, -2.80f);
    EXPECT_BITS(v.GetLengthSquared(), FromBits(0x425e468d));
    EXPECT_BITS(v.GetLength(), std::sqrt(FromBits(0x425e468d)));
    EXPECT_BITS(Vector3(-Inf, 0.0f, 0.0f).GetLength(), Inf);
    EXPECT_BITS(Vector3(1.0f, NaN, 0.0f).GetLengthSquared(), NaN);
}

TEST(Vector3, NormalizeAllForms)
{
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
        // Components times 1 / length; dividing by the length would give 0xbf2fb616,
        // 0x3f12f562, 0x3ee49a27.
        {{-4.95f, 4.14f, 3.22f}, {FromBits(0xbf2fb615), FromBits(0x3f12f561), FromBits(0x3ee49a26)}},
        // No zero test: 0 * (1 / 0) is NaN.
        {{0.0f, 0.0f, 0.0f}, {NaN, NaN, NaN}},
        // The squares underflow to 0: normalised in double precision (test_NormalizeRange).
        {{0.0f, 1e-30f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        // An infinite component makes r = 0: that component is NaN, the others 0.
        {{Inf, 1.0f, -2.0f}, {NaN, 0.0f, -0.0f}},
        {{NaN, 1.0f, 0.0f}, {NaN, NaN, NaN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.X << ", " << c.input.Y << ", " << c.input.Z);
        EXPECT_BITS(Vector3::Normalize(c.input), c.expected);
        EXPECT_BITS(Vector3::Normalize(c.input.X, c.input.Y, c.input.Z), c.expected);
        Vector3 v = c.input;
        v.Normalize();
        EXPECT_BITS(v, c.expected);
    }
    EXPECT_NEAR_ALL(Vector3::Normalize(Vector3::One), Vector3(0.57735027f, 0.57735027f, 0.57735027f), 1e-7f);
}

TEST(Vector3, DotSumsInDoubleYThenXThenZ)
{
    struct Case {
        Vector3 a, b;
        float expected;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.0f},
        {{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, 32.0f},
        // The products overflow a float but not a double; Y and X cancel first, so Z survives.
        // Summing (Y + Z) + X would give 0, single precision NaN.
        {{1e30f, 1e30f, 2.0f}, {-1e30f, 1e30f, 3.0f}, 6.0f},
        // Exact double products keep the 2^-46 that single precision loses (2^-23).
        {{1.00000012f, 1.00000012f, 0.0f}, {1.00000012f, -1.0f, 0.0f}, FromBits(0x34000001)},
        // Rounded once at the end; single precision would give 0xc0834881.
        {{2.26f, -2.46f, -1.80f}, {-1.69f, 2.12f, -2.74f}, FromBits(0xc0834880)},
        {{Inf, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, NaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        EXPECT_BITS(Vector3::Dot(c.a, c.b), c.expected);
    }
}

TEST(Vector3, Cross)
{
    EXPECT_BITS(Vector3::Cross(Vector3::UnitX, Vector3::UnitY), Vector3::UnitZ);
    EXPECT_BITS(Vector3::Cross(Vector3::UnitY, Vector3::UnitZ), Vector3::UnitX);
    EXPECT_BITS(Vector3::Cross(Vector3::UnitZ, Vector3::UnitX), Vector3::UnitY);
    EXPECT_BITS(Vector3::Cross(Vector3::UnitY, Vector3::UnitX), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_BITS(Vector3::Cross(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)), Vector3(-3.0f, 6.0f, -3.0f));
    // a*b - c*d with equal products is +0: the cross product of a vector with itself is Zero.
    const Vector3 v(-1.5f, 2.25f, -3.0f);
    EXPECT_BITS(Vector3::Cross(v, v), Vector3::Zero);
}

TEST(Vector3, MinMaxGiveVec2OnTiesAndNaN)
{
    const Vector3 a(1.0f, 5.0f, NaN);
    const Vector3 b(2.0f, 3.0f, 0.0f);
    EXPECT_BITS(Vector3::Max(a, b), Vector3(2.0f, 5.0f, 0.0f));
    EXPECT_BITS(Vector3::Min(a, b), Vector3(1.0f, 3.0f, 0.0f));
    // NaN in vec2 wins too.
    EXPECT_BITS(Vector3::Max(b, a), Vector3(2.0f, 5.0f, NaN));
    EXPECT_BITS(Vector3::Min(b, a), Vector3(1.0f, 3.0f, NaN));
    // +0 and -0 tie: vec2's zero is returned.
    const Vector3 pz(0.0f, -0.0f, 1.0f);
    const Vector3 nz(-0.0f, 0.0f, 1.0f);
    EXPECT_BITS(Vector3::Max(pz, nz), nz);
    EXPECT_BITS(Vector3::Min(pz, nz), nz);
    EXPECT_BITS(Vector3::Max(nz, pz), pz);
}

TEST(Vector3, ClampTestsUpperBoundFirst)
{
    Vector3 v(2.0f, -1.0f, 0.5f);
    v.Clamp(Vector3::Zero, Vector3::One);
    EXPECT_BITS(v, Vector3(1.0f, 0.0f, 0.5f));

    // NaN stays, -0 is not below +0, infinities are clamped.
    Vector3 w(NaN, -0.0f, -Inf);
    w.Clamp(Vector3::Zero, Vector3::One);
    EXPECT_BITS(w, Vector3(NaN, -0.0f, 0.0f));

    // Inverted bounds in X: above maxVec.X gives maxVec.X, anything else minVec.X.
    Vector3 inv(5.0f, -5.0f, 0.5f);
    inv.Clamp(Vector3(1.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_BITS(inv, Vector3(0.0f, 1.0f, 0.5f));

    // Bounds that are the object itself: each component reads only its own bounds.
    Vector3 self(3.0f, -3.0f, 1.0f);
    self.Clamp(self, Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_BITS(self, Vector3(2.0f, -3.0f, 1.0f));
}

TEST(Vector3, InterpolationGoesThroughMathPerComponent)
{
    EXPECT_BITS(Vector3::Lerp(Vector3::Zero, Vector3::One, 2.0f), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_BITS(Vector3::Lerp(Vector3(1.0f, 2.0f, 3.0f), Vector3(5.0f, -2.0f, NaN), 0.0f), Vector3(1.0f, 2.0f, NaN));

    const Vector3 a(-1.41f, -2.71f, 3.3f);
    const Vector3 b(1.7f, 0.21f, -4.9f);
    const Vector3 c(-0.77f, 5.1f, 0.03f);
    const Vector3 d(2.9f, -1.3f, 7.7f);
    for (float t : {-0.5f, 0.0f, 0.3f, 0.77f, 1.0f, 1.9f}) {
        SCOPED_TRACE(testing::Message() << "amount " << t);
        EXPECT_BITS(Vector3::Lerp(a, b, t),
                    Vector3(Math::Lerp(a.X, b.X, t), Math::Lerp(a.Y, b.Y, t), Math::Lerp(a.Z, b.Z, t)));
        EXPECT_BITS(Vector3::Hermite(a, b, c, d, t),
                    Vector3(Math::Hermite(a.X, b.X, c.X, d.X, t), Math::Hermite(a.Y, b.Y, c.Y, d.Y, t),
                            Math::Hermite(a.Z, b.Z, c.Z, d.Z, t)));
        // clang-format off
        EXPECT_BITS(Vector3::CatmullRom(a, b, c, d, t),
                    Vector3(Math::CatmullRom(a.X, b.X, c.X, d.X, t),
                            Math::CatmullRom(a.Y, b.Y, c.Y, d.Y, t),
                            Math::CatmullRom(a.Z, b.Z, c.Z, d.Z, t)));
        // clang-format on
    }
    // Hermite starts at vec1, Catmull-Rom runs from vec2 to vec3.
    EXPECT_BITS(Vector3::Hermite(a, b, c, d, 0.0f), a);
    EXPECT_BITS(Vector3::CatmullRom(a, b, c, d, 0.0f), b);
}

TEST(Vector3, ReflectAndSlide)
{
    // The normal need not have unit length.
    EXPECT_BITS(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f)), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_BITS(Vector3::Slide(Vector3(1.0f, -1.0f, 0.0f), Vector3(0.0f, 2.0f, 0.0f)), Vector3(1.0f, 0.0f, 0.0f));

    // k = -(n.v / n.n) by one division. k through 1 / n.n would give 0x3fbfdec4, 0x404370bc,
    // 0xc08b26b1 (Reflect) and 0x4008499c (Slide X); n.v summed as nx*vx + (ny*vy + nz*vz)
    // would give 0x3fbfdec3 for Reflect X.
    const Vector3 v(2.76f, 3.96f, -2.68f);
    const Vector3 n(3.59f, 2.58f, 4.75f);
    EXPECT_BITS(Vector3::Reflect(v, n), Vector3(FromBits(0x3fbfdec5), FromBits(0x404370bd), FromBits(0xc08b26b0)));
    EXPECT_BITS(Vector3::Slide(v, n), Vector3(FromBits(0x4008499d), FromBits(0x406070b0), FromBits(0xc060e940)));

    // A zero normal gives 0 / 0.
    EXPECT_BITS(Vector3::Reflect(v, Vector3::Zero), Vector3(NaN, NaN, NaN));
    EXPECT_BITS(Vector3::Slide(v, Vector3::Zero), Vector3(NaN, NaN, NaN));
}

// --- Distances -----------------------------------------------------------------------

TEST(Distance, GroupingAndSymmetry)
{
    // 3-4-5 and 2-3-6-7 are exact.
    EXPECT_BITS(Vector2::Distance(Vector2(1.0f, 2.0f), Vector2(4.0f, 6.0f)), 5.0f);
    EXPECT_BITS(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(3.0f, 4.0f, 7.0f)), 7.0f);
    // dx^2 = 1, dy^2 = dz^2 = 2^-24: (1 + 2^-24) + 2^-24 rounds to 1, while
    // 1 + (2^-24 + 2^-24) would give 1 + 2^-23.
    const Vector3 a(1.0f, 0x1p-12f, 0x1p-12f);
    EXPECT_BITS(Vector3::DistanceSquared(a, Vector3::Zero), 1.0f);
    EXPECT_BITS(Vector3::DistanceSquared(Vector3::Zero, a), 1.0f);
    // The difference is rounded before it is squared.
    const Vector3 p(1e8f, 0.0f, 0.0f);
    const Vector3 q(1.0f, 0.0f, 0.0f);
    EXPECT_BITS(Vector3::DistanceSquared(p, q), (1e8f - 1.0f) * (1e8f - 1.0f));
    EXPECT_BITS(Vector2::DistanceSquared(Vector2(0.1f, 0.2f), Vector2(0.3f, -0.7f)),
                (0.1f - 0.3f) * (0.1f - 0.3f) + (0.2f - -0.7f) * (0.2f - -0.7f));

    std::mt19937 random(3);
    std::uniform_real_distribution<float> range(-50.0f, 50.0f);
    for (int i = 0; i < 100; ++i) {
        const Vector3 u(range(random), range(random), range(random));
        const Vector3 v(range(random), range(random), range(random));
        EXPECT_BITS(Vector3::Distance(u, v), Vector3::Distance(v, u));
        EXPECT_BITS(Vector3::Distance(u, v), (u - v).GetLength());
    }
    EXPECT_BITS(Vector3::Distance(Vector3(Inf, 0.0f, 0.0f), Vector3::Zero), Inf);
    EXPECT_BITS(Vector3::Distance(Vector3(Inf, 0.0f, 0.0f), Vector3(Inf, 0.0f, 0.0f)), NaN);
}

// --- TransformNormal -----------------------------------------------------------------

TEST(TransformNormal, IsTheDirectionPartOfTheHomogeneousProduct)
{
    std::mt19937 random(4);
    std::uniform_real_distribution<float> range(-10.0f, 10.0f);
    for (int i = 0; i < 100; ++i) {
        const Matrix m = UniformMatrix(random, 3.0f);
        const Vector3 n(range(random), range(random), range(random));
        // The workaround it replaces: (n, 0) * m. Adding 0 * M41 changes no finite,
        // non-zero sum.
        EXPECT_BITS(Vector3::TransformNormal(n, m), Vector4::Transform(Vector4(n, 0.0f), m).GetXYZ());
        Vector3 inPlace = n;
        inPlace.TransformNormal(m);
        EXPECT_BITS(inPlace, Vector3::TransformNormal(n, m));
    }
}

TEST(TransformNormal, IgnoresTheFourthRowAndColumn)
{
    const Matrix rotation = Matrix::RotationAxis(Vector3(1.0f, 2.0f, -0.5f), 0.7f);
    Matrix m = rotation;
    m.M14 = NaN;
    m.M24 = Inf;
    m.M41 = NaN;
    m.M42 = 1e30f;
    m.M44 = 0.0f;
    const Vector3 n(0.25f, -3.0f, 1.5f);
    EXPECT_BITS(Vector3::TransformNormal(n, m), Vector3::TransformNormal(n, rotation));
    // Grouping ((x*M11 + y*M21) + z*M31): 1 + 2^-24 + 2^-24 stays 1.
    const Matrix g(1.0f, 0.0f, 0.0f, 0.0f, 0x1p-24f, 0.0f, 0.0f, 0.0f, 0x1p-24f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                   1.0f);
    EXPECT_BITS(Vector3::TransformNormal(Vector3::One, g).X, 1.0f);
    // A row view of the matrix as the input.
    const Vector3 expected = Vector3::TransformNormal(Vector3(m.M21, m.M22, m.M23), rotation);
    EXPECT_BITS(Vector3::TransformNormal(m.GetUp(), m), expected);
}
