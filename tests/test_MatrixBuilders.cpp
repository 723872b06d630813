/*
 * Checks the Matrix builders for translation, scaling and rotation, along with the member
 * functions that apply the same transforms in place. Builders are compared by bits with element
 * formulas written out here, and the in-place forms are then tied to them: each rotation or
 * scaling has to equal the old matrix multiplied by the builder's result on the right. Translate
 * differs, as it only adds to the fourth row. Vectors are rows, so a transform applied later
 * stands further right, and rotating or scaling also changes the translation already in the
 * matrix.
 */
#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "MatrixElements.h"
#include "RandomInputs.h"
#include "TestSupport.h"

#include <cmath>
#include <cstring>
#include <random>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::Inf;
using OrvixTest::NaN;

using OrvixTest::Elements;
using OrvixTest::P;
using OrvixTest::ToElements;

namespace {

// A general affine-looking matrix with a non-trivial fourth column too.
Matrix General()
{
    // clang-format off
    return Matrix(0.8f, -0.3f, 1.7f, 0.25f,
                  2.5f, 0.6f, -1.1f, -0.5f,
                  -0.9f, 3.3f, 0.45f, 0.125f,
                  4.0f, -5.5f, 6.25f, 1.0f);
    // clang-format on
}

// Column 4 and the listed columns (0-based) of every row have the bits of before.
void ExpectColumnsUnchanged(const Matrix& after, const Matrix& before, std::initializer_list<int> columns)
{
    // Elements are stored by rows, so row and column, both from 0, are at 4 * row + column. An
    // empty list still checks column 4, which the in-place transforms here must leave alone.
    const Elements a = ToElements(after);
    const Elements b = ToElements(before);
    for (int row = 0; row < 4; ++row) {
        EXPECT_BITS(a.v[4 * row + 3], b.v[4 * row + 3]) << "row " << row << " column 4";
        for (int column : columns) {
            EXPECT_BITS(a.v[4 * row + column], b.v[4 * row + column]) << "row " << row << " column " << column + 1;
        }
    }
}

// Both signs, the float nearest to a quarter turn, both zeros and an angle of more than one full
// turn (10 > 2 pi).
const float kAngles[] = {0.7f, -1.3f, 1.5707964f, 3.0f, -2.2f, 0.0f, -0.0f, 10.0f};

} // namespace

TEST(MatrixBuilders, TranslationAndScalingElements)
{
    EXPECT_BITS(Matrix::Translation(1, -2, 3), Matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, -2, 3, 1));
    EXPECT_BITS(Matrix::Translation(Vector3(1, -2, 3)), Matrix::Translation(1, -2, 3));
    EXPECT_BITS(Matrix::Scaling(2, -3, 0.5f), Matrix(2, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1));
    EXPECT_BITS(Matrix::Scaling(Vector3(2, -3, 0.5f)), Matrix::Scaling(2, -3, 0.5f));
    // The single-argument form scales the three axes alike, and the sign of a zero factor has to
    // reach the diagonal.
    EXPECT_BITS(Matrix::Scaling(-0.0f), Matrix(-0.0f, 0, 0, 0, 0, -0.0f, 0, 0, 0, 0, -0.0f, 0, 0, 0, 0, 1));
}

TEST(MatrixBuilders, TranslateOnlyAddsToTheFourthRow)
{
    // The translation comes after the scaling, so the fourth row gets (1, 2, 3) and not (2, 4, 6).
    Matrix scaled = Matrix::Scaling(2);
    scaled.Translate(1, 2, 3);
    EXPECT_BITS(scaled, Matrix(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1));

    // Not a full product: a non-affine fourth column is ignored.
    const Matrix g = General();
    // A product with a translation matrix would also change the rows above: M11 would gain M14 *
    // 0.5 = 0.125. The expected matrix differs from g in the fourth row only.
    Matrix m = g;
    m.Translate(Vector3(0.5f, -0.25f, 1e-8f));
    Matrix expected = g;
    expected.M41 = g.M41 + 0.5f;
    expected.M42 = g.M42 + -0.25f;
    // 1e-8 is far below half the spacing of floats near 6.25, so the sum rounds back to 6.25; the
    // expected value goes through the same addition.
    expected.M43 = g.M43 + 1e-8f;
    EXPECT_BITS(m, expected);

    // The argument may be the matrix's own translation.
    m = g;
    // The argument refers to the very elements being written. Each one has to be doubled once: 4
    // to 8, -5.5 to -11 and 6.25 to 12.5.
    m.Translate(m.GetPosition());
    EXPECT_BITS(m.GetPosition(), Vector3(8.0f, -11.0f, 12.5f));
}

