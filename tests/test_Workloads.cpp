// The workload forms (skinning, a plane's distances, sphere culling, hierarchies from
// scale-rotation-translation records) give every element the bits of the single calls'
// composition they document, for every count (each tail of the wide paths), start
// offset, in place, with special values, and they refuse bad indices before writing.
// CTest runs this suite once per instruction-set path the machine has (ORVIX_MATH_ISA).
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/SQTTransform.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "RecordValues.h"
#include "TestSupport.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using Orvix::Vector4;

using OrvixTest::Values;

namespace {

// Every tail length of the 4-, 8- and 16-element blocks, and long arrays.
std::vector<std::size_t> Counts()
{
    return OrvixTest::ArrayCounts(21, {31, 32, 33, 63, 64, 65, 1000, 4099});
}

// Start offsets in floats (the records are floats; any float boundary is allowed).
constexpr std::size_t Offsets[] = {0, 1, 3};

// count records of T starting offset floats into a float buffer.
template <class T>
class Shifted {
public:
    Shifted(std::size_t count, std::size_t offset)
        : floats_(count * OrvixTest::FloatCount<T>() + offset + 16, 0.0f), offset_(offset), count_(count)
    {}
    T* data() { return reinterpret_cast<T*>(floats_.data() + offset_); }
    T& operator[](std::size_t i) { return data()[i]; }
    std::size_t size() const { return count_; }

private:
    std::vector<float> floats_;
    std::size_t offset_;
    std::size_t count_;
};

template <class T>
::testing::AssertionResult SameArrays(const T* actual, const std::vector<T>& expected, const char* what)
{
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ::testing::AssertionResult r =
            OrvixTest::AssertSameBits("array form", "single calls", actual[i], expected[i]);
        if (!r) {
            return ::testing::AssertionFailure()
                   << what << ", count " << expected.size() << ", element " << i << ": " << r.message();
        }
    }
    return ::testing::AssertionSuccess();
}

// The documented composition, literally.
Vector3 SkinPointOne(const Vector3& v, const std::uint16_t* j, const float* w, const Matrix* palette)
{
    Vector3 r = Vector3::Transform(v, palette[j[0]]).GetXYZ() * w[0];
    r += Vector3::Transform(v, palette[j[1]]).GetXYZ() * w[1];
    r += Vector3::Transform(v, palette[j[2]]).GetXYZ() * w[2];
    r += Vector3::Transform(v, palette[j[3]]).GetXYZ() * w[3];
    return r;
}

Vector3 SkinNormalOne(const Vector3& v, const std::uint16_t* j, const float* w, const Matrix* palette)
{
    Vector3 r = Vector3::TransformNormal(v, palette[j[0]]) * w[0];
    r += Vector3::TransformNormal(v, palette[j[1]]) * w[1];
    r += Vector3::TransformNormal(v, palette[j[2]]) * w[2];
    r += Vector3::TransformNormal(v, palette[j[3]]) * w[3];
    return r;
}

using SkinForm = bool (*)(Vector3*, const Vector3*, const std::uint16_t*, const float*, std::size_t, const Matrix*,
                          std::size_t);
using SkinOne = Vector3 (*)(const Vector3&, const std::uint16_t*, const float*, const Matrix*);

