#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "RandomInputs.h"
#include "Rotations.h"
#include "TestSupport.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::RotationOrder;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::kOrders;
using OrvixTest::NaN;
using OrvixTest::OrderName;
using OrvixTest::WithElement;

namespace {

// Where each order reads its angles: the element index (0 = M11 ... 15 = M44) of the
// pivot p and of n, and the component (0 = X, 1 = Y, 2 = Z) of the first, middle and
// last angle.
struct Layout {
    int p, n;
    int first, middle, last;
};

Layout LayoutOf(RotationOrder order)
{
    switch (order) {
    case RotationOrder::XYZ:
        return {2, 6, 0, 1, 2}; // M13, M23
    case RotationOrder::YZX:
        return {4, 8, 1, 2, 0}; // M21, M31
    case RotationOrder::ZXY:
        return {9, 1, 2, 0, 1}; // M32, M12
    }
    return {};
}

float Component(const Vector3& v, int index)
{
    return index == 0 ? v.X : (index == 1 ? v.Y : v.Z);
}

// Angles given as (first, middle, last) of an order, placed as (X, Y, Z).
Vector3 FromFirstMiddleLast(RotationOrder order, float first, float middle, float last)
{
    const Layout l = LayoutOf(order);
    float xyz[3];
    xyz[l.first] = first;
    xyz[l.middle] = middle;
    xyz[l.last] = last;
    return Vector3(xyz[0], xyz[1], xyz[2]);
}

float ElementOf(const Matrix& m, int index)
{
    float e[16];
    std::memcpy(e, &m, sizeof e);
    return e[index];
}

Matrix Sequence(Matrix m, const Vector3& a, RotationOrder order)
{
    switch (order) {
    // clang-format off
    case RotationOrder::XYZ: m.RotateX(a.X); m.RotateY(a.Y); m.RotateZ(a.Z); break;
    case RotationOrder::YZX: m.RotateY(a.Y); m.RotateZ(a.Z); m.RotateX(a.X); break;
    case RotationOrder::ZXY: m.RotateZ(a.Z); m.RotateX(a.X); m.RotateY(a.Y); break;
        // clang-format on
    }
    return m;
}

Matrix AxisProduct(const Vector3& a, RotationOrder order)
{
    const Matrix x = Matrix::RotationX(a.X);
    const Matrix y = Matrix::RotationY(a.Y);
    const Matrix z = Matrix::RotationZ(a.Z);
    switch (order) {
    case RotationOrder::XYZ:
        return Matrix::Multiply(Matrix::Multiply(x, y), z);
    case RotationOrder::YZX:
        return Matrix::Multiply(Matrix::Multiply(y, z), x);
    case RotationOrder::ZXY:
        return Matrix::Multiply(Matrix::Multiply(z, x), y);
    }
    return Matrix::Identity;
}

float Asin(float v)
{
    return Math::Asin(v);
}
float Cos(float v)
{
    return OrvixTest::CosD(v);
}

const Vector3 kAngleSets[] = {
    Vector3(0.3f, 0.5f, 0.7f),   Vector3(-0.3f, -0.5f, -0.7f), Vector3(-2.5f, 0.4f, 0.2f),
    Vector3(2.8f, -1.2f, -3.0f), Vector3(0.0f, -0.0f, 0.0f),   Vector3(12.0f, 7.0f, -9.0f),
};

} // namespace

TEST(MatrixEuler, BuildingIsTheSequenceOfInPlaceRotations)
{
    for (RotationOrder order : kOrders) {
        for (const Vector3& a : kAngleSets) {
            SCOPED_TRACE(testing::Message() << OrderName(order) << " " << a.X << ", " << a.Y << ", " << a.Z);
            const Matrix m = Matrix::RotationEulerAngles(a, order);
            EXPECT_BITS(m, Sequence(Matrix::Identity, a, order));
            EXPECT_BITS(Matrix::RotationEulerAngles(a.X, a.Y, a.Z, order), m);
            EXPECT_NEAR_ALL(m, AxisProduct(a, order), 2e-6f);
        }
    }
    // Every step multiplies the trivial rows too, so the zeros carry the signs of the
    // steps: a last turn by 3 about Z leaves -0 in M31 where RotationZ has +0.
    const Matrix turn = Matrix::RotationEulerAngles(Vector3(0.0f, 0.0f, 3.0f), RotationOrder::XYZ);
    EXPECT_TRUE(turn == Matrix::RotationZ(3.0f));
    EXPECT_BITS(turn.M31, -0.0f);
    EXPECT_BITS(Matrix::RotationZ(3.0f).M31, 0.0f);
}