TEST(MatrixBuilders, ScaleMultipliesTheFirstThreeColumnsOfEveryRow)
{
    // The fourth row is scaled as well, so the translation (1, 2, 3) becomes (2, 4, 6), while M44
    // stays 1.
    Matrix translated = Matrix::Translation(1, 2, 3);
    translated.Scale(2);
    EXPECT_BITS(translated, Matrix(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 2, 4, 6, 1));

    const Matrix g = General();
    const Vector3 s(1.5f, -0.7f, 3.1f);
    Matrix m = g;
    m.Scale(s);
    const Elements before = ToElements(g);
    const Elements after = ToElements(m);
    const float factors[3] = {s.X, s.Y, s.Z};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Each new element is one product with no additions, so it can be checked by bits
            // without a reference matrix.
            EXPECT_BITS(after.v[4 * row + column], before.v[4 * row + column] * factors[column]);
        }
    }
    ExpectColumnsUnchanged(m, g, {});
    // Compared by value, because the full product also adds terms that are zero, and these can
    // turn a -0 into +0.
    EXPECT_TRUE(m == Matrix::Multiply(g, Matrix::Scaling(s)));

    Matrix uniform = g;
    uniform.Scale(-0.3f);
    Matrix threeFactors = g;
    // The uniform form has to be the same as giving the factor three times, to the last bit.
    threeFactors.Scale(-0.3f, -0.3f, -0.3f);
    EXPECT_BITS(uniform, threeFactors);
}

TEST(MatrixBuilders, InPlaceBuildersReadViewsOfTheMatrixBeforeWriting)
{
    const Matrix g = General();
    struct Case {
        const char* name;
        void (*alias)(Matrix&);
        void (*copied)(Matrix&);
    };
    const Case cases[] = {
        {"Scale(GetRight)", [](Matrix& m) { m.Scale(m.GetRight()); },
         [](Matrix& m) {
             // This copy by value is cut off from the matrix, so it gives the result that the
             // aliased call has to match.
             const Vector3 v = m.GetRight();
             m.Scale(v);
         }},
        {"Scale(GetFront)", [](Matrix& m) { m.Scale(m.GetFront()); },
         [](Matrix& m) {
             const Vector3 v = m.GetFront();
             m.Scale(v);
         }},
        {"Translate(GetUp)", [](Matrix& m) { m.Translate(m.GetUp()); },
         [](Matrix& m) {
             const Vector3 v = m.GetUp();
             m.Translate(v);
         }},
        {"RotateAxis(GetUp)", [](Matrix& m) { m.RotateAxis(m.GetUp(), 0.8f); },
         [](Matrix& m) {
             const Vector3 v = m.GetUp();
             m.RotateAxis(v, 0.8f);
         }},
        {"RotateAxis(GetRight)", [](Matrix& m) { m.RotateAxis(m.GetRight(), -1.9f); },
         [](Matrix& m) {
             const Vector3 v = m.GetRight();
             m.RotateAxis(v, -1.9f);
         }},
        {"RotateAxis(GetPosition)", [](Matrix& m) { m.RotateAxis(m.GetPosition(), 2.5f); },
         [](Matrix& m) {
             const Vector3 v = m.GetPosition();
             m.RotateAxis(v, 2.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix alias = g;
        Matrix copied = g;
        c.alias(alias);
        c.copied(copied);
        EXPECT_BITS(alias, copied);
        // Without this check two calls that both did nothing would pass as equal.
        EXPECT_FALSE(alias == g);
    }
}

TEST(MatrixBuilders, AxisRotationElements)
{
    for (float angle : kAngles) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        const float s = Math::Sin(angle);
        const float c = Math::Cos(angle);
        // clang-format off
        EXPECT_BITS(Matrix::RotationX(angle), Matrix(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1));
        // About Y the minus sign is in the upper right, at M13, whereas for X and Z the negated
        // sine is below the diagonal. This follows from +Z turning towards +X.
        EXPECT_BITS(Matrix::RotationY(angle), Matrix(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1));
        // The comparison is by bits, so the minus has to be a true negation: a sine of +0 gives -0
        // in M21.
        EXPECT_BITS(Matrix::RotationZ(angle), Matrix(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
        // clang-format on
    }
}

TEST(MatrixBuilders, PositiveAnglesTurnTheAxesTheDocumentedWay)
{
    const float quarter = 1.5707964f;
    // The float nearest to pi/2 is about 4.4e-8 too large, so the cosine is not quite zero and the
    // results can only be close to the unit axes.
    const float tolerance = 1e-7f;
    // +Y to +Z about X, +Z to +X about Y, +X to +Y about Z.
    // clang-format off
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3::UnitY, Matrix::RotationX(quarter)), Vector3::UnitZ, tolerance);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3::UnitZ, Matrix::RotationY(quarter)), Vector3::UnitX, tolerance);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3::UnitX, Matrix::RotationZ(quarter)), Vector3::UnitY, tolerance);
    // clang-format on

    // The in-place form rotates the translation row as well.
    Matrix m = Matrix::Translation(0, 1, 0);
    // The point (0, 1, 0) held in the fourth row turns to (0, 0, 1), and the fourth element stays
    // 1.
    m.RotateX(quarter);
    EXPECT_NEAR_ALL(m.GetRow(3), Vector4(0, 0, 1, 1), tolerance);
}