// A palette of ordinary matrices and matrices with specials, joints over the whole
// palette (and repeated within a vertex), weights that sum to one and weights with
// specials.
void CheckSkin(std::uint32_t seed, SkinForm form, SkinOne one)
{
    Values values(seed);
    std::vector<Matrix> palette(37);
    for (std::size_t k = 0; k < palette.size(); ++k) {
        palette[k] =
            k % 4 == 3 ? values.Make<Matrix>()
                       : Matrix(SQTTransform(Vector3(1.0f, 2.0f, 0.5f),
                                             Quaternion::Normalize(values.Make<Quaternion>()), values.Make<Vector3>()));
    }
    for (std::size_t count : Counts()) {
        for (std::size_t offset : Offsets) {
            Shifted<Vector3> in(count, offset);
            std::vector<std::uint16_t> joints(4 * count);
            std::vector<float> weights(4 * count);
            for (std::size_t i = 0; i < count; ++i) {
                in[i] = values.Make<Vector3>();
                for (std::size_t k = 0; k < 4; ++k) {
                    joints[4 * i + k] = static_cast<std::uint16_t>(values.Bits() % palette.size());
                }
                if (i % 3 == 0) {
                    const Vector4 w = values.Make<Vector4>();
                    std::memcpy(&weights[4 * i], &w, sizeof w);
                } else {
                    weights[4 * i] = 0.5f;
                    weights[4 * i + 1] = 0.25f;
                    weights[4 * i + 2] = 0.125f;
                    weights[4 * i + 3] = 0.125f;
                }
            }
            std::vector<Vector3> expected(count);
            for (std::size_t i = 0; i < count; ++i) {
                expected[i] = one(in[i], &joints[4 * i], &weights[4 * i], palette.data());
            }
            Shifted<Vector3> out(count, (offset + 2) % 4);
            ASSERT_TRUE(
                form(out.data(), in.data(), joints.data(), weights.data(), count, palette.data(), palette.size()));
            ASSERT_TRUE(SameArrays(out.data(), expected, "separate output"));
            ASSERT_TRUE(
                form(in.data(), in.data(), joints.data(), weights.data(), count, palette.data(), palette.size()));
            ASSERT_TRUE(SameArrays(in.data(), expected, "in place"));
        }
    }
}

// Every joint checked before anything is written: a bad joint in the first, a middle or
// the last vertex, in any of the four slots, leaves the output untouched.
void CheckSkinRefusesBadJoints(SkinForm form)
{
    Values values(41);
    const std::vector<Matrix> palette(5, Matrix::Translation(1.0f, 2.0f, 3.0f));
    for (std::size_t count : {1u, 4u, 5u, 17u, 100u}) {
        for (std::size_t bad : {std::size_t{0}, count / 2, count - 1}) {
            for (std::size_t slot = 0; slot < 4; ++slot) {
                std::vector<Vector3> in(count);
                for (Vector3& v : in) {
                    v = values.Make<Vector3>();
                }
                std::vector<std::uint16_t> joints(4 * count, 4);
                const std::vector<float> weights(4 * count, 0.25f);
                joints[4 * bad + slot] = 5;
                const Vector3 sentinel(7.0f, 7.0f, 7.0f);
                std::vector<Vector3> out(count, sentinel);
                EXPECT_FALSE(
                    form(out.data(), in.data(), joints.data(), weights.data(), count, palette.data(), palette.size()));
                for (const Vector3& v : out) {
                    ASSERT_BITS(v, sentinel);
                }
                // In place: the input is the output and stays as it was.
                const std::vector<Vector3> before = in;
                EXPECT_FALSE(
                    form(in.data(), in.data(), joints.data(), weights.data(), count, palette.data(), palette.size()));
                EXPECT_TRUE(SameArrays(in.data(), before, "refused in place"));
                joints[4 * bad + slot] = std::numeric_limits<std::uint16_t>::max();
                EXPECT_FALSE(
                    form(out.data(), in.data(), joints.data(), weights.data(), count, palette.data(), palette.size()));
            }
        }
    }
    // An empty palette refuses any vertex; no vertex reads nothing at all.
    const Vector3 v(1.0f, 2.0f, 3.0f);
    const std::uint16_t zeros[4] = {0, 0, 0, 0};
    const float weights[4] = {1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 out = v;
    EXPECT_FALSE(form(&out, &v, zeros, weights, 1, nullptr, 0));
    EXPECT_BITS(out, v);
    EXPECT_TRUE(form(nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0));
}

} // namespace

