// A frame's visibility and picking work over many objects, written as an engine
// programmer would with each library:
//   CullSpheres       1024 bounding spheres against the six planes of a view volume
//                     (OrvixMath: the array form BoundingSphere::Classify, one call per
//                     batch; "-each": one Classify call per sphere)
//   CullBoxes         the same with axis-aligned boxes (centre and extents against |n|)
//   TransformBoxes    1024 boxes carried through a world matrix (absolute-value method)
//   PickSpheres       a ray against 1024 spheres, the nearest hit distance per sphere
// GLM and Eigen: the same loops inlined with their vectors (planes as vec4).

#include "BenchSupport.h"

#include <OrvixMath/BoundingBox.h>
#include <OrvixMath/BoundingSphere.h>
#include <OrvixMath/Plane.h>

#include <glm/gtx/intersect.hpp>

#include <array>

namespace {

using namespace OrvixBench;

// The same scene in three forms: index i means the same object in every sphere and box column, and
// index k the same plane in each plane array. The ray is kept only in OrvixMath's type, and the
// peers convert it per call.
struct Data {
    std::array<Orvix::Plane, 6> planes;
    std::array<glm::vec4, 6> glmPlanes;
    std::array<Eigen::Vector4f, 6> eigenPlanes;
    std::vector<Orvix::BoundingSphere> spheres;
    std::vector<glm::vec4> glmSpheres; // centre, radius
    std::vector<Eigen::Vector4f> eigenSpheres;
    std::vector<Orvix::BoundingBox> boxes;
    std::vector<glm::vec3> glmMin, glmMax;
    std::vector<Eigen::Vector3f> eigenMin, eigenMax;
    Orvix::Matrix world;
    glm::mat4 glmWorld;
    Eigen::Matrix4f eigenWorld;
    Orvix::Vector3 origin, direction;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x43554C4Cu);
        const Orvix::Matrix viewProjection =
            Orvix::Matrix::LookAtLH(Orvix::Vector3(0, 5, -40), Orvix::Vector3(0, 0, 0), Orvix::Vector3(0, 1, 0)) *
            Orvix::Matrix::PerspectiveFovLH(1.0f, 1.5f, 0.5f, 100.0f);
        // The peers copy these planes instead of deriving their own, so differences in
        // classification come from the tests alone. The tests treat the positive side as inside,
        // and the sphere tests compare a plane distance directly with a radius, which relies on
        // unit normals.
        d.planes = Orvix::Plane::FrustumPlanes(viewProjection);
        for (std::size_t k = 0; k < 6; ++k) {
            const Orvix::Plane& p = d.planes[k];
            d.glmPlanes[k] = glm::vec4(p.Normal.X, p.Normal.Y, p.Normal.Z, p.D);
            d.eigenPlanes[k] = Eigen::Vector4f(p.Normal.X, p.Normal.Y, p.Normal.Z, p.D);
        }
        for (std::size_t i = 0; i < kCount; ++i) {
            // The sphere and the box of one index share this centre.
            const Orvix::Vector3 c = in.Point(60.0f);
            const float r = in.Uniform(0.1f, 4.0f);
            d.spheres.emplace_back(c, r);
            // clang-format off
            d.glmSpheres.emplace_back(c.X, c.Y, c.Z, r);
            d.eigenSpheres.emplace_back(c.X, c.Y, c.Z, r);
            // Half sizes are at least 0.1, so c - e lies below c + e on each axis and no box is
            // empty or inverted.
            const Orvix::Vector3 e(in.Uniform(0.1f, 3.0f), in.Uniform(0.1f, 3.0f), in.Uniform(0.1f, 3.0f));
            // clang-format on
            d.boxes.emplace_back(c - e, c + e);
            d.glmMin.push_back(ToGlm(c - e));
            d.glmMax.push_back(ToGlm(c + e));
            d.eigenMin.push_back(ToEigen(c - e));
            d.eigenMax.push_back(ToEigen(c + e));
        }
        d.world = in.Transform();
        // Clearing these three entries stops x, y and z from feeding into w, so the peers can drop
        // w after the transform without dividing by it. It has to happen before the conversions
        // below, or they would copy the old values.
        d.world.M14 = 0.0f;
        d.world.M24 = 0.0f;
        d.world.M34 = 0.0f;
        d.glmWorld = ToGlm(d.world);
        d.eigenWorld = ToEigen(d.world);
        d.origin = Orvix::Vector3(0, 5, -40);
        // EigenPick solves a quadratic whose leading coefficient is taken as 1, and GLM's ray test
        // also expects a unit direction.
        d.direction = Orvix::Vector3::Normalize(Orvix::Vector3(0.05f, -0.1f, 1.0f));
        return d;
    }();
    return data;
}