TEST(MatrixBuilders, InPlaceAxisRotationsAreTheProductWithTheBuilder)
{
    std::mt19937 rng(11u);
    for (int i = 0; i < 20; ++i) {
        // The first round uses the fixed matrix with a non-trivial fourth column; the others are
        // random but repeat from run to run through the fixed seed.
        const Matrix g = (i == 0) ? General() : OrvixTest::UniformMatrix(rng, 4.0f);
        for (float angle : kAngles) {
            SCOPED_TRACE(testing::Message() << "matrix " << i << ", angle " << angle);
            Matrix x = g;
            x.RotateX(angle);
            EXPECT_TRUE(x == Matrix::Multiply(g, Matrix::RotationX(angle)));
            // A rotation about X mixes only columns 2 and 3. Column 1 must therefore keep its
            // exact bits, which the comparison by value above would not show for the sign of a
            // zero.
            ExpectColumnsUnchanged(x, g, {0});

            Matrix y = g;
            y.RotateY(angle);
            EXPECT_TRUE(y == Matrix::Multiply(g, Matrix::RotationY(angle)));
            ExpectColumnsUnchanged(y, g, {1});

            Matrix z = g;
            z.RotateZ(angle);
            EXPECT_TRUE(z == Matrix::Multiply(g, Matrix::RotationZ(angle)));
            ExpectColumnsUnchanged(z, g, {2});
        }
    }
}

TEST(MatrixBuilders, InPlaceAxisRotationElementFormulas)
{
    // Each new element from the row's old values, with the documented operand roles.
    const Matrix g = General();
    const float angle = 0.9f;
    const float s = Math::Sin(angle);
    const float c = Math::Cos(angle);
    Matrix x = g;
    x.RotateX(angle);
    Matrix y = g;
    y.RotateY(angle);
    Matrix z = g;
    z.RotateZ(angle);
    const Elements o = ToElements(g);
    const Elements ex = ToElements(x);
    const Elements ey = ToElements(y);
    const Elements ez = ToElements(z);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // The old values come from the untouched g. Both new columns depend on both old ones, so
        // an implementation that stored the first result before computing the second would fail
        // here.
        const float m1 = o.v[4 * row + 0];
        const float m2 = o.v[4 * row + 1];
        const float m3 = o.v[4 * row + 2];
        // clang-format off
        EXPECT_BITS(ex.v[4 * row + 1], P(c, m2) - P(m3, s));
        EXPECT_BITS(ex.v[4 * row + 2], P(m3, c) + P(s, m2));
        EXPECT_BITS(ey.v[4 * row + 0], P(m3, s) + P(c, m1));
        // In the rotation about Y the sine terms have the opposite signs to those for X and Z:
        // column 1 adds its sine term and column 3 subtracts it.
        EXPECT_BITS(ey.v[4 * row + 2], P(m3, c) - P(s, m1));
        EXPECT_BITS(ez.v[4 * row + 0], P(c, m1) - P(m2, s));
        EXPECT_BITS(ez.v[4 * row + 1], P(m2, c) + P(s, m1));
        // clang-format on
    }
}

