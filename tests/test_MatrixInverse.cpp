#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"
#include "RandomInputs.h"
#include "TestSupport.h"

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
using OrvixTest::AnyBitsMatrix;
using OrvixTest::RandomTransform;
using OrvixTest::SmallIntegerMatrix;
using OrvixTest::UniformMatrix;
using OrvixTest::WideRangeMatrix;

namespace {

// The documented cofactor expansion, written from the element indices.
Matrix ReferenceInverse(const Matrix& mat)
{
    const Elements m = ToElements(mat);
    auto d = [&m](int a, int b, int j, int k) { return P(m(a, j), m(b, k)) - P(m(a, k), m(b, j)); };
    auto M = [&m](int r, int c) { return m(r, c); };

    const float c11 = (P(M(2, 2), d(3, 4, 3, 4)) - P(M(2, 3), d(3, 4, 2, 4))) + P(M(2, 4), d(3, 4, 2, 3));
    const float c12 = -((P(M(2, 1), d(3, 4, 3, 4)) - P(M(2, 3), d(3, 4, 1, 4))) + P(M(2, 4), d(3, 4, 1, 3)));
    const float c13 = (P(M(2, 1), d(3, 4, 2, 4)) - P(M(2, 2), d(3, 4, 1, 4))) + P(M(2, 4), d(3, 4, 1, 2));
    const float c14 = -((P(M(2, 1), d(3, 4, 2, 3)) - P(M(2, 2), d(3, 4, 1, 3))) + P(M(2, 3), d(3, 4, 1, 2)));
    const float det = (P(M(1, 4), c14) + P(M(1, 3), c13)) + (P(M(1, 2), c12) + P(M(1, 1), c11));
    if (det == 0.0f) {
        return Matrix::Identity;
    }
    const float inv = 1.0f / det;
    Elements r;
    const float adj[16] = {
        c11,
        -((P(M(1, 2), d(3, 4, 3, 4)) - P(M(1, 3), d(3, 4, 2, 4))) + P(M(1, 4), d(3, 4, 2, 3))),
        P(M(1, 4), d(2, 4, 2, 3)) + (P(M(1, 2), d(2, 4, 3, 4)) - P(M(1, 3), d(2, 4, 2, 4))),
        -(P(M(1, 4), d(2, 3, 2, 3)) + (P(M(1, 2), d(2, 3, 3, 4)) - P(M(1, 3), d(2, 3, 2, 4)))),

        c12,
        (P(M(1, 1), d(3, 4, 3, 4)) - P(M(1, 3), d(3, 4, 1, 4))) + P(M(1, 4), d(3, 4, 1, 3)),
        -(P(M(1, 4), d(2, 4, 1, 3)) + (P(M(1, 1), d(2, 4, 3, 4)) - P(M(1, 3), d(2, 4, 1, 4)))),
        P(M(1, 4), d(2, 3, 1, 3)) + (P(M(1, 1), d(2, 3, 3, 4)) - P(M(1, 3), d(2, 3, 1, 4))),

        c13,
        -((P(M(1, 1), d(3, 4, 2, 4)) - P(M(1, 2), d(3, 4, 1, 4))) + P(M(1, 4), d(3, 4, 1, 2))),
        P(M(1, 4), d(2, 4, 1, 2)) + (P(M(1, 1), d(2, 4, 2, 4)) - P(M(1, 2), d(2, 4, 1, 4))),
        -(P(M(1, 4), d(2, 3, 1, 2)) + (P(M(1, 1), d(2, 3, 2, 4)) - P(M(1, 2), d(2, 3, 1, 4)))),

        c14,
        (P(M(1, 1), d(3, 4, 2, 3)) - P(M(1, 2), d(3, 4, 1, 3))) + P(M(1, 3), d(3, 4, 1, 2)),
        -(P(M(1, 3), d(2, 4, 1, 2)) + (P(M(1, 1), d(2, 4, 2, 3)) - P(M(1, 2), d(2, 4, 1, 3)))),
        P(M(1, 3), d(2, 3, 1, 2)) + (P(M(1, 1), d(2, 3, 2, 3)) - P(M(1, 2), d(2, 3, 1, 3))),
    };
    for (int i = 0; i < 16; ++i) {
        r.v[i] = P(adj[i], inv);
    }
    return FromElements(r);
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
        const Matrix m = (i % 2 == 0) ? UniformMatrix(rng, 3.0f) : RandomTransform(rng);
        SCOPED_TRACE(testing::Message() << "matrix " << i);
        ASSERT_BITS(Matrix::Inverse(m), ReferenceInverse(m));
    }
}

// Matrix::Inverse has vector paths on x86 and AArch64; each element must still be the
// scalar cofactor formula to the bit, whatever the magnitudes and special values.
TEST(MatrixInverse, MatchesCofactorExpansionOnAnyInput)
{
    std::mt19937 rng(20240601u);
    for (int i = 0; i < 20000; ++i) {
        Matrix m;
        switch (i % 4) {
        case 0: m = WideRangeMatrix(rng); break;
        case 1: m = AnyBitsMatrix(rng); break;
        case 2: m = SmallIntegerMatrix(rng); break;
        default: m = UniformMatrix(rng, 3.0f); break;
        }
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
