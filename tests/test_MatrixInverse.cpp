#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"
#include "RandomInputs.h"
#include "References.h"
#include "TestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

using Orvix::Matrix;
using OrvixTest::NaN;

using OrvixTest::P;
using OrvixTest::Elements;
using OrvixTest::ToElements;
using OrvixTest::FromElements;
using OrvixTest::RandomTransform;
using OrvixTest::SmallIntegerMatrix;
using OrvixTest::UniformMatrix;
using OrvixTest::ReferenceInverse;

namespace {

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
        const Matrix m = (i % 2 == 0) ? UniformMatrix(rng, 3.0f) : RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
    }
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
        // The determinant scales by the fourth power: 1e-12 underflows to zero, so the
        // result is the identity; 1e-10 leaves a denormal determinant, whose reciprocal
        // overflows, and the elements follow the formula into infinities and NaNs.
        for (const float factor : {1e-12f, -1e-12f, 1e-10f, 3e-10f, 1e-9f}) {
            Elements e = ToElements(m);
            for (float& v : e.v) {
                v *= factor;
            }
            const Matrix scaled = FromElements(e);
            ASSERT_BITS(Matrix::Inverse(scaled), ReferenceInverse(scaled));
            if (std::fabs(factor) == 1e-12f) {
                ASSERT_BITS(Matrix::Inverse(scaled), Matrix::Identity);
            }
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
    const float tiny = 1e-12f;
    const Matrix cases[] = {
        kSingular,
        Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
        // Regular, but the determinant underflows to +0 or -0.
        Matrix(tiny, 0, 0, 0, 0, tiny, 0, 0, 0, 0, tiny, 0, 0, 0, 0, tiny),
        Matrix(-tiny, 0, 0, 0, 0, tiny, 0, 0, 0, 0, tiny, 0, 0, 0, 0, tiny),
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