TEST(MatrixBuilders, RotationAxisElementFormulas)
{
    struct Case {
        Vector3 axis;
        float angle;
    };
    // clang-format off
    const Case cases[] = {
        {Vector3(0.3f, -0.5f, 0.8f), 0.9f},
        {Vector3(2.0f, 1.0f, -2.0f), -2.4f},
        {Vector3(0.6f, 0.8f, 0.0f), 1.1f},
        {Vector3(1e-3f, 0.0f, 1e-3f), 3.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis.X << ", " << c.axis.Y << ", " << c.axis.Z);
        const float lengthSquared = P(c.axis.X, c.axis.X) + P(c.axis.Y, c.axis.Y) + P(c.axis.Z, c.axis.Z);
        // An axis whose squared length is exactly 1 is used as given, since normalising it could
        // still change its last bits. For (0.6, 0.8, 0), with each square rounded to float, the
        // sum is 1 + 2^-24, a tie that rounds to 1, so this axis takes that branch. (2, 1, -2),
        // with a squared length of 9, is normalised.
        const Vector3 n = (lengthSquared == 1.0f) ? c.axis : Vector3::Normalize(c.axis);
        const float x = n.X, y = n.Y, z = n.Z;
        const float s = Math::Sin(c.angle);
        const float co = Math::Cos(c.angle);
        // Each element of the block is built from cos, sin and 1 - cos: the diagonal is n_i * n_i
        // * t + cos, and the elements on either side of it differ only in the sign of the sine
        // term.
        const float t = 1.0f - co;
        // clang-format off
        const Matrix expected(P(P(x, x), t) + co, P(s, z) + P(P(x, y), t), P(P(x, z), t) - P(s, y), 0,
                              P(P(x, y), t) - P(s, z), P(P(y, y), t) + co, P(s, x) + P(P(y, z), t), 0,
                              P(s, y) + P(P(x, z), t), P(P(y, z), t) - P(s, x), P(P(z, z), t) + co, 0,
                              0, 0, 0, 1);
        // clang-format on
        EXPECT_BITS(Matrix::RotationAxis(c.axis, c.angle), expected);
    }
}

TEST(MatrixBuilders, RotationAxisNormalisesOnlyNonUnitAxes)
{
    // Dividing (0, 0, 2) by its length gives exactly (0, 0, 1), so the results can be compared by
    // bits; the next line does the same with a negative axis of length 5.
    EXPECT_BITS(Matrix::RotationAxis(Vector3(0, 0, 2), 0.7f), Matrix::RotationAxis(Vector3::UnitZ, 0.7f));
    EXPECT_BITS(Matrix::RotationAxis(Vector3(0, -5, 0), 0.7f), Matrix::RotationAxis(Vector3(0, -1, 0), 0.7f));
    // Coordinate axes agree with the single-axis builders up to rounding on the diagonal.
    // clang-format off
    EXPECT_NEAR_ALL(Matrix::RotationAxis(Vector3::UnitX, 1.2f), Matrix::RotationX(1.2f), 1e-7f);
    // On the axis's own diagonal element the general formula computes (1 - cos) + cos, which need
    // not round back to exactly 1.
    EXPECT_NEAR_ALL(Matrix::RotationAxis(Vector3::UnitY, 1.2f), Matrix::RotationY(1.2f), 1e-7f);
    EXPECT_NEAR_ALL(Matrix::RotationAxis(Vector3::UnitZ, 1.2f), Matrix::RotationZ(1.2f), 1e-7f);
    // clang-format on

    // The caller's axis is never changed.
    const Vector3 axis(3, 4, 0);
    // The axis has length 5 and has to be normalised for the rotation, which must happen on a copy
    // and not through the caller's reference.
    Matrix m = General();
    m.RotateAxis(axis, 0.5f);
    EXPECT_BITS(axis, Vector3(3, 4, 0));

    // The axis maps to itself.
    const Vector3 unit = Vector3::Normalize(Vector3(1, -2, 2));
    EXPECT_NEAR_ALL(Vector3::TransformCoord(unit, Matrix::RotationAxis(Vector3(1, -2, 2), 2.0f)), unit, 1e-6f);
}

