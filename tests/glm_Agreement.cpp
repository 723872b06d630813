// This library against GLM, a peer written independently: the camera, rotation,
// Euler-angle and inverse matrices, the meaning of quaternion rotations, the composed
// transforms, projection to a viewport, and the operators and everyday members (product
// order, handedness, which side of a plane, the memory layout a GPU reads). A convention
// read the same wrong way in the code and in the bit-level tests would show up here.
// (GLM multiplies column vectors; GlmInterop.h converts.)
#include <OrvixMath/OrvixMath.h>

#include "CameraCases.h"
#include "GlmInterop.h"
#include "PipelineScene.h"
#include "RandomInputs.h"
#include "Rotations.h"
#include "TestSupport.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::RotationOrder;
using Orvix::SQTTransform;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;

using OrvixTest::CameraCase;
using OrvixTest::FromGlm;
using OrvixTest::kCameras;
using OrvixTest::kHeight;
using OrvixTest::kViewportX;
using OrvixTest::kViewportY;
using OrvixTest::kWidth;
using OrvixTest::RandomAngles;
using OrvixTest::RandomUnitQuaternions;
using OrvixTest::SameRotation;
using OrvixTest::ToGlm;

namespace {

// Every element within tolerance * (1 + |expected|): rounding only, no convention.
::testing::AssertionResult Close(const Matrix& actual, const Matrix& expected, float tolerance)
{
    // Copying the raw bytes makes the index in a failure message the storage position, so with row
    // by row storage element 7 is the second row's last element. It relies on Matrix holding
    // exactly sixteen floats, since the sizes come from the local arrays.
    float a[16];
    float e[16];
    std::memcpy(a, &actual, sizeof a);
    std::memcpy(e, &expected, sizeof e);
    bool ok = true;
    std::string message;
    for (int i = 0; i < 16; ++i) {
        // The bound is part absolute and part relative: with a tolerance of 2e-6 an expected 0
        // allows 2e-6 and an expected 100 allows about 2e-4. The comparison is written as a
        // negated <= so that a NaN on either side fails; a plain > would let it through.
        if (!(std::fabs(a[i] - e[i]) <= tolerance * (1.0f + std::fabs(e[i])))) {
            ok = false;
            // The loop goes on after a mismatch, so the message lists each differing element. The
            // pattern of failing indices helps tell a transposed matrix from a single wrong term.
            message += "\n  element " + std::to_string(i) + ": " + OrvixTest::Describe(a[i]) + " expected " +
                       OrvixTest::Describe(e[i]);
        }
    }
    if (ok) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "matrices differ beyond rounding" << message;
}

// About seventeen times the spacing of floats at 1, which leaves room for two different orders of
// evaluation but not for a swapped sign or a transposed element.
const float kTolerance = 2e-6f;

// In each of the three orders tested, the middle angle (Y for XYZ, Z for YZX, X for ZXY) stays
// clear of plus or minus a quarter turn, where the outer two angles are no longer determined. The
// nearest is Y = 1.4, about 0.17 away. New entries must keep this, because EulerAngles expects a
// unique readback.
const Vector3 kAngles[] = {
    Vector3(0.3f, 0.5f, 0.7f),
    Vector3(-1.2f, 0.9f, 2.5f),
    Vector3(2.9f, -0.4f, -1.8f),
    Vector3(0.0f, 1.4f, -3.0f),
};

// A unit quaternion with all four components non-zero.
Quaternion GeneralRotation()
{
    // The squares of these components sum to 0.9884, so the normalization is needed: the matrix
    // formulas compared below assume unit length.
    return Quaternion::Normalize(Quaternion(0.3f, -0.5f, 0.2f, 0.78f));
}

// The same camera built by GLM.
struct Camera {
    glm::mat4 viewProj;
    // The same matrix converted for row vectors, with the world transform taken as identity.
    // Project and Unproject are thus compared on one shared matrix, and a difference in building
    // the camera cannot mix into their results.
    Matrix worldViewProj;
};

Camera MakeCamera()
{
    const glm::mat4 view =
        glm::lookAtLH(glm::vec3(2.0f, 3.0f, -8.0f), glm::vec3(0.5f, -0.25f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 proj = glm::perspectiveLH_ZO(0.9f, 640.0f / 480.0f, 0.5f, 100.0f);
    Camera camera;
    // For column vectors the right-hand factor acts first, so the view comes before the
    // projection. Swapping the two would give a matrix that no longer describes a camera.
    camera.viewProj = proj * view;
    camera.worldViewProj = FromGlm(camera.viewProj);
    return camera;
}

// Measured along the view direction of MakeCamera, these points lie roughly 4.7 to 37 units ahead
// of the eye, well between the near plane at 0.5 and the far plane at 100. That keeps the
// perspective divide away from zero; a point near the eye's own plane would amplify rounding
// beyond the tolerances.
const Vector3 WorldPoints[] = {
    {0.0f, 0.0f, 0.0f},   {1.5f, -0.75f, 2.0f}, {-3.0f, 2.0f, 10.0f},
    {0.25f, 1.0f, -4.0f}, {4.0f, 3.0f, 20.0f},  {-1.0f, -2.0f, 30.0f},
};

// q and -q are the same rotation: compare against whichever sign is nearer.
::testing::AssertionResult SameRotationAsGlm(const Quaternion& actual, const glm::quat& expected, float tolerance)
{
    const Quaternion e = FromGlm(expected);
    // Without this choice an exact match could fail: (0, 0, 0, 1) against (0, 0, 0, -1) is the
    // same rotation but differs by 2 in W. The dot product is -1 there, so the expected value is
    // negated and the difference becomes 0.
    const Quaternion closer = Quaternion::Dot(actual, e) < 0.0f ? -e : e;
    const float d[4] = {actual.X - closer.X, actual.Y - closer.Y, actual.Z - closer.Z, actual.W - closer.W};
    for (float v : d) {
        // Negated so that a NaN component is reported as a failure. A NaN also makes the dot
        // product test above false, which leaves the expected value unchanged and lets the NaN
        // reach this check.
        if (!(std::fabs(v) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ", " << actual.W
                   << ") is not the rotation (" << e.X << ", " << e.Y << ", " << e.Z << ", " << e.W << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

struct Random : OrvixTest::RandomRecords {
    using RandomRecords::RandomRecords;
    Quaternion Rotation() { return RotationAbout(Vector3(0.0f, 0.01f, 0.0f)); }
    Matrix General()
    {
        // All sixteen elements are drawn, so the fourth column is in general not (0, 0, 0, 1) as
        // in an affine matrix. Tests using this therefore also exercise the terms that feed w.
        float e[16];
        for (float& v : e) {
            v = Range(-2.0f, 2.0f);
        }
        return Matrix(e);
    }
};

} // namespace

TEST(MatrixCrossCheck, LookAt)
{
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(testing::Message() << "eye " << c.eye.X << ", " << c.eye.Y << ", " << c.eye.Z);
        const glm::vec3 eye = ToGlm(c.eye), target = ToGlm(c.target), up = ToGlm(c.up);
        // clang-format off
        EXPECT_TRUE(Close(Matrix::LookAtLH(c.eye, c.target, c.up),
                          FromGlm(glm::lookAtLH(eye, target, up)), kTolerance));
        EXPECT_TRUE(Close(Matrix::LookAtRH(c.eye, c.target, c.up),
                          FromGlm(glm::lookAtRH(eye, target, up)), kTolerance));
        // clang-format on
    }
}

TEST(MatrixCrossCheck, Projections)
{
    // The field of view and aspect feed only the perspective builders, width and height only the
    // orthographic ones; near and far are shared. A width of 640 becomes bounds of -320 to 320 for
    // GLM.
    struct Case {
        float fovY, aspect, nearZ, farZ, width, height;
    };
    // clang-format off
    const Case cases[] = {
        {1.5707964f, 1.0f, 1.0f, 10.0f, 2.0f, 2.0f},
        {0.8f, 16.0f / 9.0f, 0.1f, 1000.0f, 19.2f, 10.8f},
        {2.0f, 0.75f, 3.0f, 7.0f, 640.0f, 480.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fov " << c.fovY << ", near " << c.nearZ << ", far " << c.farZ);
        // The ZO builders map depth to 0 to 1 rather than -1 to 1. In the first case the depth
        // terms are 10/9 and -10/9, so z = 1 gives 0, and z = 10 gives 10 before the divide by w =
        // 10, hence 1.
        EXPECT_TRUE(Close(Matrix::PerspectiveFovLH(c.fovY, c.aspect, c.nearZ, c.farZ),
                          FromGlm(glm::perspectiveLH_ZO(c.fovY, c.aspect, c.nearZ, c.farZ)), kTolerance));
        EXPECT_TRUE(Close(Matrix::PerspectiveFovRH(c.fovY, c.aspect, c.nearZ, c.farZ),
                          FromGlm(glm::perspectiveRH_ZO(c.fovY, c.aspect, c.nearZ, c.farZ)), kTolerance));
        // GLM's orthographic builders take the bounds of a volume this library centres.
        const float w = c.width * 0.5f, h = c.height * 0.5f;
        EXPECT_TRUE(Close(Matrix::OrthoLH(c.width, c.height, c.nearZ, c.farZ),
                          FromGlm(glm::orthoLH_ZO(-w, w, -h, h, c.nearZ, c.farZ)), kTolerance));
        EXPECT_TRUE(Close(Matrix::OrthoRH(c.width, c.height, c.nearZ, c.farZ),
                          FromGlm(glm::orthoRH_ZO(-w, w, -h, h, c.nearZ, c.farZ)), kTolerance));
    }
}

TEST(MatrixCrossCheck, AxisAndQuaternionRotations)
{
    // Only the last axis has unit length. GLM's rotate normalizes its axis, so agreement here also
    // requires both RotationAxis functions to accept an axis of any non-zero length.
    const Vector3 axes[] = {Vector3(0.3f, -0.5f, 0.8f), Vector3(0, 0, 2), Vector3(-1, 1, 1), Vector3::UnitX};
    for (const Vector3& axis : axes) {
        for (float angle : {0.4f, -1.7f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << axis.X << ", " << axis.Y << ", " << axis.Z << " by " << angle);
            const glm::mat4 g = glm::rotate(glm::mat4(1.0f), angle, ToGlm(axis));
            EXPECT_TRUE(Close(Matrix::RotationAxis(axis, angle), FromGlm(g), kTolerance));

            const Quaternion q = Quaternion::RotationAxis(axis, angle);
            // This GLM constructor takes w first, while the library's quaternion lists it last.
            // Passing the components in X, Y, Z, W order would compile and describe another
            // rotation.
            const glm::quat gq(q.W, q.X, q.Y, q.Z);
            EXPECT_TRUE(Close(Matrix::RotationQuaternion(q), FromGlm(glm::mat4_cast(gq)), kTolerance));
            // The check before this one gives the same q to both libraries, so an error in
            // Quaternion::RotationAxis would cancel out. Comparing with g, which GLM built from
            // the axis and angle directly, covers that step too.
            EXPECT_TRUE(Close(Matrix::RotationQuaternion(q), FromGlm(g), kTolerance));
        }
    }
    // A non-zero angle pins the direction of rotation: the sine of 0.6 is about 0.565, and turning
    // the wrong way would flip its sign in two elements.
    EXPECT_TRUE(Close(Matrix::RotationX(0.6f), FromGlm(glm::eulerAngleX(0.6f)), kTolerance));
    EXPECT_TRUE(Close(Matrix::RotationY(0.6f), FromGlm(glm::eulerAngleY(0.6f)), kTolerance));
    EXPECT_TRUE(Close(Matrix::RotationZ(0.6f), FromGlm(glm::eulerAngleZ(0.6f)), kTolerance));
}

TEST(MatrixCrossCheck, EulerAngles)
{
    for (const Vector3& a : kAngles) {
        SCOPED_TRACE(testing::Message() << a.X << ", " << a.Y << ", " << a.Z);
        // Applied to a row vector X first, then Y, then Z: with column vectors Z * Y * X.
        const glm::mat4 xyz = glm::eulerAngleZYX(a.Z, a.Y, a.X);
        // GLM's names give the matrix product from left to right, which is the reverse of the
        // order of application, and the arguments follow the name. YZX therefore becomes X * Z *
        // Y, with the angles passed as X, Z, Y.
        const glm::mat4 yzx = glm::eulerAngleXZY(a.X, a.Z, a.Y);
        const glm::mat4 zxy = glm::eulerAngleYXZ(a.Y, a.X, a.Z);
        // clang-format off
        EXPECT_TRUE(Close(Matrix::RotationEulerAngles(a, RotationOrder::XYZ), FromGlm(xyz), kTolerance));
        EXPECT_TRUE(Close(Matrix::RotationEulerAngles(a, RotationOrder::YZX), FromGlm(yzx), kTolerance));
        EXPECT_TRUE(Close(Matrix::RotationEulerAngles(a, RotationOrder::ZXY), FromGlm(zxy), kTolerance));
        // clang-format on

        // Reading the angles of GLM's matrices gives angles of the same rotation.
        const struct {
            RotationOrder order;
            glm::mat4 g;
        } reads[] = {{RotationOrder::XYZ, xyz}, {RotationOrder::YZX, yzx}, {RotationOrder::ZXY, zxy}};
        for (const auto& r : reads) {
            // Starts false so that the expectation below passes only if ToEulerAngles sets it.
            bool unique = false;
            const Vector3 back = FromGlm(r.g).ToEulerAngles(r.order, &unique);
            EXPECT_TRUE(unique);
            // The matrices are compared, not the angles, because a different triple can describe
            // the same rotation: a middle angle of 2.5, for example, lies outside a half-turn
            // range centred on zero. The tolerance is wider since the values pass through inverse
            // trigonometry and back.
            EXPECT_TRUE(Close(Matrix::RotationEulerAngles(back, r.order), FromGlm(r.g), 1e-5f));
        }

        // Yaw about Y, pitch about X, roll about Z; roll applied first.
        EXPECT_TRUE(
            Close(Matrix::RotationYawPitchRoll(a.Y, a.X, a.Z), FromGlm(glm::yawPitchRoll(a.Y, a.X, a.Z)), kTolerance));
    }

    // Angles within the ranges both libraries return come back as GLM reads them.
    const Vector3 small(0.3f, -0.5f, 0.7f);
    float t1 = 0, t2 = 0, t3 = 0;
    // The results come out in the order of the function's name, so t1 is the Z angle and t3 the X
    // angle. That is why the expected vector below is assembled as (t3, t2, t1).
    glm::extractEulerAngleZYX(glm::eulerAngleZYX(small.Z, small.Y, small.X), t1, t2, t3);
    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(small, RotationOrder::XYZ).ToEulerAngles(RotationOrder::XYZ),
                    Vector3(t3, t2, t1), 1e-5f);
}

TEST(MatrixCrossCheck, Inverse)
{
    // The seed fixes the engine's sequence, but the standard leaves the distribution's algorithm
    // to the library, so the matrices may differ between platforms. The tolerance is therefore
    // derived from each matrix and not tuned to particular ones.
    std::mt19937 rng(4242u);
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    for (int i = 0; i < 100; ++i) {
        float e[16];
        for (float& v : e) {
            v = value(rng);
        }
        Matrix m;
        std::memcpy(&m, e, sizeof e);
        const glm::mat4 g = glm::inverse(ToGlm(m));
        // A random matrix can be badly conditioned: scale the tolerance with its inverse.
        float largest = 0;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                largest = std::fmax(largest, std::fabs(g[c][r]));
            }
        }
        SCOPED_TRACE(testing::Message() << "matrix " << i << ", largest element " << largest);
        // The bound grows with the square of the largest inverse element: 0.5 gives 1.25e-4 and 10
        // gives about 0.01. Close then scales it again by each element's size, so an expected
        // element of 10 may differ by about 0.11.
        EXPECT_TRUE(Close(Matrix::Inverse(m), FromGlm(g), 1e-4f * (1.0f + largest * largest)));
    }
    // Scale, then rotation, then translation. The scales 2, 0.5 and 3 keep the inverse small, so a
    // fixed and much tighter tolerance is enough here.
    const Matrix affine =
        Matrix::Multiply(Matrix::Multiply(Matrix::Scaling(2, 0.5f, 3),
                                          Matrix::RotationEulerAngles(Vector3(0.3f, 1.1f, -2.0f), RotationOrder::ZXY)),
                         Matrix::Translation(4, -5, 6));
    EXPECT_TRUE(Close(Matrix::Inverse(affine), FromGlm(glm::inverse(ToGlm(affine))), 1e-5f));
}

// --- Quaternion rotations --------------------------------------------------------

TEST(GlmQuaternionMeaning, MatchesGlm)
{
    // Different seeds keep the two lists independent; with equal seeds each pair would be the same
    // rotation, and the product order and Slerp would go untested. The loop indexes all three
    // lists by the size of the first, so their counts must stay equal.
    const std::vector<Quaternion> as = RandomUnitQuaternions(91u, 50);
    const std::vector<Quaternion> bs = RandomUnitQuaternions(92u, 50);
    const std::vector<Vector3> vs = RandomAngles(93u, 50, 5.0f);
    for (std::size_t i = 0; i < as.size(); ++i) {
        const Quaternion& a = as[i];
        const Quaternion& b = bs[i];
        // Quaternion to matrix: GLM's column-vector matrix, transposed.
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(a), FromGlm(glm::mat4_cast(ToGlm(a))), 1e-6f);
        // a then b is the Hamilton product b * a.
        EXPECT_NEAR_ALL(Quaternion::Multiply(a, b), FromGlm(ToGlm(b) * ToGlm(a)), 1e-6f);
        // Rotating a vector.
        const glm::vec3 g = ToGlm(a) * glm::vec3(vs[i].X, vs[i].Y, vs[i].Z);
        EXPECT_NEAR_ALL(Vector3::Transform(vs[i], a), Vector3(g.x, g.y, g.z), 1e-5f);
        // Axis-angle.
        const Vector3 axis = Vector3::Normalize(vs[i]);
        // The library receives the raw vector while GLM, whose angleAxis expects a unit axis,
        // receives the normalized one. The normalization inside Quaternion::RotationAxis is
        // therefore under test as well.
        EXPECT_NEAR_ALL(Quaternion::RotationAxis(vs[i], 1.7f),
                        FromGlm(glm::angleAxis(1.7f, glm::vec3(axis.X, axis.Y, axis.Z))), 1e-6f);
        // Slerp, both taking the shorter arc.
        for (float t : {0.0f, 0.25f, 0.6f, 1.0f}) {
            // clang-format off
            EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, t),
                                     FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)), 2e-6f));
            // Comparing by component also fixes the sign of the result, not just the rotation.
            // When the dot product of a and b is negative, GLM negates the second input, so t = 1
            // yields -b, and the library has to return the same.
            EXPECT_NEAR_ALL(Quaternion::Slerp(a, b, t), FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)),
                            // clang-format on
                            2e-6f);
        }
    }
}

