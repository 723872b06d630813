// InverseAffine, InverseTranspose, element-wise arithmetic and ToEulerAnglesAccurate.
#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>

#include "MatrixElements.h"
#include "RandomInputs.h"
#include "Rotations.h"
#include "TestSupport.h"

#include <cmath>
#include <random>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::RotationOrder;
using Orvix::Vector3;
using OrvixTest::Elements;
using OrvixTest::Inf;
using OrvixTest::NaN;
using OrvixTest::P;
using OrvixTest::ToElements;

namespace {

// Scaling comes first, then the rotation, then the translation, which Translate adds to the fourth
// row. The axis is not of unit length, and the factors 2, 0.5 and -1.5 give the 3x3 block a
// determinant of about -1.5, so the inverse is tried on a mirroring transform with uneven scale.
Matrix World()
{
    Matrix m = Matrix::Scaling(2.0f, 0.5f, -1.5f) * Matrix::RotationAxis(Vector3(0.3f, -1, 0.6f), 1.1f);
    m.Translate(4, -7, 2.5f);
    return m;
}

// The documented cofactor formula with products rounded on their own.
Matrix ReferenceInverseAffine(const Matrix& mat)
{
    // Elements are addressed as e(row, column) counted from 1, matching the names M11 to M44.
    const Elements e = ToElements(mat);
    auto minor = [](float a, float b, float c, float d) { return P(a, b) - P(c, d); };
    // clang-format off
    const float c11 = minor(e(2, 2), e(3, 3), e(2, 3), e(3, 2));
    // The sign of this cofactor is built in by swapping the two products: M23 * M31 - M21 * M33.
    // That is why the determinant below adds its three terms without a minus.
    const float c12 = minor(e(2, 3), e(3, 1), e(2, 1), e(3, 3));
    const float c13 = minor(e(2, 1), e(3, 2), e(2, 2), e(3, 1));
    // The determinant is expanded along the first row and summed from left to right; another order
    // could round differently and break the comparison by bits.
    const float det = (P(e(1, 1), c11) + P(e(1, 2), c12)) + P(e(1, 3), c13);
    // clang-format on
    const float r = 1.0f / det;
    // This is the transposed cofactor matrix times 1 / det, stored by rows, so c11, c12 and c13
    // run down the first column and not along the first row.
    const float b[9] = {
        P(c11, r), P(minor(e(1, 3), e(3, 2), e(1, 2), e(3, 3)), r), P(minor(e(1, 2), e(2, 3), e(1, 3), e(2, 2)), r),
        P(c12, r), P(minor(e(1, 1), e(3, 3), e(1, 3), e(3, 1)), r), P(minor(e(1, 3), e(2, 1), e(1, 1), e(2, 3)), r),
        P(c13, r), P(minor(e(1, 2), e(3, 1), e(1, 1), e(3, 2)), r), P(minor(e(1, 1), e(2, 2), e(1, 2), e(2, 1)), r)};
    float t[3];
    // The new translation is minus the old one times the inverted block, because undoing y = x * A
    // + t gives x = y * A^-1 - t * A^-1. With a scale of 2 and a translation of 4 on one axis, the
    // result is -2.
    for (int j = 0; j < 3; ++j) {
        t[j] = -((P(e(4, 1), b[j]) + P(e(4, 2), b[3 + j])) + P(e(4, 3), b[6 + j]));
    }
    return Matrix(b[0], b[1], b[2], 0, b[3], b[4], b[5], 0, b[6], b[7], b[8], 0, t[0], t[1], t[2], 1);
}

TEST(MatrixAffine, InverseAffineFormula)
{
    const Matrix w = World();
    EXPECT_BITS(Matrix::InverseAffine(w), ReferenceInverseAffine(w));
    // The in-place form has to match the static one, although each result depends on several
    // elements that it overwrites.
    Matrix inPlace = w;
    inPlace.InverseAffine();
    EXPECT_BITS(inPlace, ReferenceInverseAffine(w));
    // The general inverse takes the fourth column into account and may round differently, so
    // agreement is asked only within a tolerance.
    EXPECT_NEAR_ALL(Matrix::InverseAffine(w), Matrix::Inverse(w), 2e-6f);
    EXPECT_NEAR_ALL(w * Matrix::InverseAffine(w), Matrix::Identity, 2e-6f);
}

TEST(MatrixAffine, InverseAffineEdges)
{
    // The fourth column is not read.
    Matrix projective = World();
    // The fourth column is taken to be (0, 0, 0, 1) whatever it holds, so for a projective matrix
    // like this one the result is not its true inverse. Callers have to make sure that the matrix
    // is affine.
    projective.M14 = 0.5f;
    projective.M24 = -2.0f;
    projective.M44 = 3.0f;
    EXPECT_BITS(Matrix::InverseAffine(projective), Matrix::InverseAffine(World()));
    // A singular block gives the identity.
    EXPECT_BITS(Matrix::InverseAffine(Matrix::Scaling(1, 0, 1)), Matrix::Identity);
    // With a translation present the fallback is still the plain identity: (3, 4, 5) is neither
    // kept nor negated.
    Matrix flat = Matrix::Scaling(1, 0, 1);
    flat.Translate(3, 4, 5);
    EXPECT_BITS(Matrix::InverseAffine(flat), Matrix::Identity);
    // A rigid transform: the transpose of the rotation, within rounding.
    Matrix rigid = Matrix::RotationYawPitchRoll(0.4f, -1.2f, 2.0f);
    rigid.Translate(1, 2, 3);
    const Matrix inverse = Matrix::InverseAffine(rigid);
    EXPECT_NEAR_ALL(inverse.GetRotationMatrix(), Matrix::Transpose(rigid.GetRotationMatrix()), 1e-6f);
    // The transform carries the origin to (1, 2, 3), so its inverse has to bring that point back
    // to the origin.
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(1, 2, 3), inverse), Vector3(0, 0, 0), 1e-6f);
    // NaN reaches every element of the block.
    Matrix withNaN = World();
    // M22 enters the determinant through the first cofactor, so the determinant and its reciprocal
    // become NaN and spread to the whole block. The case must not end in the singular fallback,
    // which would leave M11 at 1.
    withNaN.M22 = NaN;
    EXPECT_TRUE(std::isnan(Matrix::InverseAffine(withNaN).M11));
}

