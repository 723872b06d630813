// The reversed-depth, infinite-far and off-centre projections, and the planes of their
// view volumes.
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "MatrixElements.h"
#include "TestSupport.h"

#include <cmath>
#include <vector>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::Inf;

namespace {

// Checks perspective and orthographic projection builders in two ways: against element formulas,
// bit for bit, and by what they do to view-space points. Depth tests go through one helper that
// divides clip z by clip w, while window tests send corners through TransformCoord. The last two
// tests pass the matrices to Plane::FrustumPlanes and check which points the planes accept, then
// what becomes of the plane that an infinite far distance leaves without a direction. The
// constants below are shared by the tests, and several tolerances and sample depths are chosen for
// a near of 0.5 and a far of 200.
const float kFov = 1.1f;
const float kAspect = 1.6f;
const float kNear = 0.5f;
const float kFar = 200.0f;

// Depth after the divide by w of the view-space point (0, 0, z).
float DepthOf(float z, const Matrix& projection)
{
    // A four-component transform keeps W for the explicit divide. With x and y zero, the result is
    // (z * M33 + M43) / (z * M34 + M44). Callers supply the sign of z: positive in front of a
    // left-handed view, negative for a right-handed one.
    const Vector4 clip = Vector4::Transform(Vector4(0, 0, z, 1), projection);
    return clip.Z / clip.W;
}

TEST(MatrixProjections, ReversedIsTheStandardWithNearAndFarExchanged)
{
    // Passing 200 as near and 0.5 as far must give the identical matrix, so the reversed builders
    // may not round differently from the standard ones.
    EXPECT_BITS(Matrix::PerspectiveFovReversedLH(kFov, kAspect, kNear, kFar),
                Matrix::PerspectiveFovLH(kFov, kAspect, kFar, kNear));
    EXPECT_BITS(Matrix::PerspectiveFovReversedRH(kFov, kAspect, kNear, kFar),
                // clang-format off
                Matrix::PerspectiveFovRH(kFov, kAspect, kFar, kNear));
    const Matrix lh = Matrix::PerspectiveFovReversedLH(kFov, kAspect, kNear, kFar);
    const Matrix rh = Matrix::PerspectiveFovReversedRH(kFov, kAspect, kNear, kFar);
    // With the distances exchanged, M33 is 0.5 / (0.5 - 200) = -0.002506 and M43 is 0.50125. Depth
    // at 0.5 is then (-0.00125 + 0.50125) / 0.5 = 1, and at 200 the two terms cancel to 0.
    EXPECT_NEAR(DepthOf(kNear, lh), 1.0f, 1e-6f);
    EXPECT_NEAR(DepthOf(kFar, lh), 0.0f, 1e-6f);
    EXPECT_NEAR(DepthOf(-kNear, rh), 1.0f, 1e-6f);
    EXPECT_NEAR(DepthOf(-kFar, rh), 0.0f, 1e-6f);
    // clang-format on
    // Nearer points get greater depths.
    EXPECT_GT(DepthOf(10.0f, lh), DepthOf(11.0f, lh));
}

TEST(MatrixProjections, InfiniteElements)
{
    const Matrix standard = Matrix::PerspectiveFovLH(kFov, kAspect, kNear, kFar);
    // The x and y scales do not depend on the far distance, so they are taken from the finite
    // matrix. The bit comparison then requires the infinite forms to produce the same rounded
    // scales.
    const float x = standard.M11;
    const float y = standard.M22;
    EXPECT_BITS(Matrix::PerspectiveFovInfiniteLH(kFov, kAspect, kNear),
                Matrix(x, 0, 0, 0, 0, y, 0, 0, 0, 0, 1, 1, 0, 0, -kNear, 0));
    EXPECT_BITS(Matrix::PerspectiveFovInfiniteRH(kFov, kAspect, kNear),
                Matrix(x, 0, 0, 0, 0, y, 0, 0, 0, 0, -1, -1, 0, 0, -kNear, 0));
    EXPECT_BITS(Matrix::PerspectiveFovInfiniteReversedLH(kFov, kAspect, kNear),
                Matrix(x, 0, 0, 0, 0, y, 0, 0, 0, 0, 0, 1, 0, 0, kNear, 0));
    EXPECT_BITS(Matrix::PerspectiveFovInfiniteReversedRH(kFov, kAspect, kNear),
                Matrix(x, 0, 0, 0, 0, y, 0, 0, 0, 0, 0, -1, 0, 0, kNear, 0));
}

TEST(MatrixProjections, InfiniteDepths)
{
    const Matrix lh = Matrix::PerspectiveFovInfiniteLH(kFov, kAspect, kNear);
    const Matrix rh = Matrix::PerspectiveFovInfiniteRH(kFov, kAspect, kNear);
    const Matrix rlh = Matrix::PerspectiveFovInfiniteReversedLH(kFov, kAspect, kNear);
    const Matrix rrh = Matrix::PerspectiveFovInfiniteReversedRH(kFov, kAspect, kNear);
    // Exact bits are possible at the near plane: the standard form computes (0.5 - 0.5) / 0.5 = 0
    // and the reversed form 0.5 / 0.5 = 1, with no rounding.
    EXPECT_BITS(DepthOf(kNear, lh), 0.0f);
    EXPECT_BITS(DepthOf(-kNear, rh), 0.0f);
    EXPECT_BITS(DepthOf(kNear, rlh), 1.0f);
    EXPECT_BITS(DepthOf(-kNear, rrh), 1.0f);
    // Standard depth is 1 - near / z. At 1e30 the subtraction of 0.5 is lost and the depth is
    // exactly 1, so the limit is the next float above 1 rather than 1 itself.
    EXPECT_LT(DepthOf(1e30f, lh), 1.0f + 1e-7f);
    EXPECT_GT(DepthOf(1e6f, lh), 0.999999f);
    // Reversed depth is near / z: 5e-7 at 1e6, and about 5e-31 at 1e30. That is still a normal
    // float, so distant points stay above 0 where the standard form has already rounded to 1.
    EXPECT_LT(DepthOf(1e6f, rlh), 1e-6f);
    EXPECT_GT(DepthOf(1e30f, rlh), 0.0f);
    // Approaches the finite projection as far grows.
    const Matrix big = Matrix::PerspectiveFovLH(kFov, kAspect, kNear, 1e9f);
    EXPECT_NEAR(DepthOf(37.0f, lh), DepthOf(37.0f, big), 1e-6f);
}

TEST(MatrixProjections, OffCenterPerspectiveElements)
{
    const float l = -0.3f;
    const float r = 0.7f;
    const float b = -0.2f;
    const float t = 0.4f;
    const float n2 = kNear + kNear;
    // The expected values repeat the order of operations as well as the formula, since a
    // rearranged expression could round differently. Here M31 is 0.4 / -1 = -0.4, the shift that
    // recentres the window once multiplied by z.
    EXPECT_BITS(Matrix::PerspectiveOffCenterLH(l, r, b, t, kNear, kFar),
                Matrix(n2 / (r - l), 0, 0, 0, 0, n2 / (t - b), 0, 0, (l + r) / (l - r), (t + b) / (b - t),
                       kFar / (kFar - kNear), 1, 0, 0, -((kNear * kFar) / (kFar - kNear)), 0));
    // View z is negative in front of a right-handed eye, so M31, M32, M33 and M34 change sign
    // while M43 stays at about -0.50125.
    EXPECT_BITS(Matrix::PerspectiveOffCenterRH(l, r, b, t, kNear, kFar),
                Matrix(n2 / (r - l), 0, 0, 0, 0, n2 / (t - b), 0, 0, (l + r) / (r - l), (t + b) / (t - b),
                       kFar / (kNear - kFar), -1, 0, 0, (kNear * kFar) / (kNear - kFar), 0));
}

TEST(MatrixProjections, OffCenterPerspectiveMapsTheWindow)
{
    const float l = -0.3f;
    const float r = 0.7f;
    const float b = -0.2f;
    const float t = 0.4f;
    for (bool leftHanded : {true, false}) {
        const Matrix m = leftHanded ? Matrix::PerspectiveOffCenterLH(l, r, b, t, kNear, kFar)
                                    : Matrix::PerspectiveOffCenterRH(l, r, b, t, kNear, kFar);
        const float s = leftHanded ? 1.0f : -1.0f;
        // The window's corners at the near plane, and scaled out to the far plane.
        for (float depth : {kNear, kFar}) {
            // Edges of the volume run along rays through the eye, so the window grows in
            // proportion to depth: k is 1 at the near plane and 400 at the far plane. The low
            // corner there is (-120, -80, 200), whose x maps to (-120 - 0.4 * 200) / 200 = -1.
            const float k = depth / kNear;
            const Vector3 lowCorner = Vector3::TransformCoord(Vector3(l * k, b * k, s * depth), m);
            const Vector3 highCorner = Vector3::TransformCoord(Vector3(r * k, t * k, s * depth), m);
            // Comparing floats with == is sound here because depth is a copy of one of the two
            // constants, not a computed value.
            EXPECT_NEAR_ALL(lowCorner, Vector3(-1, -1, depth == kNear ? 0.0f : 1.0f), 2e-5f);
            EXPECT_NEAR_ALL(highCorner, Vector3(1, 1, depth == kNear ? 0.0f : 1.0f), 2e-5f);
        }
    }
    // A symmetric window is the field-of-view form up to rounding.
    const float h = static_cast<float>(std::tan(static_cast<double>(kFov * 0.5f))) * kNear;
    // h and w are half extents at the near plane, about 0.307 and 0.491, because the off-centre
    // builders take the window there.
    const float w = h * kAspect;
    const OrvixTest::Elements off = OrvixTest::ToElements(Matrix::PerspectiveOffCenterLH(-w, w, -h, h, kNear, kFar));
    const OrvixTest::Elements fov = OrvixTest::ToElements(Matrix::PerspectiveFovLH(kFov, kAspect, kNear, kFar));
    for (int i = 0; i < 16; ++i) {
        // The margin is absolute for elements near zero and relative for larger ones. The two
        // forms reach their scales through different roundings, and a symmetric window gives -0
        // for the shifts, so bits cannot be compared.
        EXPECT_NEAR(off.v[i], fov.v[i], 1e-6f * (1.0f + std::fabs(fov.v[i]))) << i;
    }
}

TEST(MatrixProjections, OffCenterOrthographic)
{
    const float l = -3.0f;
    const float r = 5.0f;
    const float b = 1.0f;
    const float t = 2.0f;
    // There is no divide by w here, so the recentring shift sits in the fourth row instead of the
    // third. For x from -3 to 5 the scale is 2 / 8 = 0.25 and the shift 2 / -8 = -0.25, which
    // takes -3 to -1 and 5 to 1.
    EXPECT_BITS(Matrix::OrthoOffCenterLH(l, r, b, t, kNear, kFar),
                Matrix(2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, 1 / (kFar - kNear), 0, (l + r) / (l - r),
                       (t + b) / (b - t), kNear / (kNear - kFar), 1));
    EXPECT_BITS(Matrix::OrthoOffCenterRH(l, r, b, t, kNear, kFar),
                Matrix(2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, 1 / (kNear - kFar), 0, (l + r) / (l - r),
                       (t + b) / (b - t), kNear / (kNear - kFar), 1));
    const Matrix lh = Matrix::OrthoOffCenterLH(l, r, b, t, kNear, kFar);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(l, b, kNear), lh), Vector3(-1, -1, 0), 1e-6f);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(r, t, kFar), lh), Vector3(1, 1, 1), 1e-6f);
    const Matrix rh = Matrix::OrthoOffCenterRH(l, r, b, t, kNear, kFar);
    // Uses the other two corners, so a swap of top and bottom would show.
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(l, t, -kNear), rh), Vector3(-1, 1, 0), 1e-6f);
    EXPECT_NEAR_ALL(Vector3::TransformCoord(Vector3(r, b, -kFar), rh), Vector3(1, -1, 1), 1e-6f);
    // The centred form, as values; -0 in the fourth row.
    const Matrix centred = Matrix::OrthoOffCenterLH(-2, 2, -1.5f, 1.5f, 1, 10);
    EXPECT_TRUE(centred == Matrix::OrthoLH(4, 3, 1, 10));
    // l + r is +0 and l - r is -4, and their quotient is -0. Value comparison treats it as equal
    // to +0, which is why the line above uses == and this one checks the bits.
    EXPECT_BITS(centred.M41, -0.0f);
    EXPECT_TRUE(Matrix::OrthoOffCenterRH(-2, 2, -1.5f, 1.5f, 1, 10) == Matrix::OrthoRH(4, 3, 1, 10));
}

