// The typical use end to end: an object's placement to a world matrix, a camera and a
// projection, points to the screen and back, and picking a ground point.
#include <OrvixMath/OrvixMath.h>

#include "TestSupport.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;

namespace {

constexpr float kViewportX = 0.0f;
constexpr float kViewportY = 0.0f;
constexpr float kWidth = 640.0f;
constexpr float kHeight = 480.0f;
constexpr float kMinZ = 0.0f;
constexpr float kMaxZ = 1.0f;

class Pipeline : public testing::Test {
protected:
    const Vector3 scale{2.0f, 1.0f, 0.5f};
    const Vector3 axis{0.0f, 1.0f, 0.0f};
    const float angle = 0.6f;
    const Vector3 translation{3.0f, 0.0f, 4.0f};
    const Vector3 eye{2.0f, 6.0f, -10.0f};
    const Vector3 target{0.0f, 0.0f, 2.0f};
    const Vector3 up{0.0f, 1.0f, 0.0f};
    const float fovY = Math::PI / 3.0f;
    const float aspect = kWidth / kHeight;
    const float nearZ = 0.5f;
    const float farZ = 100.0f;

    const Matrix world{SQTTransform(scale, Quaternion(axis, angle), translation)};
    const Matrix view = Matrix::LookAtLH(eye, target, up);
    const Matrix projection = Matrix::PerspectiveFovLH(fovY, aspect, nearZ, farZ);
    const Matrix viewProjection = Matrix::Multiply(view, projection);
    const Matrix worldViewProjection = Matrix::Multiply(world, viewProjection);

    // Object-space points that land inside the view volume.
    const Vector3 points[5] = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {-2.0f, 0.5f, 3.0f}, {0.25f, -1.0f, -2.0f},
        {-3.0f, 2.0f, 6.0f},
    };

    static Vector3 Project(const Vector3& p, const Matrix& m)
    {
        return Vector3::Project(p, m, kViewportX, kViewportY, kWidth, kHeight, kMinZ, kMaxZ);
    }
    static Vector3 Unproject(const Vector3& s, const Matrix& m)
    {
        return Vector3::Unproject(s, m, kViewportX, kViewportY, kWidth, kHeight, kMinZ, kMaxZ);
    }
};

} // namespace

TEST_F(Pipeline, ProjectIsTheChainOfTransforms)
{
    for (const Vector3& p : points) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        const Vector3 s = Project(p, worldViewProjection);
        EXPECT_GE(s.X, kViewportX);
        EXPECT_LE(s.X, kViewportX + kWidth);
        EXPECT_GE(s.Y, kViewportY);
        EXPECT_LE(s.Y, kViewportY + kHeight);
        EXPECT_GT(s.Z, kMinZ);
        EXPECT_LT(s.Z, kMaxZ);

        // The same point taken step by step: world, view (positive depth in front of
        // the camera), projection with the divide by w, then the viewport.
        const Vector3 w = Vector3::TransformCoord(p, world);
        const Vector3 v = Vector3::TransformCoord(w, view);
        EXPECT_GT(v.Z, nearZ);
        const Vector3 c = Vector3::TransformCoord(v, projection);
        const Vector3 expected(((c.X + 1.0f) * 0.5f) * kWidth + kViewportX,
                               ((1.0f - c.Y) * 0.5f) * kHeight + kViewportY,
                               (kMaxZ - kMinZ) * c.Z + kMinZ);
        EXPECT_NEAR_ALL(s, expected, 1e-3f);
    }
}

TEST_F(Pipeline, UnprojectReturnsThePoints)
{
    for (const Vector3& p : points) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        const Vector3 back = Unproject(Project(p, worldViewProjection), worldViewProjection);
        // Depth after the perspective divide is steep near 1: allow for it far away.
        EXPECT_NEAR_ALL(back, p, 2e-3f);
    }
}