TEST(MatrixBuilders, RotationAxisDegenerateInput)
{
    struct Case {
        Vector3 axis;
        float angle;
    };
    // clang-format off
    const Case cases[] = {
        {Vector3::Zero, 0.5f},
        {Vector3(NaN, 0, 1), 0.5f},
        {Vector3(0, 0, 1), NaN},
        {Vector3(1, 0, 0), Inf},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis.X << ", " << c.axis.Y << ", " << c.axis.Z << " / " << c.angle);
        const Matrix r = Matrix::RotationAxis(c.axis, c.angle);
        // The whole 3x3 block is NaN, the border keeps its values.
        EXPECT_BITS(r, Matrix(NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, 0, 0, 0, 1));
        // In place, the NaN block also multiplies the translation row, so the position becomes NaN
        // as well. Only column 4 keeps its (0, 0, 0, 1).
        Matrix m = Matrix::Translation(1, 2, 3);
        m.RotateAxis(c.axis, c.angle);
        EXPECT_BITS(m, Matrix(NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, NaN, NaN, NaN, 1));
    }
    // The single-axis builder has constant elements that stay finite, so the test asks only
    // whether the matrix contains a NaN or infinity.
    EXPECT_TRUE(Matrix::RotationX(NaN).IsNaNOrInf());
}

TEST(MatrixBuilders, InPlaceAxisAndQuaternionRotationsAreTheProductWithTheBuilder)
{
    std::mt19937 rng(5u);
    const Vector3 axes[] = {Vector3(0.3f, -0.5f, 0.8f), Vector3(0, 0, 2), Vector3(-1, 1, 1)};
    // The last quaternion is not of unit length: its squares add up to 0.3. The in-place form has
    // to treat it just as the builder does, without normalising it on its own.
    const Quaternion quas[] = {Quaternion::RotationAxis(Vector3(1, 2, 3), 0.6f), Quaternion(0.5f, 0.5f, -0.5f, 0.5f),
                               Quaternion(0.1f, 0.2f, 0.3f, 0.4f)};
    for (int i = 0; i < 10; ++i) {
        const Matrix g = (i == 0) ? General() : OrvixTest::UniformMatrix(rng, 4.0f);
        for (const Vector3& axis : axes) {
            Matrix m = g;
            m.RotateAxis(axis, 1.3f);
            EXPECT_TRUE(m == Matrix::Multiply(g, Matrix::RotationAxis(axis, 1.3f)));
            ExpectColumnsUnchanged(m, g, {});
        }
        for (const Quaternion& q : quas) {
            Matrix m = g;
            m.RotateQuaternion(q);
            EXPECT_TRUE(m == Matrix::Multiply(g, Matrix::RotationQuaternion(q)));
            // A general rotation can change all of the first three columns, so only column 4 is
            // checked for unchanged bits.
            ExpectColumnsUnchanged(m, g, {});
        }
    }
}

TEST(MatrixBuilders, RotationQuaternionElements)
{
    // With a zero vector part and W = 1 the formulas give exact ones and +0 elsewhere, so the
    // match is by bits.
    EXPECT_BITS(Matrix::RotationQuaternion(Quaternion::Identity), Matrix::Identity);
    // Not normalised: (2, 0, 0, 0) gives diag(1, -7, -7, 1).
    EXPECT_BITS(Matrix::RotationQuaternion(Quaternion(2, 0, 0, 0)),
                Matrix(1, 0, 0, 0, 0, -7, 0, 0, 0, 0, -7, 0, 0, 0, 0, 1));

    // The elements follow 1 - 2 * (z * z + y * y) on the diagonal and 2 * (y * x +- w * z) beside
    // it. With (2, 0, 0, 0) above, M22 is 1 - 2 * (0 + 4) = -7, which shows that the input is not
    // normalised.
    const Quaternion q = Quaternion::RotationAxis(Vector3(0.3f, -0.5f, 0.8f), 2.1f);
    const float x = q.X, y = q.Y, z = q.Z, w = q.W;
    // clang-format off
    const Matrix expected(1.0f - P(P(z, z) + P(y, y), 2.0f), P(P(w, z) + P(y, x), 2.0f), P(P(z, x) - P(w, y), 2.0f), 0,
                          P(P(y, x) - P(w, z), 2.0f), 1.0f - P(P(z, z) + P(x, x), 2.0f), P(P(w, x) + P(z, y), 2.0f), 0,
                          P(P(w, y) + P(z, x), 2.0f), P(P(z, y) - P(w, x), 2.0f), 1.0f - P(P(y, y) + P(x, x), 2.0f), 0,
                          0, 0, 0, 1);
    // clang-format on
    EXPECT_BITS(Matrix::RotationQuaternion(q), expected);
    // The same rotation as the axis-angle builder.
    EXPECT_NEAR_ALL(Matrix::RotationQuaternion(q), Matrix::RotationAxis(Vector3(0.3f, -0.5f, 0.8f), 2.1f), 1e-6f);
}

