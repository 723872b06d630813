/*
 * Checks the axis-aligned box type by comparing its results with values worked out by hand or
 * recomputed in the test. The early tests cover building a box, empty boxes and containment; the
 * later ones cover spheres, matrices, frustum planes and rays. Two rules recur throughout: bounds
 * count as part of the box, and NaN or inverted input yields an empty, outside or missed result.
 * The frustum helper feeds both classification tests, and the last test holds the array forms to
 * the results of the single calls.
 */
#include <OrvixMath/BoundingBox.h>
#include <OrvixMath/BoundingSphere.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>

#include "MatrixElements.h"
#include "TestSupport.h"

#include <cmath>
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

// Spans -1 to 1 on each axis, so expected distances can be read off: from x = -5 the near face is
// 4 away.
const BoundingBox kUnit(Vector3(-1, -1, -1), Vector3(1, 1, 1));

TEST(BoundingBox, DefaultAndEmpty)
{
    EXPECT_BITS(BoundingBox(), BoundingBox(Vector3(0, 0, 0), Vector3(0, 0, 0)));
    EXPECT_FALSE(BoundingBox().IsEmpty());
    // Min at +Inf and Max at -Inf make this the neutral start for min/max growth: the first real
    // point replaces both bounds.
    EXPECT_BITS(BoundingBox::Empty, BoundingBox(Vector3(Inf, Inf, Inf), Vector3(-Inf, -Inf, -Inf)));
    EXPECT_TRUE(BoundingBox::Empty.IsEmpty());
    // One inverted axis is enough: Y runs from 2 down to 1 while X and Z are valid.
    EXPECT_TRUE(BoundingBox(Vector3(0, 2, 0), Vector3(1, 1, 1)).IsEmpty());
    // Comparisons with NaN are false, so a test for Min > Max alone would miss this box; emptiness
    // has to mean "not Min <= Max".
    EXPECT_TRUE(BoundingBox(Vector3(0, NaN, 0), Vector3(1, 1, 1)).IsEmpty());
}

TEST(BoundingBox, FromPointsSkipsNaNAndKeepsSignedZeros)
{
    const Vector3 points[] = {Vector3(1, -2, 0.0f), Vector3(NaN, 5, -0.0f), Vector3(-3, 0.5f, 2)};
    const BoundingBox box = BoundingBox::FromPoints(points, 3);
    // The NaN point is dropped whole, not per axis: its Y of 5 would otherwise raise Max.Y above
    // 0.5.
    EXPECT_BITS(box, BoundingBox(Vector3(-3, -2, 0.0f), Vector3(1, 0.5f, 2)));
    const Vector3 zeros[] = {Vector3(-0.0f, 0.0f, 1), Vector3(0.0f, -0.0f, 1)};
    // 0.0f and -0.0f compare equal, so the zero met first stays in both bounds: -0.0f for X, 0.0f
    // for Y.
    EXPECT_BITS(BoundingBox::FromPoints(zeros, 2), BoundingBox(Vector3(-0.0f, 0.0f, 1), Vector3(-0.0f, 0.0f, 1)));
    EXPECT_BITS(BoundingBox::FromPoints(points, 0), BoundingBox::Empty);
    // A null array is valid as long as the count is zero.
    EXPECT_BITS(BoundingBox::FromPoints(nullptr, 0), BoundingBox::Empty);
    for (const Vector3& p : {points[0], points[2]}) {
        EXPECT_TRUE(box.Contains(p));
    }
}

TEST(BoundingBox, MergeAndFromSphere)
{
    // clang-format off
    const BoundingBox a(Vector3(0, 0, 0), Vector3(1, 1, 1));
    const BoundingBox b(Vector3(-1, 0.5f, 2), Vector3(0.5f, 3, 4));
    // Each axis takes the smaller Min and larger Max, so the result also covers the gap between
    // the boxes, here Z from 1 to 2.
    EXPECT_BITS(BoundingBox::Merge(a, b), BoundingBox(Vector3(-1, 0, 0), Vector3(1, 3, 4)));
    // clang-format on
    EXPECT_BITS(BoundingBox::Merge(a, BoundingBox::Empty), a);
    EXPECT_BITS(BoundingBox::Merge(BoundingBox::Empty, a), a);
    EXPECT_BITS(BoundingBox::FromSphere(BoundingSphere(Vector3(1, 2, 3), 0.5f)),
                BoundingBox(Vector3(0.5f, 1.5f, 2.5f), Vector3(1.5f, 2.5f, 3.5f)));
    // A negative radius swaps the bounds: centre minus -1 lies above centre plus -1, which reads
    // as empty.
    EXPECT_TRUE(BoundingBox::FromSphere(BoundingSphere(Vector3(), -1.0f)).IsEmpty());
}

