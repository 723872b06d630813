// The typical use end to end: an object's placement to a world matrix, a camera and a
// projection, points to the screen and back, and picking a ground point.
#include <OrvixMath/OrvixMath.h>

#include "PipelineScene.h"
#include "TestSupport.h"

#include <cmath>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;

using OrvixTest::kHeight;
using OrvixTest::kMaxZ;
using OrvixTest::kMinZ;
using OrvixTest::kViewportX;
using OrvixTest::kViewportY;
using OrvixTest::kWidth;
using Pipeline = OrvixTest::PipelineScene;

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
                               ((1.0f - c.Y) * 0.5f) * kHeight + kViewportY, (kMaxZ - kMinZ) * c.Z + kMinZ);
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
