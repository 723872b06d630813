// Vectors carried through a Matrix or rotated by a Quaternion, and projection to and
// from a viewport.
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector2.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "TestSupport.h"

#include <cmath>

using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::Vector2;
using Orvix::Vector3;
using Orvix::Vector4;
using OrvixTest::FromBits;
using OrvixTest::Inf;
using OrvixTest::NaN;

// Bit patterns were worked out once with the documented grouping, on inputs where the
// obvious other grouping gives other bits (quoted in the comments).

namespace {

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.M41 = x;
    m.M42 = y;
    m.M43 = z;
    return m;
}

Matrix WithM44(float w)
{
    Matrix m;
    m.M44 = w;
    return m;
}

// A matrix whose elements are all non-trivial, with a projective fourth column.
// clang-format off
const Matrix General(-1.70f, -1.06f, 2.87f, 3.69f,
                     -2.70f, 0.63f, -2.79f, -4.46f,
                     -4.95f, 4.92f, -3.76f, -0.95f,
                     -0.02f, -4.29f, -3.92f, -1.75f);
// clang-format on

} // namespace

TEST(VectorTransform, ByIdentityAndTranslation)
{
    EXPECT_BITS(Vector3::Transform(Vector3(1.0f, 2.0f, 3.0f), Matrix::Identity), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_BITS(Vector2::Transform(Vector2(1.0f, 2.0f), Matrix::Identity), Vector4(1.0f, 2.0f, 0.0f, 1.0f));
    EXPECT_BITS(Vector4::Transform(Vector4(1.0f, 2.0f, 3.0f, 4.0f), Matrix::Identity), Vector4(1.0f, 2.0f, 3.0f, 4.0f));

    const Matrix t = Translation(10.0f, 20.0f, 30.0f);
    EXPECT_BITS(Vector3::TransformCoord(Vector3(1.0f, 2.0f, 3.0f), t), Vector3(11.0f, 22.0f, 33.0f));
    EXPECT_BITS(Vector3::Transform(Vector3(1.0f, 2.0f, 3.0f), t), Vector4(11.0f, 22.0f, 33.0f, 1.0f));
    EXPECT_BITS(Vector2::TransformCoord(Vector2(1.0f, 2.0f), t), Vector2(11.0f, 22.0f));
    // A direction (w = 0) is not moved.
    EXPECT_BITS(Vector4::Transform(Vector4(1.0f, 2.0f, 3.0f, 0.0f), t), Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_BITS(Vector4::Transform(Vector4(1.0f, 2.0f, 3.0f, 1.0f), t), Vector4(11.0f, 22.0f, 33.0f, 1.0f));

    // TransformCoord divides by w; Transform keeps it.
    const Matrix half = WithM44(2.0f);
    EXPECT_BITS(Vector3::TransformCoord(Vector3(1.0f, 2.0f, 3.0f), half), Vector3(0.5f, 1.0f, 1.5f));
    EXPECT_BITS(Vector3::Transform(Vector3(1.0f, 2.0f, 3.0f), half), Vector4(1.0f, 2.0f, 3.0f, 2.0f));
    EXPECT_BITS(Vector2::TransformCoord(Vector2(1.0f, -2.0f), half), Vector2(0.5f, -1.0f));
}

TEST(VectorTransform, MatrixSumsAreFormedInOrder)
{
    // Vector3: ((x*M1j + y*M2j) + z*M3j) + M4j. (x*M1j + y*M2j) + (z*M3j + M4j) would give
    // 0x40e186c4, 0xbee2eb20, 0xc1e736e3, 0xc065b08a.
    const Matrix m3(2.25f, -0.54f, 0.32f, 4.17f, -1.67f, -2.68f, 1.42f, 1.63f, -2.11f, -2.62f, -4.31f, -2.13f, 1.77f,
                    0.64f, -2.46f, 1.26f);
    EXPECT_BITS(Vector3::Transform(Vector3(3.18f, -4.89f, 4.76f), m3),
                Vector4(FromBits(0x40e186c3), FromBits(0xbee2eb2c), FromBits(0xc1e736e2), FromBits(0xc065b08b)));
    // TransformCoord forms the same sums; pairing them as above, in the numerators
    // or in w, would give 0xbffb5c23 or 0xbffb5c24, 0x3dfce951 or 0x3dfce960, 0x4100d987.
    EXPECT_BITS(Vector3::TransformCoord(Vector3(3.18f, -4.89f, 4.76f), m3),
                Vector3(FromBits(0xbffb5c22), FromBits(0x3dfce95f), FromBits(0x4100d986)));

    // Vector4: ((x*M1j + y*M2j) + z*M3j) + w*M4j. Pairwise sums would give 0x3f6bfb20,
    // 0x41ee350a, 0xc1f5ade0, 0xc16c4c99.
    const Matrix m4(-4.40f, -4.89f, 3.73f, -2.89f, -4.78f, -3.83f, 4.26f, 1.30f, -4.60f, 1.47f, -1.98f, -3.90f, 4.51f,
                    4.72f, -3.02f, -0.43f);
    EXPECT_BITS(Vector4::Transform(Vector4(-2.75f, -2.68f, 4.96f, -0.26f), m4),
                Vector4(FromBits(0x3f6bfb1c), FromBits(0x41ee350b), FromBits(0xc1f5ade1), FromBits(0xc16c4c98)));

    // Vector2: (x*M1j + y*M2j) + M4j. x*M1j + (y*M2j + M4j) would give 0xbf0381d0,
    // 0x3fbbe425, 0x41b2b46d, 0x3fef1410.
    const Matrix m2(-4.35f, 0.10f, -2.82f, 4.95f, 3.19f, 0.07f, -3.51f, -3.26f, 4.44f, 0.34f, -3.23f, 0.46f,
                    // clang-format off
                    0.22f, 2.00f, 1.45f, 2.45f);
    EXPECT_BITS(Vector2::Transform(Vector2(-2.64f, -3.83f), m2),
                Vector4(FromBits(0xbf0381d4), FromBits(0x3fbbe426), FromBits(0x41b2b46e),
                        // clang-format on
                        FromBits(0x3fef1412)));
}

TEST(VectorTransform, TransformCoordUsesOneReciprocalAndReadsBeforeWriting)
{
    // Each component times 1 / h; dividing by h would give 0x3f3db4c0, 0xbfd2e699, 0x3f35105c.
    const Vector3 expected3(FromBits(0x3f3db4c1), FromBits(0xbfd2e69a), FromBits(0x3f35105d));
    EXPECT_BITS(Vector3::TransformCoord(Vector3(1.02f, -0.74f, -0.87f), General), expected3);
    // In place, every component is read before any is written.
    Vector3 v(1.02f, -0.74f, -0.87f);
    v.TransformCoord(General);
    EXPECT_BITS(v, expected3);

    // Vector2; dividing would give 0xbf7905d1, 0xbcafddcc.
    // clang-format off
    const Matrix m2(-0.68f, 0.27f, 2.99f, 1.69f,
                    -3.56f, 0.72f, -1.46f, 1.04f,
                    -3.50f, -2.15f, 2.79f, 0.80f,
                    -1.06f, -1.67f, 4.24f, 4.97f);
    // clang-format on
    const Vector2 expected2(FromBits(0xbf7905d0), FromBits(0xbcafddcb));
    EXPECT_BITS(Vector2::TransformCoord(Vector2(0.79f, 1.78f), m2), expected2);
    Vector2 u(0.79f, 1.78f);
    u.TransformCoord(m2);
    EXPECT_BITS(u, expected2);
}

TEST(VectorTransform, ZeroHomogeneousWeightGivesInfinityOrNaN)
{
    const Matrix m = WithM44(0.0f);
    EXPECT_BITS(Vector3::TransformCoord(Vector3(1.0f, 2.0f, 3.0f), m), Vector3(Inf, Inf, Inf));
    EXPECT_BITS(Vector3::TransformCoord(Vector3(0.0f, -2.0f, 3.0f), m), Vector3(NaN, -Inf, Inf));
    Vector2 v(0.0f, 1.0f);
    v.TransformCoord(m);
    EXPECT_BITS(v, Vector2(NaN, Inf));
    // NaN in the matrix spreads through its column, and through w to every component.
    Matrix n;
    n.M24 = NaN;
    EXPECT_BITS(Vector3::TransformCoord(Vector3(1.0f, 1.0f, 1.0f), n), Vector3(NaN, NaN, NaN));
    EXPECT_BITS(Vector3::Transform(Vector3(1.0f, 1.0f, 1.0f), n), Vector4(1.0f, 1.0f, 1.0f, NaN));
}

TEST(VectorTransform, ByQuaternion)
{
    const float s = 0.70710678f; // sin 45 degrees = cos 45 degrees
    // A positive angle about +Z turns +X towards +Y.
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitX, Quaternion(0.0f, 0.0f, s, s)), Vector3(0.0f, 1.0f, 0.0f), 2e-7f);
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitY, Quaternion(s, 0.0f, 0.0f, s)), Vector3(0.0f, 0.0f, 1.0f), 2e-7f);
    EXPECT_NEAR_ALL(Vector3::Transform(Vector3::UnitZ, Quaternion(0.0f, s, 0.0f, s)), Vector3(1.0f, 0.0f, 0.0f), 2e-7f);

    const Vector3 v(1.5f, -2.25f, 3.0f);
    EXPECT_BITS(Vector3::Transform(v, Quaternion::Identity), v);
    // The quaternion is not normalised: (0, 0, 2, 0) is a half turn about Z scaled by 1 - 8.
    EXPECT_BITS(Vector3::Transform(Vector3::UnitX, Quaternion(0.0f, 0.0f, 2.0f, 0.0f)), Vector3(-7.0f, 0.0f, 0.0f));
    EXPECT_BITS(Vector3::Transform(Vector3::UnitX, Quaternion(0.0f, 0.0f, 1.0f, 0.0f)), Vector3(-1.0f, 0.0f, 0.0f));

    // ((1 - yy) - zz) and sums left to right. 1 - (yy + zz) would give 0xbe9a8652,
    // 0x3ef2962e, 0x3f4f0b29; summing right to left 0xbe9a864f, 0x3ef2962e, 0x3f4f0b29.
    EXPECT_BITS(Vector3::Transform(Vector3(0.99f, 0.24f, -0.24f), Quaternion(0.60f, 0.22f, 0.69f, 0.27f)),
                Vector3(FromBits(0xbe9a8650), FromBits(0x3ef2962d), FromBits(0x3f4f0b2a)));

    EXPECT_TRUE(Vector3::Transform(v, Quaternion(NaN, 0.0f, 0.0f, 1.0f)).IsNaNOrInf());
}

