// Composition, inversion, blending and point transform of SQTTransform records.
#include <OrvixMath/OrvixMath.h>

#include "RandomInputs.h"
#include "TestSupport.h"

#include <cmath>
#include <random>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using OrvixTest::Inf;

namespace {

// Builds the test records. Tests compute their expectations from the generated records instead of
// storing numbers, so they do not depend on the order in which C++ evaluates the drawing arguments
// below.
struct Random : OrvixTest::RandomRecords {
    using RandomRecords::RandomRecords;
    Quaternion Rotation() { return RotationAbout(Vector3(0.0f, 0.0f, 0.01f)); }
    // Uniform scale when uniform, otherwise one factor per axis.
    SQTTransform Transform(bool uniform)
    {
        // Factors stay between 0.5 and 2, away from zero, so their reciprocals lie in the same
        // span and Inverse remains well conditioned. In the non-uniform case s serves as the Z
        // factor.
        const float s = Range(0.5f, 2.0f);
        const Vector3 scale = uniform ? Vector3(s, s, s) : Vector3(Range(0.5f, 2.0f), Range(0.5f, 2.0f), s);
        return SQTTransform(scale, Rotation(), Point(10.0f));
    }
};

} // namespace

TEST(SQTTransformOps, TransformPointAgreesWithTheMatrix)
{
    Random random(10);
    for (int i = 0; i < 200; ++i) {
        const SQTTransform t = random.Transform(i % 2 == 0);
        const Vector3 p = random.Point(5.0f);
        // The matrix route rounds differently, hence a tolerance here, while the direct formula
        // below must match to the bit: scale per axis, then rotate, then translate.
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(t, p), Vector3::TransformCoord(p, Matrix(t)), 1e-4f);
        EXPECT_BITS(SQTTransform::TransformPoint(t, p), Vector3::Transform(p * t.Scale, t.Rotation) + t.Translation);
    }
    const Vector3 p(1.5f, -2.0f, 0.25f);
    EXPECT_BITS(SQTTransform::TransformPoint(SQTTransform::Identity, p), p);
}

TEST(SQTTransformOps, ComposeAppliesFirstThenSecond)
{
    Random random(11);
    for (int i = 0; i < 200; ++i) {
        // Any first transform; the second's scale uniform, where the result is exact.
        const SQTTransform first = random.Transform(i % 2 == 0);
        // A uniform factor commutes with the first rotation, so it can be merged into the scale
        // that the composed record applies before rotating.
        const SQTTransform second = random.Transform(true);
        const SQTTransform both = SQTTransform::Compose(first, second);
        const Vector3 p = random.Point(5.0f);
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(both, p),
                        SQTTransform::TransformPoint(second, SQTTransform::TransformPoint(first, p)), 2e-4f);
        // Points are row vectors, so the transform applied first is the left factor. The
        // quaternion product below keeps the same order.
        EXPECT_NEAR_ALL(Matrix(both), Matrix(first) * Matrix(second), 2e-4f);
        EXPECT_BITS(both.Rotation, first.Rotation * second.Rotation);
    }
    // The identity on either side changes nothing (no zero fields here).
    const SQTTransform t(Vector3(2.0f, 0.5f, 3.0f), Quaternion::Normalize(Quaternion(0.1f, 0.2f, 0.3f, 0.9f)),
                         Vector3(1.0f, -2.0f, 4.0f));
    // Zero fields are avoided because adding +0 turns -0 into +0, which would break a bitwise
    // comparison.
    EXPECT_BITS(SQTTransform::Compose(SQTTransform::Identity, t), t);
    EXPECT_BITS(SQTTransform::Compose(t, SQTTransform::Identity), t);
}

TEST(SQTTransformOps, ComposeCannotHoldANonUniformScaleAfterARotation)
{
    // A quarter turn about Z, then a stretch along X: the true result stretches the
    // original Y axis, which the record's per-axis scale (applied first) cannot express.
    const SQTTransform turn(Vector3::One, Quaternion::RotationAxis(Vector3::UnitZ, 1.5707964f), Vector3::Zero);
    const SQTTransform stretch(Vector3(3.0f, 1.0f, 1.0f), Quaternion::Identity, Vector3::Zero);
    const Vector3 p(1.0f, 0.0f, 0.0f);
    // Step by step, the turn takes (1, 0, 0) to (0, 1, 0), and stretching X then has nothing to
    // act on.
    const Vector3 twoSteps = SQTTransform::TransformPoint(stretch, SQTTransform::TransformPoint(turn, p));
    // The composed record scales first: (1, 0, 0) becomes (3, 0, 0), and the turn moves it to (0,
    // 3, 0). The test pins this difference down as expected behaviour.
    const Vector3 composed = SQTTransform::TransformPoint(SQTTransform::Compose(turn, stretch), p);
    EXPECT_NEAR_ALL(twoSteps, Vector3(0.0f, 1.0f, 0.0f), 1e-6f);
    EXPECT_NEAR_ALL(composed, Vector3(0.0f, 3.0f, 0.0f), 1e-6f);
}

