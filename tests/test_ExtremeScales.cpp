// Plane::Normalize, Plane::FrustumPlanes, Matrix::Decompose and the look-direction
// builders at magnitudes where single precision's squares and products leave its
// exponent range. Those inputs take double-precision steps (Normalize, Decompose) or a
// power-of-two rescaling (the cross products whose lengths do not matter); every other
// input keeps the single-precision steps bit for bit.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include "TestSupport.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::Vector3;
using OrvixTest::Inf;
using OrvixTest::NaN;

namespace {

const float kDenormMin = std::numeric_limits<float>::denorm_min();
const float kSqrtFltMin = std::ldexp(1.0f, -63); // its square is exactly FLT_MIN
const float kSqrtFltMax = 1.8446743e19f;         // the largest float whose square is finite

float SquaredLength(float a, float b, float c)
{
    return (a * a + b * b) + c * c;
}

bool Finite(float a, float b, float c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Whether a row or normal takes the double-precision steps: finite, not zero, and its
// single-precision squared length outside [FLT_MIN, FLT_MAX].
bool TakesWideSteps(float a, float b, float c)
{
    const float s = SquaredLength(a, b, c);
    const bool nonZero = a != 0.0f || b != 0.0f || c != 0.0f;
    return Finite(a, b, c) && nonZero && !(s >= FLT_MIN && s <= FLT_MAX);
}

double WideLength(float a, float b, float c)
{
    const double x = static_cast<double>(a);
    const double y = static_cast<double>(b);
    const double z = static_cast<double>(c);
    return std::sqrt((x * x + y * y) + z * z);
}

// The documented steps of Plane::Normalize.
Plane ExpectedNormalized(const Plane& p)
{
    const float a = p.Normal.X;
    const float b = p.Normal.Y;
    const float c = p.Normal.Z;
    if (TakesWideSteps(a, b, c)) {
        const double r = 1.0 / WideLength(a, b, c);
        return Plane(static_cast<float>(static_cast<double>(a) * r), static_cast<float>(static_cast<double>(b) * r),
                     static_cast<float>(static_cast<double>(c) * r), static_cast<float>(static_cast<double>(p.D) * r));
    }
    const float r = 1.0f / std::sqrt(SquaredLength(a, b, c));
    return Plane(a * r, b * r, c * r, p.D * r);
}

// clang-format off
const Plane kPlanes[] = {
    // The reported cases: a squared length that overflows, one that underflows to 0,
    // and one below FLT_MIN that lost bits.
    {3e20f, 4e20f, 0.0f, 5e20f},
    {3e-24f, 4e-24f, 0.0f, 5e-24f},
    {1e-22f, 0.0f, 1e-22f, -3e-22f},
    // Either side of sqrt(FLT_MAX) and of sqrt(FLT_MIN).
    {kSqrtFltMax, 0.0f, 0.0f, 1.0f},
    {OrvixTest::NextUp(kSqrtFltMax), 0.0f, 0.0f, 1.0f},
    {1.3e19f, 1.3e19f, 0.0f, -2e19f},
    {1.9e19f, 0.0f, 0.0f, 4e30f},
    {kSqrtFltMin, 0.0f, 0.0f, 7.0f},
    {OrvixTest::NextDown(kSqrtFltMin), 0.0f, 0.0f, 7.0f},
    {0.0f, 7e-20f, -7e-20f, 1e-19f},
    {FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX},
    {kDenormMin, 0.0f, -kDenormMin, 0.0f},
    {1e-40f, 3e-41f, 0.0f, Inf},
    // Ordinary planes, the zero normal and non-finite values keep the float steps.
    {0.3f, -0.4f, 1.2f, 7.0f},
    {1e-19f, 1e-19f, 1e-19f, 1.0f},
    {0.0f, 0.0f, 0.0f, 2.0f},
    {0.0f, -0.0f, 0.0f, 0.0f},
    {Inf, 1.0f, 0.0f, 1.0f},
    {1e-30f, NaN, 0.0f, 1.0f},
};
// clang-format on

Matrix Scaled(const Matrix& m, float s)
{
    Matrix r = m;
    float* e = &r.M11;
    for (int i = 0; i < 16; ++i) {
        e[i] = e[i] * s;
    }
    return r;
}

} // namespace

TEST(ExtremeScales, PlaneNormalizeEveryForm)
{
    int wide = 0;
    for (const Plane& p : kPlanes) {
        SCOPED_TRACE(testing::Message() << p.Normal.X << ", " << p.Normal.Y << ", " << p.Normal.Z << ", " << p.D);
        const Plane expected = ExpectedNormalized(p);
        EXPECT_BITS(Plane::Normalize(p), expected);
        Plane inPlace = p;
        inPlace.Normalize();
        EXPECT_BITS(inPlace, expected);
        if (TakesWideSteps(p.Normal.X, p.Normal.Y, p.Normal.Z)) {
            ++wide;
            EXPECT_NEAR(WideLength(expected.Normal.X, expected.Normal.Y, expected.Normal.Z), 1.0, 1e-6);
        }
    }
    EXPECT_EQ(wide, 10);
    // Rows on both sides of each boundary.
    EXPECT_FALSE(TakesWideSteps(kSqrtFltMax, 0.0f, 0.0f));
    EXPECT_TRUE(TakesWideSteps(OrvixTest::NextUp(kSqrtFltMax), 0.0f, 0.0f));
    EXPECT_FALSE(TakesWideSteps(kSqrtFltMin, 0.0f, 0.0f));
    EXPECT_TRUE(TakesWideSteps(OrvixTest::NextDown(kSqrtFltMin), 0.0f, 0.0f));
}

TEST(ExtremeScales, PlaneNormalizeNamedResults)
{
    // (3, 4, 0, 5) times 2^-100 or 2^70 is exact in double: (0.6, 0.8, 0, 1) rounded once.
    for (const int k : {-100, 70}) {
        EXPECT_BITS(Plane::Normalize(Plane(std::ldexp(3.0f, k), std::ldexp(4.0f, k), 0.0f, std::ldexp(5.0f, k))),
                    Plane(0.6f, 0.8f, 0.0f, 1.0f));
    }
    // The reported planes: a unit normal, not (0, 0, 0, 0) or (inf, inf, NaN, inf).
    EXPECT_NEAR_ALL(Plane::Normalize(Plane(3e20f, 4e20f, 0.0f, 5e20f)), Plane(0.6f, 0.8f, 0.0f, 1.0f), 1e-7f);
    EXPECT_NEAR_ALL(Plane::Normalize(Plane(3e-24f, 4e-24f, 0.0f, 5e-24f)), Plane(0.6f, 0.8f, 0.0f, 1.0f), 1e-7f);
    // The zero normal keeps its NaN normal and infinite D.
    EXPECT_BITS(Plane::Normalize(Plane(0.0f, 0.0f, 0.0f, -2.0f)), Plane(NaN, NaN, NaN, -Inf));
    // Reflection normalises its plane: a huge plane reflects as the unit one.
    EXPECT_BITS(Matrix::Reflection(Plane(0.0f, 2e20f, 0.0f, -4e20f)),
                Matrix::Reflection(Plane(0.0f, 1.0f, 0.0f, -2.0f)));
}

TEST(ExtremeScales, FrustumPlanesOfScaledMatrices)
{
    const Matrix view = Matrix::LookAtLH(Vector3(1.0f, 2.0f, -6.0f), Vector3(0.0f, 0.5f, 0.0f), Vector3::UnitY);
    const Matrix viewProj = Matrix::Multiply(view, Matrix::PerspectiveFovLH(0.9f, 1.5f, 0.5f, 80.0f));
    const std::array<Plane, 6> reference = Plane::FrustumPlanes(viewProj);
    // Each plane is the Normalize of its column sums.
    const Matrix& m = viewProj;
    EXPECT_BITS(reference[4], Plane::Normalize(Plane(m.M13, m.M23, m.M33, m.M43)));
    for (const float s : {1e-30f, 1e-22f, 1e-19f, 1e19f, 1e20f, 1e30f, std::ldexp(1.0f, -90), std::ldexp(1.0f, 90)}) {
        SCOPED_TRACE(testing::Message() << "s = " << s);
        const Matrix scaled = Scaled(viewProj, s);
        const std::array<Plane, 6> planes = Plane::FrustumPlanes(scaled);
        const Matrix& n = scaled;
        // clang-format off
        const Plane sums[6] = {
            {n.M14 + n.M11, n.M24 + n.M21, n.M34 + n.M31, n.M44 + n.M41},
            {n.M14 - n.M11, n.M24 - n.M21, n.M34 - n.M31, n.M44 - n.M41},
            {n.M14 + n.M12, n.M24 + n.M22, n.M34 + n.M32, n.M44 + n.M42},
            {n.M14 - n.M12, n.M24 - n.M22, n.M34 - n.M32, n.M44 - n.M42},
            {n.M13, n.M23, n.M33, n.M43},
            {n.M14 - n.M13, n.M24 - n.M23, n.M34 - n.M33, n.M44 - n.M43},
        };
        // clang-format on
        for (std::size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(testing::Message() << "plane " << i);
            EXPECT_BITS(planes[i], ExpectedNormalized(sums[i]));
            // The same plane as for s = 1, up to the rounding of the scaled elements (the
            // far plane's sums cancel, hence the wider tolerance).
            EXPECT_NEAR_ALL(planes[i].Normal, reference[i].Normal, 2e-5f);
            EXPECT_NEAR(planes[i].D, reference[i].D, 2e-5f * std::fmax(1.0f, std::fabs(reference[i].D)));
        }
        // A sphere inside the volume is inside every plane, one behind the camera is not.
        bool insideAll = true;
        bool behindOutside = false;
        for (const Plane& p : planes) {
            insideAll = insideAll && Plane::DotCoord(p, Vector3(0.0f, 0.5f, 0.0f)) > 0.0f;
            behindOutside = behindOutside || Plane::DotCoord(p, Vector3(1.5f, 2.5f, -9.0f)) < -0.5f;
        }
        EXPECT_TRUE(insideAll);
        EXPECT_TRUE(behindOutside);
    }
    // A power-of-two scale inside the normal range changes no bit.
    EXPECT_BITS(Plane::FrustumPlanes(Scaled(viewProj, 1024.0f))[0], reference[0]);
}

namespace {

// The documented steps of one row of Decompose: its length (scale) and the row divided by it.
void ExpectedRow(float a, float b, float c, float* scale, Vector3* row)
{
    if (TakesWideSteps(a, b, c)) {
        const double length = WideLength(a, b, c);
        *scale = static_cast<float>(length);
        *row = Vector3(static_cast<float>(static_cast<double>(a) / length),
                       static_cast<float>(static_cast<double>(b) / length),
                       static_cast<float>(static_cast<double>(c) / length));
        return;
    }
    const float length = std::sqrt(SquaredLength(a, b, c));
    *scale = length;
    *row = length == 0.0f ? Vector3(0.0f, 0.0f, 0.0f) : Vector3(a / length, b / length, c / length);
}

} // namespace

TEST(ExtremeScales, DecomposeRows)
{
    const float scales[] = {2e19f,  kSqrtFltMax, OrvixTest::NextUp(kSqrtFltMax),   1e30f,  FLT_MAX,
                            1e-24f, kSqrtFltMin, OrvixTest::NextDown(kSqrtFltMin), 1e-40f, 1.0f,
                            0.37f};
    for (const float s : scales) {
        SCOPED_TRACE(testing::Message() << "scale " << s);
        Matrix m = Matrix::Multiply(Matrix::Scaling(s, 0.5f * s, s), Matrix::RotationY(0.5f));
        m.Translate(1.0f, 2.0f, 3.0f);
        Vector3 expectedScale;
        Matrix expectedRotation = Matrix::Identity;
        Vector3 rows[3];
        // clang-format off
        ExpectedRow(m.M11, m.M12, m.M13, &expectedScale.X, &rows[0]);
        ExpectedRow(m.M21, m.M22, m.M23, &expectedScale.Y, &rows[1]);
        ExpectedRow(m.M31, m.M32, m.M33, &expectedScale.Z, &rows[2]);
        // clang-format on
        expectedRotation.M11 = rows[0].X, expectedRotation.M12 = rows[0].Y, expectedRotation.M13 = rows[0].Z;
        expectedRotation.M21 = rows[1].X, expectedRotation.M22 = rows[1].Y, expectedRotation.M23 = rows[1].Z;
        expectedRotation.M31 = rows[2].X, expectedRotation.M32 = rows[2].Y, expectedRotation.M33 = rows[2].Z;

        Vector3 scale;
        Quaternion rotation;
        Vector3 translation;
        m.Decompose(&scale, &rotation, &translation);
        EXPECT_BITS(scale, expectedScale);
        EXPECT_BITS(rotation, Quaternion::RotationMatrix(expectedRotation));
        EXPECT_BITS(translation, Vector3(1.0f, 2.0f, 3.0f));
        Matrix scaleMatrix;
        Matrix rotationMatrix;
        m.DecomposeMatrices(&scaleMatrix, &rotationMatrix, nullptr);
        EXPECT_BITS(rotationMatrix, expectedRotation);
        EXPECT_BITS(scaleMatrix, Matrix::Scaling(expectedScale.X, expectedScale.Y, expectedScale.Z));
        // Whatever the scale, the rotation is that of RotationY(0.5).
        // (denormal rows carry fewer bits).
        EXPECT_NEAR_ALL(rotation, Quaternion::RotationMatrix(Matrix::RotationY(0.5f)), s < FLT_MIN ? 1e-4f : 2e-7f);
    }
}

TEST(ExtremeScales, DecomposeNamedResults)
{
    const Quaternion rotationY = Quaternion::RotationMatrix(Matrix::RotationY(0.5f));
    Vector3 scale;
    Quaternion rotation;
    Matrix::Multiply(Matrix::Scaling(2e19f), Matrix::RotationY(0.5f)).Decompose(&scale, &rotation, nullptr);
    EXPECT_NEAR(scale.X / 2e19f, 1.0f, 2e-7f);
    EXPECT_NEAR_ALL(rotation, rotationY, 2e-7f);
    Matrix::Multiply(Matrix::Scaling(1e-24f), Matrix::RotationY(0.5f)).Decompose(&scale, &rotation, nullptr);
    EXPECT_NEAR(scale.Y / 1e-24f, 1.0f, 2e-7f);
    EXPECT_NEAR_ALL(rotation, rotationY, 2e-7f);
    // A row longer than FLT_MAX: scale infinite, the rotation still of the unit row.
    const Matrix wide(3e38f, 3e38f, 0.0f, 0.0f, -3e38f, 3e38f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                      1.0f);
    Matrix rotationMatrix;
    wide.DecomposeMatrices(nullptr, &rotationMatrix, nullptr);
    wide.Decompose(&scale, nullptr, nullptr);
    EXPECT_BITS(scale, Vector3(Inf, Inf, 1.0f));
    const float h = static_cast<float>(1.0 / std::sqrt(2.0));
    EXPECT_BITS(rotationMatrix,
                Matrix(h, h, 0.0f, 0.0f, -h, h, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f));
    // A zero row stays zero, a NaN row NaN.
    Matrix::Scaling(0.0f, 1.0f, 1.0f).DecomposeMatrices(nullptr, &rotationMatrix, nullptr);
    EXPECT_BITS(rotationMatrix, Matrix::Scaling(0.0f, 1.0f, 1.0f));
    Matrix::Scaling(NaN, 1.0f, 1.0f).Decompose(&scale, nullptr, nullptr);
    EXPECT_BITS(scale, Vector3(NaN, 1.0f, 1.0f));
}

namespace {

struct LookCase {
    Vector3 forward;
    Vector3 up; // a direction; the tests scale it
};

// clang-format off
const LookCase kLookCases[] = {
    {{0.0f, 0.6f, 0.8f}, {0.0f, 1.0f, -1.0f}},
    {{0.3f, -0.2f, 0.9f}, {0.1f, 0.9f, 0.2f}},
    {{-0.7f, 0.1f, -0.4f}, {0.25f, -0.75f, 0.5f}},
    {{5.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}},
};
// clang-format on

} // namespace

TEST(ExtremeScales, LookRotationAtEveryUpLength)
{
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward.X << ", " << c.forward.Y << ", " << c.forward.Z);
        const Vector3 eye(1.0f, -2.0f, 0.5f);
        const Vector3 target(eye.X + c.forward.X, eye.Y + c.forward.Y, eye.Z + c.forward.Z);
        const Vector3 backTarget(eye.X - c.forward.X, eye.Y - c.forward.Y, eye.Z - c.forward.Z);
        const Quaternion lh = Quaternion::LookRotationLH(c.forward, c.up);
        const Quaternion rh = Quaternion::LookRotationRH(c.forward, c.up);
        const Matrix viewLH = Matrix::LookAtLH(eye, target, c.up);
        const Matrix viewRH = Matrix::LookAtRH(eye, backTarget, c.up);
        ASSERT_FALSE(std::isnan(lh.W));
        // Every power of two up to the largest: the same bits,
        // since the products scale exactly.
        // (From 2^-120, so that no component of up is denormal.)
        for (int k = -120; k <= 127; ++k) {
            SCOPED_TRACE(testing::Message() << "up times 2^" << k);
            const float s = std::ldexp(1.0f, k);
            const Vector3 up(c.up.X * s, c.up.Y * s, c.up.Z * s);
            EXPECT_BITS(Quaternion::LookRotationLH(c.forward, up), lh);
            EXPECT_BITS(Quaternion::LookRotationRH(c.forward, up), rh);
            EXPECT_BITS(Matrix::LookAtLH(eye, target, up), viewLH);
            EXPECT_BITS(Matrix::LookAtRH(eye, backTarget, up), viewRH);
        }
        // Lengths from 1e-38 to 3e38 that are not powers of two: the same rotation.
        for (const float length : {1e-38f, 3e-30f, 1e-20f, 1e-19f, 0.3f, 7.0f, 1e19f, 2e19f, 1e30f, 2.4e38f, 3e38f}) {
            SCOPED_TRACE(testing::Message() << "|up| scale " << length);
            const Vector3 up(c.up.X * length, c.up.Y * length, c.up.Z * length);
            EXPECT_NEAR_ALL(Quaternion::LookRotationLH(c.forward, up), lh, 3e-7f);
            EXPECT_NEAR_ALL(Quaternion::LookRotationRH(c.forward, up), rh, 3e-7f);
            EXPECT_NEAR_ALL(Matrix::LookAtLH(eye, target, up), viewLH, 2e-6f);
            EXPECT_NEAR_ALL(Matrix::LookAtRH(eye, backTarget, up), viewRH, 2e-6f);
        }
    }
}