TEST_F(Pipeline, PickingTheGroundPlane)
{
    const Plane ground(Vector3::Zero, Vector3::UnitY);
    const Vector3 groundPoints[] = {{0.0f, 0.0f, 2.0f}, {1.5f, 0.0f, 2.5f}, {-4.0f, 0.0f, 8.0f}};
    for (const Vector3& g : groundPoints) {
        SCOPED_TRACE(testing::Message() << g.X << ", " << g.Y << ", " << g.Z);
        const Vector3 s = Project(g, viewProjection);
        const Vector3 nearPoint = Unproject(Vector3(s.X, s.Y, kMinZ), viewProjection);
        const Vector3 farPoint = Unproject(Vector3(s.X, s.Y, kMaxZ), viewProjection);
        // Screen depth 0 and 1 are the near and far planes of the camera.
        EXPECT_NEAR(Vector3::TransformCoord(nearPoint, view).Z, nearZ, 1e-4f);
        EXPECT_NEAR(Vector3::TransformCoord(farPoint, view).Z, farZ, 0.1f);

        Vector3 hit;
        ASSERT_TRUE(ground.Intersects(nearPoint, farPoint, &hit));
        EXPECT_NEAR_ALL(hit, g, 2e-3f);
        EXPECT_NEAR_ALL(Project(hit, viewProjection), s, 1e-2f);
    }

    // The top of the screen looks above the horizon: the line still meets the plane,
    // behind the camera, outside the segment from near to far.
    const Vector3 nearPoint = Unproject(Vector3(320.0f, 0.0f, kMinZ), viewProjection);
    const Vector3 farPoint = Unproject(Vector3(320.0f, 0.0f, kMaxZ), viewProjection);
    ASSERT_GT(farPoint.Y, nearPoint.Y);
    Vector3 hit;
    ASSERT_TRUE(ground.Intersects(nearPoint, farPoint, &hit));
    EXPECT_NEAR(hit.Y, 0.0f, 1e-3f);
    const Vector3 toHit(hit.X - nearPoint.X, hit.Y - nearPoint.Y, hit.Z - nearPoint.Z);
    const Vector3 toFar(farPoint.X - nearPoint.X, farPoint.Y - nearPoint.Y, farPoint.Z - nearPoint.Z);
    EXPECT_LT(Vector3::Dot(toHit, toFar), 0.0f);

    // A ray parallel to the ground is refused and leaves the output alone.
    Vector3 untouched(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(ground.Intersects(Vector3(0, 5, 0), Vector3(10, 5, -3), &untouched));
    EXPECT_BITS(untouched, Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(Pipeline, ScreenCoordinatesAgreeWithGlm)
{
    // GLM builds every matrix itself, for column vectors; its window y grows upwards.
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(translation.X, translation.Y, translation.Z)) *
                            glm::mat4_cast(glm::angleAxis(angle, glm::vec3(axis.X, axis.Y, axis.Z))) *
                            glm::scale(glm::mat4(1.0f), glm::vec3(scale.X, scale.Y, scale.Z));
    const glm::mat4 glmView = glm::lookAtLH(glm::vec3(eye.X, eye.Y, eye.Z),
                                            glm::vec3(target.X, target.Y, target.Z),
                                            glm::vec3(up.X, up.Y, up.Z));
    const glm::mat4 glmProjection = glm::perspectiveLH_ZO(fovY, aspect, nearZ, farZ);
    const glm::vec4 viewport(kViewportX, kViewportY, kWidth, kHeight);
    for (const Vector3& p : points) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        const glm::vec3 g = glm::projectZO(glm::vec3(p.X, p.Y, p.Z), glmView * model, glmProjection, viewport);
        const Vector3 flipped(g.x, (2.0f * kViewportY + kHeight) - g.y, g.z);
        const Vector3 s = Project(p, worldViewProjection);
        EXPECT_NEAR(s.X, flipped.X, 1e-3f);
        EXPECT_NEAR(s.Y, flipped.Y, 1e-3f);
        EXPECT_NEAR(s.Z, flipped.Z, 1e-6f);
    }
}