TEST(BoundingBox, CenterAndExtents)
{
    const BoundingBox box(Vector3(-1, 2, 3), Vector3(3, 2, 8));
    EXPECT_BITS(box.GetCenter(), Vector3(1, 2, 5.5f));
    // Extents are half sizes: X gives (3 - -1) / 2 = 2, and the flat Y axis gives 0.
    EXPECT_BITS(box.GetExtents(), Vector3(2, 0, 2.5f));
}

struct PointCase {
    Vector3 point;
    bool inside;
};

TEST(BoundingBox, ContainsPointBoundsIncluded)
{
    // clang-format off
    const PointCase cases[] = {
        {Vector3(0, 0, 0), true},   {Vector3(1, 1, 1), true},    {Vector3(-1, 0, 1), true},
        {Vector3(1.0000001f, 0, 0), false}, {Vector3(0, -2, 0), false}, {Vector3(NaN, 0, 0), false},
        {Vector3(0, 0, Inf), false},
    };
    // clang-format on
    for (const PointCase& c : cases) {
        // There is no tolerance: 1.0000001f is the next float above 1 and already counts as
        // outside.
        EXPECT_EQ(kUnit.Contains(c.point), c.inside) << c.point.X << " " << c.point.Y << " " << c.point.Z;
    }
    EXPECT_FALSE(BoundingBox::Empty.Contains(Vector3()));
}

TEST(BoundingBox, BoxAgainstBox)
{
    // clang-format off
    const BoundingBox touching(Vector3(1, -1, -1), Vector3(2, 1, 1));
    const BoundingBox apart(Vector3(1.5f, 0, 0), Vector3(2, 1, 1));
    // Max.Y lies exactly on the face of kUnit, so containment must accept equal bounds.
    const BoundingBox inner(Vector3(-0.5f, -0.5f, -0.5f), Vector3(0.5f, 1, 0.5f));
    // clang-format on
    EXPECT_TRUE(kUnit.Intersects(touching));
    EXPECT_TRUE(touching.Intersects(kUnit));
    EXPECT_FALSE(kUnit.Intersects(apart));
    EXPECT_TRUE(kUnit.Contains(inner));
    EXPECT_FALSE(inner.Contains(kUnit));
    EXPECT_FALSE(kUnit.Contains(touching));
    EXPECT_FALSE(kUnit.Intersects(BoundingBox::Empty));
    // Empty intersects nothing yet is contained: its Min of +Inf is not below -1 and its Max of
    // -Inf is not above 1.
    EXPECT_TRUE(kUnit.Contains(BoundingBox::Empty));
}

TEST(BoundingBox, BoxAgainstSphere)
{
    // The nearest corner (1, 1, 1) is sqrt(3) from (2, 2, 2).
    EXPECT_TRUE(kUnit.Intersects(BoundingSphere(Vector3(2, 2, 2), 1.7321f)));
    // The square root of 3 is about 1.73205, so the two radii bracket it closely from either side.
    EXPECT_FALSE(kUnit.Intersects(BoundingSphere(Vector3(2, 2, 2), 1.732f)));
    EXPECT_TRUE(kUnit.Intersects(BoundingSphere(Vector3(0, 0, 0), 0.1f)));   // centre inside
    EXPECT_TRUE(kUnit.Intersects(BoundingSphere(Vector3(3, 0, 0), 2.0f)));   // touches a face
    EXPECT_FALSE(kUnit.Intersects(BoundingSphere(Vector3(3, 0, 0), -1.0f))); // empty sphere
    EXPECT_FALSE(kUnit.Intersects(BoundingSphere(Vector3(NaN, 0, 0), 5.0f)));
    const BoundingSphere s(Vector3(2, 0.5f, 0), 1.5f);
    EXPECT_EQ(s.Intersects(kUnit), kUnit.Intersects(s));
}

