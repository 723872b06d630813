// Distances, directions through a matrix, the determinant, rays and segments against
// planes, and the planes of a view volume.
#include <OrvixMath/OrvixMath.h>

#include "CameraCases.h"
#include "MatrixElements.h"
#include "RandomInputs.h"
#include "TestSupport.h"

#include <cmath>
#include <random>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;
using OrvixTest::P;
using OrvixTest::UniformMatrix;

// --- Distances -----------------------------------------------------------------------

TEST(Distance, GroupingAndSymmetry)
{
    // 3-4-5 and 2-3-6-7 are exact.
    EXPECT_BITS(Vector2::Distance(Vector2(1.0f, 2.0f), Vector2(4.0f, 6.0f)), 5.0f);
    EXPECT_BITS(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(3.0f, 4.0f, 7.0f)), 7.0f);
    // dx^2 = 1, dy^2 = dz^2 = 2^-24: (1 + 2^-24) + 2^-24 rounds to 1, while
    // 1 + (2^-24 + 2^-24) would give 1 + 2^-23.
    const Vector3 a(1.0f, 0x1p-12f, 0x1p-12f);
    EXPECT_BITS(Vector3::DistanceSquared(a, Vector3::Zero), 1.0f);
    // Swapping the operands only negates each difference, and squaring removes the sign, so both
    // orders must give the same bits.
    EXPECT_BITS(Vector3::DistanceSquared(Vector3::Zero, a), 1.0f);
    // The difference is rounded before it is squared.
    const Vector3 p(1e8f, 0.0f, 0.0f);
    const Vector3 q(1.0f, 0.0f, 0.0f);
    // Floats near 1e8 are 8 apart, so 1e8f - 1.0f rounds back to 1e8f and the expected square is
    // that of 1e8f. Expanding the square or working in a wider type could keep the lost 1 and
    // change the result.
    EXPECT_BITS(Vector3::DistanceSquared(p, q), (1e8f - 1.0f) * (1e8f - 1.0f));
    EXPECT_BITS(Vector2::DistanceSquared(Vector2(0.1f, 0.2f), Vector2(0.3f, -0.7f)),
                (0.1f - 0.3f) * (0.1f - 0.3f) + (0.2f - -0.7f) * (0.2f - -0.7f));

    // The fixed seed makes a failing pair come up again on the next run with the same library.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> range(-50.0f, 50.0f);
    for (int i = 0; i < 100; ++i) {
        const Vector3 u(range(random), range(random), range(random));
        const Vector3 v(range(random), range(random), range(random));
        EXPECT_BITS(Vector3::Distance(u, v), Vector3::Distance(v, u));
        EXPECT_BITS(Vector3::Distance(u, v), (u - v).GetLength());
    }
    EXPECT_BITS(Vector3::Distance(Vector3(Inf, 0.0f, 0.0f), Vector3::Zero), Inf);
    // Inf - Inf is NaN, so two equal infinite points have no distance, not a distance of 0.
    EXPECT_BITS(Vector3::Distance(Vector3(Inf, 0.0f, 0.0f), Vector3(Inf, 0.0f, 0.0f)), NaN);
}

// --- TransformNormal -----------------------------------------------------------------

TEST(TransformNormal, IsTheDirectionPartOfTheHomogeneousProduct)
{
    std::mt19937 random(4);
    std::uniform_real_distribution<float> range(-10.0f, 10.0f);
    for (int i = 0; i < 100; ++i) {
        const Matrix m = UniformMatrix(random, 3.0f);
        const Vector3 n(range(random), range(random), range(random));
        // The workaround it replaces: (n, 0) * m. Adding 0 * M41 changes no finite,
        // non-zero sum.
        EXPECT_BITS(Vector3::TransformNormal(n, m), Vector4::Transform(Vector4(n, 0.0f), m).GetXYZ());
        // The member form overwrites its own input. Y and Z of the result still need the old X, so
        // storing one component before all three are computed would show up here.
        Vector3 inPlace = n;
        inPlace.TransformNormal(m);
        EXPECT_BITS(inPlace, Vector3::TransformNormal(n, m));
    }
}

