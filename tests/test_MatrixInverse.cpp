#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"
#include "RandomInputs.h"
#include "References.h"
#include "TestSupport.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

using Orvix::Matrix;
using Orvix::Vector3;
using OrvixTest::NaN;

using OrvixTest::Elements;
using OrvixTest::FromElements;
using OrvixTest::P;
using OrvixTest::RandomTransform;
using OrvixTest::ReferenceInverse;
using OrvixTest::SmallIntegerMatrix;
using OrvixTest::ToElements;
using OrvixTest::UniformMatrix;

namespace {

const Matrix kSingular(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);

} // namespace

TEST(MatrixInverse, AffineExample)
{
    const Matrix m(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 1, 2, 3, 1);
    // Several zeros come out as -0: each is an exactly negated bracket.
    EXPECT_BITS(Matrix::Inverse(m),
                Matrix(0.5f, -0.0f, 0.0f, -0.0f,
                       // clang-format off
                                           -0.0f, 0.25f, -0.0f, 0.0f,
                                           0.0f, -0.0f, 0.125f, -0.0f,
                                           -0.5f, -0.5f, -0.375f, 1.0f));
    // clang-format on
}

TEST(MatrixInverse, CofactorExpansionBitForBit)
{
    std::mt19937 rng(99u);
    for (int i = 0; i < 500; ++i) {
        const Matrix m = (i % 2 == 0) ? UniformMatrix(rng, 3.0f) : RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
    }
}

TEST(MatrixInverse, SpecialValueInEveryElement)
{
    const float specials[] = {
        -0.0f,
        0.0f,
        NaN,
        -NaN,
        OrvixTest::Inf,
        -OrvixTest::Inf,
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        1e-30f,
        1e30f,
    };
    std::mt19937 rng(5u);
    const Matrix bases[] = {Matrix::Identity, RandomTransform(rng), UniformMatrix(rng, 3.0f), SmallIntegerMatrix(rng)};
    for (const Matrix& base : bases) {
        for (int i = 0; i < 16; ++i) {
            for (const float special : specials) {
                Elements e = ToElements(base);
                e.v[i] = special;
                const Matrix m = FromElements(e);
                SCOPED_TRACE(testing::Message() << "element " << i << " = " << special << " in " << m.M11);
                ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
            }
        }
    }
}

TEST(MatrixInverse, SignsOfZeroInTheAdjugate)
{
    // Diagonal and permutation matrices give exact-zero brackets in most elements; the
    // exact negations decide which of them come out as -0.
    // clang-format off
    const Matrix cases[] = {
        Matrix(0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0),
        Matrix(0, 0, 0, -1, 0, 0, 2, 0, 0, -4, 0, 0, 8, 0, 0, 0),
        Matrix(-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1),
        Matrix(-0.0f, 1, -0.0f, 0, 1, -0.0f, 0, -0.0f, 0, 0, -2, 0, 3, -0.0f, 5, 1),
        Matrix(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 1, 2, 3, 1),
    };
    // clang-format on
    for (const Matrix& m : cases) {
        SCOPED_TRACE(testing::Message() << "matrix starting " << m.M11 << ", " << m.M12);
        EXPECT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
    }
}

TEST(MatrixInverse, ZeroRowOrColumnGivesIdentity)
{
    // A zero row or column makes every product of the determinant an exact zero (of
    // either sign), as long as the other elements keep the cofactors finite.
    std::mt19937 rng(31u);
    for (int line = 0; line < 8; ++line) {
        for (int trial = 0; trial < 20; ++trial) {
            Elements e = ToElements(trial % 2 == 0 ? RandomTransform(rng) : UniformMatrix(rng, 3.0f));
            for (int k = 0; k < 4; ++k) {
                const int index = line < 4 ? 4 * line + k : 4 * k + (line - 4);
                e.v[index] = (trial + k) % 3 == 0 ? -0.0f : 0.0f;
            }
            SCOPED_TRACE(testing::Message() << "line " << line << ", trial " << trial);
            ASSERT_BITS(Matrix::Inverse(FromElements(e)), Matrix::Identity);
        }
    }
}

