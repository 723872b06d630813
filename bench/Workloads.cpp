// Whole workloads, as users run them, for OrvixMath beside GLM and Eigen (their versions
// are in WorkloadPeers.cpp, built with -O2 and with -O3 -march=native):
//   WorkloadSkinning/<n>/OrvixMath         Vector3::SkinPoints: n vertices, four joints of
//                                          100 each
//   WorkloadSkinning/<n>/OrvixMath-calls   the same with the single calls it is defined by
//                                          (Transform, GetXYZ, * and +=)
//   WorkloadHierarchy/<n>/OrvixMath        Matrix::LocalToWorld from n SQT records
//   WorkloadHierarchy/<n>/OrvixMath-calls  Matrix(SQTTransform) and Multiply per node
//   WorkloadCulling/<n>/OrvixMath          Plane::CullSpheres: n spheres, six frustum planes
//   WorkloadCulling/<n>/OrvixMath-calls    Plane::DotCoord per plane, stopping at the first
//                                          that rejects
//   WorkloadBlending/<n>/OrvixMath         the Quaternion::Slerp array form
//   WorkloadBlending/<n>/OrvixMath-calls   single Slerp calls
// Every peer's results are checked against OrvixMath's before anything is timed.

#include "WorkloadData.h"

#include <OrvixMath/Plane.h>
#include <OrvixMath/SQTTransform.h>

#include <algorithm>
#include <limits>
#include <utility>

// The peers' builds (WorkloadPeers.cpp) register their benchmarks and give their results
// through these.
extern "C" void orvix_bench_workloads_O2();
extern "C" void orvix_bench_workloads_native();
extern "C" std::size_t orvix_bench_workload_results_O2(const char*, const char*, std::size_t, float*);
extern "C" std::size_t orvix_bench_workload_results_native(const char*, const char*, std::size_t, float*);

