#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"
#include "ReferenceInverse.h"
#include "TestSupport.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::RotationOrder;
using Orvix::Vector3;
using OrvixTest::NaN;

using OrvixTest::P;
using OrvixTest::Elements;
using OrvixTest::ToElements;
using OrvixTest::FromElements;
using OrvixTest::ReferenceInverse;

namespace {

Matrix RandomMatrix(std::mt19937& rng)
{
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    Elements e;
    for (float& v : e.v) {
        v = value(rng);
    }
    return FromElements(e);
}

// Scaling x rotation x translation, with a well-conditioned scale.
Matrix RandomTransform(std::mt19937& rng)
{
    std::uniform_real_distribution<float> angle(-3.0f, 3.0f);
    std::uniform_real_distribution<float> scale(0.5f, 3.0f);
    std::uniform_real_distribution<float> offset(-10.0f, 10.0f);
    Matrix m = Matrix::Scaling(scale(rng), scale(rng), scale(rng));
    m *= Matrix::RotationEulerAngles(Vector3(angle(rng), angle(rng), angle(rng)), RotationOrder::XYZ);
    m *= Matrix::Translation(offset(rng), offset(rng), offset(rng));
    return m;
}

// Elements of any magnitude: a random significand, an exponent from -60 to 60 and a
// random sign, with one row scaled apart from the others now and then, so the minors
// and brackets cancel, overflow and lose bits in every lane.
Matrix WideRangeMatrix(std::mt19937& rng)
{
    std::uniform_real_distribution<float> significand(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> rowScale(-20, 20);
    Elements e;
    const int row = std::uniform_int_distribution<int>(0, 3)(rng);
    const int scale = rowScale(rng);
    for (int i = 0; i < 16; ++i) {
        const int shift = (i / 4 == row) ? scale : 0;
        const float v = std::ldexp(significand(rng), exponent(rng) + shift);
        e.v[i] = coin(rng) != 0 ? -v : v;
    }
    return FromElements(e);
}

// Sixteen arbitrary bit patterns: NaNs, infinities, denormals and zeros of both signs
// turn up among ordinary values of every size.
Matrix RandomBitsMatrix(std::mt19937& rng)
{
    Elements e;
    for (float& v : e.v) {
        v = OrvixTest::FromBits(static_cast<std::uint32_t>(rng()));
    }
    return FromElements(e);
}

// Small integers: minors and brackets are often exact zeros, so the signs of zero that
// each grouping and negation produces show in the result.
Matrix SmallIntegerMatrix(std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(-2, 2);
    Elements e;
    for (float& v : e.v) {
        v = static_cast<float>(value(rng));
    }
    return FromElements(e);
}

const Matrix kSingular(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);

} // namespace

TEST(MatrixInverse, AffineExample)
{
    const Matrix m(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 1, 2, 3, 1);
    // Several zeros come out as -0: each is an exactly negated bracket.
    EXPECT_BITS(Matrix::Inverse(m), Matrix(0.5f, -0.0f, 0.0f, -0.0f,
                                           -0.0f, 0.25f, -0.0f, 0.0f,
                                           0.0f, -0.0f, 0.125f, -0.0f,
                                           -0.5f, -0.5f, -0.375f, 1.0f));
}

TEST(MatrixInverse, CofactorExpansionBitForBit)
{
    std::mt19937 rng(99u);
    for (int i = 0; i < 500; ++i) {
        const Matrix m = (i % 2 == 0) ? RandomMatrix(rng) : RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
    }
}

// Matrix::Inverse has vector paths on x86 and AArch64; each element must still be the
// scalar cofactor formula to the bit, whatever the magnitudes and special values.
TEST(MatrixInverse, MatchesCofactorExpansionOnAnyInput)
{
    std::mt19937 rng(20240601u);
    int wide = 0;
    for (int i = 0; i < 20000; ++i) {
        Matrix m;
        switch (i % 4) {
        case 0: m = WideRangeMatrix(rng); break;
        case 1: m = RandomBitsMatrix(rng); break;
        case 2: m = SmallIntegerMatrix(rng); break;
        default: m = RandomMatrix(rng); break;
        }
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
        wide += OrvixTest::NeedsWideInverse(m) ? 1 : 0;
    }
    // The wide-range matrices take the double-precision formula now and then, so every
    // vector path is compared with it too.
    EXPECT_GT(wide, 100);
}

TEST(MatrixInverse, SpecialValueInEveryElement)
{
    const float specials[] = {
        -0.0f, 0.0f, NaN, -NaN, OrvixTest::Inf, -OrvixTest::Inf,
        std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(), 1e-30f, 1e30f,
    };
    std::mt19937 rng(5u);
    const Matrix bases[] = {Matrix::Identity, RandomTransform(rng), RandomMatrix(rng), SmallIntegerMatrix(rng)};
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
    const Matrix cases[] = {
        Matrix(0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0),
        Matrix(0, 0, 0, -1, 0, 0, 2, 0, 0, -4, 0, 0, 8, 0, 0, 0),
        Matrix(-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1),
        Matrix(-0.0f, 1, -0.0f, 0, 1, -0.0f, 0, -0.0f, 0, 0, -2, 0, 3, -0.0f, 5, 1),
        Matrix(2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 1, 2, 3, 1),
    };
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
            Elements e = ToElements(trial % 2 == 0 ? RandomTransform(rng) : RandomMatrix(rng));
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
    const Matrix cases[] = {
        kSingular,
        Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
        // Two equal rows.
        Matrix(1, 2, 3, 4, 0.5f, 7, 1, 2, 1, 2, 3, 4, 9, 8, 7, 6),
    };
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
        {"Scaling(6.97e12)", Matrix::Scaling(6.97e12f), false, true},
        {"Scaling(6.99e12)", Matrix::Scaling(6.99e12f), true, true},
        {"Scaling(7e12)", Matrix::Scaling(7e12f), true, true},
        {"Scaling(FLT_MAX)", Matrix::Scaling(FLT_MAX), true, false},
        // 1 / det overflows below about 1.43e-13 (det is then denormal).
        {"Scaling(1.44e-13)", Matrix::Scaling(1.44e-13f), false, true},
        {"Scaling(1.42e-13)", Matrix::Scaling(1.42e-13f), true, true},
        {"Scaling(1e-13)", Matrix::Scaling(1e-13f), true, true},
        {"Scaling(1e-15)", Matrix::Scaling(1e-15f), true, true},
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
        EXPECT_BITS(Orvix::Vector4(inv.M11, inv.M22, inv.M33, inv.M44), Orvix::Vector4(diagonal, diagonal, diagonal, 1.0f));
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

TEST(MatrixInverse, DecomposeMatricesOfScaleRotationTranslation)
{
    const Matrix m = Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 3, 4), Matrix::RotationZ(0.5f)),
                                      Matrix::Translation(1, 2, 3));
    Matrix scale, rotation, translation;
    m.DecomposeMatrices(&scale, &rotation, &translation);
    EXPECT_NEAR_ALL(scale, Matrix::Scaling(2, 3, 4), 1e-6f);
    EXPECT_NEAR_ALL(rotation, Matrix::RotationZ(0.5f), 1e-6f);
    EXPECT_BITS(translation, Matrix::Translation(m.GetPosition()));
    EXPECT_BITS(translation, Matrix::Translation(1, 2, 3));

    Vector3 s, t;
    Quaternion q;
    m.Decompose(&s, &q, &t);
    EXPECT_NEAR_ALL(s, Vector3(2, 3, 4), 1e-6f);
    const Quaternion expected(0, 0, std::sin(0.25f), std::cos(0.25f));
    EXPECT_NEAR_ALL(q.W < 0 ? Quaternion(-q.X, -q.Y, -q.Z, -q.W) : q, expected, 1e-6f);
    EXPECT_BITS(t, Vector3(1, 2, 3));
}

