// Quaternion rotations and conversions: in-place axis rotations, yaw-pitch-roll and Euler
// builders, conversion from a rotation matrix, slerp, axis-angle and Euler read-back,
// and their meaning checked through matrices.
#include <OrvixMath/OrvixMath.h>

#include "RandomInputs.h"
#include "Rotations.h"
#include "TestSupport.h"

#include <cmath>
#include <random>
#include <vector>

using namespace Orvix;
using OrvixTest::Bits;
using OrvixTest::Inf;
using OrvixTest::kOrders;
using OrvixTest::NaN;
using OrvixTest::NextDown;
using OrvixTest::NextUp;
using OrvixTest::RandomAngles;
using OrvixTest::RandomUnitQuaternions;
using OrvixTest::SameRotation;

namespace {

// A rotation matrix with the given upper-left block; the rest is the identity pattern.
Matrix Block(float m11, float m12, float m13, float m21, float m22, float m23, float m31, float m32, float m33)
{
    return Matrix(m11, m12, m13, 0.0f, m21, m22, m23, 0.0f, m31, m32, m33, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

} // namespace

// ---------------------------------------------------------------------------------------
// In-place rotations

TEST(QuaternionRotate, AxisRotationsEqualTheFullProductForGeneralInput)
{
    // For quaternions without zeros or infinities, the reduced products give exactly the
    // bits of the full product with (s, 0, 0, c) and the like.
    const std::vector<Quaternion> qs = RandomUnitQuaternions(31u, 60);
    const float angles[] = {0.7f, -2.9f, 5.5f};
    for (const Quaternion& q : qs) {
        for (float a : angles) {
            Quaternion rx = q;
            rx.RotateX(a);
            EXPECT_BITS(rx, Quaternion::Multiply(q, Quaternion::RotationAxis(Vector3::UnitX, a)));
            Quaternion ry = q;
            ry.RotateY(a);
            EXPECT_BITS(ry, Quaternion::Multiply(q, Quaternion::RotationAxis(Vector3::UnitY, a)));
            Quaternion rz = q;
            rz.RotateZ(a);
            EXPECT_BITS(rz, Quaternion::Multiply(q, Quaternion::RotationAxis(Vector3::UnitZ, a)));
            Quaternion ra = q;
            const Vector3 axis(0.3f, -1.0f, 2.0f);
            ra.RotateAxis(axis, a);
            EXPECT_BITS(ra, Quaternion::Multiply(q, Quaternion::RotationAxis(axis, a)));
        }
    }
}

TEST(QuaternionRotate, ReducedProductsLeaveOutTheZeroTerms)
{
    // The terms multiplying a zero component of the rotation are absent: an infinite
    // field does not turn the untouched ones into inf * 0 = NaN, and the sign of a zero
    // comes from the two remaining terms only.
    const float h = 0.6f * 0.5f;
    const float s = Math::Sin(h);
    const float c = Math::Cos(h);
    struct Case {
        Quaternion q;
        int axis; // 0 = X, 1 = Y, 2 = Z
        Quaternion expected;
    };
    // clang-format off
    const Case cases[] = {
        {Quaternion(0.0f, Inf, 0.0f, 1.0f), 0, Quaternion(s, Inf, Inf, c)},
        {Quaternion(Inf, 0.0f, 0.0f, 1.0f), 1, Quaternion(Inf, s, -Inf, c)},
        {Quaternion(0.0f, 0.0f, Inf, 1.0f), 2, Quaternion(0.0f, 0.0f, Inf, -Inf)},
        {Quaternion(0.0f, -0.0f, 0.0f, 1.0f), 0, Quaternion(s, -0.0f, 0.0f, c)},
        {Quaternion(0.0f, 0.0f, -0.0f, 1.0f), 1, Quaternion(0.0f, s, -0.0f, c)},
        {Quaternion(-0.0f, 0.0f, 0.0f, 1.0f), 2, Quaternion(-0.0f, 0.0f, s, c)},
    };
    // clang-format on
    for (const Case& k : cases) {
        Quaternion q = k.q;
        if (k.axis == 0) {
            q.RotateX(0.6f);
        } else if (k.axis == 1) {
            q.RotateY(0.6f);
        } else {
            q.RotateZ(0.6f);
        }
        EXPECT_BITS(q, k.expected) << "axis " << k.axis;
    }
}

TEST(QuaternionRotate, SequencesFromIdentity)
{
    const float a = 0.8f;
    const float b = -1.9f;
    Quaternion q;
    q.RotateX(a);
    EXPECT_BITS(q, Quaternion::RotationAxis(Vector3::UnitX, a));
    q.RotateY(b);
    EXPECT_NEAR_ALL(
        q,
        Quaternion::Multiply(Quaternion::RotationAxis(Vector3::UnitX, a), Quaternion::RotationAxis(Vector3::UnitY, b)),
        1e-7f);
    Quaternion z;
    z.RotateAxis(Vector3::Zero, 1.0f);
    EXPECT_TRUE(z.IsNaNOrInf());
}

// ---------------------------------------------------------------------------------------
// Yaw, pitch, roll and Euler angles

TEST(QuaternionYawPitchRoll, DocumentedGroupingBitForBit)
{
    int otherGroupingDiffers = 0;
    for (const Vector3& v : RandomAngles(41u, 300, 6.0f)) {
        const float sy = Math::Sin(v.X * 0.5f), cy = Math::Cos(v.X * 0.5f);
        const float sp = Math::Sin(v.Y * 0.5f), cp = Math::Cos(v.Y * 0.5f);
        const float sr = Math::Sin(v.Z * 0.5f), cr = Math::Cos(v.Z * 0.5f);
        const Quaternion expected((cy * sp) * cr + (sy * cp) * sr, (sy * cp) * cr - (cy * sp) * sr,
                                  (cy * cp) * sr - (sy * sp) * cr, (sy * sp) * sr + (cy * cp) * cr);
        ASSERT_BITS(Quaternion::RotationYawPitchRoll(v.X, v.Y, v.Z), expected);
        otherGroupingDiffers += Bits(cy * (sp * cr) + sy * (cp * sr)) != Bits(expected.X);
    }
    EXPECT_GT(otherGroupingDiffers, 0);
}

TEST(QuaternionYawPitchRoll, MeaningRollThenPitchThenYaw)
{
    // clang-format off
    EXPECT_BITS(Quaternion::RotationYawPitchRoll(0.0f, 0.0f, 0.0f), Quaternion::Identity);
    EXPECT_NEAR_ALL(Quaternion::RotationYawPitchRoll(0.3f, 0.5f, 0.7f),
                    Quaternion(0.279f, 0.0521f, 0.294f, 0.913f), 1e-3f);
    // clang-format on
    const float a = 1.1f;
    EXPECT_NEAR_ALL(Quaternion::RotationYawPitchRoll(a, 0.0f, 0.0f), Quaternion::RotationAxis(Vector3::UnitY, a),
                    1e-7f);
    EXPECT_NEAR_ALL(Quaternion::RotationYawPitchRoll(0.0f, a, 0.0f), Quaternion::RotationAxis(Vector3::UnitX, a),
                    1e-7f);
    EXPECT_NEAR_ALL(Quaternion::RotationYawPitchRoll(0.0f, 0.0f, a), Quaternion::RotationAxis(Vector3::UnitZ, a),
                    1e-7f);
    for (const Vector3& v : RandomAngles(42u, 20, 3.0f)) {
        const Quaternion composed =
            Quaternion::Multiply(Quaternion::Multiply(Quaternion::RotationAxis(Vector3::UnitZ, v.Z),
                                                      Quaternion::RotationAxis(Vector3::UnitX, v.Y)),
                                 Quaternion::RotationAxis(Vector3::UnitY, v.X));
        EXPECT_NEAR_ALL(Quaternion::RotationYawPitchRoll(v.X, v.Y, v.Z), composed, 1e-6f);
    }
}

TEST(QuaternionEulerAngles, IdentityThenInPlaceRotationsInOrder)
{
    for (const Vector3& v : RandomAngles(51u, 40, 4.0f)) {
        Quaternion xyz, yzx, zxy;
        xyz.RotateX(v.X);
        xyz.RotateY(v.Y);
        xyz.RotateZ(v.Z);
        yzx.RotateY(v.Y);
        yzx.RotateZ(v.Z);
        yzx.RotateX(v.X);
        zxy.RotateZ(v.Z);
        zxy.RotateX(v.X);
        zxy.RotateY(v.Y);
        EXPECT_BITS(Quaternion::RotationEulerAngles(v, RotationOrder::XYZ), xyz);
        EXPECT_BITS(Quaternion::RotationEulerAngles(v, RotationOrder::YZX), yzx);
        EXPECT_BITS(Quaternion::RotationEulerAngles(v, RotationOrder::ZXY), zxy);
        EXPECT_BITS(Quaternion::RotationEulerAngles(v, static_cast<RotationOrder>(3)), Quaternion::Identity);
        EXPECT_BITS(Quaternion::RotationEulerAngles(v, static_cast<RotationOrder>(-1)), Quaternion::Identity);
    }
    const Vector3 v(0.3f, 0.5f, 0.7f);
    EXPECT_NEAR_ALL(Quaternion::RotationEulerAngles(v, RotationOrder::XYZ), Quaternion(0.0521f, 0.279f, 0.294f, 0.913f),
                    1e-3f);
    EXPECT_NEAR_ALL(Quaternion::RotationEulerAngles(v, RotationOrder::YZX), Quaternion(0.0521f, 0.180f, 0.363f, 0.913f),
                    1e-3f);
    EXPECT_NEAR_ALL(Quaternion::RotationEulerAngles(v, RotationOrder::ZXY), Quaternion(0.220f, 0.180f, 0.294f, 0.913f),
                    1e-3f);
}

TEST(QuaternionEulerAngles, SameRotationAsTheMatrixBuilder)
{
    for (const Vector3& v : RandomAngles(52u, 30, 4.0f)) {
        for (RotationOrder order : kOrders) {
            EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::RotationEulerAngles(v, order)),
                            Matrix::RotationEulerAngles(v, order), 2e-6f)
                << "order " << static_cast<int>(order);
        }
    }
}

