/*
 * Exercises BoundingSphere, from building one out of points, a box or two other spheres to
 * containment, transformation, frustum classification and ray hits. Expected values are either
 * worked by hand from small exact numbers or rebuilt in the test with the same order of
 * operations, and are mostly compared bit for bit. A negative radius, usually -Inf, stands for the
 * empty sphere, and several tests pin down how it and NaN input are handled. The tests share no
 * state, so they can run in any order.
 */
#include <OrvixMath/BoundingBox.h>
#include <OrvixMath/BoundingSphere.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>

#include "MatrixElements.h"
#include "TestSupport.h"

#include <cmath>
#include <random>
#include <vector>

using Orvix::BoundingBox;
using Orvix::BoundingSphere;
using Orvix::Containment;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Vector3;
using OrvixTest::Inf;
using OrvixTest::NaN;
using OrvixTest::P;

namespace {

TEST(BoundingSphere, FromPointsHoldsEveryPoint)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(-100.0f, 100.0f);
    for (int round = 0; round < 200; ++round) {
        std::vector<Vector3> points;
        // The size cycles from 1 to 13 points: round 0 gives 1, round 12 gives 13 and round 13
        // starts again at 1.
        for (int i = 0; i < 1 + round % 13; ++i) {
            points.emplace_back(u(gen), u(gen) * 0.01f, u(gen) * 3.0f);
        }
        const BoundingSphere s = BoundingSphere::FromPoints(points.data(), points.size());
        // The centre is that of the points' bounding box, bit for bit, so the sphere is not
        // necessarily the smallest one that holds them.
        EXPECT_BITS(s.Center, BoundingBox::FromPoints(points.data(), points.size()).GetCenter());
        for (const Vector3& p : points) {
            // No tolerance is allowed here: the radius must be rounded so that Contains still
            // accepts the farthest point.
            EXPECT_TRUE(s.Contains(p)) << round;
        }
    }
}

TEST(BoundingSphere, FromPointsEdges)
{
    const BoundingSphere none = BoundingSphere::FromPoints(nullptr, 0);
    EXPECT_BITS(none, BoundingSphere(Vector3(0, 0, 0), -Inf));
    EXPECT_FALSE(none.Contains(Vector3()));
    const Vector3 one(3, -4, 5);
    EXPECT_BITS(BoundingSphere::FromPoints(&one, 1), BoundingSphere(one, 0.0f));
    // The NaN point is skipped as a whole. If its 9s counted, the box would stretch in Y and Z;
    // instead the centre stays at the origin and the radius is 1.
    const Vector3 pair[] = {Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(NaN, 9, 9)};
    EXPECT_BITS(BoundingSphere::FromPoints(pair, 3), BoundingSphere(Vector3(0, 0, 0), 1.0f));
}

TEST(BoundingSphere, FromBox)
{
    // The half extents are (1, 2, 2), so the radius is sqrt(1 + 4 + 4) = 3 exactly.
    const BoundingSphere s = BoundingSphere::FromBox(BoundingBox(Vector3(0, 0, 0), Vector3(2, 4, 4)));
    EXPECT_BITS(s, BoundingSphere(Vector3(1, 2, 2), 3.0f));
    // Just the radius is compared, which leaves the centre of an empty box's sphere open.
    EXPECT_BITS(BoundingSphere::FromBox(BoundingBox::Empty).Radius, -Inf);
}