TEST(MatrixEuler, KnownValues)
{
    const Vector3 a(0.3f, 0.5f, 0.7f);
    const float tolerance = 1e-3f;
    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(a, RotationOrder::XYZ).GetRight(), Vector3(0.671f, 0.565f, -0.479f),
                    tolerance);
    const Matrix yzx = Matrix::RotationEulerAngles(a, RotationOrder::YZX);
    EXPECT_NEAR_ALL(yzx.GetRight(), Vector3(0.671f, 0.682f, -0.291f), tolerance);
    EXPECT_NEAR(yzx.M21, -0.644f, tolerance);
    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(a, RotationOrder::ZXY).GetFront(), Vector3(0.458f, -0.296f, 0.838f),
                    tolerance);
    for (RotationOrder order : kOrders) {
        const Matrix m = Matrix::RotationEulerAngles(a, order);
        EXPECT_BITS(m.GetRow(3), Vector4(0, 0, 0, 1));
        EXPECT_EQ(m.M14, 0.0f);
        EXPECT_EQ(m.M24, 0.0f);
        EXPECT_EQ(m.M34, 0.0f);
    }
}

TEST(MatrixEuler, UnknownOrderGivesIdentityOrNoChange)
{
    const Vector3 a(0.3f, 0.5f, 0.7f);
    const Matrix start = Matrix::Translation(1, 2, 3);
    for (int value : {3, -1, 100}) {
        const RotationOrder order = static_cast<RotationOrder>(value);
        EXPECT_BITS(Matrix::RotationEulerAngles(a, order), Matrix::Identity);
        EXPECT_BITS(Matrix::RotationEulerAngles(0.3f, 0.5f, 0.7f, order), Matrix::Identity);
        Matrix m = start;
        m.RotateEulerAngles(a, order);
        EXPECT_BITS(m, start);
        m.RotateEulerAngles(0.3f, 0.5f, 0.7f, order);
        EXPECT_BITS(m, start);
    }
}

TEST(MatrixEuler, RotateEulerAnglesFollowsTheMatrix)
{
    const Matrix g(0.8f, -0.3f, 1.7f, 0.25f, 2.5f, 0.6f, -1.1f, -0.5f, -0.9f, 3.3f, 0.45f, 0.125f, 4.0f, -5.5f, 6.25f,
                   1.0f);
    for (RotationOrder order : kOrders) {
        SCOPED_TRACE(OrderName(order));
        // The translation row is rotated as well.
        Matrix t = Matrix::Translation(1, 2, 3);
        t.RotateEulerAngles(Vector3(0, 0, 1.5707964f), order);
        EXPECT_NEAR_ALL(t.GetRow(3), Vector4(-2, 1, 3, 1), 1e-6f);

        const Vector3 a(0.3f, -1.1f, 2.2f);
        Matrix m = g;
        m.RotateEulerAngles(a, order);
        EXPECT_BITS(m, Sequence(g, a, order));
        EXPECT_NEAR_ALL(m, Matrix::Multiply(g, Matrix::RotationEulerAngles(a, order)), 1e-5f);
        Matrix f = g;
        f.RotateEulerAngles(a.X, a.Y, a.Z, order);
        EXPECT_BITS(f, m);

        // The angles are copied before the first rotation, so a view of the matrix works.
        Matrix alias = g;
        alias.RotateEulerAngles(alias.GetPosition(), order);
        Matrix copied = g;
        copied.RotateEulerAngles(Vector3(g.GetPosition()), order);
        EXPECT_BITS(alias, copied);
    }
}

TEST(MatrixEuler, ToEulerAnglesRoundTrip)
{
    for (RotationOrder order : kOrders) {
        for (const Vector3& a : kAngleSets) {
            SCOPED_TRACE(testing::Message() << OrderName(order) << " " << a.X << ", " << a.Y << ", " << a.Z);
            const Matrix m = Matrix::RotationEulerAngles(a, order);
            bool unique = false;
            const Vector3 back = m.ToEulerAngles(order, &unique);
            EXPECT_TRUE(unique);
            // Another set of angles of the same rotation, within the documented ranges.
            EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(back, order), m, 2e-6f);
            const Layout l = LayoutOf(order);
            EXPECT_GE(Component(back, l.first), -1.5707964f);
            EXPECT_LE(Component(back, l.first), 4.712389f);
            EXPECT_LE(std::fabs(Component(back, l.middle)), 1.5707964f);
            EXPECT_LE(std::fabs(Component(back, l.last)), 3.1415927f);
            EXPECT_BITS(m.ToEulerAngles(order, nullptr), back);
        }
        // Angles inside those ranges come back as they went in.
        // clang-format off
        const Vector3 inRange = FromFirstMiddleLast(order, 0.3f, 0.5f, 0.7f);
        EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(inRange, order).ToEulerAngles(order), inRange, 2e-6f);
        const Vector3 negative = FromFirstMiddleLast(order, -0.3f, -1.2f, -2.9f);
        EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(negative, order).ToEulerAngles(order), negative, 4e-6f);
        // clang-format on
    }
    // A first angle below -pi/2 comes back shifted by 2 pi.
    bool unique = false;
    const Vector3 back = Matrix::RotationEulerAngles(Vector3(-2.5f, 0.4f, 0.2f), RotationOrder::XYZ)
                             .ToEulerAngles(RotationOrder::XYZ, &unique);
    EXPECT_TRUE(unique);
    EXPECT_NEAR_ALL(back, Vector3(6.2831855f - 2.5f, 0.4f, 0.2f), 2e-6f);
}

