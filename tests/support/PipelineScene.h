/*
 * Fixes one object, camera and viewport, and derives from them the matrices that carry an
 * object-space point to the screen and back. Row vectors are used, so a combined matrix lists its
 * factors in the order they apply: world, view, projection. A test passes a point and one of these
 * matrices to Project or Unproject, which add the shared viewport.
 */
#pragma once

// The scene of the pipeline suites: an object's placement, a camera and a projection,
// the viewport, and object-space points that land inside the view volume.

#include <OrvixMath/OrvixMath.h>

#include <gtest/gtest.h>

namespace OrvixTest {

inline constexpr float kViewportX = 0.0f;
inline constexpr float kViewportY = 0.0f;
inline constexpr float kWidth = 640.0f;
inline constexpr float kHeight = 480.0f;
inline constexpr float kMinZ = 0.0f;
inline constexpr float kMaxZ = 1.0f;

class PipelineScene : public testing::Test {
protected:
    const Orvix::Vector3 scale{2.0f, 1.0f, 0.5f};
    const Orvix::Vector3 axis{0.0f, 1.0f, 0.0f};
    const float angle = 0.6f;
    const Orvix::Vector3 translation{3.0f, 0.0f, 4.0f};
    const Orvix::Vector3 eye{2.0f, 6.0f, -10.0f};
    const Orvix::Vector3 target{0.0f, 0.0f, 2.0f};
    const Orvix::Vector3 up{0.0f, 1.0f, 0.0f};
    const float fovY = Orvix::Math::PI / 3.0f;
    const float aspect = kWidth / kHeight;
    const float nearZ = 0.5f;
    const float farZ = 100.0f;

    // Default member initialisers run in declaration order, so a matrix moved above its inputs
    // would read them before they are set.
    const Orvix::Matrix world{Orvix::SQTTransform(scale, Orvix::Quaternion(axis, angle), translation)};
    const Orvix::Matrix view = Orvix::Matrix::LookAtLH(eye, target, up);
    const Orvix::Matrix projection = Orvix::Matrix::PerspectiveFovLH(fovY, aspect, nearZ, farZ);
    const Orvix::Matrix viewProjection = Orvix::Matrix::Multiply(view, projection);
    const Orvix::Matrix worldViewProjection = Orvix::Matrix::Multiply(world, viewProjection);

    // Object-space points that land inside the view volume.
    const Orvix::Vector3 points[5] = {
        {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {-2.0f, 0.5f, 3.0f}, {0.25f, -1.0f, -2.0f}, {-3.0f, 2.0f, 6.0f},
    };

    static Orvix::Vector3 Project(const Orvix::Vector3& p, const Orvix::Matrix& m)
    {
        return Orvix::Vector3::Project(p, m, kViewportX, kViewportY, kWidth, kHeight, kMinZ, kMaxZ);
    }
    // The viewport must match the one in Project, or a round trip does not return to the starting
    // point.
    static Orvix::Vector3 Unproject(const Orvix::Vector3& s, const Orvix::Matrix& m)
    {
        return Orvix::Vector3::Unproject(s, m, kViewportX, kViewportY, kWidth, kHeight, kMinZ, kMaxZ);
    }
};

} // namespace OrvixTest
