// Rays and segments against planes, and the planes of a view volume.
#include <OrvixMath/OrvixMath.h>

#include "CameraCases.h"
#include "RandomInputs.h"
#include "TestSupport.h"

#include <cmath>
#include <random>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::NaN;
using OrvixTest::UniformMatrix;

// --- Rays and segments ---------------------------------------------------------------

namespace {

// A point's signed value against this plane is z - 5, so a ray meets it at t = (5 - origin.Z) /
// direction.Z. The expected values in the tests below follow from that.
const Plane kZ5(0.0f, 0.0f, 1.0f, -5.0f); // z = 5, normal towards +z

} // namespace

TEST(PlaneRay, ParameterAndSide)
{
    // t counts multiples of direction, not distance: from z = 0 with direction z = 2 the hit is at
    // 5 / 2 = 2.5. A hit needs t >= 0 and a direction that is not parallel, so a ray lying in the
    // plane misses although each of its points is on it.
    const struct {
        const char* name;
        Vector3 origin, direction;
        bool hit;
        // Read only when hit is true; the zeros in the miss rows are placeholders.
        float t;
    } cases[] = {
        // clang-format off
        {"towards the plane", {1, 2, 0}, {0, 0, 2}, true, 2.5f},
        {"from the other side", {0, 0, 9}, {0, 0, -1}, true, 4.0f},
        {"slanted", {0, 0, 1}, {3, 4, 1}, true, 4.0f},
        {"pointing away", {1, 2, 0}, {0, 0, -1}, false, 0.0f},
        {"plane behind, from above", {0, 0, 9}, {1, 0, 1}, false, 0.0f},
        {"origin on the plane", {3, 3, 5}, {0, 1, 1}, true, 0.0f},
        {"parallel", {0, 0, 0}, {1, 1, 0}, false, 0.0f},
        {"lying in the plane", {0, 0, 5}, {1, 0, 0}, false, 0.0f},
        {"no direction", {0, 0, 0}, {0, 0, 0}, false, 0.0f},
        {"NaN origin", {NaN, 0, 0}, {0, 0, 1}, false, 0.0f},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No hit can yield a negative t, so -7 surviving the call shows that a miss leaves the
        // output untouched.
        float t = -7.0f;
        EXPECT_EQ(kZ5.IntersectsRay(c.origin, c.direction, &t), c.hit);
        EXPECT_EQ(t, c.hit ? c.t : -7.0f);
        // The output pointer is optional, and leaving it out must not change the answer.
        EXPECT_EQ(kZ5.IntersectsRay(c.origin, c.direction, nullptr), c.hit);
    }
}

TEST(PlaneRay, PointIsTheBitsOfTheLineIntersection)
{
    // origin + direction * t repeats Intersects' start - dir * t' with t' = -t.
    std::mt19937 random(6);
    std::uniform_real_distribution<float> range(-20.0f, 20.0f);
    // A tilted normal makes all three components contribute rounding, which an axis-aligned plane
    // would hide from the bit comparisons.
    const Plane plane = Plane::Normalize(Plane(0.3f, -1.0f, 0.45f, 2.0f));
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 start(range(random), range(random), range(random));
        const Vector3 end(range(random), range(random), range(random));
        Vector3 line;
        ASSERT_TRUE(plane.Intersects(start, end, &line));
        // Left unset on purpose: a miss does not write it, so it may be read only under onSegment.
        float t;
        const bool onSegment = plane.IntersectsSegment(start, end, &t);
        float rayT;
        // The direction is the same float difference end - start that the point check uses. With
        // any other rounding of it, the two parameters could not be expected to match bit for bit.
        const bool onRay = plane.IntersectsRay(start, end - start, &rayT);
        if (onSegment) {
            ++hits;
            EXPECT_BITS(start + (end - start) * t, line);
            EXPECT_TRUE(onRay);
            EXPECT_BITS(rayT, t);
        }
        // The segment crosses exactly when its ends lie on different sides.
        const float s0 = Plane::DotCoord(plane, start);
        const float s1 = Plane::DotCoord(plane, end);
        // Ends within 1e-3 of the plane are skipped, because there rounding may decide which side
        // they fall on.
        if (std::fabs(s0) > 1e-3f && std::fabs(s1) > 1e-3f) {
            EXPECT_EQ(onSegment, (s0 < 0.0f) != (s1 < 0.0f));
        }
    }
    // The bit checks run only for segments that hit, so without a minimum count the test could
    // pass having compared nothing.
    EXPECT_GT(hits, 50);
}