TEST(GlmQuaternionMeaning, EulerBuildersMatchGlm)
{
    // Row vectors: XYZ is Rx * Ry * Rz here, which is GLM's column-vector Rz * Ry * Rx
    // (eulerAngleZYX) transposed; likewise YZX is eulerAngleXZY and ZXY is eulerAngleYXZ.
    for (const Vector3& v : RandomAngles(94u, 40, 3.5f)) {
        const Matrix xyz = FromGlm(glm::eulerAngleZYX(v.Z, v.Y, v.X));
        const Matrix yzx = FromGlm(glm::eulerAngleXZY(v.X, v.Z, v.Y));
        const Matrix zxy = FromGlm(glm::eulerAngleYXZ(v.Y, v.X, v.Z));
        // Going through a matrix removes the sign ambiguity, as q and -q give identical elements.
        // It relies on RotationQuaternion, which the test above checks separately against GLM.
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, RotationOrder::XYZ)), xyz, 2e-6f);
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, RotationOrder::YZX)), yzx, 2e-6f);
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, RotationOrder::ZXY)), zxy, 2e-6f);
        // Yaw-pitch-roll is roll (Z), pitch (X), yaw (Y): the ZXY order with (pitch, yaw, roll).
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationYawPitchRoll(v.Y, v.X, v.Z)), zxy, 2e-6f);
    }
}

