// DecomposeMatrices, Decompose and GetRotationMatrix: the scale, rotation and translation
// factors of a matrix.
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
using Orvix::Vector3;
using OrvixTest::NaN;

using OrvixTest::Elements;
using OrvixTest::P;
using OrvixTest::RandomTransform;
using OrvixTest::ToElements;

// Scale comes first, then rotation, then translation. In that order each of the first three rows
// is a unit rotation row times its scale, so the row lengths give back 2, 3 and 4.
TEST(MatrixDecompose, MatricesOfScaleRotationTranslation)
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
    // A turn by 0.5 about Z has the half angle 0.25 in its quaternion.
    const Quaternion expected(0, 0, std::sin(0.25f), std::cos(0.25f));
    // q and -q describe the same rotation, so the sign is settled by making W non-negative before
    // comparing.
    EXPECT_NEAR_ALL(q.W < 0 ? Quaternion(-q.X, -q.Y, -q.Z, -q.W) : q, expected, 1e-6f);
    EXPECT_BITS(t, Vector3(1, 2, 3));
}

TEST(MatrixDecompose, GeneralTransforms)
{
    // The fixed seed makes the inputs repeatable, so a failing matrix index can be reproduced.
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
        // The two methods must agree to the bit: the vector holds the diagonal of the scale
        // matrix, and the quaternion is the conversion of the rotation matrix.
        EXPECT_BITS(s, Vector3(scale.M11, scale.M22, scale.M33));
        EXPECT_BITS(q, Quaternion::RotationMatrix(rotation));
        EXPECT_BITS(t, m.GetPosition());
        // This round trip needs rows at right angles and no reflection, since a unit quaternion
        // can only express a proper rotation.
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(q), rotation, 2e-6f);
    }
}

TEST(MatrixDecompose, ElementFormulas)
{
    // Row lengths as sqrt((x*x + y*y) + z*z), rotation rows by one division per element.
    const Matrix m(0.3f, -1.7f, 2.9f, 5, 1e-3f, 7.1f, -0.2f, 6, -4.4f, 0.6f, 0.7f, 7, 8, 9, 10, 11);
    // The rows of this matrix are not at right angles, so the factor called rotation is simply the
    // rows divided by their lengths; nothing makes them orthogonal.
    Matrix scale, rotation;
    m.DecomposeMatrices(&scale, &rotation, nullptr);
    const Elements e = ToElements(m);
    const Elements r = ToElements(rotation);
    const float lengths[3] = {scale.M11, scale.M22, scale.M33};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // The elements lie row by row, four to a row, so row 2 starts at index 8.
        const float* x = e.v + 4 * row;
        const float length = std::sqrt((P(x[0], x[0]) + P(x[1], x[1])) + P(x[2], x[2]));
        EXPECT_BITS(lengths[row], length);
        for (int column = 0; column < 3; ++column) {
            // Multiplying by 1 / length instead would round twice and could differ in the last
            // bit.
            EXPECT_BITS(r.v[4 * row + column], x[column] / length);
        }
        EXPECT_BITS(r.v[4 * row + 3], 0.0f); // the fourth column is ignored
    }
    // The source row is (8, 9, 10, 11), but neither the translation nor M44 enters the rotation
    // factor.
    EXPECT_BITS(rotation.GetRow(3), Orvix::Vector4(0, 0, 0, 1));
    EXPECT_BITS(scale, Matrix::Scaling(lengths[0], lengths[1], lengths[2]));
}