TEST(MatrixAffine, InverseTransposeIsTransposeOfInverse)
{
    const Matrix w = World();
    EXPECT_BITS(Matrix::InverseTranspose(w), Matrix::Transpose(Matrix::Inverse(w)));
    // A normal stays perpendicular to a tangent under non-uniform scale.
    const Matrix s = Matrix::Scaling(4, 1, 0.25f) * Matrix::RotationZ(0.3f);
    // Before the rotation the tangent becomes (4, -1, 0) and the normal, under the inverse
    // transpose, (0.25, 1, 0): their dot product is 1 - 1 = 0. Transformed by s itself the normal
    // would be (4, 1, 0) and the dot product 15.
    const Vector3 tangent(1, -1, 0);
    const Vector3 normal(1, 1, 0);
    const Vector3 t = Vector3::TransformNormal(tangent, s);
    const Vector3 n = Vector3::TransformNormal(normal, Matrix::InverseTranspose(s));
    EXPECT_NEAR(Vector3::Dot(t, n), 0.0f, 1e-6f);
    EXPECT_BITS(Matrix::InverseTranspose(Matrix::Scaling(1, 0, 1)), Matrix::Identity);
}

TEST(MatrixAffine, ElementWiseArithmetic)
{
    const Matrix a = World();
    const Matrix b = Matrix::RotationX(0.7f) * Matrix::Translation(-1, 3, 9);
    const Elements ea = ToElements(a);
    const Elements eb = ToElements(b);
    Elements sum;
    Elements difference;
    Elements scaled;
    for (int i = 0; i < 16; ++i) {
        // The operators act on all sixteen elements, the fourth row and column included, so the
        // sum of two affine matrices has M44 = 2.
        sum.v[i] = ea.v[i] + eb.v[i];
        difference.v[i] = ea.v[i] - eb.v[i];
        scaled.v[i] = P(ea.v[i], 0.3f);
    }
    EXPECT_BITS(a + b, OrvixTest::FromElements(sum));
    EXPECT_BITS(a - b, OrvixTest::FromElements(difference));
    EXPECT_BITS(a * 0.3f, OrvixTest::FromElements(scaled));
    EXPECT_BITS(0.3f * a, OrvixTest::FromElements(scaled));
    Matrix c = a;
    c += b;
    EXPECT_BITS(c, a + b);
    c = a;
    c -= b;
    EXPECT_BITS(c, a - b);
    c = a;
    c *= 0.3f;
    EXPECT_BITS(c, a * 0.3f);
    // Aliased: m += m doubles, m -= m gives +0 (and NaN for infinities).
    c = a;
    // The alias makes the operand and the target the same storage.
    const Matrix& self = c;
    c += self;
    // Adding a float to itself and doubling it give the same bits, so an exact comparison is valid
    // here.
    EXPECT_BITS(c, a * 2.0f);
    c = Matrix::Identity;
    c.M12 = Inf;
    const Matrix& alias = c;
    c -= alias;
    // 1 - 1 is +0, while Inf - Inf in M12 is NaN.
    EXPECT_BITS(c.M11, 0.0f);
    EXPECT_TRUE(std::isnan(c.M12));
    // Matrix * Matrix is still the product.
    EXPECT_BITS(a * b, Matrix::Multiply(a, b));
}