// --- Composed transforms ----------------------------------------------------------

TEST(GlmSQTTransform, MatrixIsGlmTranslateRotateScale)
{
    const Quaternion q = GeneralRotation();
    // The scale differs on each axis on purpose: a uniform scale commutes with rotation, so
    // scaling after rotating instead of before would go unnoticed.
    const Matrix m(SQTTransform(Vector3(2, 3, 4), q, Vector3(1, 2, 3)));
    // The same convention as GLM's translate * rotate * scale for column vectors.
    const glm::mat4 g = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)) * glm::mat4_cast(ToGlm(q)) *
                        glm::scale(glm::mat4(1.0f), glm::vec3(2, 3, 4));
    EXPECT_NEAR_ALL(m, FromGlm(g), 1e-6f);
}

TEST(GlmAffineTransformation, GeneralCaseAgreesWithGlm)
{
    const Vector3 s(1.5f, 0.5f, 2.0f);
    const Vector3 c(-1.0f, 2.0f, 0.5f);
    const Vector3 t(3.0f, -4.0f, 1.0f);
    const Quaternion q = GeneralRotation();
    const Matrix m = Matrix::AffineTransformation(s, c, q, t);
    // Only the rotation is centred on c; the scale is about the origin. The point (-2/3, 4, 0.25)
    // scales to (-1, 2, 0.5), which is c itself, so the rotation leaves it in place and it ends at
    // c + t = (2, -2, 1.5).
    const glm::mat4 g = glm::translate(glm::mat4(1.0f), ToGlm(t) + ToGlm(c)) * glm::mat4_cast(ToGlm(q)) *
                        glm::translate(glm::mat4(1.0f), -ToGlm(c)) * glm::scale(glm::mat4(1.0f), ToGlm(s));
    EXPECT_NEAR_ALL(m, FromGlm(g), 1e-5f);
}