TEST(MatrixInverse, TinyDeterminants)
{
    std::mt19937 rng(8u);
    for (int i = 0; i < 200; ++i) {
        const Matrix m = RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        // The determinant scales by the fourth power: 1e-12 makes it underflow to zero,
        // 1e-10 leaves a denormal whose reciprocal overflows. Both take the formula in
        // double precision, and the product with the matrix is still the identity.
        for (const float factor : {1e-12f, -1e-12f, 1e-10f, 3e-10f, 1e-9f}) {
            Elements e = ToElements(m);
            for (float& v : e.v) {
                v *= factor;
            }
            const Matrix scaled = FromElements(e);
            const Matrix inv = Matrix::Inverse(scaled);
            ASSERT_BITS(inv, ReferenceInverse(scaled));
            if (std::fabs(factor) <= 1e-10f) {
                ASSERT_TRUE(OrvixTest::NeedsWideInverse(scaled));
                ASSERT_BITS(inv, OrvixTest::WideInverse(scaled));
            }
            if (factor == 1e-9f) {
                ASSERT_BITS(inv, OrvixTest::SingleInverse(scaled));
            }
            EXPECT_NEAR_ALL(Matrix::Multiply(scaled, inv), Matrix::Identity, 1e-4f);
        }
    }
}

TEST(MatrixInverse, ProductWithInverseIsNearIdentity)
{
    std::mt19937 rng(1234u);
    for (int i = 0; i < 200; ++i) {
        const Matrix m = RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        const Matrix inv = Matrix::Inverse(m);
        EXPECT_NEAR_ALL(Matrix::Multiply(m, inv), Matrix::Identity, 2e-5f);
        EXPECT_NEAR_ALL(Matrix::Multiply(inv, m), Matrix::Identity, 2e-5f);
        Matrix inPlace = m;
        inPlace.Inverse();
        EXPECT_BITS(inPlace, inv);
    }
    // A general (projective) matrix too.
    const Matrix g(2, -1, 0.5f, 0.1f, 0.3f, 3, -0.7f, 0.2f, 1, 0.4f, 2.5f, -0.3f, 4, -2, 1, 1.5f);
    EXPECT_NEAR_ALL(Matrix::Multiply(g, Matrix::Inverse(g)), Matrix::Identity, 1e-5f);
}

TEST(MatrixInverse, ZeroDeterminantGivesIdentity)
{
    // clang-format off
    const Matrix cases[] = {
        kSingular,
        Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
        // Two equal rows.
        Matrix(1, 2, 3, 4, 0.5f, 7, 1, 2, 1, 2, 3, 4, 9, 8, 7, 6),
    };
    // clang-format on
    for (const Matrix& m : cases) {
        EXPECT_BITS(Matrix::Inverse(m), Matrix::Identity);
        Matrix inPlace = m;
        inPlace.Inverse();
        EXPECT_BITS(inPlace, Matrix::Identity);
    }
}

TEST(MatrixInverse, NaNSpreadsToEveryElement)
{
    const float n = NaN;
    const Matrix allNaN(n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        Elements e = ToElements(Matrix::Translation(1, 2, 3));
        e.v[i] = NaN;
        EXPECT_BITS(Matrix::Inverse(FromElements(e)), allNaN);
    }
}

TEST(MatrixInverse, NoPivotingForNearlySingularMatrices)
{
    // The third row is 0.1 * row 1 + 0.7 * row 2 up to rounding: singular in exact
    // arithmetic, but the determinant is a tiny non-zero value and the inverse is huge,
    // not the identity.
    const float a[3] = {1.3f, -0.7f, 2.1f};
    const float b[3] = {0.4f, 1.9f, -1.2f};
    float c[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = P(0.1f, a[i]) + P(0.7f, b[i]);
    }
    const Matrix m(a[0], a[1], a[2], 0, b[0], b[1], b[2], 0, c[0], c[1], c[2], 0, 0, 0, 0, 1);
    const Matrix inv = Matrix::Inverse(m);
    EXPECT_FALSE(inv.IsIdentity());
    EXPECT_GT(std::fabs(inv.M13), 1e5f);
    EXPECT_BITS(inv, ReferenceInverse(m));
}