// One projection with sample points that must fall inside or outside its volume. Points are stored
// with positive depth in front of the eye, so left- and right-handed cases can share the same
// lists.
struct VolumeCase {
    const char* name;
    Matrix projection;
    float handedness;            // +1: view depth +z; -1: -z
    // Zero-based indices into the result of Plane::FrustumPlanes. The plane made degenerate by an
    // infinite far distance must be left out, since its NaN normal would reject every point.
    std::vector<int> planes;     // the planes that bound the volume
    std::vector<Vector3> inside; // view-space points (z as depth, sign applied below)
    std::vector<Vector3> outside;
};

// Every point of the volume passes the planes, and every point outside fails one.
TEST(MatrixProjections, FrustumPlanesBoundEachVolume)
{
    // Half extents at depth 1, without the near factor, so a sample at depth d lies on the edge at
    // w * d or h * d.
    const float h = static_cast<float>(std::tan(static_cast<double>(kFov * 0.5f)));
    const float w = h * kAspect;
    // Samples sit at 0.9 of the half width or height, well clear of rounding at the edges; the
    // last one lies just short of the far plane at 200.
    const std::vector<Vector3> inFov = {Vector3(0, 0, 1), Vector3(0.9f * w * 10, 0.9f * h * 10, 10),
                                        Vector3(-0.9f * w * 100, 0.5f * h * 100, 100), Vector3(0, 0, 190)};
    // In turn: nearer than the near plane, 10% past the right edge, 10% below the bottom edge, and
    // behind the eye.
    const std::vector<Vector3> outFov = {Vector3(0, 0, 0.25f), Vector3(1.1f * w * 10, 0, 10),
                                         Vector3(0, -1.1f * h * 50, 50), Vector3(0, 0, -3)};
    std::vector<Vector3> outFinite = outFov;
    // Beyond far = 200, so outside for finite projections only; the infinite cases use outFov
    // without it.
    outFinite.emplace_back(0, 0, 250);
    std::vector<Vector3> inInfinite = inFov;
    inInfinite.emplace_back(0, 0, 1e7f);
    // Index 4 comes from clip z >= 0 and index 5 from z <= w. Standard depth has its near plane at
    // 4 and reversed depth at 5, so the infinite cases drop 5 and 4 respectively. Off-centre
    // perspective windows are multiplied by kNear to match the field-of-view volume. The two
    // orthographic cases split the sides between them: left and top for LH, right and bottom for
    // RH.
    const std::vector<VolumeCase> cases = {
        {"fov LH", Matrix::PerspectiveFovLH(kFov, kAspect, kNear, kFar), 1, {0, 1, 2, 3, 4, 5}, inFov, outFinite},
        {"reversed LH",
         Matrix::PerspectiveFovReversedLH(kFov, kAspect, kNear, kFar),
         1,
         {0, 1, 2, 3, 4, 5},
         inFov,
         outFinite},
        {"reversed RH",
         Matrix::PerspectiveFovReversedRH(kFov, kAspect, kNear, kFar),
         -1,
         {0, 1, 2, 3, 4, 5},
         inFov,
         outFinite},
        {"infinite LH", Matrix::PerspectiveFovInfiniteLH(kFov, kAspect, kNear), 1, {0, 1, 2, 3, 4}, inInfinite, outFov},
        {"infinite RH",
         Matrix::PerspectiveFovInfiniteRH(kFov, kAspect, kNear),
         -1,
         {0, 1, 2, 3, 4},
         inInfinite,
         outFov},
        {"infinite reversed LH",
         Matrix::PerspectiveFovInfiniteReversedLH(kFov, kAspect, kNear),
         1,
         {0, 1, 2, 3, 5},
         inInfinite,
         outFov},
        {"infinite reversed RH",
         Matrix::PerspectiveFovInfiniteReversedRH(kFov, kAspect, kNear),
         -1,
         {0, 1, 2, 3, 5},
         inInfinite,
         outFov},
        {"off-centre LH",
         Matrix::PerspectiveOffCenterLH(-w * kNear, w * kNear, -h * kNear, h * kNear, kNear, kFar),
         1,
         {0, 1, 2, 3, 4, 5},
         inFov,
         outFinite},
        {"off-centre RH",
         Matrix::PerspectiveOffCenterRH(-w * kNear, w * kNear, -h * kNear, h * kNear, kNear, kFar),
         -1,
         {0, 1, 2, 3, 4, 5},
         inFov,
         outFinite},
        {"ortho off-centre LH",
         Matrix::OrthoOffCenterLH(-5, 3, -1, 2, kNear, kFar),
         1,
         {0, 1, 2, 3, 4, 5},
         {Vector3(-4.9f, -0.9f, 1), Vector3(2.9f, 1.9f, 199)},
         {Vector3(-5.1f, 0, 5), Vector3(0, 2.1f, 5), Vector3(0, 0, 0.4f), Vector3(0, 0, 201)}},
        {"ortho off-centre RH",
         Matrix::OrthoOffCenterRH(-5, 3, -1, 2, kNear, kFar),
         -1,
         {0, 1, 2, 3, 4, 5},
         {Vector3(-4.9f, -0.9f, 1), Vector3(2.9f, 1.9f, 199)},
         {Vector3(3.1f, 0, 5), Vector3(0, -1.1f, 5), Vector3(0, 0, 0.4f), Vector3(0, 0, 201)}},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto planes = Plane::FrustumPlanes(c.projection);
        // The volume is the intersection of the listed half-spaces, so one failing plane is enough
        // to reject a point.
        auto passes = [&](const Vector3& p) {
            const Vector3 view(p.X, p.Y, p.Z * c.handedness);
            for (int i : c.planes) {
                // Written as a negated >= so that a NaN distance counts as a failure; a plain < 0
                // would let it pass. A point exactly on a plane is accepted.
                if (!(Plane::DotCoord(planes[static_cast<std::size_t>(i)], view) >= 0.0f)) {
                    return false;
                }
            }
            return true;
        };
        for (const Vector3& p : c.inside) {
            EXPECT_TRUE(passes(p)) << p.X << ", " << p.Y << ", " << p.Z;
        }
        for (const Vector3& p : c.outside) {
            EXPECT_FALSE(passes(p)) << p.X << ", " << p.Y << ", " << p.Z;
        }
    }
}