// --- Projection to a viewport -----------------------------------------------------

TEST(GlmVectorTransform, ProjectAgreesWithGlm)
{
    const Camera camera = MakeCamera();
    const float vx = 16.0f, vy = 8.0f, vw = 640.0f, vh = 480.0f;
    const glm::vec4 viewport(vx, vy, vw, vh);
    for (const Vector3& p : WorldPoints) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        // The model matrix is identity because camera.viewProj already holds the view; applying
        // the view here as well would count it twice.
        const glm::vec3 g = glm::projectZO(glm::vec3(p.X, p.Y, p.Z), glm::mat4(1.0f), camera.viewProj, viewport);
        const Vector3 s = Vector3::Project(p, camera.worldViewProj, vx, vy, vw, vh, 0.0f, 1.0f);
        // GLM does not flip y: its y runs upwards from vy.
        EXPECT_NEAR_ALL(Vector2(s.X, s.Y), Vector2(g.x, (vy + vh) - (g.y - vy)), 2e-3f);
        // Depth is checked apart from x and y because it lies between 0 and 1 and can hold a tight
        // bound. Floats near 640 are about 6e-5 apart, so pixel coordinates could not meet 1e-6.
        EXPECT_NEAR_ALL(s.Z, g.z, 1e-6f);
    }
}