TEST(VectorTransform, ProjectToViewport)
{
    struct Case {
        Vector3 point;
        Vector3 screen;
    };
    // clang-format off
    const Case cases[] = {
        {{0.0f, 0.0f, 0.5f}, {320.0f, 240.0f, 0.5f}},
        // Clip y = 1 is the top edge: the y axis is flipped.
        {{1.0f, 1.0f, 0.0f}, {640.0f, 0.0f, 0.0f}},
        {{-1.0f, -1.0f, 1.0f}, {0.0f, 480.0f, 1.0f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.X << ", " << c.point.Y << ", " << c.point.Z);
        EXPECT_BITS(Vector3::Project(c.point, Matrix::Identity, 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f), c.screen);
    }
    // Offset viewport: the top-left corner.
    EXPECT_BITS(
        Vector3::Project(Vector3(-1.0f, 1.0f, 0.0f), Matrix::Identity, 100.0f, 50.0f, 640.0f, 480.0f, 0.0f, 1.0f),
        Vector3(100.0f, 50.0f, 0.0f));
    // Depth range: z = (maxZ - minZ) * pz + minZ.
    EXPECT_BITS(Vector3::Project(Vector3(0.0f, 0.0f, 0.5f), Matrix::Identity, 0.0f, 0.0f, 2.0f, 2.0f, 0.25f, 0.75f),
                Vector3(1.0f, 1.0f, 0.5f));
    // The division by w of the coordinate transform comes first.
    EXPECT_BITS(Vector3::Project(Vector3(2.0f, 2.0f, 1.0f), WithM44(2.0f), 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f),
                Vector3(640.0f, 0.0f, 0.5f));

    // ((px + 1) * 0.5) * width + x, ((1 - py) * 0.5) * height + y, (maxZ - minZ) * pz + minZ.
    // px * (w/2) + (w/2 + x), (h/2 - py * (h/2)) + y and pz * maxZ + (1 - pz) * minZ would
    // give 0x440343bf, 0x427dbf7b, 0x3d03126e.
    EXPECT_BITS(
        Vector3::Project(Vector3(0.61f, 0.82f, -0.02f), Matrix::Identity, 10.1f, 20.3f, 639.7f, 479.3f, 0.05f, 0.95f),
        Vector3(FromBits(0x440343be), FromBits(0x427dbf7d), FromBits(0x3d03126f)));

    // w = 0 gives infinities and NaN, nothing else.
    EXPECT_TRUE(Vector3::Project(Vector3(1.0f, 0.0f, 0.0f), WithM44(0.0f), 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f)
                    .IsNaNOrInf());
}

// Unproject goes through Matrix::Inverse.
TEST(VectorTransform, UnprojectFromViewport)
{
    const Vector3 points[] = {{0.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 1.0f}};
    const Vector3 screens[] = {{320.0f, 240.0f, 0.5f}, {640.0f, 0.0f, 0.0f}, {0.0f, 480.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        // Exact values; the signs of zeros depend on the inverse's zero elements.
        EXPECT_NEAR_ALL(Vector3::Unproject(screens[i], Matrix::Identity, 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f),
                        points[i], 0.0f);
    }
    EXPECT_NEAR_ALL(
        Vector3::Unproject(Vector3(100.0f, 50.0f, 0.0f), Matrix::Identity, 100.0f, 50.0f, 640.0f, 480.0f, 0.0f, 1.0f),
        Vector3(-1.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_BITS(Vector3::Unproject(Vector3(1.0f, 1.5f, 0.5f), Matrix::Identity, 0.0f, 0.0f, 2.0f, 2.0f, 0.25f, 0.75f),
                Vector3(0.0f, -0.5f, 0.5f));

    // One division each: ((sx - x) / width) * 2 - 1, -(((sy - y) / height) * 2 - 1),
    // (sz - minZ) / (maxZ - minZ). Through reciprocals: 0xbd812608, 0x3e61fe58, 0x3f49f4a0.
    EXPECT_BITS(Vector3::Unproject(Vector3(309.779999f, 207.059998f, 0.76f), Matrix::Identity, 10.1f, 20.3f, 639.7f,
                                   479.3f, 0.05f, 0.95f),
                Vector3(FromBits(0xbd812610), FromBits(0x3e61fe5c), FromBits(0x3f49f49f)));

    // A matrix without an inverse: Matrix::Inverse gives the identity, so the
    // normalised coordinates come back unchanged.
    const Matrix singular(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          0.0f);
    EXPECT_NEAR_ALL(
        Vector3::Unproject(Vector3(480.0f, 120.0f, 0.25f), singular, 0.0f, 0.0f, 640.0f, 480.0f, 0.0f, 1.0f),
        Vector3(0.5f, 0.5f, 0.25f), 0.0f);

    // Degenerate viewports give infinities or NaN.
    EXPECT_TRUE(Vector3::Unproject(Vector3(1.0f, 1.0f, 0.5f), Matrix::Identity, 0.0f, 0.0f, 0.0f, 480.0f, 0.0f, 1.0f)
                    .IsNaNOrInf());
    EXPECT_TRUE(Vector3::Unproject(Vector3(1.0f, 1.0f, 0.5f), Matrix::Identity, 0.0f, 0.0f, 640.0f, 480.0f, 1.0f, 1.0f)
                    .IsNaNOrInf());
}

namespace {

// A camera looking into the scene, and world points in front of it.
const Matrix kViewProjection = Matrix::Multiply(
    Matrix::LookAtLH(Vector3(2.0f, 3.0f, -8.0f), Vector3(0.5f, -0.25f, 1.0f), Vector3(0.0f, 1.0f, 0.0f)),
    Matrix::PerspectiveFovLH(0.9f, 640.0f / 480.0f, 0.5f, 100.0f));

const Vector3 WorldPoints[] = {
    {0.0f, 0.0f, 0.0f},   {1.5f, -0.75f, 2.0f}, {-3.0f, 2.0f, 10.0f},
    {0.25f, 1.0f, -4.0f}, {4.0f, 3.0f, 20.0f},  {-1.0f, -2.0f, 30.0f},
};

} // namespace

TEST(VectorTransform, ProjectUnprojectRoundTrip)
{
    for (const Vector3& p : WorldPoints) {
        SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        const Vector3 s = Vector3::Project(p, kViewProjection, 16.0f, 8.0f, 640.0f, 480.0f, 0.1f, 0.9f);
        const Vector3 back = Vector3::Unproject(s, kViewProjection, 16.0f, 8.0f, 640.0f, 480.0f, 0.1f, 0.9f);
        const float scale = std::fmax(1.0f, std::fabs(p.X) + std::fabs(p.Y) + std::fabs(p.Z));
        EXPECT_NEAR_ALL(back, p, 2e-4f * scale);
    }
}