TEST(BoundingBox, TransformByAbsoluteValues)
{
    const BoundingBox box(Vector3(1, 2, 3), Vector3(3, 6, 4));
    // The rotation and the negative Y scale give elements of both signs, without which the
    // absolute values below would make no difference.
    Matrix m = Matrix::RotationZ(0.7f) * Matrix::Scaling(2, -1, 0.5f);
    m.Translate(10, -4, 1);
    const Vector3 c = box.GetCenter();
    const Vector3 e = box.GetExtents();
    const OrvixTest::Elements me = OrvixTest::ToElements(m);
    float lo[3];
    float hi[3];
    // Column j yields output axis j. The centre moves as a point with row 4 added, while the half
    // sizes use absolute elements so that a negative element widens the box instead of shrinking
    // it. For Z the half size is 0.5 * 0.5 = 0.25.
    for (int j = 1; j <= 3; ++j) {
        // Keep the bracketing: float addition is not associative, and another grouping could
        // change the last bit and fail the exact comparison.
        const float cj = ((P(c.X, me(1, j)) + P(c.Y, me(2, j))) + P(c.Z, me(3, j))) + me(4, j);
        const float ej = (P(e.X, std::fabs(me(1, j))) + P(e.Y, std::fabs(me(2, j)))) + P(e.Z, std::fabs(me(3, j)));
        lo[j - 1] = cj - ej;
        hi[j - 1] = cj + ej;
    }
    const BoundingBox expected(Vector3(lo[0], lo[1], lo[2]), Vector3(hi[0], hi[1], hi[2]));
    EXPECT_BITS(BoundingBox::Transform(box, m), expected);
    BoundingBox inPlace = box;
    inPlace.Transform(m);
    EXPECT_BITS(inPlace, expected);
    // Every transformed corner lies inside.
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick Max or Min for X, Y and Z; i = 5 gives Max.X, Min.Y, Max.Z.
        const Vector3 corner((i & 1) ? box.Max.X : box.Min.X, (i & 2) ? box.Max.Y : box.Min.Y,
                             (i & 4) ? box.Max.Z : box.Min.Z);
        EXPECT_TRUE(expected.Contains(Vector3::TransformCoord(corner, m))) << i;
    }
    // The fourth column is not read; an empty box stays empty.
    Matrix projective = m;
    projective.M14 = 3.0f;
    projective.M44 = 7.0f;
    EXPECT_BITS(BoundingBox::Transform(box, projective), expected);
    // The centre formula would add +Inf and -Inf here and get NaN, so Empty needs handling of its
    // own.
    EXPECT_BITS(BoundingBox::Transform(BoundingBox::Empty, m), BoundingBox::Empty);
}

// The frustum of a left-handed camera at the origin looking along +Z.
std::vector<Plane> Frustum()
{
    // Near is 1 and far is 100. At z = 10 the half width is 10 * tan(0.6) * 1.5, about 10.3, which
    // puts a box at x = 50 well outside.
    const auto planes = Plane::FrustumPlanes(Matrix::PerspectiveFovLH(1.2f, 1.5f, 1.0f, 100.0f));
    return std::vector<Plane>(planes.begin(), planes.end());
}

TEST(BoundingBox, ClassifyAgainstFrustum)
{
    const std::vector<Plane> f = Frustum();
    struct Case {
        BoundingBox box;
        Containment expected;
    };
    // clang-format off
    const Case cases[] = {
        {BoundingBox(Vector3(-1, -1, 9), Vector3(1, 1, 11)), Containment::Inside},
        {BoundingBox(Vector3(-1, -1, 0), Vector3(1, 1, 2)), Containment::Intersecting},     // near plane
        {BoundingBox(Vector3(-1, -1, 99), Vector3(1, 1, 101)), Containment::Intersecting},  // far plane
        {BoundingBox(Vector3(-1, -1, -5), Vector3(1, 1, -3)), Containment::Outside},        // behind
        {BoundingBox(Vector3(50, -1, 9), Vector3(52, 1, 11)), Containment::Outside},        // right
        {BoundingBox(Vector3(-1, -1, 200), Vector3(1, 1, 201)), Containment::Outside},      // beyond far
        {BoundingBox(Vector3(NaN, -1, 9), Vector3(1, 1, 11)), Containment::Outside},
        {BoundingBox::Empty, Containment::Outside},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.Classify(f.data(), f.size()), c.expected) << c.box.Min.X << " " << c.box.Min.Z;
    }
    // With no planes nothing can reject the box, so the answer is Inside.
    EXPECT_EQ(kUnit.Classify(f.data(), 0), Containment::Inside);
    // Unnormalised planes classify the same: the box's reach scales with the normal.
    std::vector<Plane> scaled = f;
    for (Plane& p : scaled) {
        // D must scale along with the normal or the plane would move. The factor 4 is a power of
        // two, so the scaling adds no rounding.
        p = Plane(p.Normal.X * 4, p.Normal.Y * 4, p.Normal.Z * 4, p.D * 4);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.Classify(scaled.data(), scaled.size()), c.expected);
    }
}

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool hit;
    // Measured in multiples of direction, not in world units: direction (2, 0, 0) covers a gap of
    // 4 at distance 2. Unused when hit is false.
    float distance;
};