// The degenerate plane of an infinite far plane: a zero normal, normalised to NaN with D
// +inf, the sixth plane for the standard depth and the fifth for the reversed one.
TEST(MatrixProjections, InfiniteFarPlaneIsDegenerate)
{
    struct Case {
        Matrix projection;
        // Zero-based, so 5 is the sixth plane.
        std::size_t degenerate;
    };
    // clang-format off
    const Case cases[] = {
        {Matrix::PerspectiveFovInfiniteLH(kFov, kAspect, kNear), 5},
        {Matrix::PerspectiveFovInfiniteRH(kFov, kAspect, kNear), 5},
        {Matrix::PerspectiveFovInfiniteReversedLH(kFov, kAspect, kNear), 4},
        {Matrix::PerspectiveFovInfiniteReversedRH(kFov, kAspect, kNear), 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto planes = Plane::FrustumPlanes(c.projection);
        const Plane& p = planes[c.degenerate];
        // For standard depth w - z is the constant near, and for reversed depth z itself is. The
        // plane is therefore (0, 0, 0, 0.5), and dividing by its zero length gives 0 / 0 = NaN for
        // the normal and 0.5 / 0 = +inf for D.
        EXPECT_TRUE(std::isnan(p.Normal.X) && std::isnan(p.Normal.Y) && std::isnan(p.Normal.Z));
        EXPECT_BITS(p.D, Inf);
        for (std::size_t i = 0; i < 6; ++i) {
            if (i != c.degenerate) {
                // The degenerate plane must not affect its neighbours: the other five stay usable
                // for culling.
                EXPECT_FALSE(planes[i].Normal.IsNaNOrInf() || std::isinf(planes[i].D)) << i;
            }
        }
    }
}

} // namespace