TEST(MatrixDecompose, MirrorsZeroRowsAndNaN)
{
    // A mirror: positive scales, and the rotation factor keeps the reflection.
    Matrix mirror = Matrix::Scaling(-1, 1, 1);
    // The translation is applied after the mirror, so x ends up as 5 and not -5.
    mirror.Translate(5, 6, 7);
    Vector3 s, t;
    Quaternion q;
    mirror.Decompose(&s, &q, &t);
    // A length cannot carry a sign, so the -1 does not show in the scale and has to stay in the
    // rotation factor for the product to give the matrix back.
    EXPECT_BITS(s, Vector3(1, 1, 1));
    // This is not a unit quaternion. The diagonal (-1, 1, 1) has the sum 1, and half of sqrt(1 +
    // 1) is sqrt(0.5), so callers must not treat the result for a mirror as a rotation.
    EXPECT_NEAR_ALL(q, Quaternion(0, 0, 0, std::sqrt(0.5f)), 1e-7f);
    EXPECT_BITS(t, Vector3(5, 6, 7));
    Matrix rotation;
    mirror.DecomposeMatrices(nullptr, &rotation, nullptr);
    EXPECT_BITS(rotation, Matrix::Scaling(-1, 1, 1));

    // The zero matrix: zero scales and rows, and the quaternion of a zero block.
    const Matrix zero(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    zero.Decompose(&s, &q, &t);
    EXPECT_BITS(s, Vector3(0, 0, 0));
    // The 0.5 in X equals half of sqrt(1 + M11 - M22 - M33) with a zero block. The values are
    // finite, but the length is 0.5 and not 1.
    EXPECT_BITS(q, Quaternion(0.5f, 0, 0, 0));
    EXPECT_BITS(t, Vector3(0, 0, 0));
    Matrix scale;
    zero.DecomposeMatrices(&scale, &rotation, nullptr);
    EXPECT_BITS(scale, Matrix::Scaling(0, 0, 0));
    // A row of length zero gives zeros, where a plain division would give 0/0 = NaN. The last row
    // is still (0, 0, 0, 1), although M44 of the source is 0.
    EXPECT_BITS(rotation, Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1));

    // One zero row (also -0 elements) stays zero, the others are normalised.
    const Matrix flat(3, 0, 4, 0, -0.0f, 0, -0.0f, 0, 0, 2, 0, 0, 1, 1, 1, 1);
    flat.DecomposeMatrices(&scale, &rotation, nullptr);
    EXPECT_BITS(scale, Matrix::Scaling(5, 0, 2));
    // Row 0 is (3, 0, 4) / 5. The -0 elements of row 1 come out as plain 0.
    EXPECT_BITS(rotation, Matrix(0.6f, 0, 0.8f, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1));

    // A NaN length divides as usual.
    const Matrix withNaN(NaN, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    withNaN.DecomposeMatrices(&scale, &rotation, nullptr);
    EXPECT_BITS(scale.M11, NaN);
    // A NaN length is not treated as zero, so 1/NaN and 0/NaN turn the whole row into NaN. The
    // damage stays in that row; row 1 below is intact.
    EXPECT_BITS(rotation.GetRow(0), Orvix::Vector4(NaN, NaN, NaN, 0));
    EXPECT_BITS(rotation.GetRow(1), Orvix::Vector4(0, 1, 0, 0));
}

TEST(MatrixDecompose, AcceptsAnyNullPointers)
{
    const Matrix m = Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 3, 4), Matrix::RotationX(0.9f)),
                                      Matrix::Translation(-1, 5, 2));
    Matrix fullScale, fullRotation, fullTranslation;
    m.DecomposeMatrices(&fullScale, &fullRotation, &fullTranslation);
    Vector3 fullS, fullT;
    Quaternion fullQ;
    m.Decompose(&fullS, &fullQ, &fullT);

    // No output here has the value 9, so an element that was not written is easy to tell from a
    // result.
    const Matrix sentinel(9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9);
    const Vector3 sentinel3(9, 9, 9);
    const Quaternion sentinelQ(9, 9, 9, 9);
    // The three low bits choose the outputs, which covers the eight combinations: mask 5 asks for
    // scale and translation, mask 0 for nothing.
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
        // With mask 2 the quaternion is wanted without the scale, so the row lengths must be
        // computed even when nobody receives them.
        EXPECT_BITS(qv, r ? fullQ : sentinelQ);
        EXPECT_BITS(tv, t ? fullT : sentinel3);
    }
}

TEST(MatrixDecompose, MatricesIntoItself)
{
    // Everything is read before the first output is written, so an output may be the
    // matrix being decomposed.
    const Matrix m = Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 3, 4), Matrix::RotationY(0.4f)),
                                      Matrix::Translation(1, 2, 3));
    Matrix scale, rotation, translation;
    m.DecomposeMatrices(&scale, &rotation, &translation);

    // Each call overwrites its own source, so each needs a fresh copy of m.
    Matrix a = m, b = m, c = m;
    Matrix unused1, unused2;
    a.DecomposeMatrices(&unused1, &unused2, &a);
    EXPECT_BITS(a, translation);
    b.DecomposeMatrices(&b, &unused1, &unused2);
    EXPECT_BITS(b, scale);
    c.DecomposeMatrices(&unused1, &c, &unused2);
    EXPECT_BITS(c, rotation);
    // This comes from the last call, where c was replaced by its rotation. The scale still belongs
    // to the original rows; lengths taken after the overwrite would be about 1.
    EXPECT_BITS(unused1, scale);
}

TEST(MatrixDecompose, GetRotationMatrixCopiesTheBlock)
{
    const Matrix m = Matrix::Multiply(Matrix::Scaling(2), Matrix::Translation(1, 2, 3));
    // The block is not normalised: the factor 2 stays and only the translation is dropped.
    // DecomposeMatrices would give a rotation of unit rows here.
    EXPECT_BITS(m.GetRotationMatrix(), Matrix::Scaling(2));

    const Matrix g(-0.0f, 1, NaN, 4, 5, -6, 7, 8, 9, 1e-40f, 11, 12, 13, 14, 15, 16);
    // Negative zero, NaN and the subnormal 1e-40 come through unchanged, as no arithmetic is done
    // on the block. The fourth column and row are replaced by those of the identity.
    EXPECT_BITS(g.GetRotationMatrix(), Matrix(-0.0f, 1, NaN, 0, 5, -6, 7, 0, 9, 1e-40f, 11, 0, 0, 0, 0, 1));
}
