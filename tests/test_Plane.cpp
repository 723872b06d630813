#include <OrvixMath/OrvixMath.h>

#include "TestSupport.h"

#include <cmath>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::Inf;
using OrvixTest::NaN;

namespace {

// The plane z = 5 with its normal towards +z, used by most side and intersection cases.
const Plane kZ5(0.0f, 0.0f, 1.0f, -5.0f);

} // namespace

TEST(Plane, ConstructorsStoreFieldsInOrder)
{
    EXPECT_BITS(Plane(), Plane(0.0f, 0.0f, 0.0f, 0.0f));
    const Plane p(1.0f, 2.0f, 3.0f, 4.0f);
    float f[4];
    std::memcpy(f, &p, sizeof f);
    EXPECT_BITS(f[0], 1.0f);
    EXPECT_BITS(f[1], 2.0f);
    EXPECT_BITS(f[2], 3.0f);
    EXPECT_BITS(f[3], 4.0f);
}

struct ThreePointCase {
    Vector3 p1, p2, p3;
    Plane expected;
};

TEST(Plane, ThreePointsFollowRightHandRule)
{
    // clang-format off
    const ThreePointCase cases[] = {
        // D is the negated dot product: -(+0) is -0.
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.0f, 0.0f, 1.0f, -0.0f}},
        {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {0.0f, 0.0f, 1.0f, -5.0f}},
        // The opposite winding flips the normal.
        {{0, 0, 5}, {0, 1, 5}, {1, 0, 5}, {0.0f, 0.0f, -1.0f, 5.0f}},
        // Edges of any length still give a unit normal.
        {{0, 0, 0}, {0, 0, 3}, {4, 0, 0}, {0.0f, 1.0f, 0.0f, -0.0f}},
        // Collinear and coincident points: zero cross product, NaN everywhere.
        {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {NaN, NaN, NaN, NaN}},
        {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {NaN, NaN, NaN, NaN}},
    };
    // clang-format on
    for (const ThreePointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "p1 " << c.p1.X << ", " << c.p1.Y << ", " << c.p1.Z);
        EXPECT_BITS(Plane(c.p1, c.p2, c.p3), c.expected);
    }
}

TEST(Plane, ThreePointsOfAGeneralTriangle)
{
    const Vector3 p1(1.5f, -2.0f, 0.25f);
    const Vector3 p2(-3.0f, 4.5f, 2.0f);
    const Vector3 p3(0.5f, 1.0f, -6.0f);
    const Plane plane(p1, p2, p3);
    EXPECT_NEAR(plane.Normal.GetLength(), 1.0f, 1e-6f);
    for (const Vector3& p : {p1, p2, p3}) {
        EXPECT_NEAR(Plane::DotCoord(plane, p), 0.0f, 1e-5f);
    }
    // The normal is the normalised cross product of the two edges from point1.
    const Vector3 e1(p2.X - p1.X, p2.Y - p1.Y, p2.Z - p1.Z);
    const Vector3 e2(p3.X - p1.X, p3.Y - p1.Y, p3.Z - p1.Z);
    EXPECT_BITS(plane.Normal, Vector3::Normalize(Vector3::Cross(e1, e2)));
    EXPECT_BITS(plane.D, -Vector3::Dot(p1, plane.Normal));
}

TEST(Plane, PointAndNormalKeepsTheNormalsLength)
{
    EXPECT_BITS(Plane(Vector3(0, 0, 5), Vector3(0, 0, 2)), Plane(0.0f, 0.0f, 2.0f, -10.0f));
    EXPECT_BITS(Plane(Vector3(0, 0, 0), Vector3(0, 1, 0)), Plane(0.0f, 1.0f, 0.0f, -0.0f));
    // The dot product is formed in double and rounded once: 1 + 1e-8 - 1 keeps 1e-8.
    EXPECT_BITS(Plane(Vector3(1.0f, 1e-8f, 1.0f), Vector3(1.0f, 1.0f, -1.0f)).D, -1e-8f);
}