TEST(MatrixInverse, DecomposeGeneralTransforms)
{
    std::mt19937 rng(77u);
    for (int i = 0; i < 100; ++i) {
        const Matrix m = RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        Matrix scale, rotation, translation;
        m.DecomposeMatrices(&scale, &rotation, &translation);
        // The factors multiply back to the matrix and the rotation rows have unit length.
        EXPECT_NEAR_ALL(Matrix::Multiply(Matrix::Multiply(scale, rotation), translation), m, 2e-5f);
        for (int row = 0; row < 3; ++row) {
            const Vector3 r(rotation.GetRow(row).X, rotation.GetRow(row).Y, rotation.GetRow(row).Z);
            EXPECT_NEAR(r.GetLength(), 1.0f, 1e-6f);
        }
        Vector3 s, t;
        Quaternion q;
        m.Decompose(&s, &q, &t);
        EXPECT_BITS(s, Vector3(scale.M11, scale.M22, scale.M33));
        EXPECT_BITS(q, Quaternion::RotationMatrix(rotation));
        EXPECT_BITS(t, m.GetPosition());
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(q), rotation, 2e-6f);
    }
}

TEST(MatrixInverse, DecompositionElementFormulas)
{
    // Row lengths as sqrt((x*x + y*y) + z*z), rotation rows by one division per element.
    const Matrix m(0.3f, -1.7f, 2.9f, 5, 1e-3f, 7.1f, -0.2f, 6, -4.4f, 0.6f, 0.7f, 7, 8, 9, 10, 11);
    Matrix scale, rotation;
    m.DecomposeMatrices(&scale, &rotation, nullptr);
    const Elements e = ToElements(m);
    const Elements r = ToElements(rotation);
    const float lengths[3] = {scale.M11, scale.M22, scale.M33};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const float* x = e.v + 4 * row;
        const float length = std::sqrt((P(x[0], x[0]) + P(x[1], x[1])) + P(x[2], x[2]));
        EXPECT_BITS(lengths[row], length);
        for (int column = 0; column < 3; ++column) {
            EXPECT_BITS(r.v[4 * row + column], x[column] / length);
        }
        EXPECT_BITS(r.v[4 * row + 3], 0.0f); // the fourth column is ignored
    }
    EXPECT_BITS(rotation.GetRow(3), Orvix::Vector4(0, 0, 0, 1));
    EXPECT_BITS(scale, Matrix::Scaling(lengths[0], lengths[1], lengths[2]));
}

