// Quaternion algebra: construction, comparison, component-wise operators, length,
// normalisation, conjugate, inverse and the product.
#include <OrvixMath/OrvixMath.h>

#include "TestSupport.h"

#include <cmath>
#include <random>
#include <vector>

using namespace Orvix;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;
using OrvixTest::NextUp;

namespace {

static_assert(std::is_trivially_copyable<Quaternion>::value, "raw copies");
constexpr Quaternion kConstexprDefault;
static_assert(kConstexprDefault.W == 1.0f && kConstexprDefault.X == 0.0f, "constexpr identity");

// A seeded set of general quaternions (not unit length) with components of mixed
// magnitude, so that sums lose bits and groupings show.
std::vector<Quaternion> RandomQuaternions(unsigned seed, int count)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-6, 6);
    std::vector<Quaternion> out;
    for (int i = 0; i < count; ++i) {
        float f[4];
        for (float& v : f) {
            v = std::ldexp(mantissa(gen), exponent(gen));
        }
        out.emplace_back(f[0], f[1], f[2], f[3]);
    }
    return out;
}

} // namespace

TEST(QuaternionConstruction, DefaultIdentityAndFields)
{
    EXPECT_BITS(Quaternion(), Quaternion(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_BITS(Quaternion::Identity, Quaternion(0.0f, 0.0f, 0.0f, 1.0f));
    const Quaternion q(-0.0f, 2.0f, NaN, -Inf);
    EXPECT_BITS(q, Quaternion(-0.0f, 2.0f, NaN, -Inf));
    Quaternion s;
    s.Set(1.0f, -0.0f, 3.0f, 4.0f);
    EXPECT_BITS(s, Quaternion(1.0f, -0.0f, 3.0f, 4.0f));
    Quaternion copy;
    copy = q;
    EXPECT_BITS(copy, q);
}

TEST(QuaternionConstruction, AxisAngleUnitAxisKeepsSinAndCos)
{
    const float angle = 1.3f;
    const float s = Math::Sin(angle * 0.5f);
    const float c = Math::Cos(angle * 0.5f);
    // clang-format off
    EXPECT_BITS(Quaternion(Vector3::UnitX, angle), Quaternion(s, 0.0f, 0.0f, c));
    EXPECT_BITS(Quaternion(Vector3::UnitY, angle), Quaternion(0.0f, s, 0.0f, c));
    EXPECT_BITS(Quaternion(Vector3(0.0f, 0.0f, -1.0f), angle), Quaternion(0.0f, 0.0f, -s, c));
    // clang-format on
}

TEST(QuaternionConstruction, AxisIsDividedByItsLengthComponentByComponent)
{
    // Each case is checked against three divisions by the length; the table holds axes
    // for which multiplying by the reciprocal of the length would change a bit.
    const Vector3 axes[] = {Vector3(0.0f, 3.0f, 4.0f), Vector3(1.0f, 2.0f, 3.0f), Vector3(0.3f, -0.7f, 0.1f),
                            Vector3(5.0f, 7.0f, -11.0f), Vector3(0.0f, 0.0f, 2.0f)};
    int reciprocalWouldDiffer = 0;
    for (const Vector3& axis : axes) {
        const float angle = 0.9f;
        const float l = std::sqrt((axis.X * axis.X + axis.Y * axis.Y) + axis.Z * axis.Z);
        const float s = Math::Sin(angle * 0.5f);
        const Quaternion expected(s * (axis.X / l), s * (axis.Y / l), s * (axis.Z / l), Math::Cos(angle * 0.5f));
        EXPECT_BITS(Quaternion(axis, angle), expected);
        EXPECT_BITS(Quaternion::RotationAxis(axis, angle), expected);
        const float r = 1.0f / l;
        const Quaternion viaReciprocal(s * (axis.X * r), s * (axis.Y * r), s * (axis.Z * r), expected.W);
        if (OrvixTest::Bits(viaReciprocal.X) != OrvixTest::Bits(expected.X) ||
            OrvixTest::Bits(viaReciprocal.Y) != OrvixTest::Bits(expected.Y) ||
            OrvixTest::Bits(viaReciprocal.Z) != OrvixTest::Bits(expected.Z)) {
            ++reciprocalWouldDiffer;
        }
    }
    EXPECT_GT(reciprocalWouldDiffer, 0) << "the table no longer tells division from reciprocal";
}

TEST(QuaternionConstruction, AxisAngleNamedCases)
{
    // Half of the float pi is not exactly pi/2, so W is a small negative number, not 0.
    const Quaternion halfTurn(Vector3(0.0f, 0.0f, 2.0f), Math::PI);
    EXPECT_BITS(halfTurn, Quaternion(0.0f, 0.0f, 1.0f, Math::Cos(Math::PI * 0.5f)));
    EXPECT_NEAR(halfTurn.W, -4.37e-8f, 1e-10f);

    EXPECT_NEAR_ALL(Quaternion(Vector3(0.0f, 3.0f, 4.0f), 1.0f), Quaternion(Vector3(0.0f, 0.6f, 0.8f), 1.0f), 1e-7f);

    // Zero axis: 0 / 0 in the three vector components, W unaffected.
    EXPECT_BITS(Quaternion(Vector3::Zero, 1.0f), Quaternion(NaN, NaN, NaN, Math::Cos(0.5f)));
    // NaN axis: the squared length is not 1, so it is divided through.
    EXPECT_BITS(Quaternion(Vector3(NaN, 0.0f, 0.0f), 1.0f), Quaternion(NaN, NaN, NaN, Math::Cos(0.5f)));
    EXPECT_BITS(Quaternion(Vector3::UnitX, NaN), Quaternion(NaN, NaN, NaN, NaN));
}

TEST(QuaternionComparison, EqualityAndIdentity)
{
    // clang-format off
    const Quaternion a(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_TRUE(a == Quaternion(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_FALSE(a != Quaternion(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(Quaternion(-0.0f, 0.0f, -0.0f, 1.0f) == Quaternion::Identity);
    // clang-format on
    for (int i = 0; i < 4; ++i) {
        float f[4] = {1.0f, 2.0f, 3.0f, 4.0f};
        f[i] = NextUp(f[i]);
        const Quaternion b(f[0], f[1], f[2], f[3]);
        EXPECT_FALSE(a == b) << "field " << i;
        EXPECT_TRUE(a != b) << "field " << i;

        float n[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        n[i] = NaN;
        const Quaternion withNaN(n[0], n[1], n[2], n[3]);
        EXPECT_FALSE(withNaN == withNaN) << "field " << i;
        EXPECT_TRUE(withNaN != withNaN) << "field " << i;
        EXPECT_FALSE(withNaN.IsIdentity()) << "field " << i;
    }

    EXPECT_TRUE(Quaternion().IsIdentity());
    // clang-format off
    EXPECT_TRUE(Quaternion(-0.0f, -0.0f, -0.0f, 1.0f).IsIdentity());
    EXPECT_FALSE(Quaternion(0.0f, 0.0f, 0.0f, NextUp(1.0f)).IsIdentity());
    EXPECT_FALSE(Quaternion(0.0f, 0.0f, 0.0f, -1.0f).IsIdentity());
    EXPECT_FALSE(Quaternion(FromBits(1), 0.0f, 0.0f, 1.0f).IsIdentity());
    // clang-format on
}

TEST(QuaternionComparison, IsNaNOrInfFindsAnyField)
{
    EXPECT_FALSE(Quaternion().IsNaNOrInf());
    EXPECT_FALSE(Quaternion(3.4e38f, -3.4e38f, FromBits(1), -0.0f).IsNaNOrInf());
    for (float bad : {NaN, Inf, -Inf}) {
        for (int i = 0; i < 4; ++i) {
            float f[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            f[i] = bad;
            EXPECT_TRUE(Quaternion(f[0], f[1], f[2], f[3]).IsNaNOrInf()) << "field " << i << " = " << bad;
        }
    }
}

TEST(QuaternionOperators, ComponentWise)
{
    Quaternion q(1.0f, 2.0f, 3.0f, 4.0f);
    // clang-format off
    EXPECT_EQ(&(q += Quaternion(0.5f, -2.0f, 1.0f, -0.0f)), &q);
    EXPECT_BITS(q, Quaternion(1.5f, 0.0f, 4.0f, 4.0f));
    EXPECT_EQ(&(q -= Quaternion(1.5f, 1.0f, -1.0f, 4.0f)), &q);
    EXPECT_BITS(q, Quaternion(0.0f, -1.0f, 5.0f, 0.0f));
    // clang-format on

    Quaternion id = Quaternion::Identity;
    EXPECT_EQ(&(id += 1.0f), &id);
    EXPECT_BITS(id, Quaternion(1.0f, 1.0f, 1.0f, 2.0f)); // W is included
    EXPECT_EQ(&(id -= 2.0f), &id);
    EXPECT_BITS(id, Quaternion(-1.0f, -1.0f, -1.0f, 0.0f));
    EXPECT_EQ(&(id *= -3.0f), &id);
    EXPECT_BITS(id, Quaternion(3.0f, 3.0f, 3.0f, -0.0f));

    // Aliasing: the argument is the object itself.
    Quaternion a(1.0f, -2.0f, 0.5f, 3.0f);
    a += a;
    EXPECT_BITS(a, Quaternion(2.0f, -4.0f, 1.0f, 6.0f));
    const Quaternion& alias = a; // the same object, named apart to keep compilers quiet
    a -= alias;
    EXPECT_BITS(a, Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(QuaternionOperators, DivideByScalarMultipliesByOneReciprocal)
{
    // x / 3 and x * (1 / 3) differ in the last bit for some x; the divide must use the
    // reciprocal.
    const float values[4] = {1.0f, 5.0f, 7.0f, 10.0f};
    const float r = 1.0f / 3.0f;
    int differs = 0;
    for (float v : values) {
        differs += OrvixTest::Bits(v * r) != OrvixTest::Bits(v / 3.0f);
    }
    ASSERT_GT(differs, 0);
    Quaternion q(values[0], values[1], values[2], values[3]);
    EXPECT_EQ(&(q /= 3.0f), &q);
    EXPECT_BITS(q, Quaternion(values[0] * r, values[1] * r, values[2] * r, values[3] * r));

    Quaternion z(1.0f, -1.0f, 0.0f, -0.0f);
    z /= 0.0f;
    EXPECT_BITS(z, Quaternion(Inf, -Inf, NaN, NaN));
}

TEST(QuaternionLength, LengthDotAndGrouping)
{
    const Quaternion a(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_BITS(a.GetLengthSquared(), 30.0f);
    EXPECT_BITS(a.GetLength(), std::sqrt(30.0f));
    EXPECT_BITS(Quaternion::Dot(a, Quaternion(5.0f, 6.0f, 7.0f, 8.0f)), 70.0f);

    // Squares 1, 2^-24, 2^-24, 2^-24: summed left to right each 2^-24 is lost (ties to
    // even); any pairing of the small ones would give 1 + 2^-23.
    const float e = std::ldexp(1.0f, -12);
    const Quaternion b(1.0f, e, e, e);
    EXPECT_BITS(b.GetLengthSquared(), 1.0f);
    EXPECT_BITS(Quaternion::Dot(b, b), 1.0f);
    const Quaternion c(e, e, e, 1.0f); // the large term last: nothing lost
    EXPECT_BITS(c.GetLengthSquared(), 1.0f + 3.0f * std::ldexp(1.0f, -24));
    EXPECT_BITS(Quaternion::Dot(c, Quaternion(e, e, e, 1.0f)), c.GetLengthSquared());

    EXPECT_BITS(Quaternion(Inf, 0.0f, 0.0f, 1.0f).GetLength(), Inf);
    EXPECT_BITS(Quaternion(NaN, 0.0f, 0.0f, 1.0f).GetLengthSquared(), NaN);
}

TEST(QuaternionLength, NormalizeThroughOneReciprocal)
{
    const Quaternion qs[] = {Quaternion(3.0f, 0.0f, 0.0f, 4.0f), Quaternion(1.0f, 2.0f, 3.0f, 4.0f),
                             Quaternion(-0.3f, 0.7f, 1e-3f, 5.0f)};
    for (const Quaternion& q : qs) {
        const float r = 1.0f / q.GetLength();
        const Quaternion expected(q.X * r, q.Y * r, q.Z * r, q.W * r);
        const Quaternion copy = q;
        EXPECT_BITS(Quaternion::Normalize(q), expected);
        EXPECT_BITS(q, copy); // the argument is untouched
        Quaternion inPlace = q;
        inPlace.Normalize();
        EXPECT_BITS(inPlace, expected);
        EXPECT_NEAR(inPlace.GetLength(), 1.0f, 1e-6f);
    }
    // Length 7: 3 * (1/7) and 6 * (1/7) are not 3 / 7 and 6 / 7 in float, and the
    // reciprocal form is the one required.
    const float r7 = 1.0f / 7.0f;
    EXPECT_BITS(Quaternion::Normalize(Quaternion(2.0f, 3.0f, 0.0f, 6.0f)),
                Quaternion(2.0f * r7, 3.0f * r7, 0.0f, 6.0f * r7));
    EXPECT_NE(OrvixTest::Bits(3.0f * r7), OrvixTest::Bits(3.0f / 7.0f));
    EXPECT_NE(OrvixTest::Bits(6.0f * r7), OrvixTest::Bits(6.0f / 7.0f));

    // No zero test.
    EXPECT_BITS(Quaternion::Normalize(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quaternion(NaN, NaN, NaN, NaN));
}

TEST(QuaternionConjugateInverse, SignsOfZerosAndNaN)
{
    EXPECT_BITS(Quaternion::Conjugate(Quaternion(1.0f, 2.0f, 3.0f, 4.0f)), Quaternion(-1.0f, -2.0f, -3.0f, 4.0f));
    // clang-format off
    EXPECT_BITS(Quaternion::Conjugate(Quaternion::Identity), Quaternion(-0.0f, -0.0f, -0.0f, 1.0f));
    EXPECT_BITS(Quaternion::Conjugate(Quaternion(-0.0f, -Inf, 0.0f, -0.0f)),
                Quaternion(0.0f, Inf, -0.0f, -0.0f));
    // clang-format on

    EXPECT_BITS(Quaternion::Inverse(Quaternion(0.0f, 0.0f, 0.0f, 2.0f)), Quaternion(-0.0f, -0.0f, -0.0f, 0.5f));
    EXPECT_BITS(Quaternion::Inverse(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quaternion(NaN, NaN, NaN, NaN));

    // One reciprocal of the squared length, then each field times it.
    const Quaternion q(1.0f, 2.0f, 3.0f, 4.0f);
    const float r = 1.0f / 30.0f;
    EXPECT_BITS(Quaternion::Inverse(q), Quaternion(-(1.0f * r), -(2.0f * r), -(3.0f * r), 4.0f * r));
    EXPECT_NEAR_ALL(Quaternion::Multiply(q, Quaternion::Inverse(q)), Quaternion::Identity, 1e-6f);
    EXPECT_NEAR_ALL(Quaternion::Multiply(Quaternion::Inverse(q), q), Quaternion::Identity, 1e-6f);

    const Quaternion unit = Quaternion::RotationAxis(Vector3(1.0f, -2.0f, 0.5f), 2.2f);
    EXPECT_NEAR_ALL(Quaternion::Inverse(unit), Quaternion::Conjugate(unit), 2e-7f);
}

TEST(QuaternionProduct, DocumentedGroupingBitForBit)
{
    // Reference: the four documented sums. The random set must contain pairs for which
    // the textbook left-to-right sum (w1*x2 + x1*w2 + z1*y2 - y1*z2) rounds differently
    // from the documented grouping, otherwise it would not pin the grouping.
    const std::vector<Quaternion> as = RandomQuaternions(11u, 400);
    const std::vector<Quaternion> bs = RandomQuaternions(12u, 400);
    int otherGroupingDiffers = 0;
    for (std::size_t i = 0; i < as.size(); ++i) {
        const Quaternion& a = as[i];
        const Quaternion& b = bs[i];
        const float x = ((a.W * b.X + a.X * b.W) + a.Z * b.Y) - a.Y * b.Z;
        const float y = ((a.W * b.Y + a.Y * b.W) + a.X * b.Z) - a.Z * b.X;
        const float z = ((a.W * b.Z + a.Z * b.W) + a.Y * b.X) - a.X * b.Y;
        const float w = a.W * b.W - ((a.X * b.X + a.Y * b.Y) + a.Z * b.Z);
        ASSERT_BITS(Quaternion::Multiply(a, b), Quaternion(x, y, z, w)) << "pair " << i;
        const float wOther = ((a.W * b.W - a.X * b.X) - a.Y * b.Y) - a.Z * b.Z;
        const float xOther = (a.W * b.X + a.X * b.W) + (a.Z * b.Y - a.Y * b.Z);
        otherGroupingDiffers +=
            OrvixTest::Bits(wOther) != OrvixTest::Bits(w) || OrvixTest::Bits(xOther) != OrvixTest::Bits(x);
    }
    EXPECT_GT(otherGroupingDiffers, 0);
}

TEST(QuaternionProduct, InPlaceFormsMatchStaticAlsoWhenAliased)
{
    const std::vector<Quaternion> as = RandomQuaternions(21u, 50);
    const std::vector<Quaternion> bs = RandomQuaternions(22u, 50);
    for (std::size_t i = 0; i < as.size(); ++i) {
        const Quaternion expected = Quaternion::Multiply(as[i], bs[i]);
        Quaternion m = as[i];
        m.Multiply(bs[i]);
        EXPECT_BITS(m, expected);
        Quaternion o = as[i];
        EXPECT_EQ(&(o *= bs[i]), &o);
        EXPECT_BITS(o, expected);

        const Quaternion square = Quaternion::Multiply(as[i], as[i]);
        Quaternion self = as[i];
        self.Multiply(self);
        EXPECT_BITS(self, square);
        Quaternion selfOp = as[i];
        selfOp *= selfOp;
        EXPECT_BITS(selfOp, square);
    }
}

TEST(QuaternionProduct, FirstOperandRotatesFirst)
{
    // A quarter turn about X (Y to Z), then a quarter turn about Y (Z to X): Y ends on X.
    const Quaternion qx(Vector3::UnitX, Math::PI * 0.5f);
    const Quaternion qy(Vector3::UnitY, Math::PI * 0.5f);
    const Quaternion xy = Quaternion::Multiply(qx, qy);
    EXPECT_NEAR_ALL(xy, Quaternion(0.5f, 0.5f, -0.5f, 0.5f), 1e-7f);
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitY, xy), Vector3::UnitX, 1e-6f);
    // The other order takes Y to Z (the Y turn leaves it, the X turn moves it).
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitY, Quaternion::Multiply(qy, qx)), Vector3::UnitZ, 1e-6f);

    // Applying the product equals applying the factors one after the other.
    const Quaternion a = Quaternion::RotationAxis(Vector3(1.0f, 2.0f, -0.5f), 0.8f);
    const Quaternion b = Quaternion::RotationAxis(Vector3(-0.3f, 0.4f, 1.0f), -2.1f);
    const Vector3 v(0.7f, -1.2f, 2.5f);
    EXPECT_NEAR_ALL(Vector3::Transform(v, Quaternion::Multiply(a, b)), Vector3::Transform(Vector3::Transform(v, a), b),
                    1e-5f);

    // Multiplying by the identity on either side gives the other factor exactly.
    EXPECT_BITS(Quaternion::Multiply(a, Quaternion::Identity), a);
    EXPECT_BITS(Quaternion::Multiply(Quaternion::Identity, a), a);
}

TEST(QuaternionProduct, NaNPropagates)
{
    const Quaternion a(NaN, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(Quaternion::Multiply(a, Quaternion::Identity).IsNaNOrInf());
    EXPECT_TRUE(Quaternion::Multiply(Quaternion::Identity, a).IsNaNOrInf());
}

TEST(QuaternionPrint, DefaultAndCallerFormats)
{
    testing::internal::CaptureStdout();
    Quaternion::Identity.Print(nullptr, nullptr);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0.000000, 0.000000, 0.000000, 1.000000\n");

    const Quaternion q(1.5f, -2.0f, 0.25f, 4.0f);
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { q.Print(nullptr, f); }),
              "1.500000, -2.000000, 0.250000, 4.000000\n");
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { q.Print("%g %g\n", f); }), "1.5 -2\n");
    // A format that asks for more than four values or for a non-float is refused.
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { q.Print("%f %f %f %f %f\n", f); }), "");
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { q.Print("%s\n", f); }), "");
}