TEST(Plane, DotProducts)
{
    EXPECT_BITS(Plane::DotCoord(kZ5, Vector3(1, 2, 7)), 2.0f);
    // DotNormal ignores D; Dot uses D times w.
    EXPECT_BITS(Plane::DotNormal(kZ5, Vector3(0, 0, 1)), 1.0f);
    EXPECT_BITS(Plane::DotCoord(kZ5, Vector3(0, 0, 1)), -4.0f);
    // clang-format off
    EXPECT_BITS(Plane::Dot(kZ5, Vector4(0, 0, 1, 1)), -4.0f);
    EXPECT_BITS(Plane::Dot(kZ5, Vector4(0, 0, 1, 0)), 1.0f);
    EXPECT_BITS(Plane::Dot(kZ5, Vector4(0, 0, 1, 2)), -9.0f);
    // clang-format on
}

TEST(Plane, DotProductGroupings)
{
    // Products 1, 1e-8, -1 and then D: summed left to right in single precision the
    // 1e-8 is lost and D survives; in double (or with D added earlier) it would not.
    const Plane plane(1.0f, 1e-8f, -1.0f, 1e-8f);
    const Vector3 v(1.0f, 1.0f, 1.0f);
    EXPECT_BITS(Plane::DotCoord(plane, v), 1e-8f);
    EXPECT_BITS(Plane::Dot(plane, Vector4(1.0f, 1.0f, 1.0f, 1.0f)), 1e-8f);
    EXPECT_BITS(Plane::Dot(plane, Vector4(1.0f, 1.0f, 1.0f, 2.0f)), 2e-8f);
    // DotNormal goes through Vector3::Dot, in double: here the 1e-8 survives.
    EXPECT_BITS(Plane::DotNormal(plane, v), 1e-8f);
}

struct InsideCase {
    Vector3 point;
    bool inside;
};

TEST(Plane, CheckInsideIsStrictlyNegative)
{
    // clang-format off
    const InsideCase cases[] = {
        {{0, 0, 4}, true},
        {{0, 0, OrvixTest::NextDown(5.0f)}, true},
        {{0, 0, 5}, false}, // on the plane
        {{0, 0, 6}, false},
        {{3, -7, -Inf}, true},
        {{0, 0, NaN}, false},
        {{NaN, 0, 0}, false},
    };
    // clang-format on
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "point z " << c.point.Z << " x " << c.point.X);
        EXPECT_EQ(kZ5.CheckInside(c.point), c.inside);
    }
}

struct SphereCase {
    Vector3 centre;
    float radius;
    bool inside;
};

TEST(Plane, CheckInsideSphere)
{
    // clang-format off
    const SphereCase cases[] = {
        {{0, 0, 6}, 2.0f, true},   // reaches one unit inside
        {{0, 0, 7}, 2.0f, false},  // touches the plane from the positive side
        {{0, 0, 7}, OrvixTest::NextUp(2.0f), true},
        {{0, 0, 4}, 0.0f, true},
        {{0, 0, 4}, -2.0f, false}, // a negative radius narrows the test
        {{0, 0, 2}, -2.0f, true},
        {{0, 0, 100}, Inf, true},
        {{0, 0, 4}, NaN, false},
        {{0, 0, NaN}, 1.0f, false},
    };
    // clang-format on
    for (const SphereCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "centre z " << c.centre.Z << " radius " << c.radius);
        EXPECT_EQ(kZ5.CheckInside(c.centre, c.radius), c.inside);
    }
}

struct IntersectCase {
    const char* name;
    Plane plane;
    Vector3 start, end;
    Vector3 expected;
};