TEST(MatrixBuilders, InPlaceRotationsOnTheIdentityMatchTheBuilders)
{
    const Vector3 axis(0.3f, -0.5f, 0.8f);
    const Quaternion q = Quaternion::RotationAxis(axis, 0.4f);
    for (float angle : kAngles) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        // A default matrix is the identity, so the in-place result should equal the builder's. The
        // comparison is by value because the sign of a zero can differ: at a sine of +0 the
        // in-place M32 is 0 - 0 = +0, while the builder stores the negated sine, -0.
        Matrix x;
        x.RotateX(angle);
        EXPECT_TRUE(x == Matrix::RotationX(angle));
        Matrix y;
        y.RotateY(angle);
        EXPECT_TRUE(y == Matrix::RotationY(angle));
        Matrix z;
        z.RotateZ(angle);
        EXPECT_TRUE(z == Matrix::RotationZ(angle));
        Matrix a;
        a.RotateAxis(axis, angle);
        EXPECT_TRUE(a == Matrix::RotationAxis(axis, angle));
    }
    Matrix m;
    m.RotateQuaternion(q);
    EXPECT_TRUE(m == Matrix::RotationQuaternion(q));
}

TEST(MatrixBuilders, YawPitchRollGoesThroughTheQuaternion)
{
    EXPECT_BITS(Matrix::RotationYawPitchRoll(0, 0, 0), Matrix::Identity);
    const float cases[][3] = {{0.3f, 0.5f, 0.7f}, {-2.0f, 1.2f, 0.1f}, {3.0f, -0.4f, -2.5f}};
    for (const auto& c : cases) {
        // The arguments are in the order yaw, pitch, roll, which is the reverse of the order in
        // which the rotations are applied.
        const float yaw = c[0], pitch = c[1], roll = c[2];
        SCOPED_TRACE(testing::Message() << yaw << ", " << pitch << ", " << roll);
        const Matrix m = Matrix::RotationYawPitchRoll(yaw, pitch, roll);
        // The match is by bits, so the builder has to take the same steps as going through the
        // quaternion; building it from three matrices would round differently.
        EXPECT_BITS(m, Matrix::RotationQuaternion(Quaternion::RotationYawPitchRoll(yaw, pitch, roll)));
        // Roll about Z first, then pitch about X, then yaw about Y.
        const Matrix product = Matrix::Multiply(Matrix::Multiply(Matrix::RotationZ(roll), Matrix::RotationX(pitch)),
                                                Matrix::RotationY(yaw));
        // The chain of three matrices rounds at other points than the quaternion route, so only
        // closeness is required.
        EXPECT_NEAR_ALL(m, product, 2e-6f);
    }
    // clang-format off
    EXPECT_NEAR_ALL(Matrix::RotationYawPitchRoll(0.8f, 0, 0), Matrix::RotationY(0.8f), 2e-7f);
    // With one angle at a time it is clear which axis each argument belongs to: yaw turns about Y,
    // pitch about X and roll about Z. A swap of two arguments would fail here.
    EXPECT_NEAR_ALL(Matrix::RotationYawPitchRoll(0, 0.8f, 0), Matrix::RotationX(0.8f), 2e-7f);
    EXPECT_NEAR_ALL(Matrix::RotationYawPitchRoll(0, 0, 0.8f), Matrix::RotationZ(0.8f), 2e-7f);
    // clang-format on
}