// Both ends belong to the segment: t = 0 and t = 1 are hits, and anything outside that range is a
// miss that leaves t alone.
TEST(PlaneRay, SegmentEnds)
{
    float t = -1.0f;
    EXPECT_TRUE(kZ5.IntersectsSegment(Vector3(0, 0, 0), Vector3(0, 0, 5), &t));
    EXPECT_EQ(t, 1.0f);
    EXPECT_TRUE(kZ5.IntersectsSegment(Vector3(0, 0, 5), Vector3(1, 1, 9), &t));
    EXPECT_EQ(t, 0.0f);
    // The previous hit left 0 here, so the marker is set again before the two misses. Their line
    // parameters would be 5 / 4.99, just above 1, and -1 / 4 = -0.25.
    t = -1.0f;
    EXPECT_FALSE(kZ5.IntersectsSegment(Vector3(0, 0, 0), Vector3(0, 0, 4.99f), &t));
    EXPECT_FALSE(kZ5.IntersectsSegment(Vector3(0, 0, 6), Vector3(0, 0, 10), &t));
    EXPECT_EQ(t, -1.0f);
}

TEST(PlaneRay, PickingTheSkyMissesTheGround)
{
    // A camera above the ground looking up: the infinite line meets the ground behind it.
    const Plane ground(Vector3::Zero, Vector3::UnitY);
    const Vector3 eye(0.0f, 2.0f, 0.0f);
    const Vector3 farPoint(0.0f, 50.0f, 100.0f);
    Vector3 behind;
    // The direction is (0, 48, 100), so the line reaches y = 0 at t = -2 / 48 and z is about
    // -4.17, behind the eye. The ray and segment queries must reject that negative t.
    EXPECT_TRUE(ground.Intersects(eye, farPoint, &behind));
    EXPECT_LT(behind.Z, 0.0f);
    EXPECT_FALSE(ground.IntersectsRay(eye, farPoint - eye, nullptr));
    EXPECT_FALSE(ground.IntersectsSegment(eye, farPoint, nullptr));
    float t;
    // Dropping 1 per unit of t from a height of 2 gives t = 2 and the point (0, 0, 4), all exact
    // in float.
    ASSERT_TRUE(ground.IntersectsRay(eye, Vector3(0.0f, -1.0f, 2.0f), &t));
    EXPECT_BITS(eye + Vector3(0.0f, -1.0f, 2.0f) * t, Vector3(0.0f, 0.0f, 4.0f));
}

// --- Frustum planes ------------------------------------------------------------------

namespace {

// Builds four matrices for each camera. Points are row vectors, so the leftmost factor applies
// first: world, then view, then projection.
std::vector<Matrix> ViewProjections()
{
    std::vector<Matrix> result;
    for (const OrvixTest::CameraCase& c : OrvixTest::kCameras) {
        result.push_back(Matrix::LookAtLH(c.eye, c.target, c.up) * Matrix::PerspectiveFovLH(1.1f, 1.5f, 0.5f, 40.0f));
        result.push_back(Matrix::LookAtRH(c.eye, c.target, c.up) * Matrix::PerspectiveFovRH(0.8f, 0.75f, 1.0f, 200.0f));
        // The near distance of -2 starts the volume behind the eye. W stays 1 in an orthographic
        // projection, so here the sign of W cannot reject a point.
        result.push_back(Matrix::LookAtLH(c.eye, c.target, c.up) * Matrix::OrthoLH(8.0f, 6.0f, -2.0f, 30.0f));
        // A reflection pass: the world mirrored in a plane first, which flips handedness.
        result.push_back(Matrix::Reflection(Plane(0.0f, 1.0f, 0.2f, 1.0f)) * Matrix::LookAtLH(c.eye, c.target, c.up) *
                         Matrix::PerspectiveFovLH(1.1f, 1.5f, 0.5f, 40.0f));
    }
    return result;
}

} // namespace

// With row vectors, column j of the matrix yields clip component j, so each clip inequality
// becomes a plane: -W <= X gives column 4 + column 1. Depth starts at 0 rather than -W, which is
// why the near plane is column 3 alone. The array order is left, right, bottom, top, near, far.
TEST(FrustumPlanes, DocumentedColumnsNormalised)
{
    std::mt19937 random(7);
    // An arbitrary matrix rather than a camera: the column formulas must hold for any input.
    const Matrix m = UniformMatrix(random, 5.0f);
    const std::array<Plane, 6> planes = Plane::FrustumPlanes(m);
    // clang-format off
    const Plane expected[6] = {
        Plane(m.M14 + m.M11, m.M24 + m.M21, m.M34 + m.M31, m.M44 + m.M41),
        Plane(m.M14 - m.M11, m.M24 - m.M21, m.M34 - m.M31, m.M44 - m.M41),
        Plane(m.M14 + m.M12, m.M24 + m.M22, m.M34 + m.M32, m.M44 + m.M42),
        Plane(m.M14 - m.M12, m.M24 - m.M22, m.M34 - m.M32, m.M44 - m.M42),
        Plane(m.M13, m.M23, m.M33, m.M43),
        Plane(m.M14 - m.M13, m.M24 - m.M23, m.M34 - m.M33, m.M44 - m.M43),
    };
    // clang-format on
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_BITS(planes[static_cast<std::size_t>(i)], Plane::Normalize(expected[i]));
    }
}