TEST(MatrixEuler, MiddleAngleIsTheDoubleArcsineOfThePivot)
{
    const Vector3 a(0.3f, 0.5f, 0.7f);
    for (RotationOrder order : kOrders) {
        SCOPED_TRACE(OrderName(order));
        const Matrix m = Matrix::RotationEulerAngles(FromFirstMiddleLast(order, a.X, a.Y, a.Z), order);
        const Layout l = LayoutOf(order);
        const float p = ElementOf(m, l.p);
        const float middle = -Asin(p);
        const float first = Asin(ElementOf(m, l.n) / Cos(middle));
        const Vector3 back = m.ToEulerAngles(order);
        EXPECT_BITS(Component(back, l.middle), middle);
        EXPECT_BITS(Component(back, l.first), first);
    }
}

TEST(MatrixEuler, FirstAngleQuarterTurnKeepsTheRegularPath)
{
    // With the first angle a quarter turn, n / cos(middle) often rounds just past +-1;
    // it is clamped, so the angles come back instead of a rotation about a radian away.
    // The arcsine near +-1 still turns a quotient an ulp below 1 into an error of a few
    // 1e-4 rad, hence the tolerance.
    const float tolerance = 2e-3f;
    int quotientsAboveOne = 0;
    for (RotationOrder order : kOrders) {
        for (float first : {1.5707964f, -1.5707964f, Math::PIOver2, -Math::PIOver2}) {
            for (float middle : {0.4f, -0.7f, 0.0f, 0.85f, -0.95f, 1.35f}) {
                for (float last : {0.3f, -2.0f, 0.0f, 3.0f}) {
                    SCOPED_TRACE(testing::Message()
                                 << OrderName(order) << " first " << first << " middle " << middle << " last " << last);
                    const Vector3 angles = FromFirstMiddleLast(order, first, middle, last);
                    const Matrix m = Matrix::RotationEulerAngles(angles, order);
                    const Layout l = LayoutOf(order);
                    const float q = ElementOf(m, l.n) / Cos(-Asin(ElementOf(m, l.p)));
                    quotientsAboveOne += (std::fabs(q) > 1.0f) ? 1 : 0;

                    bool unique = false;
                    const Vector3 back = m.ToEulerAngles(order, &unique);
                    EXPECT_TRUE(unique);
                    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(back, order), m, tolerance);
                    // The first angle is a quarter turn again (-pi/2 may come back as 3 pi/2).
                    const float f = Component(back, l.first);
                    EXPECT_NEAR(std::fabs(std::cos(static_cast<double>(f))), 0.0, 1e-3);

                    // Through the quaternion as well.
                    const Quaternion qua = Quaternion::RotationEulerAngles(angles, order);
                    bool quaUnique = false;
                    const Vector3 quaBack = qua.ToEulerAngles(order, &quaUnique);
                    EXPECT_TRUE(quaUnique);
                    EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(quaBack, order), m, tolerance);
                }
            }
        }
    }
    // The table really exercises the clamp.
    EXPECT_GT(quotientsAboveOne, 0);
}

TEST(MatrixEuler, QuotientClampOnScaledInput)
{
    // Identity with n replaced: p = 0, so the quotient is n itself. (A non-finite n never
    // reaches the clamp: see NonFiniteBlockGivesNaNAngles.)
    for (RotationOrder order : kOrders) {
        SCOPED_TRACE(OrderName(order));
        const Layout l = LayoutOf(order);
        struct Case {
            float n;
            bool unique;
            float first;
        };
        // clang-format off
        const Case cases[] = {
            {1.5f, true, 1.5707964f},       // finite and above 1: clamped
            {-1.5f, true, -1.5707964f},
            {OrvixTest::NextUp(1.0f), true, 1.5707964f},
            {FLT_MAX, true, 1.5707964f},
        };
        // clang-format on
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "n = " << c.n);
            bool unique = !c.unique;
            const Vector3 back = WithElement(Matrix::Identity, l.n, c.n).ToEulerAngles(order, &unique);
            EXPECT_EQ(unique, c.unique);
            EXPECT_BITS(Component(back, l.first), c.first);
            EXPECT_EQ(Component(back, l.middle), c.unique ? 0.0f : -Math::PIOver2);
        }
    }
}