TEST(Plane, IntersectsTheInfiniteLine)
{
    // clang-format off
    const IntersectCase cases[] = {
        // Both ends inside, the point beyond the end.
        {"beyond end", kZ5, {1, 2, 0}, {1, 2, 1}, {1, 2, 5}},
        // Both ends outside, the point before the start.
        {"before start", kZ5, {0, 0, 10}, {0, 0, 20}, {0, 0, 5}},
        {"within segment", kZ5, {-2, 4, 0}, {2, 0, 10}, {0, 2, 5}},
        // Normal . start = 1 + 1e-8 kept in double: D = -1 leaves 1e-8, so the point
        // moves back to x = 0. Rounding that dot product to float would leave t = 0.
        {"unrounded dot", Plane(1.0f, 1.0f, 0.0f, -1.0f), {1e-8f, 1.0f, 0.0f},
         {1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        // A point that changes when Normal . start is rounded to float before D is added.
        {"dot not rounded", Plane(-0.125f, -2.1875f, -3.9375f, 0x1.1p+0f),
         {-0x1.555556p-5f, 0x1.5p+1f, 0x1.04924ap-1f}, {-3.3125f, 2.8125f, 3.125f},
         {0x1.0a11dcp+1f, 0x1.40711ep+1f, -0x1.2fdc48p+0f}},
        // A point that changes when the sum with D is rounded to float before dividing.
        {"sum not rounded", Plane(-2.5625f, -3.5f, -3.875f, 0x1.cp-2f),
         {-0x1.aaaaaap-4f, -0x1.38p+1f, 0x1.092492p-2f}, {3.4375f, -0.625f, -3.1875f},
         {0x1.c09f0ep+3f, 0x1.3296cp+2f, -0x1.af83fap+3f}},
        // A NaN den is not zero: the line is not parallel, the point is NaN.
        {"NaN start", kZ5, {NaN, 0, 0}, {0, 0, 1}, {NaN, NaN, NaN}},
    };
    // clang-format on
    for (const IntersectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 point(-1.0f, -1.0f, -1.0f);
        EXPECT_TRUE(c.plane.Intersects(c.start, c.end, &point));
        EXPECT_BITS(point, c.expected);
        EXPECT_TRUE(c.plane.Intersects(c.start, c.end, nullptr));
    }
}

TEST(Plane, IntersectsParallelLineIsFalseAndWritesNothing)
{
    struct {
        Vector3 start, end;
    } const lines[] = {
        {{0, 0, 0}, {1, 0, 0}},  // parallel, off the plane
        {{0, 0, 5}, {3, -2, 5}}, // lying in the plane
        {{1, 2, 3}, {1, 2, 3}},  // no direction at all
        {{0, 0, 0}, {1e30f, 1e30f, 0}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::Message() << "end " << line.end.X << ", " << line.end.Y);
        Vector3 point(7.0f, 8.0f, 9.0f);
        EXPECT_FALSE(kZ5.Intersects(line.start, line.end, &point));
        EXPECT_BITS(point, Vector3(7.0f, 8.0f, 9.0f));
        EXPECT_FALSE(kZ5.Intersects(line.start, line.end, nullptr));
    }
}

TEST(Plane, IntersectsWritingOverItsOwnArguments)
{
    const Plane plane(1.0f, 2.0f, -1.0f, 3.0f);
    const Vector3 start(0.5f, -1.0f, 2.0f);
    const Vector3 end(4.0f, 3.0f, -5.0f);
    Vector3 expected;
    ASSERT_TRUE(plane.Intersects(start, end, &expected));
    EXPECT_NEAR(Plane::DotCoord(plane, expected), 0.0f, 1e-5f);

    Vector3 s = start;
    EXPECT_TRUE(plane.Intersects(s, end, &s));
    EXPECT_BITS(s, expected);
    Vector3 e = end;
    EXPECT_TRUE(plane.Intersects(start, e, &e));
    EXPECT_BITS(e, expected);
}

struct NormalizeCase {
    Plane plane;
    Plane expected;
};

TEST(Plane, Normalize)
{
    const NormalizeCase cases[] = {
        {{0.0f, 0.0f, 2.0f, -10.0f}, {0.0f, 0.0f, 1.0f, -5.0f}},
        {{0.0f, -3.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f, 0.0f}},
        // Multiplied by the reciprocal of the length: dividing by the length would
        // give ...a8p-1 and ...a8p-2 in X and D.
        {{20.0f, 19.0f, 15.0f, 10.0f}, {0x1.461baap-1f, 0x1.35cd7ap-1f, 0x1.e9297ep-2f, 0x1.461baap-2f}},
        // Squares summed as (a*a + b*b) + c*c; a*a + (b*b + c*c) changes every value.
        {{49.015625f, 35.78125f, 62.328125f, 1.0f}, {0x1.207c68p-1f, 0x1.a5300cp-2f, 0x1.6ed682p-1f, 0x1.78ad8ap-7f}},
        // A zero normal: r = +inf.
        // clang-format off
        {{0.0f, 0.0f, 0.0f, 3.0f}, {NaN, NaN, NaN, Inf}},
        {{0.0f, 0.0f, 0.0f, -3.0f}, {NaN, NaN, NaN, -Inf}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, {NaN, NaN, NaN, NaN}},
        // clang-format on
        // An infinite component: r = 0.
        {{Inf, 1.0f, 0.0f, 2.0f}, {NaN, 0.0f, 0.0f, 0.0f}},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plane.Normal.X << ", " << c.plane.Normal.Y << ", " << c.plane.Normal.Z
                                        << ", " << c.plane.D);
        const Plane original = c.plane;
        EXPECT_BITS(Plane::Normalize(c.plane), c.expected);
        EXPECT_BITS(c.plane, original);
        Plane p = c.plane;
        p.Normalize();
        EXPECT_BITS(p, c.expected);
    }
}

TEST(Plane, TransformByTranslationAndScaling)
{
    EXPECT_BITS(Plane::Transform(Plane(0.0f, 0.0f, 1.0f, 0.0f), Matrix::Translation(0, 0, 5)),
                Plane(0.0f, 0.0f, 1.0f, -5.0f));
    // The plane z = 1 scaled by 2 is z = 2, and is not normalised.
    const Plane scaled = Plane::Transform(Plane(0.0f, 0.0f, 1.0f, -1.0f), Matrix::Scaling(2.0f));
    EXPECT_EQ(scaled.Normal.X, 0.0f);
    EXPECT_EQ(scaled.Normal.Y, 0.0f);
    EXPECT_BITS(scaled.Normal.Z, 0.5f);
    EXPECT_BITS(scaled.D, -1.0f);
}

TEST(Plane, TransformGroupingAndInPlaceReads)
{
    // Inverse of this matrix is exact: diagonal (0.5, 0.25, 2, 1), fourth row (1, 1, -1, 1).
    Matrix mat = Matrix::Scaling(2.0f, 4.0f, 0.5f);
    mat.Translate(-2.0f, -4.0f, 0.5f);
    // New D = ((1*1 + 1*1e-8) + -1*1) + 1*1e-8, left to right; any other grouping, or
    // reading a, b, c after the new normal was written, gives another value.
    const Plane plane(1.0f, 1e-8f, 1.0f, 1e-8f);
    const Plane expected(0.5f, 0.25f * 1e-8f, 2.0f, 1e-8f);

    Plane p = plane;
    p.Transform(mat);
    EXPECT_NEAR_ALL(p, expected, 0.0f);
    EXPECT_BITS(p.D, 1e-8f);
    EXPECT_BITS(Plane::Transform(plane, mat), p);
}

TEST(Plane, TransformCarriesPointsOfThePlane)
{
    // A general matrix, projective column included: p on the plane goes to p * mat on
    // the transformed plane (the plane is multiplied by the inverse transpose).
    const Matrix mat(0.8f, 0.3f, -0.2f, 0.05f, -0.4f, 1.1f, 0.6f, -0.02f, 0.25f, -0.5f, 0.9f, 0.1f, 2.0f, -1.0f, 3.0f,
                     1.5f);
    const Plane plane(Vector3(1.0f, 2.0f, -0.5f), Vector3::Normalize(Vector3(0.3f, -1.0f, 0.7f)));
    const Plane moved = Plane::Transform(plane, mat);
    // clang-format off
    const Vector3 points[] = {
        {1.0f, 2.0f, -0.5f},
        {1.0f + 0.7f, 2.0f, -0.5f - 0.3f}, // along a direction in the plane
        {1.0f + 1.0f, 2.0f + 0.3f, -0.5f},
    };
    // clang-format on
    for (const Vector3& p : points) {
        ASSERT_NEAR(Plane::DotCoord(plane, p), 0.0f, 1e-6f);
        const Vector3 q = Vector3::TransformCoord(p, mat);
        EXPECT_NEAR(Plane::DotCoord(moved, q) / moved.Normal.GetLength(), 0.0f, 1e-5f);
    }
    // A point off the plane stays off it, on the same side up to the sign of w.
    const Vector3 off(0.0f, 5.0f, 0.0f);
    EXPECT_GT(std::fabs(Plane::DotCoord(moved, Vector3::TransformCoord(off, mat))), 1e-2f);
}

TEST(Plane, SingularTransformLeavesPlaneUnchanged)
{
    const Plane plane(0.3f, -0.4f, 0.5f, -7.0f);
    const Matrix zero(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Matrix rank2(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    for (const Matrix& m : {zero, rank2, Matrix::Scaling(0.0f)}) {
        EXPECT_BITS(Plane::Transform(plane, m), plane);
        Plane p = plane;
        p.Transform(m);
        EXPECT_BITS(p, plane);
    }
}

TEST(Plane, ReflectionOfAnAxisPlane)
{
    // The plane y = 2, normal not of unit length: y goes to 4 - y. The zeros' signs
    // follow from the products with -2.
    const Matrix m = Matrix::Reflection(Plane(0.0f, 2.0f, 0.0f, -4.0f));
    EXPECT_BITS(m, Matrix(1.0f, -0.0f, -0.0f, 0.0f, -0.0f, -1.0f, -0.0f, 0.0f, -0.0f, -0.0f, 1.0f, 0.0f, 0.0f, 4.0f,
                          0.0f, 1.0f));
    EXPECT_NEAR_ALL(Vector4::Transform(Vector4(0.0f, 3.0f, 0.0f, 1.0f), m), Vector4(0.0f, 1.0f, 0.0f, 1.0f), 0.0f);
}

TEST(Plane, ReflectionOfAGeneralPlane)
{
    const Plane plane(20.0f, 19.0f, 15.0f, 10.0f);
    const Matrix m = Matrix::Reflection(plane);
    // Normalised through the reciprocal of the length; dividing would change M11 and
    // the fourth row in the last bits.
    EXPECT_BITS(m, Matrix(0x1.82562p-3f, -0x1.8aa524p-1f, -0x1.378fdap-1f, 0.0f, -0x1.8aa524p-1f, 0x1.122ca4p-2f,
                          -0x1.27fbdap-1f, 0.0f, -0x1.378fdap-1f, -0x1.27fbdap-1f, 0x1.16541cp-1f, 0.0f,
                          -0x1.9f6a78p-2f, -0x1.8aa524p-2f, -0x1.378fdap-2f, 1.0f));
    EXPECT_BITS(plane, Plane(20.0f, 19.0f, 15.0f, 10.0f));

    // Meaning: p goes to p - 2 (n.p + d) n; the plane's points stay; twice is identity.
    const Plane unit = Plane::Normalize(plane);
    const Vector3 p(3.0f, -1.0f, 2.0f);
    const float dist = Plane::DotCoord(unit, p);
    const Vector3 mirrored(p.X - 2.0f * dist * unit.Normal.X, p.Y - 2.0f * dist * unit.Normal.Y,
                           p.Z - 2.0f * dist * unit.Normal.Z);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(p, m), mirrored, 1e-5f);
    const Vector3 onPlane(-0.5f, 0.0f, 0.0f); // 20 * -0.5 + 10 = 0
    EXPECT_NEAR_ALL(Vector3::TransformCoord(onPlane, m), onPlane, 1e-6f);
    EXPECT_NEAR_ALL(Matrix::Multiply(m, m), Matrix::Identity, 1e-6f);
}

TEST(Plane, ReflectionOfAZeroNormal)
{
    const Matrix m = Matrix::Reflection(Plane(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_BITS(m, Matrix(NaN, NaN, NaN, 0.0f,
                          // clang-format off
                          NaN, NaN, NaN, 0.0f,
                          NaN, NaN, NaN, 0.0f,
                          NaN, NaN, NaN, 1.0f));
    // clang-format on
}

TEST(Plane, Print)
{
    const Plane plane(0.0f, 0.0f, 1.0f, -5.0f);
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { plane.Print(nullptr, f); }),
              "0.000000, 0.000000, 1.000000, -5.000000\n");
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { plane.Print("%.1f|%g\n", f); }), "0.0|0\n");
    // A format that would read a non-float argument writes nothing.
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { plane.Print("%s\n", f); }), "");
    EXPECT_EQ(OrvixTest::CapturePrint([&](FILE* f) { plane.Print("%f %f %f %f %f\n", f); }), "");

    testing::internal::CaptureStdout();
    plane.Print();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0.000000, 0.000000, 1.000000, -5.000000\n");
}