TEST(BoundingSphere, Merge)
{
    const BoundingSphere a(Vector3(0, 0, 0), 1.0f);
    const BoundingSphere b(Vector3(4, 0, 0), 1.0f);
    // The centres are 4 apart, so the radius is (4 + 1 + 1) / 2 = 3, and the centre moves (3 - 1)
    // / 4 = 0.5 of the way from a to b.
    EXPECT_BITS(BoundingSphere::Merge(a, b), BoundingSphere(Vector3(2, 0, 0), 3.0f));
    // Reaches 0.5 + 0.25 = 0.75 from the centre of a, so it lies wholly inside and the merge
    // returns a unchanged in either order.
    const BoundingSphere inner(Vector3(0.5f, 0, 0), 0.25f);
    EXPECT_BITS(BoundingSphere::Merge(a, inner), a);
    EXPECT_BITS(BoundingSphere::Merge(inner, a), a);
    // The centre is far from a and b so that it would show in the result if an empty sphere took
    // part in the merge.
    const BoundingSphere empty(Vector3(9, 9, 9), -Inf);
    EXPECT_BITS(BoundingSphere::Merge(a, empty), a);
    EXPECT_BITS(BoundingSphere::Merge(empty, b), b);
    // A general case, as documented.
    const BoundingSphere c(Vector3(1, 2, 3), 1.5f);
    const BoundingSphere d(Vector3(-2, 5, 0.5f), 0.75f);
    const float dist = Vector3::Distance(c.Center, d.Center);
    // Float addition is not associative, so this grouping is part of the expected bits. Here the
    // distance is about 4.92, r about 3.59 and k about 0.42.
    const float r = ((dist + c.Radius) + d.Radius) * 0.5f;
    const float k = (r - c.Radius) / dist;
    const BoundingSphere expected(Vector3(c.Center.X + P(d.Center.X - c.Center.X, k),
                                          c.Center.Y + P(d.Center.Y - c.Center.Y, k),
                                          c.Center.Z + P(d.Center.Z - c.Center.Z, k)),
                                  r);
    EXPECT_BITS(BoundingSphere::Merge(c, d), expected);
}

TEST(BoundingSphere, ContainsAndIntersects)
{
    const BoundingSphere s(Vector3(1, 1, 1), 2.0f);
    EXPECT_TRUE(s.Contains(Vector3(3, 1, 1))); // on the surface
    // This is the next float above 3, so the surface test has no slack at all.
    EXPECT_FALSE(s.Contains(Vector3(3.0000002f, 1, 1)));
    EXPECT_FALSE(s.Contains(Vector3(NaN, 1, 1)));
    // clang-format off
    EXPECT_TRUE(s.Contains(BoundingSphere(Vector3(2, 1, 1), 1.0f)));
    // The centres are 1 apart: radius 1 just fits, as 1 + 1 = 2, but 1.5 reaches 2.5.
    EXPECT_FALSE(s.Contains(BoundingSphere(Vector3(2, 1, 1), 1.5f)));
    // An empty sphere is contained wherever its centre lies, even 49 units away.
    EXPECT_TRUE(s.Contains(BoundingSphere(Vector3(50, 1, 1), -1.0f)));
    // clang-format on
    EXPECT_TRUE(s.Intersects(BoundingSphere(Vector3(6, 1, 1), 3.0f))); // touching
    EXPECT_FALSE(s.Intersects(BoundingSphere(Vector3(6.5f, 1, 1), 3.0f)));
    // Sharing a centre is not enough: an empty sphere intersects nothing.
    EXPECT_FALSE(s.Intersects(BoundingSphere(Vector3(1, 1, 1), -1.0f)));
    EXPECT_FALSE(BoundingSphere(Vector3(), -Inf).Intersects(s));
    EXPECT_FALSE(BoundingSphere(Vector3(), NaN).Contains(Vector3()));
}