TEST(GlmVectorTransform, UnprojectAgreesWithGlm)
{
    const Camera camera = MakeCamera();
    const float vx = 16.0f, vy = 8.0f, vw = 640.0f, vh = 480.0f;
    const glm::vec4 viewport(vx, vy, vw, vh);
    // The first point is the viewport's centre (16 + 320, 8 + 240); the next two are its top-left
    // and bottom-right corners. Depth is far from linear: 0.5 lies about 1 unit ahead of the eye
    // and 0.99 about 33.
    const Vector3 screens[] = {
        {336.0f, 248.0f, 0.5f},
        {16.0f, 8.0f, 0.9f},
        {656.0f, 488.0f, 0.99f},
        {100.25f, 400.5f, 0.1f},
    };
    for (const Vector3& s : screens) {
        SCOPED_TRACE(testing::Message() << s.X << ", " << s.Y << ", " << s.Z);
        // GLM's y runs upwards, so the screen y is mirrored within the viewport before the call:
        // the top edge 8 becomes 488, and the centre 248 stays 248.
        const glm::vec3 g =
            glm::unProjectZO(glm::vec3(s.X, (vy + vh) - (s.Y - vy), s.Z), glm::mat4(1.0f), camera.viewProj, viewport);
        const Vector3 w = Vector3::Unproject(s, camera.worldViewProj, vx, vy, vw, vh, 0.0f, 1.0f);
        // The error grows with the size of the recovered point, so the bound follows it. The floor
        // of 1 keeps the tolerance from vanishing for points near the origin.
        const float scale = std::fmax(1.0f, std::fabs(g.x) + std::fabs(g.y) + std::fabs(g.z));
        EXPECT_NEAR_ALL(w, Vector3(g.x, g.y, g.z), 1e-4f * scale);
    }
}

