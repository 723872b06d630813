// Projection to and from a viewport against GLM's projectZO and unProjectZO.
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>

#include "TestSupport.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

using Orvix::Matrix;
using Orvix::Vector2;
using Orvix::Vector3;

namespace {

// The same camera built by GLM (column vectors, so its matrix is the transpose of ours:
// GLM's column-major storage is our row-major storage).
struct Camera {
    // One camera held in both forms, so that a mismatch in the tests points at projecting or
    // unprojecting rather than at how the camera was built.
    glm::mat4 viewProj;
    Matrix worldViewProj;
};

Camera MakeCamera()
{
    const glm::mat4 view = glm::lookAtLH(glm::vec3(2.0f, 3.0f, -8.0f), glm::vec3(0.5f, -0.25f, 1.0f),
                                         glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 proj = glm::perspectiveLH_ZO(0.9f, 640.0f / 480.0f, 0.5f, 100.0f);
    Camera camera;
    // Column vectors meet the right-hand factor first, so the view is applied before the
    // projection.
    camera.viewProj = proj * view;
    const float* e = glm::value_ptr(camera.viewProj);
    // Passing the floats in storage order turns GLM's columns into rows, so no explicit transpose
    // is needed; adding one would undo the conversion.
    camera.worldViewProj = Matrix(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7],
                                  e[8], e[9], e[10], e[11], e[12], e[13], e[14], e[15]);
    return camera;
}

// These lie roughly 4.7 to 37.5 in front of the eye, between the near plane at 0.5 and the far
// plane at 100, so the divide by w stays well away from zero.
const Vector3 WorldPoints[] = {
    {0.0f, 0.0f, 0.0f}, {1.5f, -0.75f, 2.0f}, {-3.0f, 2.0f, 10.0f}, {0.25f, 1.0f, -4.0f},
    {4.0f, 3.0f, 20.0f}, {-1.0f, -2.0f, 30.0f},
};

} // namespace

TEST(VectorTransform, ProjectAgreesWithGlm)
{
    const Camera camera = MakeCamera();
    const float vx = 16.0f, vy = 8.0f, vw = 640.0f, vh = 480.0f;
    const glm::vec4 viewport(vx, vy, vw, vh);
    for (const Vector3& p : WorldPoints) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        // The model matrix is the identity because viewProj already holds the whole transform.
        const glm::vec3 g = glm::projectZO(glm::vec3(p.X, p.Y, p.Z), glm::mat4(1.0f), camera.viewProj,
                                           viewport);
        const Vector3 s = Vector3::Project(p, camera.worldViewProj, vx, vy, vw, vh, 0.0f, 1.0f);
        // GLM does not flip y: its y runs upwards from vy.
        EXPECT_NEAR_ALL(Vector2(s.X, s.Y), Vector2(g.x, (vy + vh) - (g.y - vy)), 2e-3f);
        EXPECT_NEAR_ALL(s.Z, g.z, 1e-6f);
    }
}

TEST(VectorTransform, UnprojectAgreesWithGlm)
{
    const Camera camera = MakeCamera();
    const float vx = 16.0f, vy = 8.0f, vw = 640.0f, vh = 480.0f;
    const glm::vec4 viewport(vx, vy, vw, vh);
    // The first entry is the viewport's centre (16 + 320, 8 + 240), the next two are its opposite
    // corners, and the last is an off-centre point near the front of the depth range.
    const Vector3 screens[] = {
        {336.0f, 248.0f, 0.5f}, {16.0f, 8.0f, 0.9f}, {656.0f, 488.0f, 0.99f}, {100.25f, 400.5f, 0.1f},
    };
    for (const Vector3& s : screens) {
        SCOPED_TRACE(testing::Message() << s.X << ", " << s.Y << ", " << s.Z);
        // Here the flip is applied to the input: s.Y = 8, the top edge, is handed to GLM as 488.
        const glm::vec3 g = glm::unProjectZO(glm::vec3(s.X, (vy + vh) - (s.Y - vy), s.Z),
                                             glm::mat4(1.0f), camera.viewProj, viewport);
        const Vector3 w = Vector3::Unproject(s, camera.worldViewProj, vx, vy, vw, vh, 0.0f, 1.0f);
        // Rounding error grows with the size of the coordinates, so a result whose magnitudes sum
        // to 50 is allowed 5e-3, while the lower bound of 1 keeps 1e-4 near the origin.
        const float scale = std::fmax(1.0f, std::fabs(g.x) + std::fabs(g.y) + std::fabs(g.z));
        EXPECT_NEAR_ALL(w, Vector3(g.x, g.y, g.z), 1e-4f * scale);
    }
}