TEST(Workloads, SkinPointsMatchesTheSingleCalls)
{
    CheckSkin(1, Vector3::SkinPoints, SkinPointOne);
}

TEST(Workloads, SkinNormalsMatchesTheSingleCalls)
{
    CheckSkin(2, Vector3::SkinNormals, SkinNormalOne);
}

TEST(Workloads, SkinPointsRefusesAJointOutsideThePalette)
{
    CheckSkinRefusesBadJoints(Vector3::SkinPoints);
}

TEST(Workloads, SkinNormalsRefusesAJointOutsideThePalette)
{
    CheckSkinRefusesBadJoints(Vector3::SkinNormals);
}

// A palette larger than any 16-bit joint accepts every joint.
TEST(Workloads, SkinAcceptsEveryJointOfALargePalette)
{
    std::vector<Matrix> palette(70000, Matrix::Scaling(2.0f));
    palette[65535] = Matrix::Translation(1.0f, 0.0f, 0.0f);
    const Vector3 v(1.0f, 1.0f, 1.0f);
    const std::uint16_t joints[4] = {65535, 65535, 65535, 65535};
    const float weights[4] = {0.25f, 0.25f, 0.25f, 0.25f};
    Vector3 out;
    ASSERT_TRUE(Vector3::SkinPoints(&out, &v, joints, weights, 1, palette.data(), palette.size()));
    EXPECT_BITS(out, SkinPointOne(v, joints, weights, palette.data()));
    ASSERT_TRUE(Vector3::SkinPoints(&out, &v, joints, weights, 1, palette.data(), 65536));
    EXPECT_FALSE(Vector3::SkinPoints(&out, &v, joints, weights, 1, palette.data(), 65535));
}

TEST(Workloads, PlaneDotCoordArrayMatchesTheSingleCall)
{
    Values values(3);
    for (int p = 0; p < 4; ++p) {
        const Plane plane = p == 0 ? Plane(0.0f, 0.0f, 1.0f, -2.5f) : [&] {
            const Vector4 v = values.Make<Vector4>();
            return Plane(v.X, v.Y, v.Z, v.W);
        }();
        for (std::size_t count : Counts()) {
            for (std::size_t offset : Offsets) {
                Shifted<Vector3> in(count, offset);
                std::vector<float> expected(count);
                for (std::size_t i = 0; i < count; ++i) {
                    in[i] = values.Make<Vector3>();
                    expected[i] = Plane::DotCoord(plane, in[i]);
                }
                Shifted<float> out(count, (offset + 1) % 4);
                Plane::DotCoord(out.data(), plane, in.data(), count);
                ASSERT_TRUE(SameArrays(out.data(), expected, "DotCoord"));
            }
        }
    }
    Plane::DotCoord(nullptr, Plane(), nullptr, 0);
}