TEST(MatrixInverse, DecomposeMirrorsZeroRowsAndNaN)
{
    // A mirror: positive scales, and the rotation factor keeps the reflection.
    Matrix mirror = Matrix::Scaling(-1, 1, 1);
    mirror.Translate(5, 6, 7);
    Vector3 s, t;
    Quaternion q;
    mirror.Decompose(&s, &q, &t);
    EXPECT_BITS(s, Vector3(1, 1, 1));
    EXPECT_NEAR_ALL(q, Quaternion(0, 0, 0, std::sqrt(0.5f)), 1e-7f);
    EXPECT_BITS(t, Vector3(5, 6, 7));
    Matrix rotation;
    mirror.DecomposeMatrices(nullptr, &rotation, nullptr);
    EXPECT_BITS(rotation, Matrix::Scaling(-1, 1, 1));

    // The zero matrix: zero scales and rows, and the quaternion of a zero block.
    const Matrix zero(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    zero.Decompose(&s, &q, &t);
    EXPECT_BITS(s, Vector3(0, 0, 0));
    EXPECT_BITS(q, Quaternion(0.5f, 0, 0, 0));
    EXPECT_BITS(t, Vector3(0, 0, 0));
    Matrix scale;
    zero.DecomposeMatrices(&scale, &rotation, nullptr);
    EXPECT_BITS(scale, Matrix::Scaling(0, 0, 0));
    EXPECT_BITS(rotation, Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));

    // One zero row (also -0 elements) stays zero, the others are normalised.
    const Matrix flat(3, 0, 4, 0, -0.0f, 0, -0.0f, 0, 0, 2, 0, 0, 1, 1, 1, 1);
    flat.DecomposeMatrices(&scale, &rotation, nullptr);
    EXPECT_BITS(scale, Matrix::Scaling(5, 0, 2));
    EXPECT_BITS(rotation, Matrix(0.6f, 0, 0.8f, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1));

    // A NaN length divides as usual.
    const Matrix withNaN(NaN, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    withNaN.DecomposeMatrices(&scale, &rotation, nullptr);
    EXPECT_BITS(scale.M11, NaN);
    EXPECT_BITS(rotation.GetRow(0), Orvix::Vector4(NaN, NaN, NaN, 0));
    EXPECT_BITS(rotation.GetRow(1), Orvix::Vector4(0, 1, 0, 0));
}

TEST(MatrixInverse, DecomposeAcceptsAnyNullPointers)
{
    const Matrix m = Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 3, 4), Matrix::RotationX(0.9f)),
                                      Matrix::Translation(-1, 5, 2));
    Matrix fullScale, fullRotation, fullTranslation;
    m.DecomposeMatrices(&fullScale, &fullRotation, &fullTranslation);
    Vector3 fullS, fullT;
    Quaternion fullQ;
    m.Decompose(&fullS, &fullQ, &fullT);

    const Matrix sentinel(9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    const Vector3 sentinel3(9, 9, 9);
    const Quaternion sentinelQ(9, 9, 9, 9);
    for (int mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        const bool s = (mask & 1) != 0, r = (mask & 2) != 0, t = (mask & 4) != 0;
        Matrix scale = sentinel, rotation = sentinel, translation = sentinel;
        m.DecomposeMatrices(s ? &scale : nullptr, r ? &rotation : nullptr, t ? &translation : nullptr);
        EXPECT_BITS(scale, s ? fullScale : sentinel);
        EXPECT_BITS(rotation, r ? fullRotation : sentinel);
        EXPECT_BITS(translation, t ? fullTranslation : sentinel);

        Vector3 sv = sentinel3, tv = sentinel3;
        Quaternion qv = sentinelQ;
        m.Decompose(s ? &sv : nullptr, r ? &qv : nullptr, t ? &tv : nullptr);
        EXPECT_BITS(sv, s ? fullS : sentinel3);
        EXPECT_BITS(qv, r ? fullQ : sentinelQ);
        EXPECT_BITS(tv, t ? fullT : sentinel3);
    }
}

