/*
 * Checks which rays IntersectsRay accepts and the distance it reports. One shared triangle has its
 * front side tied to Plane's normal, then meets a table of hits, misses and boundary rays. A
 * second, less regular triangle has its distance recomputed step by step and compared to the bit.
 */
#include <OrvixMath/Plane.h>
#include <OrvixMath/Triangle.h>

#include "TestSupport.h"

using Orvix::Plane;
using Orvix::Triangle;
using Orvix::Vector3;
using OrvixTest::NaN;

namespace {

// In the plane z = 5; its front faces -Z (Cross(V1 - V0, V2 - V0) = (0, 0, -1)), toward
// a camera at the origin looking along +Z.
const Triangle kTriangle(Vector3(0, 0, 5), Vector3(0, 2, 5), Vector3(2, 0, 5));

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool frontOnly;
    bool hit;
    // Measured in lengths of direction: 5 units along (0, 0, 2) is 2.5. Ignored when hit is false.
    float distance;
};

TEST(Triangle, FrontIsThePlaneNormalSide)
{
    const Plane plane(kTriangle.V0, kTriangle.V1, kTriangle.V2);
    EXPECT_BITS(plane.Normal, Vector3(0, 0, -1));
}

// Borders count as hits: (1, 1) lies at u = 0.5 along V1 - V0 and v = 0.5 along V2 - V0, so u + v
// is exactly 1, while (1.5, 1.5) gives 1.5 and misses.
TEST(Triangle, Ray)
{
    // clang-format off
    const RayCase cases[] = {
        {"front", Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 1), false, true, 5.0f},
        {"front, front only", Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 1), true, true, 5.0f},
        {"back", Vector3(0.5f, 0.5f, 10), Vector3(0, 0, -1), false, true, 5.0f},
        {"back, front only", Vector3(0.5f, 0.5f, 10), Vector3(0, 0, -1), true, false, 0},
        {"unnormalised", Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 2), false, true, 2.5f},
        {"corner", Vector3(0, 0, 0), Vector3(0, 0, 1), false, true, 5.0f},
        {"edge u + v = 1", Vector3(1, 1, 0), Vector3(0, 0, 1), false, true, 5.0f},
        {"outside", Vector3(1.5f, 1.5f, 0), Vector3(0, 0, 1), false, false, 0},
        {"negative u", Vector3(0.5f, -0.1f, 0), Vector3(0, 0, 1), false, false, 0},
        {"behind", Vector3(0.5f, 0.5f, 6), Vector3(0, 0, 1), false, false, 0},
        {"in the plane", Vector3(-1, 0.5f, 5), Vector3(1, 0, 0), false, false, 0},
        {"NaN", Vector3(NaN, 0.5f, 0), Vector3(0, 0, 1), false, false, 0},
        {"zero direction", Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 0), false, false, 0},
    };
    // clang-format on
    for (const RayCase& c : cases) {
        // A value no row expects, so a miss that writes to the output shows up.
        float t = -7.0f;
        EXPECT_EQ(kTriangle.IntersectsRay(c.origin, c.direction, c.frontOnly, &t), c.hit) << c.name;
        EXPECT_BITS(t, c.hit ? c.distance : -7.0f) << c.name;
    }
    // The distance pointer is optional; the ray has to hit to prove it.
    EXPECT_TRUE(kTriangle.IntersectsRay(Vector3(0.5f, 0.5f, 0), Vector3(0, 0, 1), true, nullptr));
    // Collinear corners: the edges (1, 1, 0) and (2, 2, 0) make the determinant 0, so even a ray
    // through V1 misses.
    const Triangle degenerate(Vector3(0, 0, 5), Vector3(1, 1, 5), Vector3(2, 2, 5));
    EXPECT_FALSE(degenerate.IntersectsRay(Vector3(1, 1, 0), Vector3(0, 0, 1), false, nullptr));
}

TEST(Triangle, DistanceIsTheDocumentedQuotient)
{
    const Triangle tri(Vector3(0.1f, -0.3f, 4.7f), Vector3(1.9f, 0.2f, 5.3f), Vector3(-0.4f, 2.2f, 5.1f));
    const Vector3 o(0.3f, 0.4f, -1.1f);
    const Vector3 d(0.02f, 0.03f, 0.99f);
    const Vector3 e1(tri.V1.X - tri.V0.X, tri.V1.Y - tri.V0.Y, tri.V1.Z - tri.V0.Z);
    const Vector3 e2(tri.V2.X - tri.V0.X, tri.V2.Y - tri.V0.Y, tri.V2.Z - tri.V0.Z);
    const Vector3 p = Vector3::Cross(d, e2);
    const float det = (e1.X * p.X + e1.Y * p.Y) + e1.Z * p.Z;
    const Vector3 s(o.X - tri.V0.X, o.Y - tri.V0.Y, o.Z - tri.V0.Z);
    const Vector3 q = Vector3::Cross(s, e1);
    // One division at the end; multiplying by 1 / det would round twice and could change the last
    // bit.
    const float expected = ((e2.X * q.X + e2.Y * q.Y) + e2.Z * q.Z) / det;
    float t = 0.0f;
    ASSERT_TRUE(tri.IntersectsRay(o, d, false, &t));
    EXPECT_BITS(t, expected);
}

} // namespace