TEST(MatrixAffine, PaletteBlend)
{
    const Matrix palette[3] = {World(), Matrix::RotationY(0.5f), Matrix::Translation(1, 2, 3)};
    const float weights[3] = {0.5f, 0.3f, 0.2f};
    // The brackets fix the order of the additions, and the element check below uses the same
    // grouping to match by bits.
    const Matrix blended = (palette[0] * weights[0] + palette[1] * weights[1]) + palette[2] * weights[2];
    const Elements e0 = ToElements(palette[0]);
    const Elements e1 = ToElements(palette[1]);
    const Elements e2 = ToElements(palette[2]);
    const Elements eb = ToElements(blended);
    for (int i = 0; i < 16; ++i) {
        EXPECT_BITS(eb.v[i], (P(e0.v[i], weights[0]) + P(e1.v[i], weights[1])) + P(e2.v[i], weights[2])) << i;
    }
    // Blending a point's transforms equals blending the transformed points, up to rounding.
    const Vector3 p(0.5f, -1, 2);
    // The weights add up to 1 within rounding, so the blend keeps a fourth column of about (0, 0,
    // 0, 1), and transforming a point stays linear in the matrices.
    Vector3 expected(0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        expected += Vector3::TransformCoord(p, palette[k]) * weights[k];
    }
    EXPECT_NEAR_ALL(Vector3::TransformCoord(p, blended), expected, 2e-6f);
}

// The largest element difference of two rotation blocks.
float BlockError(const Matrix& a, const Matrix& b)
{
    const Elements ea = ToElements(a);
    const Elements eb = ToElements(b);
    float worst = 0.0f;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            worst = std::fmax(worst, std::fabs(ea(r, c) - eb(r, c)));
        }
    }
    return worst;
}

TEST(MatrixAffine, AccurateEulerRoundTrip)
{
    // The seed is fixed, so a failure can be repeated. The generator runs on from one order to the
    // next, giving each order its own angles.
    std::mt19937 gen(99);
    std::uniform_real_distribution<float> angle(-Math::PI, Math::PI);
    for (RotationOrder order : OrvixTest::kOrders) {
        SCOPED_TRACE(OrvixTest::OrderName(order));
        float worst = 0.0f;
        for (int n = 0; n < 100000; ++n) {
            // The angles span a full turn, and two different triples can describe one rotation:
            // for XYZ, (a, b, c) and (a + pi, pi - b, c + pi). The test therefore rebuilds a
            // matrix from the angles read back and compares matrices, not angles.
            const Matrix m = Matrix::RotationEulerAngles(Vector3(angle(gen), angle(gen), angle(gen)), order);
            bool unique = false;
            const Vector3 a = m.ToEulerAnglesAccurate(order, &unique);
            EXPECT_TRUE(unique);
            worst = std::fmax(worst, BlockError(Matrix::RotationEulerAngles(a, order), m));
        }
        EXPECT_LT(worst, 4e-7f);
    }
}

TEST(MatrixAffine, AccurateEulerNearAndAtTheLock)
{
    for (RotationOrder order : OrvixTest::kOrders) {
        SCOPED_TRACE(OrvixTest::OrderName(order));
        // The values lie on the float nearest to pi/2 or up to about 0.011 short of it, on both
        // sides of zero. There the first and third angles turn about nearly the same axis.
        for (float middle : {1.5707964f, 1.5700f, 1.56f, -1.5707964f, -1.5695f}) {
            Vector3 angles(0.7f, 0.7f, 0.7f);
            // The middle axis of each order: Y for XYZ, Z for YZX, X for ZXY.
            (order == RotationOrder::XYZ ? angles.Y : order == RotationOrder::YZX ? angles.Z : angles.X) = middle;
            const Matrix m = Matrix::RotationEulerAngles(angles, order);
            const Vector3 a = m.ToEulerAnglesAccurate(order);
            // Only the rebuilt rotation is checked, because close to the lock small changes in the
            // elements can move the two outer angles a long way in opposite or equal steps.
            EXPECT_LT(BlockError(Matrix::RotationEulerAngles(a, order), m), 4e-7f) << middle;
        }
    }
    // Exactly at the lock: the first angle's elements are zeros.
    const Matrix locked(0, 0, -1, 0, 0.6f, 0.8f, 0, 0, 0.8f, -0.6f, 0, 0, 0, 0, 0, 1);
    // The flag starts as true, so the false checked below must have been written by the call.
    bool unique = true;
    // M23 and M33 are both 0, so the first angle is taken as 0 and the third carries the whole
    // remaining turn: with sine 0 and cosine 1 it is Atan2(-M21, M22) = Atan2(-0.6, 0.8).
    const Vector3 a = locked.ToEulerAnglesAccurate(RotationOrder::XYZ, &unique);
    EXPECT_FALSE(unique);
    EXPECT_BITS(a.X, 0.0f);
    EXPECT_BITS(a.Y, Math::Atan2(1.0f, 0.0f));
    EXPECT_BITS(a.Z, Math::Atan2(-0.6f, 0.8f));
    EXPECT_LT(BlockError(Matrix::RotationEulerAngles(a, RotationOrder::XYZ), locked), 3e-7f);
}

