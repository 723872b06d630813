/*
 * Checks the left-handed and right-handed view and projection matrices of Orvix::Matrix. Exact
 * comparisons with formulas rebuilt here pin down rounding and the signs of zeros, while tolerance
 * checks send points through the matrices and look at where they land. One helper rebuilds a view
 * matrix from vector operations, the other reads a depth after the divide by w. Points are row
 * vectors multiplied from the left, so the camera axes sit in columns, the translation sits in the
 * fourth row, and depth runs from 0 at the near plane to 1 at the far plane.
 */
#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "MatrixElements.h"
#include "CameraCases.h"
#include "TestSupport.h"

#include <cmath>

using Orvix::Matrix;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::Inf;
using OrvixTest::NaN;

using OrvixTest::P;

using OrvixTest::CameraCase;
using OrvixTest::kCameras;

namespace {

// The view matrix as documented, from the vector class's own Normalize and Cross.
Matrix ReferenceLookAt(const Vector3& eye, const Vector3& target, const Vector3& up, bool leftHanded)
{
    // The z axis points from the eye to the target in the left-handed form and from the target to
    // the eye in the right-handed one. This is the only difference between the two forms; x, y and
    // the translation follow from z.
    const Vector3 z = leftHanded ? Vector3::Normalize(target.X - eye.X, target.Y - eye.Y, target.Z - eye.Z)
                                 : Vector3::Normalize(eye.X - target.X, eye.Y - target.Y, eye.Z - target.Z);
    const Vector3 x = Vector3::Normalize(Vector3::Cross(up, z));
    // No Normalize is needed here: z and x are already unit vectors at right angles. Adding one
    // could change the last bit and break the exact comparison.
    const Vector3 y = Vector3::Cross(z, x);
    // The translation is minus the dot product of the eye with an axis, which moves the eye to the
    // origin. The grouping of the sum matters, because float addition is not associative and the
    // results are compared bit for bit.
    auto along = [&eye](const Vector3& axis) { return -((P(eye.X, axis.X) + P(eye.Y, axis.Y)) + P(eye.Z, axis.Z)); };
    return Matrix(x.X, y.X, z.X, 0, x.Y, y.Y, z.Y, 0, x.Z, y.Z, z.Z, 0, along(x), along(y), along(z), 1);
}

// Depth after the divide by w of the view-space point (0, 0, z).
float DepthOf(float z, const Matrix& projection)
{
    // With x and y zero, only the third and fourth rows contribute: Z is z * M33 + M43 and W is z
    // * M34 + M44. An orthographic matrix gives W = 1, so the same helper serves both kinds of
    // projection.
    const Vector4 clip = Vector4::Transform(Vector4(0, 0, z, 1), projection);
    return clip.Z / clip.W;
}

} // namespace

TEST(MatrixCamera, LookAtKnownMatrices)
{
    const Matrix lh = Matrix::LookAtLH(Vector3::Zero, Vector3::UnitZ, Vector3::UnitY);
    // The comparison with == accepts -0 as equal to 0. IsIdentity is stricter and rejects this
    // matrix, whose translation is the negated dot product of a zero eye, that is -0 in three
    // places.
    EXPECT_TRUE(lh == Matrix::Identity);
    EXPECT_FALSE(lh.IsIdentity());
    EXPECT_BITS(lh.GetPosition(), Vector3(-0.0f, -0.0f, -0.0f));

    const Matrix rh = Matrix::LookAtRH(Vector3::Zero, Vector3::UnitZ, Vector3::UnitY);
    // Here z is (0, 0, -1), so x = up cross z is (-1, 0, 0) and y stays (0, 1, 0): a half turn
    // about Y.
    EXPECT_TRUE(rh == Matrix::Scaling(-1, 1, -1));

    // The origin lies 5 units in front of the camera.
    EXPECT_BITS(Matrix::LookAtLH(Vector3(0, 0, -5), Vector3::Zero, Vector3::UnitY).M43, 5.0f);
    // The right-handed z axis is (0, 0, -1), so M43 = -((-5) * (-1)) = -5: points in front of this
    // camera have negative z.
    EXPECT_BITS(Matrix::LookAtRH(Vector3(0, 0, -5), Vector3::Zero, Vector3::UnitY).M43, -5.0f);
}

TEST(MatrixCamera, LookAtElementFormulas)
{
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.X << ", " << c.eye.Y << ", " << c.eye.Z);
        EXPECT_BITS(Matrix::LookAtLH(c.eye, c.target, c.up), ReferenceLookAt(c.eye, c.target, c.up, true));
        EXPECT_BITS(Matrix::LookAtRH(c.eye, c.target, c.up), ReferenceLookAt(c.eye, c.target, c.up, false));
    }
}