TEST(SQTTransformOps, InverseUndoesUniformScaleAndAxisScale)
{
    Random random(12);
    for (int i = 0; i < 200; ++i) {
        // The scale must be uniform here: a record applies its scale before its rotation, so the
        // inverse of a rotated non-uniform scale does not generally fit in one.
        const SQTTransform t = random.Transform(true);
        const SQTTransform inverse = SQTTransform::Inverse(t);
        const Vector3 p = random.Point(5.0f);
        EXPECT_NEAR_ALL(SQTTransform::TransformPoint(inverse, SQTTransform::TransformPoint(t, p)), p, 1e-4f);
        EXPECT_NEAR_ALL(Matrix(inverse), Matrix::Inverse(Matrix(t)), 1e-4f);
        const SQTTransform back = SQTTransform::Compose(t, inverse);
        EXPECT_NEAR_ALL(back.Scale, Vector3::One, 1e-6f);
        // q and -q are the same rotation, so W may come out as 1 or -1.
        EXPECT_NEAR(std::fabs(back.Rotation.W), 1.0f, 1e-6f);
        EXPECT_NEAR_ALL(back.Translation, Vector3::Zero, 1e-4f);
    }
    // Non-uniform scale without rotation is undone as well.
    const SQTTransform axis(Vector3(2.0f, 4.0f, 0.5f), Quaternion::Identity, Vector3(1.0f, 2.0f, 3.0f));
    const Vector3 p(3.0f, -1.0f, 8.0f);
    // The point goes to (6, -4, 4) after scaling and (7, -2, 7) after translation. The inverse
    // scales that to (3.5, -0.5, 14) and adds (-0.5, -0.5, -6), returning (3, -1, 8). Every step
    // is exact in binary, which allows the bitwise check.
    EXPECT_BITS(SQTTransform::TransformPoint(SQTTransform::Inverse(axis), SQTTransform::TransformPoint(axis, p)), p);
    // The documented formula, and a zero scale.
    const SQTTransform inverse = SQTTransform::Inverse(axis);
    EXPECT_BITS(inverse.Scale, Vector3(0.5f, 0.25f, 2.0f));
    EXPECT_BITS(inverse.Rotation, Quaternion::Conjugate(Quaternion::Identity));
    EXPECT_BITS(inverse.Translation, Vector3(-0.5f, -0.5f, -6.0f));
    // A zero factor has no reciprocal; the division yields +Inf, which Inverse passes on without
    // substituting a value or reporting failure.
    const SQTTransform flat(Vector3(0.0f, 1.0f, 1.0f), Quaternion::Identity, Vector3::Zero);
    EXPECT_BITS(SQTTransform::Inverse(flat).Scale.X, Inf);
}

TEST(SQTTransformOps, BlendLerpsAndSlerps)
{
    Random random(13);
    for (int i = 0; i < 50; ++i) {
        const SQTTransform a = random.Transform(false);
        const SQTTransform b = random.Transform(false);
        // Amounts run past both ends of [0, 1], so Blend must treat extrapolation exactly as Lerp
        // and Slerp do.
        const float amount = random.Range(-0.5f, 1.5f);
        const SQTTransform blend = SQTTransform::Blend(a, b, amount);
        // clang-format off
        EXPECT_BITS(blend.Scale, Vector3::Lerp(a.Scale, b.Scale, amount));
        EXPECT_BITS(blend.Rotation, Quaternion::Slerp(a.Rotation, b.Rotation, amount));
        EXPECT_BITS(blend.Translation, Vector3::Lerp(a.Translation, b.Translation, amount));
        // clang-format on
    }
    const SQTTransform a(Vector3(1.0f, 1.0f, 1.0f), Quaternion::Identity, Vector3(0.0f, 0.0f, 0.0f));
    const SQTTransform b(Vector3(3.0f, 1.0f, 5.0f), Quaternion::RotationAxis(Vector3::UnitY, 2.0f),
                         Vector3(4.0f, -8.0f, 2.0f));
    // Halfway, the scale is (1 + 3) / 2 = 2 in X and (1 + 5) / 2 = 3 in Z, with no rounding, so
    // bits can be compared.
    const SQTTransform mid = SQTTransform::Blend(a, b, 0.5f);
    // clang-format off
    EXPECT_BITS(mid.Scale, Vector3(2.0f, 1.0f, 3.0f));
    EXPECT_BITS(mid.Translation, Vector3(2.0f, -4.0f, 1.0f));
    // Starting from the identity, slerp keeps the axis and halves the angle from 2 to 1 radian.
    // The trigonometry rounds, hence the tolerance.
    EXPECT_NEAR_ALL(mid.Rotation, Quaternion::RotationAxis(Vector3::UnitY, 1.0f), 1e-6f);
    // clang-format on
}