TEST(MatrixAffine, AccurateEulerFormulaBits)
{
    const Matrix m = Matrix::RotationEulerAngles(Vector3(0.3f, -0.8f, 2.1f), RotationOrder::XYZ);
    const Elements e = ToElements(m);
    const float first = Math::Atan2(e(2, 3), e(3, 3));
    // The squares are formed in double, where the product of two floats is exact. The root is the
    // size of the middle angle's cosine.
    const double h2 = static_cast<double>(e(1, 1)) * static_cast<double>(e(1, 1)) +
                      static_cast<double>(e(1, 2)) * static_cast<double>(e(1, 2));
    // Using both sine and cosine keeps the middle angle accurate near pi/2, where the sine alone
    // hardly changes. The second argument is never negative, so the angle stays within a quarter
    // turn of 0.
    const float middle = Math::Atan2(-e(1, 3), static_cast<float>(std::sqrt(h2)));
    const double s = static_cast<double>(Math::Sin(first));
    const double c = static_cast<double>(Math::Cos(first));
    // The first rotation is undone on rows 2 and 3 before the third angle is read. The third angle
    // thus fits the first one as it was rounded, or as it was chosen at the lock.
    const float y = static_cast<float>(s * static_cast<double>(e(3, 1)) - c * static_cast<double>(e(2, 1)));
    const float x = static_cast<float>(c * static_cast<double>(e(2, 2)) - s * static_cast<double>(e(3, 2)));
    EXPECT_BITS(m.ToEulerAnglesAccurate(RotationOrder::XYZ), Vector3(first, middle, Math::Atan2(y, x)));
}

TEST(MatrixAffine, AccurateEulerOddInput)
{
    bool unique = false;
    Matrix withNaN = Matrix::RotationX(0.5f);
    withNaN.M32 = NaN;
    EXPECT_BITS(withNaN.ToEulerAnglesAccurate(RotationOrder::YZX, &unique), Vector3(NaN, NaN, NaN));
    // NaN input still counts as unique: the flag was false before the call and has to be set.
    EXPECT_TRUE(unique);
    Matrix withInf = Matrix::Identity;
    withInf.M11 = Inf;
    EXPECT_BITS(withInf.ToEulerAnglesAccurate(RotationOrder::ZXY), Vector3(NaN, NaN, NaN));
    // An order value of 3 gives zero angles and leaves the flag alone, so callers should not read
    // the flag after passing an unknown order.
    unique = false;
    EXPECT_BITS(Matrix::RotationX(0.5f).ToEulerAnglesAccurate(static_cast<RotationOrder>(3), &unique),
                Vector3(0, 0, 0));
    EXPECT_FALSE(unique); // untouched
    // The middle angle is Atan2(-M13, ...), and negating the +0 in M13 gives -0.
    EXPECT_BITS(Matrix::Identity.ToEulerAnglesAccurate(RotationOrder::XYZ), Vector3(0, -0.0f, 0));
    // Away from the lock both readbacks name the same angles.
    const Vector3 angles(0.3f, -0.8f, 2.1f);
    for (RotationOrder order : OrvixTest::kOrders) {
        const Matrix m = Matrix::RotationEulerAngles(angles, order);
        // For YZX the middle angle is Z = 2.1, beyond pi/2, so the angles read back may be another
        // triple for the same rotation. The two readbacks are compared with each other, not with
        // the input.
        EXPECT_NEAR_ALL(m.ToEulerAnglesAccurate(order), m.ToEulerAngles(order), 2e-6f);
    }
}

} // namespace