TEST(MatrixCamera, LookAtPutsTheTargetInFront)
{
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.X << ", " << c.eye.Y << ", " << c.eye.Z);
        const Vector3 d(c.target.X - c.eye.X, c.target.Y - c.eye.Y, c.target.Z - c.eye.Z);
        const float distance = d.GetLength();
        // The translation row holds dot products with the eye, so its rounding error grows with
        // the distance of the eye from the origin. The added 1 keeps the tolerance above zero for
        // an eye at the origin.
        const float tolerance = 1e-5f * (1.0f + c.eye.GetLength());
        const Matrix lh = Matrix::LookAtLH(c.eye, c.target, c.up);
        const Matrix rh = Matrix::LookAtRH(c.eye, c.target, c.up);
        EXPECT_NEAR_ALL(Vector3::TransformCoord(c.eye, lh), Vector3::Zero, tolerance);
        EXPECT_NEAR_ALL(Vector3::TransformCoord(c.target, lh), Vector3(0, 0, distance), tolerance);
        EXPECT_NEAR_ALL(Vector3::TransformCoord(c.eye, rh), Vector3::Zero, tolerance);
        EXPECT_NEAR_ALL(Vector3::TransformCoord(c.target, rh), Vector3(0, 0, -distance), tolerance);
        // A point above the eye (along up) appears above the view axis in both forms.
        const Vector3 above(c.eye.X + c.up.X, c.eye.Y + c.up.Y, c.eye.Z + c.up.Z);
        // The view-space Y of this point is up dot y, which is positive whenever up is not
        // parallel to the view, since y is the normalised part of up at right angles to it.
        EXPECT_GT(Vector3::TransformCoord(above, lh).Y, 0.0f);
        EXPECT_GT(Vector3::TransformCoord(above, rh).Y, 0.0f);
        // The 3x3 block is a rotation: its product with its transpose is the identity.
        const Matrix block = lh.GetRotationMatrix();
        EXPECT_NEAR_ALL(Matrix::Multiply(block, Matrix::Transpose(block)), Matrix::Identity, 1e-6f);
    }
}

TEST(MatrixCamera, LookAtIgnoresTheLengthOfUpAndItsPartAlongTheView)
{
    const Vector3 eye(1, 2, 3);
    const Vector3 target(-4, 0.5f, 7);
    const Matrix reference = Matrix::LookAtLH(eye, target, Vector3::UnitY);
    // This is target - eye written out: (-4 - 1, 0.5 - 2, 7 - 3).
    const Vector3 view = Vector3::Normalize(Vector3(-5, -1.5f, 4));
    // The third vector is UnitY plus three times the view direction. The cross product with z
    // drops that parallel part, and normalising x removes the length, so the same axes come out up
    // to rounding.
    const Vector3 ups[] = {Vector3(0, 10, 0), Vector3(0, 0.01f, 0), Vector3(view.X * 3, 1 + view.Y * 3, view.Z * 3)};
    for (const Vector3& up : ups) {
        EXPECT_NEAR_ALL(Matrix::LookAtLH(eye, target, up), reference, 1e-5f);
    }
}

TEST(MatrixCamera, LookAtDegenerateInput)
{
    const Vector3 eye(1, 2, 3);
    // Eye equal to target: everything but the fixed fourth column is NaN.
    const Matrix same = Matrix::LookAtLH(eye, eye, Vector3::UnitY);
    // The zero difference normalises to NaN, which spreads through both cross products and the
    // three dot products. The fourth column is made of constants and so is not reached.
    EXPECT_BITS(same, Matrix(NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, NaN, NaN, NaN, 0, NaN, NaN, NaN, 1));
    EXPECT_BITS(Matrix::LookAtRH(eye, eye, Vector3::UnitY), same);

    // Up parallel to the view: the x and y columns and M41, M42 are NaN, the z column
    // and M43 stay finite.
    for (bool leftHanded : {true, false}) {
        SCOPED_TRACE(leftHanded ? "LH" : "RH");
        // The target is straight above the eye, so up cross z is the zero vector and normalising
        // it gives NaN for x, and then for y.
        const Vector3 target(1, 7, 3);
        const Matrix m = leftHanded ? Matrix::LookAtLH(eye, target, Vector3(0, 2, 0))
                                    : Matrix::LookAtRH(eye, target, Vector3(0, 2, 0));
        // The z axis is (0, 1, 0) or (0, -1, 0). With the eye at Y = 2, M43 is -2 for the
        // left-handed form and 2 for the right-handed one.
        const float z = leftHanded ? 1.0f : -1.0f;
        EXPECT_BITS(m, Matrix(NaN, NaN, 0, 0, NaN, NaN, z, 0, NaN, NaN, 0, 0, NaN, NaN, -(2.0f * z), 1));
    }
}