// 0 outside, 1 intersecting, 2 inside, as Orvix::Containment.
const auto GlmSphere = [](const Data& d, std::size_t i) {
    const glm::vec4& s = d.glmSpheres[i];
    // Starts as inside and is only ever lowered. Crossing one plane does not end the loop, because
    // a later plane may still put the sphere outside; only an outside result returns early.
    int result = 2;
    for (const glm::vec4& p : d.glmPlanes) {
        const float dist = glm::dot(glm::vec3(p), glm::vec3(s)) + p.w;
        // For radius 2, a distance of -3 is outside, 1 is intersecting and 5 leaves the result at
        // inside. Both comparisons are strict, so exactly -2 counts as intersecting and exactly 2
        // as inside.
        if (dist < -s.w) return 0;
        if (dist < s.w) result = 1;
    }
    return result;
};
const auto EigenSphere = [](const Data& d, std::size_t i) {
    const Eigen::Vector4f& s = d.eigenSpheres[i];
    int result = 2;
    for (const Eigen::Vector4f& p : d.eigenPlanes) {
        // The first three components hold the normal and the centre; the fourth is the plane
        // offset in p and the radius in s.
        const float dist = p.head<3>().dot(s.head<3>()) + p.w();
        if (dist < -s.w()) return 0;
        if (dist < s.w()) result = 1;
    }
    return result;
};
const auto GlmBox = [](const Data& d, std::size_t i) {
    // The peers store corners, so centre and half size are worked out again for each box as part
    // of the timed work.
    const glm::vec3 c = (d.glmMin[i] + d.glmMax[i]) * 0.5f;
    const glm::vec3 e = (d.glmMax[i] - d.glmMin[i]) * 0.5f;
    int result = 2;
    for (const glm::vec4& p : d.glmPlanes) {
        const float dist = glm::dot(glm::vec3(p), c) + p.w;
        // Half the box's width along the normal, which then plays the role of the sphere's radius.
        // With normal (0.6, 0.8, 0) and half sizes (1, 2, 3) it is 0.6 + 1.6 = 2.2, so a distance
        // of -2.5 is outside and 2.0 is intersecting. The absolute values choose the farthest
        // corner whatever the normal's signs.
        const float r = glm::dot(glm::abs(glm::vec3(p)), e);
        if (dist < -r) return 0;
        if (dist < r) result = 1;
    }
    return result;
};
const auto EigenBox = [](const Data& d, std::size_t i) {
    const Eigen::Vector3f c = (d.eigenMin[i] + d.eigenMax[i]) * 0.5f;
    const Eigen::Vector3f e = (d.eigenMax[i] - d.eigenMin[i]) * 0.5f;
    int result = 2;
    for (const Eigen::Vector4f& p : d.eigenPlanes) {
        const float dist = p.head<3>().dot(c) + p.w();
        // The same projected half size as in GlmBox; cwiseAbs removes the signs of the normal's
        // components.
        const float r = p.head<3>().cwiseAbs().dot(e);
        if (dist < -r) return 0;
        if (dist < r) result = 1;
    }
    return result;
};

// Shared timing for the GLM and Eigen culling tests: op returns 0, 1 or 2 for object i, and the
// result is stored so that the work is not discarded.
template <typename Op>
void RunCull(benchmark::State& s, Op op)
{
    std::vector<int> out(kCount);
    RunBatch(s, out, [&](std::size_t i) { out[i] = op(GetData(), i); });
}