TEST(ExtremeScales, LookRotationNamedResults)
{
    const Vector3 forward(0.0f, 0.6f, 0.8f);
    const Quaternion expected = Quaternion::LookRotationLH(forward, Vector3(0.0f, 1.0f, -1.0f));
    EXPECT_NEAR_ALL(expected, Quaternion(-0.316228f, 0.0f, 0.0f, 0.948683f), 1e-6f);
    EXPECT_BITS(Quaternion::LookRotationLH(forward, Vector3(0.0f, 3e38f, -3e38f)), expected);
    EXPECT_BITS(Quaternion::LookRotationLH(forward, Vector3(0.0f, 1e-38f, -1e-38f)), expected);
    // A denormal up still gives the rotation; a zero or parallel up still gives NaN.
    EXPECT_BITS(Quaternion::LookRotationLH(forward, Vector3(0.0f, kDenormMin, -kDenormMin)), expected);
    const Quaternion nan = Quaternion::LookRotationLH(forward, Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(std::isnan(nan.X) && std::isnan(nan.W));
    // An infinite up keeps the single-precision result (NaN).
    const Quaternion infinite = Quaternion::LookRotationLH(forward, Vector3(0.0f, Inf, 0.0f));
    EXPECT_TRUE(std::isnan(infinite.W));
}

TEST(ExtremeScales, ThreePointPlaneAndFromTo)
{
    // The three-point plane's normal depends only on the edges' directions.
    const Vector3 a(0.5f, -1.0f, 2.0f);
    const Vector3 b(1.5f, 0.25f, 2.0f);
    const Vector3 c(0.75f, -0.5f, 3.0f);
    const Vector3 normal = Plane(a, b, c).Normal;
    for (const float s : {1e-30f, 1e-20f, 1e20f, 1e30f, 1e37f}) {
        SCOPED_TRACE(testing::Message() << "points times " << s);
        const Plane p(Vector3(a.X * s, a.Y * s, a.Z * s), Vector3(b.X * s, b.Y * s, b.Z * s),
                      Vector3(c.X * s, c.Y * s, c.Z * s));
        EXPECT_NEAR_ALL(p.Normal, normal, 2e-7f);
    }
    for (const int k : {-120, -70, 70, 120}) {
        const float s = std::ldexp(1.0f, k);
        const Plane p(Vector3(a.X * s, a.Y * s, a.Z * s), Vector3(b.X * s, b.Y * s, b.Z * s),
                      Vector3(c.X * s, c.Y * s, c.Z * s));
        EXPECT_BITS(p.Normal, normal);
    }
    // FromTo works in double already: any lengths give the rotation of the directions.
    const Quaternion q = Quaternion::FromTo(Vector3(1.0f, 2.0f, -0.5f), Vector3(-0.3f, 0.4f, 2.0f));
    EXPECT_NEAR_ALL(Quaternion::FromTo(Vector3(1.5e38f, 3e38f, -0.75e38f), Vector3(-0.3e-37f, 0.4e-37f, 2e-37f)), q,
                    2e-7f);
    EXPECT_NEAR_ALL(Quaternion::FromTo(Vector3(1e-45f, 0.0f, 0.0f), Vector3(0.0f, 3e38f, 0.0f)),
                    Quaternion::FromTo(Vector3::UnitX, Vector3::UnitY), 1e-7f);
}