namespace {

using namespace OrvixBench;
using Orvix::Matrix;
using Orvix::Plane;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using Orvix::Vector4;

__attribute__((noinline)) void Skin(const WorkloadData& d, Vector3* out)
{
    Vector3::SkinPoints(out, As<Vector3>(d.positions), d.joints.data(), d.weights.data(), d.n, As<Matrix>(d.palette),
                        kJoints);
}

__attribute__((noinline)) void SkinCalls(const WorkloadData& d, Vector3* out)
{
    const Vector3* in = As<Vector3>(d.positions);
    const Matrix* palette = As<Matrix>(d.palette);
    for (std::size_t i = 0; i < d.n; ++i) {
        const std::uint16_t* j = &d.joints[4 * i];
        const float* w = &d.weights[4 * i];
        Vector3 r = Vector3::Transform(in[i], palette[j[0]]).GetXYZ() * w[0];
        r += Vector3::Transform(in[i], palette[j[1]]).GetXYZ() * w[1];
        r += Vector3::Transform(in[i], palette[j[2]]).GetXYZ() * w[2];
        r += Vector3::Transform(in[i], palette[j[3]]).GetXYZ() * w[3];
        out[i] = r;
    }
}

__attribute__((noinline)) void Hierarchy(const WorkloadData& d, Matrix* world)
{
    Matrix::LocalToWorld(world, As<SQTTransform>(d.sqt), d.parent.data(), d.n);
}

__attribute__((noinline)) void HierarchyCalls(const WorkloadData& d, Matrix* world)
{
    const SQTTransform* local = As<SQTTransform>(d.sqt);
    for (std::size_t i = 0; i < d.n; ++i) {
        const std::int32_t p = d.parent[i];
        world[i] = p < 0 ? Matrix(local[i]) : Matrix::Multiply(Matrix(local[i]), world[p]);
    }
}

__attribute__((noinline)) std::size_t Cull(const WorkloadData& d, std::uint32_t* visible)
{
    return Plane::CullSpheres(visible, As<Vector4>(d.spheres), d.n, As<Plane>(d.planes), 6);
}

__attribute__((noinline)) std::size_t CullCalls(const WorkloadData& d, std::uint32_t* visible)
{
    const Vector4* spheres = As<Vector4>(d.spheres);
    const Plane* planes = As<Plane>(d.planes);
    std::size_t found = 0;
    for (std::size_t i = 0; i < d.n; ++i) {
        const Vector3 centre = spheres[i].GetXYZ();
        bool inside = true;
        for (std::size_t k = 0; k < 6; ++k) {
            if (Plane::DotCoord(planes[k], centre) < -spheres[i].W) {
                inside = false;
                break;
            }
        }
        if (inside) visible[found++] = static_cast<std::uint32_t>(i);
    }
    return found;
}

__attribute__((noinline)) void Blend(const WorkloadData& d, Quaternion* out)
{
    Quaternion::Slerp(out, As<Quaternion>(d.quatsA), As<Quaternion>(d.quatsB), d.n, d.amount);
}

__attribute__((noinline)) void BlendCalls(const WorkloadData& d, Quaternion* out)
{
    const Quaternion* a = As<Quaternion>(d.quatsA);
    const Quaternion* b = As<Quaternion>(d.quatsB);
    for (std::size_t i = 0; i < d.n; ++i) out[i] = Quaternion::Slerp(a[i], b[i], d.amount);
}

// OrvixMath's results of a workload as floats (see Results in WorkloadPeers.cpp).
std::vector<float> OrvixResults(const std::string& workload, std::size_t n, bool calls)
{
    const WorkloadData& d = GetWorkloadData(n);
    std::vector<float> out;
    if (workload == "Skinning") {
        out.resize(3 * n);
        (calls ? SkinCalls : Skin)(d, reinterpret_cast<Vector3*>(out.data()));
    } else if (workload == "Hierarchy") {
        out.resize(16 * n);
        (calls ? HierarchyCalls : Hierarchy)(d, reinterpret_cast<Matrix*>(out.data()));
    } else if (workload == "Culling") {
        std::vector<std::uint32_t> visible(n);
        const std::size_t found = (calls ? CullCalls : Cull)(d, visible.data());
        out.assign(n, 0.0f);
        for (std::size_t i = 0; i < found; ++i) out[visible[i]] = 1.0f;
    } else if (workload == "Blending") {
        out.resize(4 * n);
        (calls ? BlendCalls : Blend)(d, reinterpret_cast<Quaternion*>(out.data()));
    }
    return out;
}

// Each peer within the tolerance of OrvixMath's results at the largest size; for culling
// the error is the share of spheres on which the verdicts differ (a sphere within a
// rounding of a plane may go either way). The single-call variants must give OrvixMath's
// bits exactly.
std::vector<PeerError> CheckWorkload(const char* workload, std::size_t n)
{
    const std::vector<float> ours = OrvixResults(workload, n, false);
    std::vector<PeerError> errors;
    const std::vector<float> calls = OrvixResults(workload, n, true);
    errors.push_back({"calls", std::memcmp(ours.data(), calls.data(), ours.size() * sizeof(float)) == 0
                                   ? 0.0
                                   : std::numeric_limits<double>::quiet_NaN()});
    using Results = std::size_t (*)(const char*, const char*, std::size_t, float*);
    const std::pair<const char*, Results> flavors[] = {{"O2", orvix_bench_workload_results_O2},
                                                       {"native", orvix_bench_workload_results_native}};
    for (const auto& flavor : flavors) {
        for (const char* peer : {"GLM", "Eigen"}) {
            std::vector<float> theirs(16 * n);
            theirs.resize(flavor.second(workload, peer, n, theirs.data()));
            double error = std::numeric_limits<double>::quiet_NaN();
            if (theirs.size() == ours.size()) {
                if (std::string(workload) == "Culling") {
                    std::size_t differ = 0;
                    for (std::size_t i = 0; i < n; ++i) differ += ours[i] != theirs[i] ? 1u : 0u;
                    error = static_cast<double>(differ) / static_cast<double>(n);
                } else {
                    error = MaxError(ours.data(), theirs.data(), ours.size());
                }
            }
            errors.push_back({std::string(peer) + "-" + flavor.first, error});
        }
    }
    return errors;
}

constexpr double kTolerance = 2e-5;

const bool checked = [] {
    // clang-format off
    RegisterCheck("WorkloadSkinning", kTolerance, [] { return CheckWorkload("Skinning", 50000); });
    RegisterCheck("WorkloadHierarchy", kTolerance, [] { return CheckWorkload("Hierarchy", 1000); });
    RegisterCheck("WorkloadCulling", kTolerance, [] { return CheckWorkload("Culling", 100000); });
    RegisterCheck("WorkloadBlending", kTolerance, [] { return CheckWorkload("Blending", 10000); });
    // clang-format on
    return true;
}();

template <class Out, class F>
void Add(const char* workload, std::size_t n, std::size_t outPerElement, F array, F calls)
{
    for (int variant = 0; variant < 2; ++variant) {
        const std::string name = std::string("Workload") + workload + "/" + std::to_string(n) +
                                 (variant == 0 ? "/OrvixMath" : "/OrvixMath-calls");
        const F f = variant == 0 ? array : calls;
        benchmark::RegisterBenchmark(name.c_str(), [n, outPerElement, f](benchmark::State& s) {
            const WorkloadData& d = GetWorkloadData(n);
            std::vector<Out> out(n * outPerElement);
            RunArray(s, n, out.data(), [&] { benchmark::DoNotOptimize(f(d, out.data())); });
        });
    }
}

const bool registered = [] {
    // Results are returned as a value (the number visible for culling, 0 otherwise) so
    // that every variant has one shape.
    using PointF = int (*)(const WorkloadData&, Vector3*);
    using MatrixF = int (*)(const WorkloadData&, Matrix*);
    using CullF = std::size_t (*)(const WorkloadData&, std::uint32_t*);
    using BlendF = int (*)(const WorkloadData&, Quaternion*);
    for (std::size_t n : kSkinSizes)
        Add<Vector3>("Skinning", n, 1, PointF([](const WorkloadData& d, Vector3* o) {
                         Skin(d, o);
                         return 0;
                     }),
                     PointF([](const WorkloadData& d, Vector3* o) {
                         SkinCalls(d, o);
                         return 0;
                     }));
    for (std::size_t n : kHierarchySizes)
        Add<Matrix>("Hierarchy", n, 1, MatrixF([](const WorkloadData& d, Matrix* o) {
                        Hierarchy(d, o);
                        return 0;
                    }),
                    MatrixF([](const WorkloadData& d, Matrix* o) {
                        HierarchyCalls(d, o);
                        return 0;
                    }));
    for (std::size_t n : kCullSizes) Add<std::uint32_t>("Culling", n, 1, CullF(Cull), CullF(CullCalls));
    for (std::size_t n : kBlendSizes)
        Add<Quaternion>("Blending", n, 1, BlendF([](const WorkloadData& d, Quaternion* o) {
                            Blend(d, o);
                            return 0;
                        }),
                        BlendF([](const WorkloadData& d, Quaternion* o) {
                            BlendCalls(d, o);
                            return 0;
                        }));
    orvix_bench_workloads_O2();
    orvix_bench_workloads_native();
    return true;
}();

} // namespace