void CullSpheres_OrvixMath(benchmark::State& s)
{
    const Data& d = GetData();
    std::vector<Orvix::Containment> out(kCount);
    benchmark::DoNotOptimize(out.data());
    for (auto _ : s) {
        // One call classifies the whole batch, so the item count below multiplies the iterations
        // by kCount.
        Orvix::BoundingSphere::Classify(out.data(), d.spheres.data(), kCount, d.planes.data(), 6);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations()) * static_cast<std::int64_t>(kCount));
}
void CullSpheresEach_OrvixMath(benchmark::State& s)
{
    const Data& d = GetData();
    std::vector<Orvix::Containment> out(kCount);
    // Calls the member once per sphere on the same data, so the gap to CullSpheres_OrvixMath shows
    // what the array form gains.
    RunBatch(s, out, [&](std::size_t i) { out[i] = d.spheres[i].Classify(d.planes.data(), 6); });
}
void CullSpheres_GLM(benchmark::State& s)
{
    RunCull(s, GlmSphere);
}
void CullSpheres_Eigen(benchmark::State& s)
{
    RunCull(s, EigenSphere);
}

void CullBoxes_OrvixMath(benchmark::State& s)
{
    const Data& d = GetData();
    std::vector<Orvix::Containment> out(kCount);
    benchmark::DoNotOptimize(out.data());
    for (auto _ : s) {
        Orvix::BoundingBox::Classify(out.data(), d.boxes.data(), kCount, d.planes.data(), 6);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations()) * static_cast<std::int64_t>(kCount));
}
void CullBoxes_GLM(benchmark::State& s)
{
    RunCull(s, GlmBox);
}
void CullBoxes_Eigen(benchmark::State& s)
{
    RunCull(s, EigenBox);
}