TEST(FrustumPlanes, PointInwardsAndBoundTheClipVolume)
{
    std::mt19937 random(8);
    std::uniform_real_distribution<float> range(-60.0f, 60.0f);
    for (const Matrix& vp : ViewProjections()) {
        const std::array<Plane, 6> planes = Plane::FrustumPlanes(vp);
        for (const Plane& plane : planes) {
            EXPECT_NEAR(plane.Normal.GetLength(), 1.0f, 1e-6f);
        }
        // The corners of the clip volume lie on three planes each, inside the others.
        const Matrix inverse = Matrix::Inverse(vp);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose right, top and far: corner 5 is (1, -1, 1). Z runs
            // from 0 to 1, unlike X and Y.
            const Vector3 ndc((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : 0.0f);
            const Vector3 world = Vector3::TransformCoord(ndc, inverse);
            // Rounding error grows with the size of the coordinates, so the tolerance does too: a
            // corner 100 units from the origin may lie 0.002 behind a plane.
            const float scale = std::fmax(1.0f, world.GetLength());
            for (const Plane& plane : planes) {
                EXPECT_GT(Plane::DotCoord(plane, world), -2e-5f * scale);
            }
        }
        // Random points: inside the clip volume (by a margin) exactly when in front of
        // all six planes.
        for (int i = 0; i < 200; ++i) {
            const Vector3 p(range(random), range(random), range(random));
            const Vector4 clip = Vector4::Transform(Vector4(p, 1.0f), vp);
            // Points in the band around a boundary count as neither inside nor outside and go
            // unchecked. For W = 10 the margin is 0.011, so |X| below 9.989 can be inside and
            // above 10.011 is outside.
            const float margin = 1e-3f * std::fabs(clip.W) + 1e-3f;
            const bool inside = clip.W > 0.0f && std::fabs(clip.X) < clip.W - margin &&
                                std::fabs(clip.Y) < clip.W - margin && clip.Z > margin && clip.Z < clip.W - margin;
            // A negative W is always outside: X + W >= 0 and W - X >= 0 add up to 2W >= 0, so the
            // left and right planes cannot both accept the point.
            const bool outside = clip.W <= 0.0f || std::fabs(clip.X) > clip.W + margin ||
                                 std::fabs(clip.Y) > clip.W + margin || clip.Z < -margin || clip.Z > clip.W + margin;
            bool inFront = true;
            for (const Plane& plane : planes) {
                inFront = inFront && Plane::DotCoord(plane, p) >= 0.0f;
            }
            if (inside) {
                EXPECT_TRUE(inFront);
            }
            if (outside) {
                EXPECT_FALSE(inFront);
            }
        }
    }
}

TEST(FrustumPlanes, SphereCullingWithNegatedPlanes)
{
    // The field of view is 90 degrees with a square aspect, so the half-width equals the depth: 10
    // at the origin. The near plane is at z = -9 and the far plane at z = 90.
    const Matrix vp = Matrix::LookAtLH(Vector3(0, 0, -10), Vector3::Zero, Vector3::UnitY) *
                      Matrix::PerspectiveFovLH(1.5707964f, 1.0f, 1.0f, 100.0f);
    const std::array<Plane, 6> planes = Plane::FrustumPlanes(vp);
    // The frustum planes face inwards, so each is negated to face outwards before the sphere
    // check. A sphere is culled once it lies wholly beyond one plane; merely crossing a plane
    // keeps it.
    const auto visible = [&planes](const Vector3& centre, float radius) {
        for (const Plane& plane : planes) {
            if (!(-plane).CheckInside(centre, radius)) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(visible(Vector3::Zero, 1.0f));
    EXPECT_FALSE(visible(Vector3(0, 0, -20), 1.0f));  // behind the camera
    EXPECT_FALSE(visible(Vector3(0, 0, 200), 1.0f));  // beyond the far plane
    EXPECT_FALSE(visible(Vector3(30, 0, 0), 1.0f));   // far to the right
    // The centre is 0.5 / sqrt(2), about 0.35, outside the right plane, less than the radius of 1.
    EXPECT_TRUE(visible(Vector3(10.5f, 0, 0), 1.0f)); // straddles the right plane
    EXPECT_TRUE(visible(Vector3(0, 0, -9.5f), 1.0f)); // reaches past the near plane
}