// --- The whole pipeline -------------------------------------------------------------

using GlmPipeline = OrvixTest::PipelineScene;

TEST_F(GlmPipeline, ScreenCoordinatesAgreeWithGlm)
{
    // GLM builds every matrix itself, for column vectors; its window y grows upwards.
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(translation.X, translation.Y, translation.Z)) *
                            glm::mat4_cast(glm::angleAxis(angle, glm::vec3(axis.X, axis.Y, axis.Z))) *
                            // clang-format off
                            glm::scale(glm::mat4(1.0f), glm::vec3(scale.X, scale.Y, scale.Z));
    const glm::mat4 glmView = glm::lookAtLH(glm::vec3(eye.X, eye.Y, eye.Z),
                                            glm::vec3(target.X, target.Y, target.Z),
                                            // clang-format on
                                            glm::vec3(up.X, up.Y, up.Z));
    const glm::mat4 glmProjection = glm::perspectiveLH_ZO(fovY, aspect, nearZ, farZ);
    const glm::vec4 viewport(kViewportX, kViewportY, kWidth, kHeight);
    for (const Vector3& p : points) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        // The view and model go in together as GLM's model argument, since projectZO applies that
        // matrix first and the projection second.
        const glm::vec3 g = glm::projectZO(glm::vec3(p.X, p.Y, p.Z), glmView * model, glmProjection, viewport);
        // The mirroring is the same as in the viewport tests, written as one sum: y runs from
        // kViewportY to kViewportY + kHeight, and the two ends swap. Depth is not mirrored.
        const Vector3 flipped(g.x, (2.0f * kViewportY + kHeight) - g.y, g.z);
        const Vector3 s = Project(p, worldViewProjection);
        EXPECT_NEAR(s.X, flipped.X, 1e-3f);
        EXPECT_NEAR(s.Y, flipped.Y, 1e-3f);
        EXPECT_NEAR(s.Z, flipped.Z, 1e-6f);
    }
}