TEST(BoundingSphere, TransformByLargestScale)
{
    const BoundingSphere s(Vector3(1, 2, 3), 1.5f);
    // Vectors are rows, so scaling first gives the first three rows the lengths 2, 3 and 0.5. The
    // sign of -3 does not matter to a length, and the radius becomes 1.5 * 3 = 4.5.
    Matrix m = Matrix::Scaling(2, -3, 0.5f) * Matrix::RotationAxis(Vector3(1, 2, 3), 0.8f);
    m.Translate(-4, 5, 6);
    const OrvixTest::Elements e = OrvixTest::ToElements(m);
    float c[3];
    float rows[3];
    for (int j = 1; j <= 3; ++j) {
        c[j - 1] = ((P(s.Center.X, e(1, j)) + P(s.Center.Y, e(2, j))) + P(s.Center.Z, e(3, j))) + e(4, j);
        rows[j - 1] = (P(e(j, 1), e(j, 1)) + P(e(j, 2), e(j, 2))) + P(e(j, 3), e(j, 3));
    }
    // std::fmax drops a NaN operand, so this formula serves the finite matrix alone. The NaN row
    // below must still reach the radius.
    const float largest = std::fmax(rows[0], std::fmax(rows[1], rows[2]));
    const BoundingSphere expected(Vector3(c[0], c[1], c[2]), P(s.Radius, std::sqrt(largest)));
    EXPECT_BITS(BoundingSphere::Transform(s, m), expected);
    BoundingSphere inPlace = s;
    inPlace.Transform(m);
    EXPECT_BITS(inPlace, expected);
    EXPECT_NEAR(expected.Radius, 4.5f, 1e-5f);
    Matrix nanRow = m;
    nanRow.M22 = NaN;
    EXPECT_TRUE(std::isnan(BoundingSphere::Transform(s, nanRow).Radius));
}

TEST(BoundingSphere, ClassifyAgainstFrustum)
{
    const auto f = Plane::FrustumPlanes(Matrix::LookAtLH(Vector3(0, 0, -10), Vector3(0, 0, 0), Vector3(0, 1, 0)) *
                                        Matrix::PerspectiveFovLH(1.0f, 1.0f, 1.0f, 50.0f));
    // The planes cut the z axis at -9 (near) and 40 (far). A sphere at -9 therefore straddles the
    // near plane, one at 39.5 with radius 1 crosses the far plane, and NaN or empty spheres count
    // as Outside.
    struct Case {
        BoundingSphere sphere;
        Containment expected;
    };
    // clang-format off
    const Case cases[] = {
        {BoundingSphere(Vector3(0, 0, 0), 1.0f), Containment::Inside},
        {BoundingSphere(Vector3(0, 0, -9), 0.5f), Containment::Intersecting},
        {BoundingSphere(Vector3(0, 0, -12), 0.5f), Containment::Outside},
        {BoundingSphere(Vector3(30, 0, 0), 1.0f), Containment::Outside},
        {BoundingSphere(Vector3(0, 0, 39.5f), 1.0f), Containment::Intersecting},
        {BoundingSphere(Vector3(0, 0, 0), NaN), Containment::Outside},
        {BoundingSphere(Vector3(0, NaN, 0), 1.0f), Containment::Outside},
        {BoundingSphere(Vector3(0, 0, 0), -Inf), Containment::Outside},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(c.sphere.Classify(f.data(), f.size()), c.expected) << c.sphere.Center.Z;
    }
}

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool hit;
    // Counted in multiples of the direction's length, not in units of space: a direction of length
    // 4 reaches the surface at z = 4 after 1. Ignored when hit is false.
    float distance;
};

TEST(BoundingSphere, Ray)
{
    const BoundingSphere s(Vector3(0, 0, 5), 1.0f);
    // clang-format off
    const RayCase cases[] = {
        {"straight", Vector3(0, 0, 0), Vector3(0, 0, 1), true, 4.0f},
        {"unnormalised", Vector3(0, 0, 0), Vector3(0, 0, 4), true, 1.0f},
        {"tangent", Vector3(1, 0, 0), Vector3(0, 0, 1), true, 5.0f},
        {"miss", Vector3(1.01f, 0, 0), Vector3(0, 0, 1), false, 0},
        {"behind", Vector3(0, 0, 0), Vector3(0, 0, -1), false, 0},
        {"inside", Vector3(0, 0, 5.5f), Vector3(1, 0, 0), true, 0.0f},
        {"zero direction", Vector3(0, 0, 0), Vector3(0, 0, 0), false, 0},
        {"NaN", Vector3(0, NaN, 0), Vector3(0, 0, 1), false, 0},
    };
    // clang-format on
    for (const RayCase& c : cases) {
        // A marker that no case expects as a distance, so a miss that writes to the output is
        // noticed.
        float t = -7.0f;
        EXPECT_EQ(s.IntersectsRay(c.origin, c.direction, &t), c.hit) << c.name;
        EXPECT_BITS(t, c.hit ? c.distance : -7.0f) << c.name;
    }
    EXPECT_FALSE(BoundingSphere(Vector3(0, 0, 5), -1.0f).IntersectsRay(Vector3(), Vector3(0, 0, 1), nullptr));
    EXPECT_TRUE(s.IntersectsRay(Vector3(), Vector3(0, 0, 1), nullptr));
}

