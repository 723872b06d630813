// Quaternion::FromTo and the look rotations.
#include <OrvixMath/OrvixMath.h>

#include "CameraCases.h"
#include "TestSupport.h"

#include <cmath>
#include <random>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::Vector3;
using OrvixTest::NaN;

namespace {

// Draws from the cube -1 to 1 and rejects short vectors, so the result has a length above 0.1 but
// is neither unit length nor evenly spread over directions.
Vector3 RandomDirection(std::mt19937& random)
{
    std::uniform_real_distribution<float> range(-1.0f, 1.0f);
    for (;;) {
        const Vector3 v(range(random), range(random), range(random));
        if (v.GetLengthSquared() > 0.01f) {
            return v;
        }
    }
}

} // namespace

TEST(FromTo, TurnsTheFirstDirectionOntoTheSecond)
{
    // The fixed seed repeats the same cases on every run, so the traced index is enough to find a
    // failing one again.
    std::mt19937 random(9);
    std::uniform_real_distribution<float> scale(0.01f, 100.0f);
    std::uniform_real_distribution<float> tiny(-1e-5f, 1e-5f);
    for (int i = 0; i < 400; ++i) {
        // Separate scales give the two vectors unrelated lengths, since the result must depend on
        // direction alone.
        const Vector3 from = RandomDirection(random) * scale(random);
        Vector3 to = RandomDirection(random) * scale(random);
        if (i % 4 == 0) {
            // Nearly opposite, where 1 + cos would cancel.
            to = -from * 2.0f + Vector3(tiny(random), tiny(random), tiny(random));
        }
        SCOPED_TRACE(i);
        const Quaternion q = Quaternion::FromTo(from, to);
        EXPECT_NEAR(q.GetLength(), 1.0f, 1e-6f);
        // The turn is at most pi, so the half angle is at most pi/2 and its cosine is not
        // negative. This pins the sign, as q and -q are the same rotation.
        EXPECT_GE(q.W, 0.0f);
        // A rotation keeps the length of from, which differs from that of to, so both sides are
        // normalised before comparing.
        EXPECT_NEAR_ALL(Vector3::Normalize(Vector3::Transform(from, q)), Vector3::Normalize(to), 2e-6f);
    }
}