TEST(MatrixEuler, LockThreshold)
{
    const float limit = 0.9999f;
    struct Case {
        float p;
        bool unique;
    };
    const Case cases[] = {
        {limit, true},  {OrvixTest::NextUp(limit), false},
        {-limit, true}, {OrvixTest::NextDown(-limit), false},
        {1.0f, false},  {-1.0f, false},
    };
    for (RotationOrder order : kOrders) {
        const Layout l = LayoutOf(order);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << OrderName(order) << " p = " << c.p);
            bool unique = !c.unique;
            const Vector3 back = WithElement(Matrix::Identity, l.p, c.p).ToEulerAngles(order, &unique);
            EXPECT_EQ(unique, c.unique);
            EXPECT_BITS(Component(back, l.first), 0.0f);
            if (c.unique) {
                EXPECT_BITS(Component(back, l.middle), -Asin(c.p));
                EXPECT_BITS(Component(back, l.last), 0.0f); // atan2(0, 1)
            } else {
                EXPECT_BITS(Component(back, l.middle), c.p < 0 ? Math::PIOver2 : -Math::PIOver2);
                EXPECT_BITS(Component(back, l.last), -0.0f); // atan2(-0, 1)
            }
        }
    }
}

TEST(MatrixEuler, MiddleQuarterTurnFallback)
{
    struct Case {
        RotationOrder order;
        Vector3 angles;
        Vector3 expected;
    };
    const float q = 1.5707964f;
    // clang-format off
    const Case cases[] = {
        {RotationOrder::XYZ, Vector3(0.4f, q, 0.3f), Vector3(0, 1.5708f, -0.1f)},
        {RotationOrder::YZX, Vector3(0.3f, 0.4f, q), Vector3(-0.1f, 0, 1.5708f)},
        {RotationOrder::ZXY, Vector3(q, 0.4f, 0.3f), Vector3(1.5708f, 0.1f, 0)},
        {RotationOrder::XYZ, Vector3(0.4f, -q, 0.3f), Vector3(0, -1.5708f, 0.7f)},
        {RotationOrder::YZX, Vector3(0.3f, 0.4f, -q), Vector3(0.7f, 0, -1.5708f)},
        {RotationOrder::ZXY, Vector3(-q, 0.4f, 0.3f), Vector3(-1.5708f, 0.7f, 0)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << OrderName(c.order) << " " << c.angles.X << ", " << c.angles.Y << ", "
                                        << c.angles.Z);
        const Matrix m = Matrix::RotationEulerAngles(c.angles, c.order);
        bool unique = true;
        const Vector3 back = m.ToEulerAngles(c.order, &unique);
        EXPECT_FALSE(unique);
        EXPECT_NEAR_ALL(back, c.expected, 1e-5f);
        EXPECT_BITS(Component(back, LayoutOf(c.order).first), 0.0f);
        EXPECT_NEAR_ALL(Matrix::RotationEulerAngles(back, c.order), m, 1e-5f);
    }
}

TEST(MatrixEuler, SpecialMatrices)
{
    for (RotationOrder order : kOrders) {
        SCOPED_TRACE(OrderName(order));
        bool unique = false;
        const Vector3 identity = Matrix::Identity.ToEulerAngles(order, &unique);
        EXPECT_TRUE(unique);
        EXPECT_TRUE(identity == Vector3::Zero);

        // NaN everywhere: NaN angles, flagged as the regular path flags them.
        const float n = NaN;
        const Matrix nan(n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n);
        unique = false;
        EXPECT_BITS(nan.ToEulerAngles(order, &unique), Vector3(NaN, NaN, NaN));
        EXPECT_TRUE(unique);
    }
}

