// The pipeline's screen coordinates against GLM, which builds every matrix itself.
#include <OrvixMath/OrvixMath.h>

#include "PipelineScene.h"
#include "TestSupport.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

using Orvix::Vector3;
using OrvixTest::kHeight;
using OrvixTest::kViewportX;
using OrvixTest::kViewportY;
using OrvixTest::kWidth;
using Pipeline = OrvixTest::PipelineScene;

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
        // The model argument receives view times model, so GLM applies the model, then the view,
        // then the projection.
        const glm::vec3 g = glm::projectZO(glm::vec3(p.X, p.Y, p.Z), glmView * model, glmProjection, viewport);
        // Mirrors y about the viewport's middle. GLM's bottom edge, kViewportY, becomes kViewportY
        // + kHeight, and its top edge becomes kViewportY; leaving out the doubled offset would
        // shift the result whenever the viewport does not start at 0.
        const Vector3 flipped(g.x, (2.0f * kViewportY + kHeight) - g.y, g.z);
        const Vector3 s = Project(p, worldViewProjection);
        EXPECT_NEAR(s.X, flipped.X, 1e-3f);
        EXPECT_NEAR(s.Y, flipped.Y, 1e-3f);
        // Depth lies between 0 and 1 for points between the near and far planes, while x and y are
        // in viewport units, so it needs a much tighter tolerance.
        EXPECT_NEAR(s.Z, flipped.Z, 1e-6f);
    }
}