// --- Operators and everyday members ------------------------------------------------

TEST(GlmCrossCheck, RowByRowStorageIsWhatAColumnMajorShaderReads)
{
    // data() read as a column-major matrix, multiplying column vectors, is the same
    // transform as this library's row vector times the matrix.
    Random random(20);
    for (int i = 0; i < 20; ++i) {
        const Matrix m = random.General();
        const Vector3 p = random.Point(3.0f);
        // make_mat4 reads the sixteen floats as four columns, so each row of m becomes a column of
        // GLM's matrix without an explicit transpose. Summing those columns weighted by the vector
        // is exactly the row vector times m.
        const glm::vec4 g = glm::make_mat4(m.data()) * glm::vec4(ToGlm(p), 1.0f);
        const Vector4 v = Vector4::Transform(Vector4(p, 1.0f), m);
        EXPECT_NEAR_ALL(v, Vector4(g.x, g.y, g.z, g.w), 1e-5f);
    }
}

TEST(GlmCrossCheck, QuaternionProductOrderIsOppositeToGlms)
{
    Random random(21);
    for (int i = 0; i < 50; ++i) {
        const Quaternion a = random.Rotation();
        const Quaternion b = random.Rotation();
        EXPECT_TRUE(SameRotationAsGlm(a * b, ToGlm(b) * ToGlm(a), 1e-6f));
        // Both rotate a vector the same way: a first, then b.
        const Vector3 v = random.Point(2.0f);
        // The two rotations are applied one after the other, so GLM's own quaternion product plays
        // no part in this check.
        const glm::vec3 g = ToGlm(b) * (ToGlm(a) * ToGlm(v));
        EXPECT_NEAR_ALL(Vector3::Transform(v, a * b), FromGlm(g), 1e-5f);
    }
}

TEST(GlmCrossCheck, MatrixProductTransformsLikeGlmsReversedProduct)
{
    Random random(22);
    for (int i = 0; i < 20; ++i) {
        const Matrix a = random.General();
        const Matrix b = random.General();
        // Each make_mat4 yields a transpose, and the transpose of a * b is the transpose of b
        // times that of a, hence the reversed factors. Reading the result's columns back as rows
        // undoes the transpose.
        const glm::mat4 g = glm::make_mat4(b.data()) * glm::make_mat4(a.data());
        EXPECT_NEAR_ALL(a * b, Matrix(glm::value_ptr(g)), 1e-5f);
    }
}

TEST(GlmCrossCheck, DistanceTransformNormalAndDeterminant)
{
    Random random(23);
    for (int i = 0; i < 50; ++i) {
        const Vector3 a = random.Point(20.0f);
        const Vector3 b = random.Point(20.0f);
        EXPECT_NEAR(Vector3::Distance(a, b), glm::distance(ToGlm(a), ToGlm(b)), 1e-4f);
        const Matrix m = random.General();
        const glm::mat4 g = glm::make_mat4(m.data()); // the same transform, column vectors
        // Cutting g down to 3x3 drops the translation, which must not move a direction. The matrix
        // is used as it stands, not as an inverse transpose, so this is the plain linear part of
        // the transform.
        EXPECT_NEAR_ALL(Vector3::TransformNormal(a, m), FromGlm(glm::mat3(g) * ToGlm(a)), 1e-4f);
        const float det = glm::determinant(g);
        // A transpose has the same determinant, so g can be used directly. Terms can cancel in the
        // sum, so the bound has an absolute part as well as one that scales with the result.
        EXPECT_NEAR(Matrix::Determinant(m), det, 1e-5f * (1.0f + std::fabs(det)));
    }
}

TEST(GlmCrossCheck, FromToIsGlmsRotation)
{
    Random random(24);
    for (int i = 0; i < 200; ++i) {
        const Vector3 from = random.Point(5.0f);
        const Vector3 to = random.Point(5.0f);
        const float cosine = Vector3::Dot(Vector3::Normalize(from), Vector3::Normalize(to));
        if (cosine < -0.9f) {
            // GLM forms 1 + cos in float, which cancels towards opposite directions (and
            // picks its own axis for exactly opposite ones); the FromTo suite checks those cases.
            continue;
        }
        // FromTo takes the vectors at their drawn lengths, while glm::rotation needs unit inputs,
        // so only GLM's side is normalized here.
        EXPECT_TRUE(SameRotationAsGlm(Quaternion::FromTo(from, to),
                                      glm::rotation(glm::normalize(ToGlm(from)), glm::normalize(ToGlm(to))), 2e-6f));
    }
}