TEST(MatrixEuler, NonFiniteBlockGivesNaNAngles)
{
    // One NaN or infinite element anywhere in the 3x3 block, whichever role the order
    // gives it (pivot, quotient, last angle, fallback or unused), in a regular rotation,
    // in a locked one and in the identity.
    const Matrix bases[] = {
        Matrix::Identity,
        // clang-format off
        Matrix::RotationEulerAngles(Vector3(0.3f, -0.5f, 0.7f), RotationOrder::XYZ),
        Matrix::RotationEulerAngles(Vector3(0.4f, 1.5707964f, 0.3f), RotationOrder::XYZ),
        Matrix::RotationEulerAngles(Vector3(1.5707964f, 0.4f, 0.3f), RotationOrder::ZXY),
        // clang-format on
    };
    const Vector3 nanAngles(NaN, NaN, NaN);
    for (RotationOrder order : kOrders) {
        for (const Matrix& base : bases) {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    for (float value : {NaN, OrvixTest::Inf, -OrvixTest::Inf}) {
                        SCOPED_TRACE(testing::Message() << OrderName(order) << " M" << row + 1 << column + 1 << " = "
                                                        << value << " in " << base.M11);
                        const Matrix m = WithElement(base, 4 * row + column, value);
                        bool unique = false;
                        EXPECT_BITS(m.ToEulerAngles(order, &unique), nanAngles);
                        EXPECT_TRUE(unique);
                        EXPECT_BITS(m.ToEulerAngles(order), nanAngles);
                    }
                }
            }
        }
        // Outside the block (fourth row and column) nothing changes.
        const Matrix& rotation = bases[1];
        bool expectedUnique = false;
        const Vector3 expected = rotation.ToEulerAngles(order, &expectedUnique);
        for (int index : {3, 7, 11, 12, 13, 14, 15}) {
            SCOPED_TRACE(testing::Message() << OrderName(order) << " element " << index);
            bool unique = !expectedUnique;
            EXPECT_BITS(WithElement(rotation, index, NaN).ToEulerAngles(order, &unique), expected);
            EXPECT_EQ(unique, expectedUnique);
        }
    }
    // An unknown order is tested first: (0, 0, 0) and the flag untouched.
    const Matrix nan = WithElement(Matrix::Identity, 0, NaN);
    for (int value : {3, -1}) {
        for (bool initial : {true, false}) {
            bool unique = initial;
            EXPECT_BITS(nan.ToEulerAngles(static_cast<RotationOrder>(value), &unique), Vector3(0, 0, 0));
            EXPECT_EQ(unique, initial);
        }
    }
}

TEST(MatrixEuler, QuaternionInheritsTheNaNAngles)
{
    // The quaternion's rotation block: NaN for a NaN field, and for the zero quaternion
    // and one whose squared length underflows (its copy is scaled by 1 / 0).
    const Quaternion nanCases[] = {
        Quaternion(NaN, 0.0f, 0.0f, 1.0f),
        Quaternion(0.0f, 0.0f, OrvixTest::Inf, 1.0f),
        Quaternion(0.0f, 0.0f, 0.0f, 0.0f),
        Quaternion(0.0f, 1e-30f, 0.0f, 0.0f),
    };
    for (RotationOrder order : kOrders) {
        for (const Quaternion& q : nanCases) {
            SCOPED_TRACE(testing::Message()
                         << OrderName(order) << " " << q.X << ", " << q.Y << ", " << q.Z << ", " << q.W);
            bool unique = false;
            EXPECT_BITS(q.ToEulerAngles(order, &unique), Vector3(NaN, NaN, NaN));
            EXPECT_TRUE(unique);
        }
        // A squared length that overflows scales the copy to zero: the identity's angles.
        bool unique = false;
        EXPECT_BITS(Quaternion(0.0f, 3e19f, 0.0f, 1.0f).ToEulerAngles(order, &unique),
                    Matrix::Identity.ToEulerAngles(order));
        EXPECT_TRUE(unique);
        // Unknown order first.
        unique = false;
        EXPECT_BITS(Quaternion(NaN, 0.0f, 0.0f, 1.0f).ToEulerAngles(static_cast<RotationOrder>(7), &unique),
                    Vector3(0, 0, 0));
        EXPECT_FALSE(unique);
    }
}

TEST(MatrixEuler, UnknownOrderLeavesTheFlagAlone)
{
    const Matrix m = Matrix::RotationEulerAngles(Vector3(0.3f, 0.5f, 0.7f), RotationOrder::XYZ);
    for (int value : {3, 5, -1}) {
        for (bool initial : {true, false}) {
            bool unique = initial;
            EXPECT_BITS(m.ToEulerAngles(static_cast<RotationOrder>(value), &unique), Vector3(0, 0, 0));
            EXPECT_EQ(unique, initial);
        }
        EXPECT_BITS(m.ToEulerAngles(static_cast<RotationOrder>(value)), Vector3(0, 0, 0));
    }
}