// ---------------------------------------------------------------------------------------
// From a rotation matrix

TEST(QuaternionFromMatrix, NamedRotations)
{
    EXPECT_BITS(Quaternion::RotationMatrix(Matrix::Identity), Quaternion::Identity);
    EXPECT_BITS(Quaternion::RotationMatrix(Block(1, 0, 0, 0, -1, 0, 0, 0, -1)), Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_BITS(Quaternion::RotationMatrix(Block(-1, 0, 0, 0, 1, 0, 0, 0, -1)), Quaternion(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_BITS(Quaternion::RotationMatrix(Block(-1, 0, 0, 0, -1, 0, 0, 0, 1)), Quaternion(0.0f, 0.0f, 1.0f, 0.0f));
    // Cyclic permutation, trace exactly 0: the X branch, not the trace branch.
    EXPECT_BITS(Quaternion::RotationMatrix(Block(0, 1, 0, 0, 0, 1, 1, 0, 0)), Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    // Only the upper-left block is read.
    Matrix m = Matrix::RotationX(0.4f);
    const Quaternion expected = Quaternion::RotationMatrix(m);
    m.M14 = NaN;
    m.M41 = 7.0f;
    m.M44 = -3.0f;
    EXPECT_BITS(Quaternion::RotationMatrix(m), expected);
}

TEST(QuaternionFromMatrix, BranchThresholdsAndTies)
{
    // Diagonal (non-rotation) blocks make the branch visible: only the component taken
    // from the square root is non-zero.
    const float s2 = std::sqrt(2.0f) * 0.5f;
    const float tiny = NextUp(-0.5f); // 1 + (-0.5) + tiny is just above 0
    struct Case {
        float m11, m22, m33;
        Quaternion expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, Quaternion(0.5f, 0.0f, 0.0f, 0.0f)}, // trace 0: X
        {0.5f, -0.25f, -0.25f, Quaternion(std::sqrt(2.0f) * 0.5f, 0.0f, 0.0f, 0.0f)},
        {0.25f, 0.25f, -0.5f, Quaternion(std::sqrt(1.5f) * 0.5f, 0.0f, 0.0f, 0.0f)}, // M11 = M22
        {-0.5f, 0.25f, 0.25f, Quaternion(0.0f, 0.0f, std::sqrt(1.5f) * 0.5f, 0.0f)}, // M22 = M33
        {-0.5f, -0.5f, -1.0f, Quaternion(s2, 0.0f, 0.0f, 0.0f)},                     // M11 = M22 > M33
        {-0.5f, -1.0f, -0.5f, Quaternion(s2, 0.0f, 0.0f, 0.0f)},                     // M11 = M33 > M22
        {-1.0f, -0.5f, -0.5f, Quaternion(0.0f, 0.0f, s2, 0.0f)},                     // M22 = M33 > M11
        {-1.0f, -0.5f, NextDown(-0.5f),
         Quaternion(0.0f, std::sqrt(((-0.5f + 1.0f) + 1.0f) - NextDown(-0.5f)) * 0.5f, 0.0f, 0.0f)},
        {1.0f, -0.5f, tiny, Quaternion(0.0f, 0.0f, 0.0f, std::sqrt(((1.0f + -0.5f) + tiny) + 1.0f) * 0.5f)},
    };
    for (const Case& k : cases) {
        const Quaternion q = Quaternion::RotationMatrix(Block(k.m11, 0.0f, 0.0f, 0.0f, k.m22, 0.0f, 0.0f, 0.0f, k.m33));
        EXPECT_BITS(q, k.expected) << "diagonal " << k.m11 << ", " << k.m22 << ", " << k.m33;
    }
    ASSERT_GT((1.0f + -0.5f) + tiny, 0.0f);

    // NaN fails every comparison and spreads.
    EXPECT_TRUE(Quaternion::RotationMatrix(Block(NaN, 0, 0, 0, 1, 0, 0, 0, 1)).IsNaNOrInf());
}

TEST(QuaternionFromMatrix, TieBetweenM22AndM33GoesToZ)
{
    // The half turn (0, s, s, 0) has M22 = M33 just above 0 and M11 just above -1; the
    // Z branch rebuilds it to within the last bit.
    const float s = 0.70710677f;
    const Matrix m = Matrix::RotationQuaternion(Quaternion(0.0f, s, s, 0.0f));
    ASSERT_EQ(Bits(m.M22), Bits(m.M33));
    ASSERT_GT(m.M22, m.M11);
    const Quaternion q = Quaternion::RotationMatrix(m);
    EXPECT_BITS(q.X, 0.0f);
    EXPECT_BITS(q.W, 0.0f);
    EXPECT_NEAR(q.Y, s, 1.2e-7f);
    EXPECT_NEAR(q.Z, s, 1.2e-7f);
    EXPECT_GT(q.Z, 0.0f);
}

TEST(QuaternionFromMatrix, RoundTripGivesQOrMinusQ)
{
    int negated = 0;
    for (const Quaternion& q : RandomUnitQuaternions(61u, 200)) {
        const Quaternion back = Quaternion::RotationMatrix(Matrix::RotationQuaternion(q));
        const bool sameSign = Quaternion::Dot(q, back) > 0.0f;
        negated += !sameSign;
        Quaternion expected = q;
        if (!sameSign) {
            expected *= -1.0f;
        }
        EXPECT_NEAR_ALL(back, expected, 1e-6f);
    }
    EXPECT_GT(negated, 0); // the chosen component is never negative, so some come back as -q
}

// ---------------------------------------------------------------------------------------
// Slerp

namespace {

// The interpolation weights by the documented steps, for reference.
Quaternion SlerpReference(const Quaternion& a, const Quaternion& b, float t)
{
    float d = ((a.X * b.X + a.Y * b.Y) + a.Z * b.Z) + a.W * b.W;
    const bool flip = d < 0.0f;
    if (flip) {
        d = -d;
    }
    float s1 = 1.0f - t;
    float s2 = t;
    if (!(d > 0.999999f)) {
        const float theta = Math::Acos(d);
        const float r = 1.0f / OrvixTest::SinD(theta);
        s1 = OrvixTest::SinD((1.0f - t) * theta) * r;
        s2 = OrvixTest::SinD(theta * t) * r;
    }
    if (flip) {
        s2 = -s2;
    }
    return Quaternion(b.X * s2 + a.X * s1, b.Y * s2 + a.Y * s1, b.Z * s2 + a.Z * s1, b.W * s2 + a.W * s1);
}

Quaternion Negated(const Quaternion& q)
{
    return Quaternion(-q.X, -q.Y, -q.Z, -q.W);
}

} // namespace

TEST(QuaternionSlerp, DoublePrecisionArcBitForBit)
{
    const std::vector<Quaternion> as = RandomUnitQuaternions(71u, 150);
    const std::vector<Quaternion> bs = RandomUnitQuaternions(72u, 150);
    const float amounts[] = {0.0f, 0.3f, 0.5f, 1.0f, -0.4f, 1.7f};
    for (std::size_t i = 0; i < as.size(); ++i) {
        for (float t : amounts) {
            ASSERT_BITS(Quaternion::Slerp(as[i], bs[i], t), SlerpReference(as[i], bs[i], t))
                << "pair " << i << " amount " << t;
        }
    }
}

TEST(QuaternionSlerp, ShorterArcAndEnds)
{
    const Quaternion b = Quaternion::RotationAxis(Vector3::UnitY, 1.0f);
    const Quaternion quarter = Quaternion::Slerp(Quaternion::Identity, b, 0.25f);
    EXPECT_NEAR_ALL(quarter, Quaternion(0.0f, std::sin(0.125f), 0.0f, std::cos(0.125f)), 2e-7f);
    // The flip makes the negated end give exactly the same result.
    EXPECT_BITS(Quaternion::Slerp(Quaternion::Identity, Negated(b), 0.25f), quarter);

    // amount 0 is qua1 only up to rounding: sin(theta) * (1 / sin(theta)) is below 1 here.
    EXPECT_BITS(Quaternion::Slerp(Quaternion::Identity, b, 0.0f), Quaternion(0.0f, 0.0f, 0.0f, NextDown(1.0f)));
    EXPECT_NEAR_ALL(Quaternion::Slerp(Quaternion::Identity, b, 1.0f), b, 2e-7f);
    EXPECT_NEAR_ALL(Quaternion::Slerp(Quaternion::Identity, Negated(b), 1.0f), b, 2e-7f);
    // Outside 0 ... 1 it extrapolates along the same arc.
    EXPECT_NEAR_ALL(Quaternion::Slerp(Quaternion::Identity, b, 2.0f), Quaternion::RotationAxis(Vector3::UnitY, 2.0f),
                    1e-6f);
    EXPECT_NEAR_ALL(Quaternion::Slerp(Quaternion::Identity, b, -1.0f), Quaternion::RotationAxis(Vector3::UnitY, -1.0f),
                    1e-6f);

    // Opposite hemispheres: the path goes the short way (a quarter of 0.6, not of 2pi - 0.6).
    const Quaternion a = Quaternion::RotationAxis(Vector3::UnitZ, 0.2f);
    const Quaternion c = Negated(Quaternion::RotationAxis(Vector3::UnitZ, 0.8f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, c, 0.5f), Quaternion::RotationAxis(Vector3::UnitZ, 0.5f), 1e-6f));
}

TEST(QuaternionSlerp, LinearBranchAboveTheBoundExactly)
{
    // d = qua2.W exactly, since qua1 is the identity. At the bound the arc branch runs;
    // the next float above it blends linearly. The flip applies in both branches.
    const float bound = 0.999999f;
    const float t = 0.3f;
    // clang-format off
    const Quaternion atBound(0.0f, 0.0f, 0.0f, bound);
    const Quaternion above(0.0f, 0.0f, 0.0f, NextUp(bound));
    const Quaternion linearAbove(0.0f, 0.0f, 0.0f, NextUp(bound) * t + 1.0f * (1.0f - t));
    // clang-format on

    const Quaternion arc = Quaternion::Slerp(Quaternion::Identity, atBound, t);
    EXPECT_BITS(arc, SlerpReference(Quaternion::Identity, atBound, t));
    EXPECT_NE(Bits(arc.W), Bits(bound * t + 1.0f * (1.0f - t))) << "the branches must differ here";

    // clang-format off
    EXPECT_BITS(Quaternion::Slerp(Quaternion::Identity, above, t), linearAbove);
    EXPECT_BITS(Quaternion::Slerp(Quaternion::Identity, Negated(above), t), linearAbove);
    EXPECT_BITS(Quaternion::Slerp(Quaternion::Identity, Negated(atBound), t), arc);
    // clang-format on

    // Equal and opposite inputs take the linear branch too.
    const Quaternion q = Quaternion::RotationAxis(Vector3(1.0f, 2.0f, 3.0f), 0.7f);
    EXPECT_BITS(Quaternion::Slerp(q, q, t), Quaternion(q.X * t + q.X * (1.0f - t), q.Y * t + q.Y * (1.0f - t),
                                                       q.Z * t + q.Z * (1.0f - t), q.W * t + q.W * (1.0f - t)));
    EXPECT_NEAR_ALL(Quaternion::Slerp(q, Negated(q), t), q, 1e-7f);
}

TEST(QuaternionSlerp, NaNInput)
{
    EXPECT_BITS(Quaternion::Slerp(Quaternion(NaN, 0.0f, 0.0f, 1.0f), Quaternion::Identity, 0.5f),
                Quaternion(NaN, NaN, NaN, NaN));
    EXPECT_TRUE(Quaternion::Slerp(Quaternion::Identity, Quaternion::Identity, NaN).IsNaNOrInf());
}

// ---------------------------------------------------------------------------------------
// Axis and angle

TEST(QuaternionToAxisAngle, AxisAndAngle)
{
    const Quaternion q = Quaternion::RotationAxis(Vector3::UnitZ, 1.0f);
    struct Case {
        Quaternion q;
        Vector3 axis;
        float angle;
    };
    const Case cases[] = {
        {q, Vector3::UnitZ, 1.0f},
        {Negated(q), Vector3(0.0f, 0.0f, -1.0f), 2.0f * Math::PI - 1.0f},
        {Quaternion(0.0f, 0.0f, 2.0f * std::sin(0.5f), 2.0f * std::cos(0.5f)), Vector3::UnitZ, 1.0f},
        {Quaternion::RotationAxis(Vector3(1.0f, -2.0f, 2.0f), 2.5f), Vector3(1.0f / 3.0f, -2.0f / 3.0f, 2.0f / 3.0f),
         2.5f},
    };
    for (const Case& k : cases) {
        Vector3 axis;
        float angle = 0.0f;
        k.q.ToAxisAngle(&axis, &angle);
        EXPECT_NEAR_ALL(axis, k.axis, 2e-7f);
        EXPECT_NEAR(angle, k.angle, 1e-6f);
    }

    // The angle is the double-precision arc cosine of W * r, rounded, then doubled.
    float angle = 0.0f;
    q.ToAxisAngle(nullptr, &angle);
    const float r = 1.0f / q.GetLength();
    EXPECT_BITS(angle, Math::Acos(q.W * r) * 2.0f);
}

TEST(QuaternionToAxisAngle, IdentityZeroAndNullPointers)
{
    Vector3 axis(5.0f, 5.0f, 5.0f);
    float angle = 5.0f;
    Quaternion::Identity.ToAxisAngle(&axis, &angle);
    EXPECT_BITS(axis, Vector3(NaN, NaN, NaN));
    EXPECT_BITS(angle, 0.0f);

    Quaternion(0.0f, 0.0f, 0.0f, 0.0f).ToAxisAngle(&axis, &angle);
    EXPECT_BITS(axis, Vector3(NaN, NaN, NaN));
    EXPECT_BITS(angle, NaN);

    const Quaternion q = Quaternion::RotationAxis(Vector3::UnitX, 0.5f);
    Vector3 onlyAxis(9.0f, 9.0f, 9.0f);
    q.ToAxisAngle(&onlyAxis, nullptr);
    EXPECT_NEAR_ALL(onlyAxis, Vector3::UnitX, 1e-7f);
    float onlyAngle = 9.0f;
    q.ToAxisAngle(nullptr, &onlyAngle);
    EXPECT_NEAR(onlyAngle, 0.5f, 1e-7f);
    q.ToAxisAngle(nullptr, nullptr); // writes nothing, does not crash
}

// ---------------------------------------------------------------------------------------
// Euler angles read back

TEST(QuaternionToEulerAngles, RoundTripAndPassThrough)
{
    const Vector3 v(0.3f, 0.5f, 0.7f);
    for (RotationOrder order : kOrders) {
        bool unique = false;
        const Quaternion q = Quaternion::RotationEulerAngles(v, order);
        EXPECT_NEAR_ALL(q.ToEulerAngles(order, &unique), v, 2e-6f) << static_cast<int>(order);
        EXPECT_TRUE(unique);
        EXPECT_BITS(q.ToEulerAngles(order, nullptr), q.ToEulerAngles(order, &unique));

        // The normalised copy: a scaled quaternion reads back the same angles.
        Quaternion scaled = q;
        scaled *= 3.0f;
        EXPECT_NEAR_ALL(scaled.ToEulerAngles(order, nullptr), v, 2e-6f);
        EXPECT_BITS(Quaternion(0.0f, 0.0f, 0.0f, 2.0f).ToEulerAngles(order, nullptr),
                    Quaternion::Identity.ToEulerAngles(order, nullptr));
        // The same as converting the normalised copy by hand.
        const float r = 1.0f / std::sqrt(scaled.GetLengthSquared());
        const Quaternion n(scaled.X * r, scaled.Y * r, scaled.Z * r, scaled.W * r);
        EXPECT_BITS(scaled.ToEulerAngles(order, nullptr), Matrix::RotationQuaternion(n).ToEulerAngles(order, nullptr));
    }

    bool untouched = true;
    EXPECT_BITS(Quaternion(0.1f, 0.2f, 0.3f, 0.9f).ToEulerAngles(static_cast<RotationOrder>(5), &untouched),
                Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(untouched);

    bool flag = true;
    EXPECT_TRUE(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).ToEulerAngles(RotationOrder::XYZ, &flag).IsNaNOrInf());
}

TEST(QuaternionToEulerAngles, QuarterTurnFirstAngleRebuildsTheRotation)
{
    // With the first angle a quarter turn, n / cos(middle) lands on +-1 and rounding can
    // push it just outside; the angles read back must still rebuild the rotation (and
    // be reported unique). The arcsine near 1 turns a rounding error e of the quotient
    // into an angle error of about sqrt(2e), some 5e-4 for float; giving up on the
    // regular path instead would be off by the whole middle angle.
    const float firsts[] = {Math::PI * 0.5f, -Math::PI * 0.5f, Math::PIOver2, -Math::PIOver2};
    const float others[] = {0.0f, 0.1f, -0.3f, 0.45f, 0.7f, -1.1f, 1.3f, 2.6f};
    int quotientOutside = 0;
    for (RotationOrder order : kOrders) {
        for (float first : firsts) {
            for (float middle : others) {
                for (float last : others) {
                    Vector3 angles;
                    if (order == RotationOrder::XYZ) {
                        angles = Vector3(first, middle, last);
                    } else if (order == RotationOrder::YZX) {
                        angles = Vector3(last, first, middle);
                    } else {
                        angles = Vector3(middle, last, first);
                    }
                    const Quaternion q = Quaternion::RotationEulerAngles(angles, order);
                    bool unique = false;
                    const Vector3 back = q.ToEulerAngles(order, &unique);
                    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(back, order), Matrix::RotationQuaternion(q), 1e-3f)
                        << "order " << static_cast<int>(order) << " angles " << angles.X << ", " << angles.Y << ", "
                        << angles.Z;

                    // Count the cases whose quotient is outside [-1, 1] before clamping.
                    const float len = std::sqrt(q.GetLengthSquared());
                    const float r = 1.0f / len;
                    const Matrix m = Matrix::RotationQuaternion(Quaternion(q.X * r, q.Y * r, q.Z * r, q.W * r));
                    const float p = order == RotationOrder::XYZ ? m.M13 : order == RotationOrder::YZX ? m.M21 : m.M32;
                    const float n = order == RotationOrder::XYZ ? m.M23 : order == RotationOrder::YZX ? m.M31 : m.M12;
                    if (p <= 0.9999f && p >= -0.9999f) {
                        const float mid = -Math::Asin(p);
                        const float cm = OrvixTest::CosD(mid);
                        const float quotient = n / cm;
                        quotientOutside += quotient > 1.0f || quotient < -1.0f;
                        EXPECT_TRUE(unique);
                    }
                }
            }
        }
    }
    EXPECT_GT(quotientOutside, 0) << "no case exercises the clamp of the quotient";
}

// ---------------------------------------------------------------------------------------
// Composition and application, checked through matrices

TEST(QuaternionMeaning, ProductOrderThroughMatrices)
{
    const std::vector<Quaternion> as = RandomUnitQuaternions(81u, 50);
    const std::vector<Quaternion> bs = RandomUnitQuaternions(82u, 50);
    for (std::size_t i = 0; i < as.size(); ++i) {
        EXPECT_NEAR_ALL(Matrix::RotationQuaternion(Quaternion::Multiply(as[i], bs[i])),
                        Matrix::Multiply(Matrix::RotationQuaternion(as[i]), Matrix::RotationQuaternion(bs[i])), 2e-6f);
    }
}

TEST(QuaternionMeaning, TransformAgreesWithTheMatrix)
{
    const std::vector<Quaternion> qs = RandomUnitQuaternions(83u, 50);
    const std::vector<Vector3> vs = RandomAngles(84u, 50, 10.0f);
    for (std::size_t i = 0; i < qs.size(); ++i) {
        EXPECT_NEAR_ALL(Vector3::Transform(vs[i], qs[i]),
                        Vector3::TransformCoord(vs[i], Matrix::RotationQuaternion(qs[i])), 1e-5f);
    }
}
