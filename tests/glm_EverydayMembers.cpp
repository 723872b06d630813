// The operators and the everyday members against GLM, for meaning: conventions (product
// order, handedness, which side of a plane, the memory layout a GPU reads) that a
// bit-level test written from the same reading could not catch.
#include <OrvixMath/OrvixMath.h>

#include "CameraCases.h"
#include "TestSupport.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/intersect.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <random>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using Orvix::Vector4;

namespace {

glm::vec3 ToGlm(const Vector3& v)
{
    return glm::vec3(v.X, v.Y, v.Z);
}

Vector3 FromGlm(const glm::vec3& v)
{
    return Vector3(v.x, v.y, v.z);
}

glm::quat ToGlm(const Quaternion& q)
{
    return glm::quat(q.W, q.X, q.Y, q.Z); // GLM's constructor takes W first
}

Quaternion FromGlm(const glm::quat& q)
{
    // Quaternion's constructor takes W last, so the scalar moves from GLM's first argument to the
    // end.
    return Quaternion(q.x, q.y, q.z, q.w);
}

// q and -q are the same rotation: compare against whichever sign is nearer.
::testing::AssertionResult SameRotation(const Quaternion& actual, const glm::quat& expected, float tolerance)
{
    const Quaternion e = FromGlm(expected);
    // A negative dot product means the two lie in opposite hemispheres, so the expected value is
    // negated first. For actual (0, 0, 0, 1) and expected (0, 0, 0, -1) the dot is -1, e becomes
    // (0, 0, 0, 1), and every difference is 0.
    const Quaternion closer = Quaternion::Dot(actual, e) < 0.0f ? -e : e;
    const float d[4] = {actual.X - closer.X, actual.Y - closer.Y, actual.Z - closer.Z, actual.W - closer.W};
    for (float v : d) {
        // Written as a negated <= so that a NaN component fails: NaN <= tolerance is false,
        // whereas a plain > test would let it through.
        if (!(std::fabs(v) <= tolerance)) {
            return ::testing::AssertionFailure()
                   << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ", " << actual.W
                   << ") is not the rotation (" << e.X << ", " << e.Y << ", " << e.Z << ", " << e.W << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Seeded source of inputs. Each test makes its own with a different seed, so adding draws to one
// test does not shift the values another sees.
struct Random {
    std::mt19937 engine;
    explicit Random(unsigned seed) : engine(seed) {}
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
    // The draws are constructor arguments, whose evaluation order C++ leaves unspecified, so one
    // seed can yield different points under different compilers. Tolerances must therefore hold
    // for the whole range, not for one known sequence.
    Vector3 Point(float extent) { return Vector3(Range(-extent, extent), Range(-extent, extent), Range(-extent, extent)); }
    // The small Y offset moves an exactly zero point off the origin, where it would have no
    // direction to serve as an axis. The angle stays short of a half turn either way.
    Quaternion Rotation() { return Quaternion::RotationAxis(Point(1.0f) + Vector3(0.0f, 0.01f, 0.0f), Range(-3.0f, 3.0f)); }
    // Sixteen independent elements, so the last column is generally not 0, 0, 0, 1. Code that
    // assumes an affine matrix would disagree with GLM here.
    Matrix General()
    {
        float e[16];
        for (float& v : e) {
            v = Range(-2.0f, 2.0f);
        }
        return Matrix(e);
    }
};

} // namespace

TEST(GlmCrossCheck, RowByRowStorageIsWhatAColumnMajorShaderReads)
{
    // data() read as a column-major matrix, multiplying column vectors, is the same
    // transform as this library's row vector times the matrix.
    Random random(20);
    for (int i = 0; i < 20; ++i) {
        const Matrix m = random.General();
        const Vector3 p = random.Point(3.0f);
        // make_mat4 fills columns from consecutive floats, so data()[12] becomes g[3][0] and adds
        // to x because w is 1. In the row-vector reading the same float is row 4, column 1, and
        // also adds to x.
        const glm::vec4 g = glm::make_mat4(m.data()) * glm::vec4(ToGlm(p), 1.0f);
        const Vector4 v = Vector4::Transform(Vector4(p, 1.0f), m);
        // All four components are compared with no division by w, so an error in w shows up
        // directly.
        EXPECT_NEAR_ALL(v, Vector4(g.x, g.y, g.z, g.w), 1e-5f);
    }
}

TEST(GlmCrossCheck, QuaternionProductOrderIsOppositeToGlms)
{
    Random random(21);
    for (int i = 0; i < 50; ++i) {
        const Quaternion a = random.Rotation();
        const Quaternion b = random.Rotation();
        EXPECT_TRUE(SameRotation(a * b, ToGlm(b) * ToGlm(a), 1e-6f));
        // Both rotate a vector the same way: a first, then b.
        const Vector3 v = random.Point(2.0f);
        // GLM applies the right-hand factor first, so the inner bracket rotates by a and the outer
        // product by b.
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
        // Transposing a product reverses its factors, hence b before a. The result's column-major
        // floats then go to the Matrix constructor in storage order, which is the transposition
        // itself.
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
        // Points within 20 on each axis can be about 69 apart, where neighbouring floats differ by
        // roughly 8e-6, so the tolerance allows for several rounding steps.
        EXPECT_NEAR(Vector3::Distance(a, b), glm::distance(ToGlm(a), ToGlm(b)), 1e-4f);
        const Matrix m = random.General();
        const glm::mat4 g = glm::make_mat4(m.data()); // the same transform, column vectors
        // Cutting down to mat3 drops the translation and the w terms, which a direction must not
        // pick up.
        EXPECT_NEAR_ALL(Vector3::TransformNormal(a, m), FromGlm(glm::mat3(g) * ToGlm(a)), 1e-4f);
        const float det = glm::determinant(g);
        // The allowance grows with the determinant: 2.1e-4 at 20, but still 1e-5 near zero, where
        // a purely relative one would vanish. A transpose has the same determinant, so this line
        // cannot detect a layout mistake.
        EXPECT_NEAR(Matrix::Determinant(m), det, 1e-5f * (1.0f + std::fabs(det)));
    }
}

TEST(GlmCrossCheck, FromToIsGlmsRotation)
{
    Random random(24);
    for (int i = 0; i < 200; ++i) {
        const Vector3 from = random.Point(5.0f);
        const Vector3 to = random.Point(5.0f);
        // Both inputs are normalized so the dot product is a true cosine; the cut at -0.9 leaves
        // out angles beyond about 154 degrees.
        const float cosine = Vector3::Dot(Vector3::Normalize(from), Vector3::Normalize(to));
        if (cosine < -0.9f) {
            // GLM forms 1 + cos in float, which cancels towards opposite directions (and
            // picks its own axis for exactly opposite ones); the FromTo suite checks those cases.
            continue;
        }
        // FromTo receives the raw vectors while GLM gets unit ones, so this also checks that input
        // length does not affect the rotation.
        EXPECT_TRUE(SameRotation(Quaternion::FromTo(from, to),
                                 glm::rotation(glm::normalize(ToGlm(from)), glm::normalize(ToGlm(to))), 2e-6f));
    }
}

TEST(GlmCrossCheck, LookRotationsAreGlmsQuatLookAt)
{
    for (const OrvixTest::CameraCase& c : OrvixTest::kCameras) {
        const Vector3 forward = c.target - c.eye;
        const glm::vec3 direction = glm::normalize(ToGlm(forward)); // GLM expects unit length
        // The unnormalized forward goes in on this side, so the result must not depend on the
        // distance between eye and target.
        EXPECT_TRUE(SameRotation(Quaternion::LookRotationLH(forward, c.up), glm::quatLookAtLH(direction, ToGlm(c.up)), 1e-6f));
        EXPECT_TRUE(SameRotation(Quaternion::LookRotationRH(forward, c.up), glm::quatLookAtRH(direction, ToGlm(c.up)), 1e-6f));
    }
}

TEST(GlmCrossCheck, RayParameterIsGlmsIntersectionDistance)
{
    Random random(25);
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        const Vector3 onPlane = random.Point(10.0f);
        const Vector3 normal = Vector3::Normalize(random.Point(1.0f) + Vector3(0.0f, 0.0f, 0.01f));
        const Plane plane(onPlane, normal);
        const Vector3 origin = random.Point(10.0f);
        // The direction is deliberately not unit length, so t counts multiples of it: a plane 6
        // units straight ahead along a direction of length 2 is met at t = 3.
        const Vector3 direction = random.Point(2.0f);
        float t = 0.0f;
        const bool hit = plane.IntersectsRay(origin, direction, &t);
        float distance = 0.0f;
        const bool glmHit = glm::intersectRayPlane(ToGlm(origin), ToGlm(direction), ToGlm(onPlane),
                                                   ToGlm(normal), distance);
        // With a unit normal, DotCoord is the signed distance from the plane, so this skips
        // origins within 0.001 of it on either side.
        if (std::fabs(Plane::DotCoord(plane, origin)) < 1e-3f) {
            continue; // origin on the plane: GLM wants t > 0, this library t >= 0
        }
        EXPECT_EQ(hit, glmHit);
        if (hit && glmHit) {
            ++hits;
            EXPECT_NEAR(t, distance, 1e-3f * (1.0f + std::fabs(distance)));
        }
    }
    // Guards against an empty success: if both libraries reported misses throughout, the loop
    // would compare no distances at all.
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
        // The second scale is uniform because a non-uniform scale applied after a rotation can
        // shear, which a separate scale, rotation and translation cannot represent. A uniform
        // scale commutes with the rotation, so the composed result stays exact up to rounding.
        const SQTTransform second(Vector3(s, s, s), random.Rotation(), random.Point(5.0f));
        const glm::mat4 g = glmMatrix(second) * glmMatrix(first);
        const Vector3 p = random.Point(3.0f);
        const glm::vec4 expected = g * glm::vec4(ToGlm(p), 1.0f);
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(SQTTransform::Compose(first, second), p),
                        Vector3(expected.x, expected.y, expected.z), 2e-4f);
        // Only the second transform is inverted, for the same reason: inverting puts the scale
        // after the rotation, and that fits the form again only when the scale is uniform.
        const glm::vec4 back = glm::inverse(glmMatrix(second)) * glm::vec4(ToGlm(p), 1.0f);
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(SQTTransform::Inverse(second), p),
                        Vector3(back.x, back.y, back.z), 2e-4f);
    }
}