TEST(FromTo, NamedCasesBitForBit)
{
    const float half = 0.70710678f; // the float nearest to sqrt(1/2)
    // A quarter turn about +Z: the half angle is 45 degrees, where sine and cosine are equal.
    EXPECT_BITS(Quaternion::FromTo(Vector3::UnitX, Vector3::UnitY), Quaternion(0.0f, 0.0f, half, half));
    // Z = 0 * -0.5 - 0 * 0 = -0.
    EXPECT_BITS(Quaternion::FromTo(Vector3(0, 0, 4), Vector3(0, -0.5f, 0)), Quaternion(half, 0.0f, -0.0f, half));
    // Same and parallel directions: the identity.
    const Vector3 v(0.3f, -1.7f, 2.2f);
    EXPECT_BITS(Quaternion::FromTo(v, v), Quaternion::Identity);
    // Multiplying by 4 changes only the exponents, so the vectors stay exactly parallel in float
    // and a bitwise identity can be demanded.
    EXPECT_BITS(Quaternion::FromTo(v, v * 4.0f), Quaternion::Identity);
    // Exactly opposite: a half turn about the documented perpendicular axis.
    // clang-format off
    EXPECT_BITS(Quaternion::FromTo(Vector3::UnitX, -Vector3::UnitX), Quaternion(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_BITS(Quaternion::FromTo(Vector3::UnitY, -Vector3::UnitY), Quaternion(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_BITS(Quaternion::FromTo(Vector3::UnitZ, -Vector3::UnitZ * 3.0f), Quaternion(0.0f, -1.0f, 0.0f, 0.0f));
    // clang-format on
    const Quaternion opposite = Quaternion::FromTo(v, -v);
    EXPECT_BITS(opposite.W, 0.0f);
    // Every axis perpendicular to v gives a valid half turn, so for a general v the test checks
    // that property, not a particular axis.
    EXPECT_NEAR(Vector3::Dot(Vector3(opposite.X, opposite.Y, opposite.Z), v), 0.0f, 1e-6f);
    EXPECT_NEAR_ALL(Vector3::Transform(v, opposite), -v, 1e-5f);
    // A zero vector has no direction.
    EXPECT_BITS(Quaternion::FromTo(Vector3::Zero, v), Quaternion(NaN, NaN, NaN, NaN));
    EXPECT_BITS(Quaternion::FromTo(v, Vector3::Zero), Quaternion(NaN, NaN, NaN, NaN));
}

TEST(FromTo, NearlyOppositeKeepsItsAngle)
{
    // pi - 1e-6 about +Z: W = cos((pi - e) / 2) = sin(e / 2), which 1 + cos(angle) in
    // float could not resolve at all.
    const float e = 1e-6f;
    const Quaternion q = Quaternion::FromTo(Vector3::UnitX, Vector3(-1.0f, e, 0.0f));
    // Here W is about 5e-7, and the tolerance is tight enough that a W rounded to zero would fail.
    EXPECT_NEAR(q.W, 0.5f * e, 1e-12f);
    EXPECT_NEAR(q.Z, 1.0f, 1e-7f);
    // Both inputs lie in the XY plane, so their cross product has only a Z part.
    EXPECT_EQ(q.X, 0.0f);
    EXPECT_EQ(q.Y, 0.0f);
}

// A view matrix turns world axes into camera axes, and the transpose of a rotation is its inverse.
// The transpose also moves the translation into the fourth column, which RotationMatrix does not
// read.
TEST(LookRotation, IsTheTransposedViewRotationBitForBit)
{
    for (const OrvixTest::CameraCase& c : OrvixTest::kCameras) {
        const Vector3 forward = c.target - c.eye;
        EXPECT_BITS(Quaternion::LookRotationLH(forward, c.up),
                    Quaternion::RotationMatrix(Matrix::Transpose(Matrix::LookAtLH(c.eye, c.target, c.up))));
        EXPECT_BITS(Quaternion::LookRotationRH(forward, c.up),
                    Quaternion::RotationMatrix(Matrix::Transpose(Matrix::LookAtRH(c.eye, c.target, c.up))));
    }
}

TEST(LookRotation, LocalAxesPointAlongForwardAndUp)
{
    for (const OrvixTest::CameraCase& c : OrvixTest::kCameras) {
        const Vector3 forward = c.target - c.eye;
        const Vector3 direction = Vector3::Normalize(forward);
        const Quaternion lh = Quaternion::LookRotationLH(forward, c.up);
        const Quaternion rh = Quaternion::LookRotationRH(forward, c.up);
        EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitZ, lh), direction, 1e-6f);
        // Right-handed cameras look along local -Z, hence the negated axis.
        EXPECT_NEAR_ALL(Vector3::Transform(-Vector3::UnitZ, rh), direction, 1e-6f);
        for (const Quaternion& q : {lh, rh}) {
            const Vector3 up = Vector3::Transform(Vector3::UnitY, q);
            EXPECT_NEAR(Vector3::Dot(up, direction), 0.0f, 1e-6f);
            // The case's up vector need not be perpendicular to forward, so local up only has to
            // lean towards it.
            EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
            EXPECT_NEAR(q.GetLength(), 1.0f, 1e-6f);
        }
        // Left-handed: local +X is Cross(up, forward); right-handed: Cross(forward, up).
        EXPECT_GT(Vector3::Dot(Vector3::Transform(Vector3::UnitX, lh), Vector3::Cross(c.up, forward)), 0.0f);
        EXPECT_GT(Vector3::Dot(Vector3::Transform(Vector3::UnitX, rh), Vector3::Cross(forward, c.up)), 0.0f);
    }
}

TEST(LookRotation, DegenerateInputGivesNaN)
{
    EXPECT_TRUE(Quaternion::LookRotationLH(Vector3::Zero, Vector3::UnitY).IsNaNOrInf());
    // Forward parallel to up makes their cross product zero, leaving no sideways axis to
    // normalise. The next case covers the opposite direction.
    EXPECT_TRUE(Quaternion::LookRotationLH(Vector3(0, 2, 0), Vector3::UnitY).IsNaNOrInf());
    EXPECT_TRUE(Quaternion::LookRotationRH(Vector3(0, -1, 0), Vector3::UnitY).IsNaNOrInf());
}