namespace {

// Rows 1 and 2 hold the block (a b; c d) with a*d - b*c = 2^-24 exactly, but a*d and b*c
// round to the same float: the single-precision determinant cancels to 0. Row 1 is
// scaled by rowScale.
Matrix CancellingMatrix(float rowScale)
{
    const float a = 1.0f + std::ldexp(1.0f, -12);
    const float b = 1.0f + std::ldexp(1.0f, -11);
    return Matrix(a * rowScale, b * rowScale, 0, 0, 1, a, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

} // namespace

TEST(MatrixInverse, OutsideTheSinglePrecisionRange)
{
    struct Case {
        const char* what;
        Matrix m;
        bool wide;         // the double-precision formula
        bool nearIdentity; // its product with m is the identity up to rounding
    };
    const float denormMin = std::numeric_limits<float>::denorm_min();
    const Case cases[] = {
        // det = s^3 overflows above about 6.98e12.
        // clang-format off
        {"Scaling(6.97e12)", Matrix::Scaling(6.97e12f), false, true},
        {"Scaling(6.99e12)", Matrix::Scaling(6.99e12f), true, true},
        {"Scaling(7e12)", Matrix::Scaling(7e12f), true, true},
        {"Scaling(FLT_MAX)", Matrix::Scaling(FLT_MAX), true, false},
        // clang-format on
        // 1 / det overflows below about 1.43e-13 (det is then denormal).
        // clang-format off
        {"Scaling(1.44e-13)", Matrix::Scaling(1.44e-13f), false, true},
        {"Scaling(1.42e-13)", Matrix::Scaling(1.42e-13f), true, true},
        {"Scaling(1e-13)", Matrix::Scaling(1e-13f), true, true},
        {"Scaling(1e-15)", Matrix::Scaling(1e-15f), true, true},
        // clang-format on
        // det underflows to 0 in float; in double it is non-zero and below FLT_MIN.
        {"Scaling(1e-20)", Matrix::Scaling(1e-20f), true, true},
        {"Scaling(-1e-20, 1e-20, 3e-21)", Matrix::Scaling(-1e-20f, 1e-20f, 3e-21f), true, true},
        {"diagonal 1e-12", Matrix(1e-12f, 0, 0, 0, 0, 1e-12f, 0, 0, 0, 0, 1e-12f, 0, 0, 0, 0, 1e-12f), true, true},
        {"diagonal -1e-12", Matrix(-1e-12f, 0, 0, 0, 0, 1e-12f, 0, 0, 0, 0, 1e-12f, 0, 0, 0, 0, 1e-12f), true, true},
        // The inverse itself is beyond FLT_MAX: infinities, but by the double formula.
        {"Scaling(denorm_min)", Matrix::Scaling(denormMin), true, false},
        // det is fine but a cofactor overflows.
        {"Scaling(1e20, 1e20, 1e-30)", Matrix::Scaling(1e20f, 1e20f, 1e-30f), true, true},
        {"tiny scale, huge translation",
         Matrix::Multiply(Matrix::Scaling(1e-14f), Matrix::Translation(1e20f, -3e19f, 5.0f)), true, true},
        // Cancellation: the double det is at least FLT_MIN, so Identity as before, until
        // the scaled row brings it below FLT_MIN.
        {"cancelling", CancellingMatrix(1.0f), false, false},
        {"cancelling, det 2^-126", CancellingMatrix(std::ldexp(1.0f, -102)), false, false},
        {"cancelling, det 2^-127", CancellingMatrix(std::ldexp(1.0f, -103)), true, false},
        // Singular in double as well.
        {"singular", kSingular, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OrvixTest::NeedsWideInverse(c.m), c.wide);
        const Matrix inv = Matrix::Inverse(c.m);
        EXPECT_BITS(inv, c.wide ? OrvixTest::WideInverse(c.m) : OrvixTest::SingleInverse(c.m));
        Matrix inPlace = c.m;
        inPlace.Inverse();
        EXPECT_BITS(inPlace, inv);
        if (c.nearIdentity) {
            EXPECT_FALSE(inv.IsNaNOrInf());
            EXPECT_NEAR_ALL(Matrix::Multiply(c.m, inv), Matrix::Identity, 1e-6f);
        }
    }

    // The diagonal of a uniform scale's inverse, written out: s*s and s*s*s in double,
    // then s^2 * (1 / s^3) rounded once; the fourth is exactly 1.
    for (const float s : {7e12f, 1e-13f, 1e-15f, 1e-20f}) {
        SCOPED_TRACE(testing::Message() << "s = " << s);
        const double sd = static_cast<double>(s);
        const double s2 = sd * sd;
        const double s3 = sd * s2;
        const float diagonal = static_cast<float>(s2 * (1.0 / s3));
        const Matrix inv = Matrix::Inverse(Matrix::Scaling(s));
        EXPECT_BITS(Orvix::Vector4(inv.M11, inv.M22, inv.M33, inv.M44),
                    Orvix::Vector4(diagonal, diagonal, diagonal, 1.0f));
        EXPECT_NEAR(inv.M11 * s, 1.0f, 1e-6f);
    }

    // The cancelling matrix at 2^-127: a finite result near FLT_MAX, not infinities.
    const Matrix nearlySingular = Matrix::Inverse(CancellingMatrix(std::ldexp(1.0f, -103)));
    EXPECT_FALSE(nearlySingular.IsNaNOrInf());
    EXPECT_GT(nearlySingular.M11, 1e38f);
}

TEST(MatrixInverse, MembersBuiltOnInverseInheritTheWideFormula)
{
    // Unproject through a world-view-projection whose determinant is denormal: the
    // single-precision inverse would be all infinities and NaN.
    const Matrix wvp = Matrix::Scaling(1e-14f);
    const Vector3 point(3e13f, -2e13f, 5e13f);
    const Vector3 screen = Vector3::Project(point, wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
    const Vector3 back = Vector3::Unproject(screen, wvp, 0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 1.0f);
    EXPECT_FALSE(back.IsNaNOrInf());
    EXPECT_NEAR(back.X / point.X, 1.0f, 1e-5f);
    EXPECT_NEAR(back.Y / point.Y, 1.0f, 1e-5f);
    EXPECT_NEAR(back.Z / point.Z, 1.0f, 1e-5f);

    // Plane::Transform by a scale whose determinant underflows: the plane z = 5 moves to
    // z = 5e-15, where the float formula left it unchanged.
    const float s = 1e-15f;
    const Orvix::Plane moved = Orvix::Plane::Transform(Orvix::Plane(0.0f, 0.0f, 1.0f, -5.0f), Matrix::Scaling(s));
    EXPECT_BITS(moved.Normal.Z, Matrix::Inverse(Matrix::Scaling(s)).M33);
    EXPECT_BITS(moved.D, -5.0f);
    EXPECT_NEAR(moved.Normal.Z * s, 1.0f, 1e-6f);
    EXPECT_NEAR(Orvix::Plane::DotCoord(moved, Vector3(7.0f * s, -3.0f * s, 5.0f * s)), 0.0f, 1e-6f);
}

TEST(MatrixInverse, ElementsOfEveryMagnitudeBitForBit)
{
    // Elements drawn from all float bit patterns and from exponent bands around the edges
    // of single precision's range, with exact zeros of both signs mixed in: every branch of
    // the body the CPU runs (the wider ones hold the whole matrix in one value) meets the
    // cofactor formula, its double-precision fallbacks and its Identity results, in place
    // too.
    std::mt19937 rng(0x1A5E5u);
    std::uniform_int_distribution<std::uint32_t> anyBits;
    std::uniform_int_distribution<int> kind(0, 7);
    std::uniform_int_distribution<int> exponent(-75, 75);
    std::uniform_real_distribution<float> mantissa(-2.0f, 2.0f);
    const int bands[] = {0, 0, 40, -40, 60, -60};
    int wide = 0;
    int identity = 0;
    for (int i = 0; i < 3000; ++i) {
        Elements e;
        const int band = bands[static_cast<std::size_t>(i) % std::size(bands)];
        for (float& v : e.v) {
            switch (kind(rng)) {
            case 0:
                v = OrvixTest::FromBits(anyBits(rng));
                break;
            case 1:
                v = (anyBits(rng) & 1u) ? -0.0f : 0.0f;
                break;
            default:
                v = std::ldexp(mantissa(rng), band + exponent(rng) / 4);
                break;
            }
        }
        const Matrix m = FromElements(e);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        const Matrix inv = Matrix::Inverse(m);
        ASSERT_BITS(inv, ReferenceInverse(m));
        Matrix inPlace = m;
        inPlace.Inverse();
        ASSERT_BITS(inPlace, inv);
        wide += OrvixTest::NeedsWideInverse(m) ? 1 : 0;
        identity += (inv == Matrix::Identity && !(m == Matrix::Identity)) ? 1 : 0;
    }
    // The sample reaches the rare paths, not only the ordinary one.
    EXPECT_GT(wide, 100);
    EXPECT_GT(identity, 10);
}

// --- Determinant ---------------------------------------------------------------------

namespace {

// The documented expansion and the first cofactor C11, from the element indices.
float ReferenceDeterminant(const Matrix& mat, float* c11Out)
{
    const OrvixTest::Elements m = OrvixTest::ToElements(mat);
    auto d = [&m](int j, int k) { return P(m(3, j), m(4, k)) - P(m(3, k), m(4, j)); };
    // clang-format off
    const float c11 = (P(m(2, 2), d(3, 4)) - P(m(2, 3), d(2, 4))) + P(m(2, 4), d(2, 3));
    const float c12 = -((P(m(2, 1), d(3, 4)) - P(m(2, 3), d(1, 4))) + P(m(2, 4), d(1, 3)));
    const float c13 = (P(m(2, 1), d(2, 4)) - P(m(2, 2), d(1, 4))) + P(m(2, 4), d(1, 2));
    const float c14 = -((P(m(2, 1), d(2, 3)) - P(m(2, 2), d(1, 3))) + P(m(2, 3), d(1, 2)));
    // clang-format on
    *c11Out = c11;
    return (P(m(1, 4), c14) + P(m(1, 3), c13)) + (P(m(1, 2), c12) + P(m(1, 1), c11));
}

} // namespace

TEST(Determinant, DocumentedExpansionAndTheDeterminantInverseUses)
{
    std::mt19937 random(5);
    for (int i = 0; i < 500; ++i) {
        const Matrix m = UniformMatrix(random, i < 250 ? 2.0f : 1000.0f);
        float c11;
        const float det = ReferenceDeterminant(m, &c11);
        ASSERT_BITS(Matrix::Determinant(m), det);
        // Inverse's first element is C11 times the reciprocal of its determinant, so
        // this ties Determinant to the value Inverse divides by, on every vector path.
        EXPECT_BITS(Matrix::Inverse(m).M11, c11 * (1.0f / Matrix::Determinant(m)));
    }
    EXPECT_BITS(Matrix::Determinant(Matrix::Identity), 1.0f);
    // clang-format off
    EXPECT_BITS(Matrix::Determinant(Matrix::Scaling(2.0f, 3.0f, 4.0f)), 24.0f);
    EXPECT_BITS(Matrix::Determinant(Matrix::Translation(5.0f, -6.0f, 7.0f)), 1.0f);
    EXPECT_BITS(Matrix::Determinant(Matrix::Scaling(-1.0f, 1.0f, 1.0f)), -1.0f);
    // clang-format on
}

TEST(Determinant, ZeroExactlyWhenInverseFallsBackToIdentity)
{
    Matrix duplicateRows(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 1.0f, 2.0f, 3.0f, 4.0f, 9.0f, 1.0f, 2.0f,
                         3.0f);
    // One ulp away from a duplicate row: the expansion cancels to exactly 0 all the same,
    // and Inverse treats it as singular too.
    Matrix oneUlpAway = duplicateRows;
    oneUlpAway.M31 = OrvixTest::NextUp(1.0f);
    Matrix notSingular = duplicateRows;
    notSingular.M33 = 10.0f;
    const struct {
        const char* name;
        Matrix m;
        bool singular;
    } cases[] = {
        {"duplicate rows", duplicateRows, true},
        {"zero scale", Matrix::Scaling(0.0f, 1.0f, 1.0f), true},
        {"negative zero scale", Matrix::Scaling(1.0f, -0.0f, 1.0f), true},
        {"zero matrix", Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), true},
        {"one ulp from duplicate rows", oneUlpAway, true},
        {"rows that differ", notSingular, false},
        {"tiny but representable", Matrix::Scaling(1e-12f), false},
        {"denormal determinant", Matrix::Scaling(OrvixTest::FromBits(0x00000400u), 1.0f, 1.0f), false},
        {"NaN element", Matrix(NaN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), false},
        {"rotation", Matrix::RotationAxis(Vector3(1.0f, 1.0f, 0.0f), 0.5f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float det = Matrix::Determinant(c.m);
        const Matrix inverse = Matrix::Inverse(c.m);
        EXPECT_EQ(det == 0.0f, inverse.IsIdentity());
        EXPECT_EQ(det == 0.0f, c.singular);
    }
    // A determinant that underflows is 0 here too, but Inverse then forms the inverse in
    // double precision rather than falling back.
    EXPECT_BITS(Matrix::Determinant(Matrix::Scaling(1e-20f)), 0.0f);
    const Matrix underflowInverse = Matrix::Inverse(Matrix::Scaling(1e-20f));
    EXPECT_FALSE(underflowInverse.IsIdentity());
    EXPECT_NEAR(underflowInverse.M11 * 1e-20f, 1.0f, 1e-6f);
}