namespace {

// The culling rule through the single call.
std::vector<std::uint32_t> VisibleBySingleCalls(const std::vector<Vector4>& spheres, const std::vector<Plane>& planes)
{
    std::vector<std::uint32_t> visible;
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const Vector3 centre(spheres[i].X, spheres[i].Y, spheres[i].Z);
        bool inside = true;
        for (const Plane& plane : planes) {
            inside = inside && Plane::DotCoord(plane, centre) >= -spheres[i].W;
        }
        if (inside) {
            visible.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return visible;
}

} // namespace

// Frustums with 0, 1, 6 and 11 planes (more than the kernels keep splatted), spheres
// around them with specials in centres and radii (NaN is never visible).
TEST(Workloads, CullSpheresKeepsExactlyTheSpheresTheSingleCallsKeep)
{
    Values values(4);
    const Matrix viewProj = Matrix::Multiply(
        Matrix::LookAtLH(Vector3(1.0f, 2.0f, -10.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f)),
        Matrix::PerspectiveFovLH(1.0f, 1.5f, 0.5f, 50.0f));
    const std::array<Plane, 6> frustum = Plane::FrustumPlanes(viewProj);
    std::vector<std::vector<Plane>> planeSets = {{}, {frustum[0]}, {frustum.begin(), frustum.end()}};
    std::vector<Plane> many(frustum.begin(), frustum.end());
    for (int k = 0; k < 5; ++k) {
        const Vector4 v = values.Make<Vector4>();
        many.push_back(Plane(v.X, v.Y, v.Z, std::fabs(v.W) * 8.0f));
    }
    planeSets.push_back(many);
    for (const std::vector<Plane>& planes : planeSets) {
        for (std::size_t count : Counts()) {
            for (std::size_t offset : Offsets) {
                Shifted<Vector4> spheres(count, offset);
                std::vector<Vector4> copy(count);
                for (std::size_t i = 0; i < count; ++i) {
                    Vector4 s = values.Make<Vector4>();
                    if (i % 4 != 0) {
                        // Ordinary spheres spread around the view volume.
                        s = Vector4(s.X * 5.0f, s.Y * 5.0f, s.Z * 8.0f + 10.0f, std::fabs(s.W));
                    }
                    spheres[i] = s;
                    copy[i] = s;
                }
                const std::vector<std::uint32_t> expected = VisibleBySingleCalls(copy, planes);
                std::vector<std::uint32_t> visible(count + 1, 0xdeadbeefu);
                const std::size_t found =
                    Plane::CullSpheres(visible.data(), spheres.data(), count, planes.data(), planes.size());
                ASSERT_EQ(found, expected.size()) << "count " << count << ", " << planes.size() << " planes";
                for (std::size_t i = 0; i < found; ++i) {
                    ASSERT_EQ(visible[i], expected[i]) << "count " << count << ", entry " << i;
                }
                // Nothing is written after the entry just past the result.
                for (std::size_t i = found + 1; i <= count; ++i) {
                    ASSERT_EQ(visible[i], 0xdeadbeefu) << "count " << count << ", entry " << i;
                }
            }
        }
    }
    EXPECT_EQ(Plane::CullSpheres(nullptr, nullptr, 0, nullptr, 0), 0u);
}

// The boundary: a centre exactly at distance -radius is visible, one float further is not;
// a radius of -0 or 0 on the plane is visible, and an infinite radius at an infinite
// distance (-inf >= -inf); a NaN distance or radius is not.
TEST(Workloads, CullSpheresDecidesTheBoundaryAsTheRuleSays)
{
    const Plane floor(0.0f, 1.0f, 0.0f, 0.0f); // y >= -radius
    const float r = 0.75f;
    // clang-format off
    const std::vector<Vector4> spheres = {
        Vector4(0.0f, -r, 0.0f, r), Vector4(0.0f, OrvixTest::NextDown(-r), 0.0f, r),
        Vector4(0.0f, 0.0f, 0.0f, -0.0f), Vector4(0.0f, -0.0f, 0.0f, 0.0f),
        Vector4(0.0f, OrvixTest::NaN, 0.0f, 1.0f), Vector4(0.0f, 1.0f, 0.0f, OrvixTest::NaN),
        Vector4(0.0f, -OrvixTest::Inf, 0.0f, OrvixTest::Inf), Vector4(0.0f, 1.0f, 0.0f, -2.0f)};
    // clang-format on
    const std::vector<Plane> planes = {floor};
    const std::vector<std::uint32_t> expected = VisibleBySingleCalls(spheres, planes);
    EXPECT_EQ(expected, (std::vector<std::uint32_t>{0, 2, 3, 6}));
    std::vector<std::uint32_t> visible(spheres.size());
    const std::size_t found = Plane::CullSpheres(visible.data(), spheres.data(), spheres.size(), &floor, 1);
    visible.resize(found);
    EXPECT_EQ(visible, expected);
}

namespace {

// Matrix(SQTTransform) as documented: the in-place builders on the identity.
Matrix ByBuilders(const SQTTransform& t)
{
    Matrix m;
    m.Scale(t.Scale);
    m.RotateQuaternion(t.Rotation);
    m.Translate(t.Translation);
    return m;
}

SQTTransform MakeTransform(Values& values, std::size_t i)
{
    Quaternion q = values.Make<Quaternion>();
    if (i % 3 != 0) {
        q = Quaternion::Normalize(q);
    }
    return SQTTransform(values.Make<Vector3>(), q, values.Make<Vector3>());
}

} // namespace

// The single conversion goes through the chosen table's kernel: still the builders' bits.
TEST(Workloads, TransformToMatrixMatchesTheBuilders)
{
    Values values(5);
    for (std::size_t i = 0; i < 3000; ++i) {
        const SQTTransform t = MakeTransform(values, i);
        ASSERT_BITS(Matrix(t), ByBuilders(t)) << "record " << i;
    }
    for (std::size_t count : Counts()) {
        std::vector<SQTTransform> in(count);
        std::vector<Matrix> expected(count);
        for (std::size_t i = 0; i < count; ++i) {
            in[i] = MakeTransform(values, i);
            expected[i] = ByBuilders(in[i]);
        }
        std::vector<Matrix> out(count);
        Matrix::FromTransforms(out.data(), in.data(), count);
        ASSERT_TRUE(SameArrays(out.data(), expected, "FromTransforms"));
    }
}

// Random forests (roots, chains, wide fans) of every size: world[i] is
// Multiply(builders' local matrix, world[parent]) bit for bit.
TEST(Workloads, LocalToWorldFromRecordsMatchesTheSingleCalls)
{
    Values values(6);
    for (std::size_t count : Counts()) {
        std::vector<SQTTransform> local(count);
        std::vector<std::int32_t> parent(count);
        std::vector<Matrix> expected(count);
        for (std::size_t i = 0; i < count; ++i) {
            local[i] = MakeTransform(values, i);
            const std::uint32_t pick = values.Bits();
            parent[i] = (i == 0 || pick % 7 == 0) ? -1
                        : pick % 2 == 0           ? static_cast<std::int32_t>(i - 1)
                                                  : static_cast<std::int32_t>(pick % i);
            const Matrix m = ByBuilders(local[i]);
            expected[i] = parent[i] < 0 ? m : Matrix::Multiply(m, expected[static_cast<std::size_t>(parent[i])]);
        }
        std::vector<Matrix> world(count);
        ASSERT_TRUE(Matrix::LocalToWorld(world.data(), local.data(), parent.data(), count));
        ASSERT_TRUE(SameArrays(world.data(), expected, "LocalToWorld"));
    }
}

TEST(Workloads, LocalToWorldFromRecordsStopsAtABadParent)
{
    Values values(7);
    const Matrix sentinel(9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f,
                          9.0f);
    std::vector<SQTTransform> local(4);
    for (std::size_t i = 0; i < 4; ++i) {
        local[i] = MakeTransform(values, 1);
    }
    const std::int32_t bad[][4] = {{-1, 0, 2, 0}, {-1, 0, 3, 0}, {-1, 0, 7, 0}, {-1, 0, -2, 0}};
    for (const auto& parent : bad) {
        Matrix world[4] = {sentinel, sentinel, sentinel, sentinel};
        EXPECT_FALSE(Matrix::LocalToWorld(world, local.data(), parent, 4));
        EXPECT_BITS(world[0], ByBuilders(local[0]));
        EXPECT_BITS(world[1], Matrix::Multiply(ByBuilders(local[1]), world[0]));
        EXPECT_BITS(world[2], sentinel);
        EXPECT_BITS(world[3], sentinel);
    }
    EXPECT_TRUE(Matrix::LocalToWorld(nullptr, static_cast<const SQTTransform*>(nullptr), nullptr, 0));
}