TEST(TransformNormal, IgnoresTheFourthRowAndColumn)
{
    // A rotation fills just the upper 3x3 block, so the elements overwritten below carry nothing
    // that a direction needs.
    const Matrix rotation = Matrix::RotationAxis(Vector3(1.0f, 2.0f, -0.5f), 0.7f);
    Matrix m = rotation;
    // NaN survives every sum, and even a product with 0, so a single read of one of these elements
    // would show in the result.
    m.M14 = NaN;
    m.M24 = Inf;
    m.M41 = NaN;
    m.M42 = 1e30f;
    m.M44 = 0.0f;
    const Vector3 n(0.25f, -3.0f, 1.5f);
    EXPECT_BITS(Vector3::TransformNormal(n, m), Vector3::TransformNormal(n, rotation));
    // Grouping ((x*M11 + y*M21) + z*M31): 1 + 2^-24 + 2^-24 stays 1.
    const Matrix g(1.0f, 0.0f, 0.0f, 0.0f, 0x1p-24f, 0.0f, 0.0f, 0.0f, 0x1p-24f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                   1.0f);
    EXPECT_BITS(Vector3::TransformNormal(Vector3::One, g).X, 1.0f);
    // A row view of the matrix as the input.
    const Vector3 expected = Vector3::TransformNormal(Vector3(m.M21, m.M22, m.M23), rotation);
    // The expected value above is built from a copied row and the separate rotation matrix, so it
    // shares no storage with m. Here the vector argument is taken from the same matrix that
    // transforms it.
    EXPECT_BITS(Vector3::TransformNormal(m.GetUp(), m), expected);
}

// --- Determinant ---------------------------------------------------------------------

namespace {

// The documented expansion and the first cofactor C11, from the element indices.
float ReferenceDeterminant(const Matrix& mat, float* c11Out)
{
    const OrvixTest::Elements m = OrvixTest::ToElements(mat);
    // The 2x2 minor of rows 3 and 4 in columns j and k. The cofactors share these: d(3, 4), for
    // example, goes into both c11 and c12.
    auto d = [&m](int j, int k) { return P(m(3, j), m(4, k)) - P(m(3, k), m(4, j)); };
    // clang-format off
    const float c11 = (P(m(2, 2), d(3, 4)) - P(m(2, 3), d(2, 4))) + P(m(2, 4), d(2, 3));
    // The minus sign stays outside the finished sum. Negation is exact, so it adds no rounding,
    // but moving it inside could change the sign of a zero result.
    const float c12 = -((P(m(2, 1), d(3, 4)) - P(m(2, 3), d(1, 4))) + P(m(2, 4), d(1, 3)));
    const float c13 = (P(m(2, 1), d(2, 4)) - P(m(2, 2), d(1, 4))) + P(m(2, 4), d(1, 2));
    const float c14 = -((P(m(2, 1), d(2, 3)) - P(m(2, 2), d(1, 3))) + P(m(2, 3), d(1, 2)));
    // clang-format on
    *c11Out = c11;
    // The four terms are added as two pairs, column 4 with 3 and column 2 with 1. Adding them from
    // left to right could round differently and break the bit comparison.
    return (P(m(1, 4), c14) + P(m(1, 3), c13)) + (P(m(1, 2), c12) + P(m(1, 1), c11));
}

} // namespace