// Each axis limits the ray to a range of t, and a hit needs all three ranges to overlap at t >= 0;
// a start inside reports 0. In "miss diagonal", X and Z give 2 to 4 but Y gives -1/3 to 1/3, so
// there is no overlap. A zero component must not be divided blindly: on the face, 0 / 0 would be
// NaN.
TEST(BoundingBox, RaySlabs)
{
    // clang-format off
    const RayCase cases[] = {
        {"straight in", Vector3(-5, 0, 0), Vector3(1, 0, 0), true, 4.0f},
        {"unnormalised", Vector3(-5, 0, 0), Vector3(2, 0, 0), true, 2.0f},
        {"from inside", Vector3(0.5f, 0, 0), Vector3(0, 1, 0), true, 0.0f},
        {"behind", Vector3(5, 0, 0), Vector3(1, 0, 0), false, 0.0f},
        {"parallel inside slab", Vector3(-5, 0.5f, 0.5f), Vector3(1, 0, 0), true, 4.0f},
        {"parallel outside slab", Vector3(-5, 2, 0), Vector3(1, 0, 0), false, 0.0f},
        {"parallel -0 direction", Vector3(-5, 2, 0), Vector3(1, -0.0f, 0), false, 0.0f},
        {"parallel on the face", Vector3(-5, 1, 0), Vector3(1, 0, 0), true, 4.0f},
        {"touches an edge", Vector3(-5, 1, 1), Vector3(1, 0, 0), true, 4.0f},
        {"diagonal", Vector3(-3, -3, -3), Vector3(1, 1, 1), true, 2.0f},
        {"miss diagonal", Vector3(-3, 0, -3), Vector3(1, 3, 1), false, 0.0f},
        {"NaN origin", Vector3(NaN, 0, 0), Vector3(1, 0, 0), false, 0.0f},
        {"NaN direction", Vector3(-5, 0, 0), Vector3(NaN, 0, 0), false, 0.0f},
        {"zero direction inside", Vector3(0, 0, 0), Vector3(0, 0, 0), true, 0.0f},
        {"zero direction outside", Vector3(3, 0, 0), Vector3(0, 0, 0), false, 0.0f},
    };
    // clang-format on
    for (const RayCase& c : cases) {
        // Hit distances are never negative, so -7 surviving the call shows that a miss left the
        // output alone.
        float t = -7.0f;
        EXPECT_EQ(kUnit.IntersectsRay(c.origin, c.direction, &t), c.hit) << c.name;
        if (c.hit) {
            EXPECT_BITS(t, c.distance) << c.name;
            EXPECT_TRUE(kUnit.IntersectsRay(c.origin, c.direction, nullptr)) << c.name;
        } else {
            EXPECT_BITS(t, -7.0f) << c.name; // nothing written
        }
    }
    float t = -7.0f;
    EXPECT_FALSE(BoundingBox::Empty.IntersectsRay(Vector3(-5, 0, 0), Vector3(1, 0, 0), &t));
    EXPECT_BITS(t, -7.0f);
}

TEST(BoundingBox, RayEntryIsTheSlabQuotient)
{
    const BoundingBox box(Vector3(0.3f, -2, -2), Vector3(0.9f, 2, 2));
    const Vector3 origin(-1.7f, 0.1f, 0.2f);
    const Vector3 direction(0.37f, 0.01f, -0.02f);
    float t = 0.0f;
    // ASSERT ends the test on a miss, so t is compared only after a hit.
    ASSERT_TRUE(box.IntersectsRay(origin, direction, &t));
    // A single division is expected bit for bit; multiplying by a rounded 1 / 0.37 could differ in
    // the last bit.
    EXPECT_BITS(t, (box.Min.X - origin.X) / direction.X);
}

TEST(BoundingBox, ArrayFormsMatchSingleCalls)
{
    const std::vector<Plane> f = Frustum();
    std::vector<BoundingBox> boxes;
    // X steps from -20 to 26.8 while Z cycles through seven depths from -10 to 92, so the boxes
    // fall both inside and outside the frustum. 37 is no multiple of 4 or 8, which leaves a
    // remainder for any batched loop.
    for (int i = 0; i < 37; ++i) {
        const float x = static_cast<float>(i) * 1.3f - 20.0f;
        const float z = static_cast<float>(i % 7) * 17.0f - 10.0f;
        boxes.emplace_back(Vector3(x, -1, z), Vector3(x + 2.5f, 1, z + 3));
    }
    // The array forms write through a raw pointer, so the output must already hold one element per
    // box.
    std::vector<Containment> out(boxes.size());
    BoundingBox::Classify(out.data(), boxes.data(), boxes.size(), f.data(), f.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(out[i], boxes[i].Classify(f.data(), f.size())) << i;
    }
    const Matrix m = Matrix::RotationY(0.4f) * Matrix::Translation(1, 2, 3);
    std::vector<BoundingBox> moved(boxes.size());
    BoundingBox::Transform(moved.data(), boxes.data(), boxes.size(), m);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_BITS(moved[i], BoundingBox::Transform(boxes[i], m)) << i;
    }
    // Source and destination are the same array. This must come after the loop above, which still
    // needs the original boxes; moved keeps the expected results.
    BoundingBox::Transform(boxes.data(), boxes.data(), boxes.size(), m); // in place
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_BITS(boxes[i], moved[i]) << i;
    }
}

} // namespace