TEST(MatrixCamera, PerspectiveKnownMatrices)
{
    const float quarterTurn = 1.5707964f;
    // The tangent of half this angle rounds to 1, so both scales are exactly 1. Depth checks by
    // hand: z = 1 gives 10/9 - 10/9 = 0, and z = 10 gives (100/9 - 10/9) / 10 = 1.
    EXPECT_BITS(Matrix::PerspectiveFovLH(quarterTurn, 1, 1, 10),
                Matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 10.0f / 9.0f, 1, 0, 0, -(10.0f / 9.0f), 0));
    EXPECT_BITS(Matrix::PerspectiveFovRH(quarterTurn, 1, 1, 10),
                Matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 10.0f / -9.0f, -1, 0, 0, 10.0f / -9.0f, 0));
}

TEST(MatrixCamera, PerspectiveElementFormulas)
{
    struct Case {
        float fovY, aspect, nearZ, farZ;
    };
    // clang-format off
    const Case cases[] = {
        {0.8f, 16.0f / 9.0f, 0.1f, 1000.0f},
        {1.2f, 1.25f, 0.5f, 50.0f},
        {2.5f, 0.75f, 3.0f, 7.0f},
        {0.01f, 1.0f, 1.0f, 2.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fov " << c.fovY);
        // Tangent of the single-precision half angle in double, rounded once.
        const float tangent = Orvix::Math::Tan(c.fovY * 0.5f);
        const float yScale = 1.0f / tangent;
        const Matrix lh = Matrix::PerspectiveFovLH(c.fovY, c.aspect, c.nearZ, c.farZ);
        const Matrix rh = Matrix::PerspectiveFovRH(c.fovY, c.aspect, c.nearZ, c.farZ);
        // The product of near and far is formed before the division. Multiplying near by the
        // finished M33 is equal on paper but can round differently, which the exact comparison
        // would report.
        const float nf = P(c.nearZ, c.farZ);
        EXPECT_BITS(lh, Matrix(yScale / c.aspect, 0, 0, 0, 0, yScale, 0, 0, 0, 0, c.farZ / (c.farZ - c.nearZ), 1, 0, 0,
                               -(nf / (c.farZ - c.nearZ)), 0));
        EXPECT_BITS(rh, Matrix(yScale / c.aspect, 0, 0, 0, 0, yScale, 0, 0, 0, 0, c.farZ / (c.nearZ - c.farZ), -1, 0, 0,
                               nf / (c.nearZ - c.farZ), 0));
    }
}

TEST(MatrixCamera, ProjectionsMapNearAndFarToZeroAndOne)
{
    struct Case {
        float nearZ, farZ;
    };
    // The ranges go from a thin slab, 2.5 to 3.5, to a far plane ten million times the near one,
    // where M33 is hardly above 1 and rounding matters most.
    const Case cases[] = {{1, 10}, {0.1f, 1000}, {2.5f, 3.5f}, {0.01f, 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "near " << c.nearZ << ", far " << c.farZ);
        const float tolerance = 1e-5f;
        // clang-format off
        const Matrix plh = Matrix::PerspectiveFovLH(1.0f, 1.5f, c.nearZ, c.farZ);
        const Matrix prh = Matrix::PerspectiveFovRH(1.0f, 1.5f, c.nearZ, c.farZ);
        const Matrix olh = Matrix::OrthoLH(4, 3, c.nearZ, c.farZ);
        const Matrix orh = Matrix::OrthoRH(4, 3, c.nearZ, c.farZ);
        EXPECT_NEAR(DepthOf(c.nearZ, plh), 0.0f, tolerance);
        EXPECT_NEAR(DepthOf(c.farZ, plh), 1.0f, tolerance);
        // The right-handed camera looks along -Z, so its near and far planes lie at negative z.
        EXPECT_NEAR(DepthOf(-c.nearZ, prh), 0.0f, tolerance);
        EXPECT_NEAR(DepthOf(-c.farZ, prh), 1.0f, tolerance);
        EXPECT_NEAR(DepthOf(c.nearZ, olh), 0.0f, tolerance);
        EXPECT_NEAR(DepthOf(c.farZ, olh), 1.0f, tolerance);
        EXPECT_NEAR(DepthOf(-c.nearZ, orh), 0.0f, tolerance);
        EXPECT_NEAR(DepthOf(-c.farZ, orh), 1.0f, tolerance);
        // clang-format on
        // w is the view depth (LH) or its negation (RH) for the perspectives.
        EXPECT_BITS(Vector4::Transform(Vector4(0, 0, 7, 1), plh).W, 7.0f);
        EXPECT_BITS(Vector4::Transform(Vector4(0, 0, -7, 1), prh).W, 7.0f);
    }

    // The edges of the field of view and of the orthographic volume map to +-1.
    const float fovY = 1.0f;
    const float aspect = 1.5f;
    const float depth = 4.0f;
    // At depth 4 the half height is 4 * tan(0.5), about 2.185, and the half width is 1.5 times
    // that. Scaling brings both to 4, which equals w, so the divide gives 1.
    const float halfHeight = depth * std::tan(fovY * 0.5f);
    const Vector4 top = Vector4::Transform(Vector4(aspect * halfHeight, halfHeight, depth, 1),
                                           Matrix::PerspectiveFovLH(fovY, aspect, 1, 10));
    EXPECT_NEAR(top.X / top.W, 1.0f, 1e-6f);
    EXPECT_NEAR(top.Y / top.W, 1.0f, 1e-6f);
    // Half of the 4 by 3 volume is 2 by 1.5, so this point lies on its left and top edges. The z
    // of 5 does not affect X or Y, and no divide is needed because w is 1.
    const Vector4 corner = Vector4::Transform(Vector4(-2, 1.5f, 5, 1), Matrix::OrthoRH(4, 3, 1, 10));
    EXPECT_BITS(corner.X, -1.0f);
    EXPECT_BITS(corner.Y, 1.0f);
}

TEST(MatrixCamera, OrthoKnownMatrices)
{
    const Matrix lh = Matrix::OrthoLH(2, 2, 0, 1);
    EXPECT_TRUE(lh == Matrix::Identity);
    EXPECT_FALSE(lh.IsIdentity());
    EXPECT_BITS(lh.M43, -0.0f); // 0 / -1
    EXPECT_TRUE(Matrix::OrthoRH(2, 2, 0, 1) == Matrix::Scaling(1, 1, -1));

    // The scales are 2/4 and 2/0.5, M33 is 1/(12 - 2) and M43 is near/(near - far) = 2/-10. M43 is
    // the same in both forms; only the sign of M33 differs.
    EXPECT_BITS(Matrix::OrthoLH(4, 0.5f, 2, 12),
                Matrix(0.5f, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1.0f / 10.0f, 0, 0, 0, 2.0f / -10.0f, 1));
    EXPECT_BITS(Matrix::OrthoRH(4, 0.5f, 2, 12),
                Matrix(0.5f, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1.0f / -10.0f, 0, 0, 0, 2.0f / -10.0f, 1));
}

TEST(MatrixCamera, ProjectionsOfDegenerateVolumes)
{
    // Near equal to far divides by zero in M33 and M43; zero sizes give infinities.
    const Matrix plh = Matrix::PerspectiveFovLH(1, 1, 2, 2);
    EXPECT_BITS(plh.M33, Inf);
    EXPECT_BITS(plh.M43, -Inf);
    const Matrix prh = Matrix::PerspectiveFovRH(1, 1, 2, 2);
    EXPECT_BITS(prh.M33, Inf);
    EXPECT_BITS(prh.M43, Inf);
    const Matrix olh = Matrix::OrthoLH(1, 1, 2, 2);
    EXPECT_BITS(olh.M33, Inf);
    EXPECT_BITS(olh.M43, Inf);
    // With both planes at 0 the numerator is zero too, and 0/0 gives NaN instead of infinity.
    EXPECT_BITS(Matrix::OrthoRH(1, 1, 0, 0).M43, NaN);

    // clang-format off
    EXPECT_BITS(Matrix::PerspectiveFovLH(0, 1, 1, 10).M22, Inf);
    EXPECT_BITS(Matrix::PerspectiveFovLH(1, 0, 1, 10).M11, Inf);
    EXPECT_BITS(Matrix::OrthoLH(0, 1, 1, 10).M11, Inf);
    // The sign of a zero size survives the division: 2 / -0 is negative infinity.
    EXPECT_BITS(Matrix::OrthoRH(1, -0.0f, 1, 10).M22, -Inf);
    EXPECT_TRUE(Matrix::PerspectiveFovRH(NaN, 1, 1, 10).IsNaNOrInf());
    // clang-format on
}