TEST(Determinant, DocumentedExpansionAndTheDeterminantInverseUses)
{
    std::mt19937 random(5);
    for (int i = 0; i < 500; ++i) {
        // The first 250 rounds pass 2 to UniformMatrix and the other 250 pass 1000, so the
        // expansion is compared at two settings.
        const Matrix m = UniformMatrix(random, i < 250 ? 2.0f : 1000.0f);
        float c11;
        const float det = ReferenceDeterminant(m, &c11);
        ASSERT_BITS(Matrix::Determinant(m), det);
        // Inverse's first element is C11 times the reciprocal of its determinant, so
        // this ties Determinant to the value Inverse divides by, on every vector path.
        EXPECT_BITS(Matrix::Inverse(m).M11, c11 * (1.0f / Matrix::Determinant(m)));
    }
    EXPECT_BITS(Matrix::Determinant(Matrix::Identity), 1.0f);
    // clang-format off
    EXPECT_BITS(Matrix::Determinant(Matrix::Scaling(2.0f, 3.0f, 4.0f)), 24.0f);
    EXPECT_BITS(Matrix::Determinant(Matrix::Translation(5.0f, -6.0f, 7.0f)), 1.0f);
    // Mirroring one axis reverses handedness, which the determinant must report as a negative
    // sign, not just a magnitude of 1.
    EXPECT_BITS(Matrix::Determinant(Matrix::Scaling(-1.0f, 1.0f, 1.0f)), -1.0f);
    // clang-format on
}