TEST(BoundingSphere, RayIsTheDoubleRootRoundedOnce)
{
    const BoundingSphere s(Vector3(0.3f, -1.2f, 7.1f), 0.9f);
    const Vector3 o(0.1f, 0.2f, -0.3f);
    const Vector3 d(0.05f, -0.18f, 0.98f);
    // The subtraction is done in float and widened afterwards; subtracting in double would give
    // other bits.
    const double mx = static_cast<double>(o.X - s.Center.X);
    const double my = static_cast<double>(o.Y - s.Center.Y);
    const double mz = static_cast<double>(o.Z - s.Center.Z);
    const double dx = static_cast<double>(d.X);
    const double dy = static_cast<double>(d.Y);
    const double dz = static_cast<double>(d.Z);
    const double a = (dx * dx + dy * dy) + dz * dz;
    const double b = (mx * dx + my * dy) + mz * dz;
    const double c = ((mx * mx + my * my) + mz * mz) - static_cast<double>(s.Radius) * static_cast<double>(s.Radius);
    // The nearer root of a*t^2 + 2*b*t + c = 0. Because b is half the linear coefficient, the
    // usual factors 4 and 2 cancel. The cast is the single rounding to float.
    const float expected = static_cast<float>((-b - std::sqrt(b * b - a * c)) / a);
    float t = 0.0f;
    ASSERT_TRUE(s.IntersectsRay(o, d, &t));
    EXPECT_BITS(t, expected);
}

TEST(BoundingSphere, ArrayFormsMatchSingleCalls)
{
    const auto f = Plane::FrustumPlanes(Matrix::PerspectiveFovRH(1.1f, 1.3f, 0.5f, 80.0f));
    std::vector<BoundingSphere> spheres;
    // 41 is no multiple of 4, 8 or 16, so an array form that works in such blocks also has a
    // remainder to handle.
    for (int i = 0; i < 41; ++i) {
        spheres.emplace_back(Vector3(static_cast<float>(i) - 20.0f, 0.5f * static_cast<float>(i % 5),
                                     -static_cast<float>(i) * 2.1f + 3.0f),
                             0.3f * static_cast<float>(i % 9));
    }
    std::vector<Containment> out(spheres.size());
    BoundingSphere::Classify(out.data(), spheres.data(), spheres.size(), f.data(), f.size());
    int kinds[3] = {0, 0, 0};
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        EXPECT_EQ(out[i], spheres[i].Classify(f.data(), f.size())) << i;
        // Uses the enum value as an index, so Containment must stay within 0 to 2. The checks
        // below make sure each kind occurs; otherwise the comparison could pass without covering
        // one.
        ++kinds[static_cast<int>(out[i])];
    }
    EXPECT_GT(kinds[0], 0);
    EXPECT_GT(kinds[1], 0);
    EXPECT_GT(kinds[2], 0);
    const Matrix m = Matrix::Scaling(1.5f) * Matrix::RotationX(0.3f) * Matrix::Translation(1, 2, 3);
    std::vector<BoundingSphere> moved(spheres.size());
    BoundingSphere::Transform(moved.data(), spheres.data(), spheres.size(), m);
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        EXPECT_BITS(moved[i], BoundingSphere::Transform(spheres[i], m)) << i;
    }
}

} // namespace