TEST(MatrixInverse, DecomposeMatricesIntoItself)
{
    // Everything is read before the first output is written, so an output may be the
    // matrix being decomposed.
    const Matrix m = Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 3, 4), Matrix::RotationY(0.4f)),
                                      Matrix::Translation(1, 2, 3));
    Matrix scale, rotation, translation;
    m.DecomposeMatrices(&scale, &rotation, &translation);

    Matrix a = m, b = m, c = m;
    Matrix unused1, unused2;
    a.DecomposeMatrices(&unused1, &unused2, &a);
    EXPECT_BITS(a, translation);
    b.DecomposeMatrices(&b, &unused1, &unused2);
    EXPECT_BITS(b, scale);
    c.DecomposeMatrices(&unused1, &c, &unused2);
    EXPECT_BITS(c, rotation);
    EXPECT_BITS(unused1, scale);
}

TEST(MatrixInverse, GetRotationMatrixCopiesTheBlock)
{
    const Matrix m = Matrix::Multiply(Matrix::Scaling(2), Matrix::Translation(1, 2, 3));
    EXPECT_BITS(m.GetRotationMatrix(), Matrix::Scaling(2));

    const Matrix g(-0.0f, 1, NaN, 4, 5, -6, 7, 8, 9, 1e-40f, 11, 12, 13, 14, 15, 16);
    EXPECT_BITS(g.GetRotationMatrix(), Matrix(-0.0f, 1, NaN, 0, 5, -6, 7, 0, 9, 1e-40f, 11, 0, 0, 0, 0, 1));
}