TEST(Determinant, ZeroExactlyWhenInverseFallsBackToIdentity)
{
    // Rows 1 and 3 are both (1, 2, 3, 4), which makes the exact determinant 0.
    Matrix duplicateRows(1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 1.0f, 2.0f, 3.0f, 4.0f, 9.0f, 1.0f, 2.0f,
                         3.0f);
    // One ulp away from a duplicate row: the expansion cancels to exactly 0 all the same,
    // and Inverse treats it as singular too.
    Matrix oneUlpAway = duplicateRows;
    // The cofactor of M31 here is 2*5 - 3*10 + 4*5 = 0, so changing M31 alone leaves even the
    // exact determinant at 0. Another element would not necessarily do for this case.
    oneUlpAway.M31 = OrvixTest::NextUp(1.0f);
    Matrix notSingular = duplicateRows;
    // Row 3 now differs from row 1 by 7 in column 3. The cofactor there is 10 + 114 - 196 = -72,
    // so the determinant is 7 * -72 = -504.
    notSingular.M33 = 10.0f;
    const struct {
        const char* name;
        Matrix m;
        // The expected answer for the determinant and for the fallback alike. The NaN matrix has
        // false because NaN == 0 is false.
        bool singular;
    } cases[] = {
        {"duplicate rows", duplicateRows, true},
        {"zero scale", Matrix::Scaling(0.0f, 1.0f, 1.0f), true},
        {"negative zero scale", Matrix::Scaling(1.0f, -0.0f, 1.0f), true},
        {"zero matrix", Matrix(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), true},
        {"one ulp from duplicate rows", oneUlpAway, true},
        {"rows that differ", notSingular, false},
        {"tiny but representable", Matrix::Scaling(1e-12f), false},
        {"denormal determinant", Matrix::Scaling(FromBits(0x00000400u), 1.0f, 1.0f), false},
        {"NaN element", Matrix(NaN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), false},
        {"rotation", Matrix::RotationAxis(Vector3(1.0f, 1.0f, 0.0f), 0.5f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float det = Matrix::Determinant(c.m);
        const Matrix inverse = Matrix::Inverse(c.m);
        // An identity result stands for the fallback, so the identity matrix itself cannot join
        // the table: its determinant is 1, yet its true inverse is also the identity.
        EXPECT_EQ(det == 0.0f, inverse.IsIdentity());
        EXPECT_EQ(det == 0.0f, c.singular);
    }
    // A determinant that underflows is 0 here too, but Inverse then forms the inverse in
    // double precision rather than falling back.
    EXPECT_BITS(Matrix::Determinant(Matrix::Scaling(1e-20f)), 0.0f);
    const Matrix underflowInverse = Matrix::Inverse(Matrix::Scaling(1e-20f));
    EXPECT_FALSE(underflowInverse.IsIdentity());
    // The true inverse has 1e20 on the diagonal, which fits in a float. Multiplying back gives
    // about 1, where an identity fallback would give 1e-20.
    EXPECT_NEAR(underflowInverse.M11 * 1e-20f, 1.0f, 1e-6f);
}

// --- Rays and segments ---------------------------------------------------------------

namespace {

// The signed distance of a point is z - 5, so the origin of the coordinate system lies 5 behind
// the plane.
const Plane kZ5(0.0f, 0.0f, 1.0f, -5.0f); // z = 5, normal towards +z

} // namespace

TEST(PlaneRay, ParameterAndSide)
{
    const struct {
        const char* name;
        Vector3 origin, direction;
        bool hit;
        // Measured in multiples of the direction vector, not in units of length: from z = 0 along
        // (0, 0, 2) the plane is 5 away but t is 2.5.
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
        // A value that no case expects, so that a miss can be seen to leave the output untouched.
        float t = -7.0f;
        EXPECT_EQ(kZ5.IntersectsRay(c.origin, c.direction, &t), c.hit);
        // Compared by value and not by bits, so an origin on the plane may give either 0 or -0.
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
    const Plane plane = Plane::Normalize(Plane(0.3f, -1.0f, 0.45f, 2.0f));
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const Vector3 start(range(random), range(random), range(random));
        const Vector3 end(range(random), range(random), range(random));
        Vector3 line;
        // Intersects works on the infinite line, so it must succeed even when both ends lie on the
        // same side of the plane.
        ASSERT_TRUE(plane.Intersects(start, end, &line));
        float t;
        const bool onSegment = plane.IntersectsSegment(start, end, &t);
        float rayT;
        // The direction is left at its full length so that the ray counts t on the segment's
        // scale, with 1 at the end point. Normalising it would break the comparison of rayT with
        // t.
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
        // Ends within 1e-3 of the plane are skipped, because rounding could put them on either
        // side.
        if (std::fabs(s0) > 1e-3f && std::fabs(s1) > 1e-3f) {
            EXPECT_EQ(onSegment, (s0 < 0.0f) != (s1 < 0.0f));
        }
    }
    // The bit comparisons run only on hits. Without this check the test could pass having compared
    // nothing.
    EXPECT_GT(hits, 50);
}

TEST(PlaneRay, SegmentEnds)
{
    float t = -1.0f;
    // Both ends belong to the segment: ending on the plane gives t = 1, and starting on it gives t
    // = 0.
    EXPECT_TRUE(kZ5.IntersectsSegment(Vector3(0, 0, 0), Vector3(0, 0, 5), &t));
    EXPECT_EQ(t, 1.0f);
    EXPECT_TRUE(kZ5.IntersectsSegment(Vector3(0, 0, 5), Vector3(1, 1, 9), &t));
    EXPECT_EQ(t, 0.0f);
    // Reset after the hits above, so that the last check shows both misses left t alone.
    t = -1.0f;
    // Reaching the plane would take t = 5 / 4.99, just over 1.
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
    // The direction is (0, 48, 100), so height 0 is reached at t = -2 / 48, which puts the
    // intersection at z of about -4.17, behind the eye.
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

// Builds four matrices for each camera: left-handed and right-handed perspective, orthographic,
// and mirrored. Vectors are rows, so the transform applied first stands on the left.
std::vector<Matrix> ViewProjections()
{
    std::vector<Matrix> result;
    for (const OrvixTest::CameraCase& c : OrvixTest::kCameras) {
        result.push_back(Matrix::LookAtLH(c.eye, c.target, c.up) * Matrix::PerspectiveFovLH(1.1f, 1.5f, 0.5f, 40.0f));
        result.push_back(Matrix::LookAtRH(c.eye, c.target, c.up) * Matrix::PerspectiveFovRH(0.8f, 0.75f, 1.0f, 200.0f));
        // The near distance is negative, so this volume begins behind the eye, and W stays 1
        // instead of growing with depth.
        result.push_back(Matrix::LookAtLH(c.eye, c.target, c.up) * Matrix::OrthoLH(8.0f, 6.0f, -2.0f, 30.0f));
        // A reflection pass: the world mirrored in a plane first, which flips handedness.
        result.push_back(Matrix::Reflection(Plane(0.0f, 1.0f, 0.2f, 1.0f)) * Matrix::LookAtLH(c.eye, c.target, c.up) *
                         Matrix::PerspectiveFovLH(1.1f, 1.5f, 0.5f, 40.0f));
    }
    return result;
}

} // namespace

TEST(FrustumPlanes, DocumentedColumnsNormalised)
{
    std::mt19937 random(7);
    const Matrix m = UniformMatrix(random, 5.0f);
    // Clip coordinates are the point's products with the matrix columns, so -W <= X becomes column
    // 4 plus column 1. Depth starts at 0 and not at -W, which is why the fifth plane is column 3
    // alone.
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
            // Bits 0, 1 and 2 of the counter choose X, Y and Z: corner 5 is (1, -1, 1). Z runs
            // from 0 to 1, unlike X and Y.
            const Vector3 ndc((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : 0.0f);
            const Vector3 world = Vector3::TransformCoord(ndc, inverse);
            // Rounding error grows with the size of the coordinates, so the tolerance does too: a
            // corner 200 from the origin may be 0.004 behind a plane.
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
            // Points this close to a clip face count as neither inside nor outside and are not
            // judged. For W = 20 the band is 0.021 wide on each side.
            const float margin = 1e-3f * std::fabs(clip.W) + 1e-3f;
            const bool inside = clip.W > 0.0f && std::fabs(clip.X) < clip.W - margin &&
                                std::fabs(clip.Y) < clip.W - margin && clip.Z > margin && clip.Z < clip.W - margin;
            // A negative W must fail some plane: the left and right conditions, W + X >= 0 and W -
            // X >= 0, add up to 2W >= 0.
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
    // With a right angle of view from z = -10, the near and far planes lie at z = -9 and z = 90,
    // and the half-width at z = 0 is 10.
    const Matrix vp = Matrix::LookAtLH(Vector3(0, 0, -10), Vector3::Zero, Vector3::UnitY) *
                      Matrix::PerspectiveFovLH(1.5707964f, 1.0f, 1.0f, 100.0f);
    const std::array<Plane, 6> planes = Plane::FrustumPlanes(vp);
    const auto visible = [&planes](const Vector3& centre, float radius) {
        for (const Plane& plane : planes) {
            // The frustum normals point inwards, so each plane is flipped before the call. One
            // failing plane is enough to cull the sphere.
            if (!(-plane).CheckInside(centre, radius)) {
                return false;
            }
        }
        // Passing all six planes does not prove an overlap: near an edge or corner, a sphere can
        // reach every half-space and still miss the volume.
        return true;
    };
    EXPECT_TRUE(visible(Vector3::Zero, 1.0f));
    EXPECT_FALSE(visible(Vector3(0, 0, -20), 1.0f));  // behind the camera
    EXPECT_FALSE(visible(Vector3(0, 0, 200), 1.0f));  // beyond the far plane
    EXPECT_FALSE(visible(Vector3(30, 0, 0), 1.0f));   // far to the right
    // The centre is 0.5 / sqrt(2), about 0.35, outside the slanted right plane, which is less than
    // the radius of 1.
    EXPECT_TRUE(visible(Vector3(10.5f, 0, 0), 1.0f)); // straddles the right plane
    EXPECT_TRUE(visible(Vector3(0, 0, -9.5f), 1.0f)); // reaches past the near plane
}