TEST(GlmCrossCheck, LookRotationsAreGlmsQuatLookAt)
{
    for (const OrvixTest::CameraCase& c : OrvixTest::kCameras) {
        const Vector3 forward = c.target - c.eye;
        const glm::vec3 direction = glm::normalize(ToGlm(forward)); // GLM expects unit length
        // The forward vector keeps its full length from eye to target, so the library's own
        // normalization is covered. The left-handed and right-handed forms get the same inputs and
        // must differ only by their convention.
        EXPECT_TRUE(SameRotationAsGlm(Quaternion::LookRotationLH(forward, c.up),
                                      glm::quatLookAtLH(direction, ToGlm(c.up)), 1e-6f));
        EXPECT_TRUE(SameRotationAsGlm(Quaternion::LookRotationRH(forward, c.up),
                                      glm::quatLookAtRH(direction, ToGlm(c.up)), 1e-6f));
    }
}

TEST(GlmCrossCheck, RayParameterIsGlmsIntersectionDistance)
{
    Random random(25);
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        const Vector3 onPlane = random.Point(10.0f);
        // The small offset keeps a draw of exactly zero from reaching Normalize; such a draw gives
        // (0, 0, 1).
        const Vector3 normal = Vector3::Normalize(random.Point(1.0f) + Vector3(0.0f, 0.0f, 0.01f));
        const Plane plane(onPlane, normal);
        const Vector3 origin = random.Point(10.0f);
        const Vector3 direction = random.Point(2.0f);
        float t = 0.0f;
        const bool hit = plane.IntersectsRay(origin, direction, &t);
        float distance = 0.0f;
        // Neither side normalizes the direction, so both results count multiples of it, not units
        // of length. An origin 4 above the plane with direction (0, 0, -2) gives 2.
        const bool glmHit =
            glm::intersectRayPlane(ToGlm(origin), ToGlm(direction), ToGlm(onPlane), ToGlm(normal), distance);
        if (std::fabs(Plane::DotCoord(plane, origin)) < 1e-3f) {
            continue; // origin on the plane: GLM wants t > 0, this library t >= 0
        }
        EXPECT_EQ(hit, glmHit);
        if (hit && glmHit) {
            ++hits;
            EXPECT_NEAR(t, distance, 1e-3f * (1.0f + std::fabs(distance)));
        }
    }
    // The parameters are compared only when both libraries report a hit. This floor keeps the test
    // from passing without having compared enough of them.
    EXPECT_GT(hits, 50);
}

TEST(GlmCrossCheck, ComposeIsTheProductOfGlmsTransforms)
{
    // GLM composes column-vector matrices right to left: T * R * S applies S first.
    Random random(26);
    const auto glmMatrix = [](const SQTTransform& t) {
        return glm::translate(glm::mat4(1.0f), ToGlm(t.Translation)) * glm::mat4_cast(ToGlm(t.Rotation)) *
               glm::scale(glm::mat4(1.0f), ToGlm(t.Scale));
    };
    for (int i = 0; i < 50; ++i) {
        const float s = random.Range(0.5f, 2.0f);
        const SQTTransform first(Vector3(random.Range(0.5f, 2.0f), s, 1.5f), random.Rotation(), random.Point(5.0f));
        // The second scale must be uniform. A non-uniform scale after the first rotation would in
        // general shear, which a scale, rotation and translation cannot express, so Compose could
        // not equal the matrix product. The first transform acts before any rotation and may scale
        // each axis differently.
        const SQTTransform second(Vector3(s, s, s), random.Rotation(), random.Point(5.0f));
        const glm::mat4 g = glmMatrix(second) * glmMatrix(first);
        const Vector3 p = random.Point(3.0f);
        const glm::vec4 expected = g * glm::vec4(ToGlm(p), 1.0f);
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(SQTTransform::Compose(first, second), p),
                        Vector3(expected.x, expected.y, expected.z), 2e-4f);
        // The inverse needs the uniform scale too: undoing T * R * S ends with the scale, and only
        // a scale that commutes with the rotation can be moved back in front of it.
        const glm::vec4 back = glm::inverse(glmMatrix(second)) * glm::vec4(ToGlm(p), 1.0f);
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(SQTTransform::Inverse(second), p), Vector3(back.x, back.y, back.z),
                        2e-4f);
    }
}