void TransformBoxes_OrvixMath(benchmark::State& s)
{
    const Data& d = GetData();
    std::vector<Orvix::BoundingBox> out(kCount);
    benchmark::DoNotOptimize(out.data());
    for (auto _ : s) {
        Orvix::BoundingBox::Transform(out.data(), d.boxes.data(), kCount, d.world);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(static_cast<std::int64_t>(s.iterations()) * static_cast<std::int64_t>(kCount));
}
void TransformBoxes_GLM(benchmark::State& s)
{
    const Data& d = GetData();
    std::vector<glm::vec3> lo(kCount), hi(kCount);
    const glm::mat3 block(d.glmWorld);
    // GLM's abs works on vectors, so the matrix is handled column by column. It depends only on
    // the world matrix and is built once, before the timed loop.
    const glm::mat3 absBlock(glm::abs(block[0]), glm::abs(block[1]), glm::abs(block[2]));
    RunBatch(s, lo, [&](std::size_t i) {
        const glm::vec3 c = (d.glmMin[i] + d.glmMax[i]) * 0.5f;
        const glm::vec3 e = (d.glmMax[i] - d.glmMin[i]) * 0.5f;
        const glm::vec3 c2 = glm::vec3(d.glmWorld * glm::vec4(c, 1.0f));
        // Absolute entries give the half size of the axis-aligned box around the transformed one.
        // A quarter turn about z has a row (0, -1, 0); for half sizes (1, 2, 3) it would give -2,
        // while the absolute row gives the correct 2.
        const glm::vec3 e2 = absBlock * e;
        lo[i] = c2 - e2;
        hi[i] = c2 + e2;
    });
}
void TransformBoxes_Eigen(benchmark::State& s)
{
    const Data& d = GetData();
    std::vector<Eigen::Vector3f> lo(kCount), hi(kCount);
    // Stored as a matrix, not as auto, so the absolute values are computed once instead of again
    // for each box.
    const Eigen::Matrix3f absBlock = d.eigenWorld.topLeftCorner<3, 3>().cwiseAbs();
    RunBatch(s, lo, [&](std::size_t i) {
        const Eigen::Vector3f c = (d.eigenMin[i] + d.eigenMax[i]) * 0.5f;
        const Eigen::Vector3f e = (d.eigenMax[i] - d.eigenMin[i]) * 0.5f;
        // homogeneous() appends a 1, so the translation applies to the centre; the half size below
        // is multiplied by the 3x3 block alone and is not moved.
        const Eigen::Vector3f c2 = (d.eigenWorld * c.homogeneous()).head<3>();
        const Eigen::Vector3f e2 = absBlock * e;
        lo[i] = c2 - e2;
        hi[i] = c2 + e2;
    });
}

const auto OrvixPick = [](const Data& d, std::size_t i) {
    // -1 marks a miss, as in both peers; a real hit distance is never negative.
    float t = -1.0f;
    d.spheres[i].IntersectsRay(d.origin, d.direction, &t);
    return t;
};
const auto GlmPick = [](const Data& d, std::size_t i) {
    float t = -1.0f;
    const glm::vec4& s = d.glmSpheres[i];
    // GLM takes the squared radius. On a miss t is set back to -1, so the result does not depend
    // on what the call left in it.
    if (!glm::intersectRaySphere(ToGlm(d.origin), ToGlm(d.direction), glm::vec3(s), s.w * s.w, t)) t = -1.0f;
    return t;
};
const auto EigenPick = [](const Data& d, std::size_t i) {
    const Eigen::Vector4f& s = d.eigenSpheres[i];
    const Eigen::Vector3f m = ToEigen(d.origin) - s.head<3>();
    const Eigen::Vector3f dir = ToEigen(d.direction);
    // With a unit direction the hit distances solve t^2 + 2bt + c = 0. A sphere of radius 2
    // centred 10 units straight ahead gives b = -10, c = 100 - 4 = 96 and disc = 4, so the near
    // hit is 10 - 2 = 8.
    const float b = m.dot(dir);
    const float c = m.squaredNorm() - s.w() * s.w();
    const float disc = b * b - c;
    // A negative disc means that the line passes the sphere by. A negative far root means that the
    // sphere lies wholly behind the origin: with b = 10 and c = 96 it is -10 + 2 = -8. The first
    // test also keeps the square root from seeing a negative number.
    if (disc < 0.0f || -b + std::sqrt(disc) < 0.0f) return -1.0f;
    // c is positive only when the origin is outside the sphere; from inside or on the surface the
    // distance is 0.
    return c > 0.0f ? -b - std::sqrt(disc) : 0.0f;
};
void PickSpheres_OrvixMath(benchmark::State& s)
{
    RunEach<Orvix::BoundingSphere>(s, GetData(), OrvixPick);
}
void PickSpheres_GLM(benchmark::State& s)
{
    RunEach<glm::vec4>(s, GetData(), GlmPick);
}
void PickSpheres_Eigen(benchmark::State& s)
{
    RunEach<Eigen::Vector4f>(s, GetData(), EigenPick);
}

// Returns, for each peer, the fraction of objects classified differently, not a numeric error.
// Comparing as int needs Containment's values to follow the peers' 0, 1, 2 order.
std::vector<PeerError> CullCheck(bool boxes)
{
    const Data& d = GetData();
    double glmMiss = 0.0;
    double eigenMiss = 0.0;
    for (std::size_t i = 0; i < kCount; ++i) {
        const int ours = static_cast<int>(boxes ? d.boxes[i].Classify(d.planes.data(), 6)
                                                : d.spheres[i].Classify(d.planes.data(), 6));
        glmMiss += (boxes ? GlmBox(d, i) : GlmSphere(d, i)) != ours ? 1.0 : 0.0;
        eigenMiss += (boxes ? EigenBox(d, i) : EigenSphere(d, i)) != ours ? 1.0 : 0.0;
    }
    return {{"GLM", glmMiss / static_cast<double>(kCount)}, {"Eigen", eigenMiss / static_cast<double>(kCount)}};
}

// Rounding can tip an object that almost touches a plane into another class, so a few mismatches
// are allowed: 2 of 1024 is 0.00195, under the limit, while 3 is 0.0029, over it.
const bool checkedSpheres = RegisterCheck("CullSpheres", 0.002, [] { return CullCheck(false); });
const bool checkedBoxes = RegisterCheck("CullBoxes", 0.002, [] { return CullCheck(true); });
const bool checkedPick =
    RegisterCheck("PickSpheres", 1e-4, [] { return ComparePeers(1, GetData(), OrvixPick, GlmPick, EigenPick); });

} // namespace

ORVIX_BENCH_REGISTER(CullSpheres);
// Registered by hand because its displayed name needs the "-each" suffix while staying in the
// CullSpheres group.
BENCHMARK(CullSpheresEach_OrvixMath)->Name("CullSpheres/OrvixMath-each");
ORVIX_BENCH_REGISTER(CullBoxes);
ORVIX_BENCH_REGISTER(TransformBoxes);
ORVIX_BENCH_REGISTER(PickSpheres);
