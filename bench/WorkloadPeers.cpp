// GLM's and Eigen's versions of the workloads of Workloads.cpp, written as an engine
// programmer would with each (their own types, inline operators, early outs). Compiled
// into the peers' libraries of ArrayPeers.cpp, once with -O2 and once with -O3
// -march=native (ORVIX_PEER_FLAVOR):
//   Workload<Name>/<n>/GLM-<flavor>, Workload<Name>/<n>/Eigen-<flavor>
// The results of each are handed to Workloads.cpp's checks through the results entry.

#include "WorkloadData.h"

#include <cstdio>
#include <memory>

#ifndef ORVIX_PEER_FLAVOR
#  error "ORVIX_PEER_FLAVOR names the compiler flags of this copy"
#endif

// One pass of a workload stays a function of its own, so that callgrind counts the
// instructions of each pass (bench/instructions.py); a call per pass costs nothing.
#define ORVIX_WORKLOAD_PASS __attribute__((noinline))

namespace {

using namespace OrvixBench;

// Converts the shared plain-float workloads to GLM and Eigen types, registers timed passes over
// them and exports the same passes' results as floats. A work struct holds the converted inputs
// and its run struct the four passes; Register and Results take both as template parameters. The
// passes still read joints, weights, parents and the blend amount from WorkloadData, so both
// arguments must stem from the same n. Aligned supplies the allocation that Eigen's vectorizable
// fixed-size types need.
template <class T>
using Aligned = std::vector<T, Eigen::aligned_allocator<T>>;

// The per-element inputs of a peer's workload types (GlmWork, EigenWork), which name them
// alike: positions, the scale, rotation and translation of each record (the peers'
// quaternions take w first), the spheres and the blended pairs.
template <class Work>
void AddElements(const WorkloadData& d, Work& w)
{
    for (std::size_t i = 0; i < d.n; ++i) {
        const float* p = &d.positions[3 * i];
        w.positions.emplace_back(p[0], p[1], p[2]);
        // A record is ten floats: scale at 0 to 2, rotation at 3 to 6 as x, y, z, w, translation
        // at 7 to 9. Record 2 therefore starts at float 20 and its rotation's w is float 26.
        const float* x = &d.sqt[10 * i];
        w.s.emplace_back(x[0], x[1], x[2]);
        w.r.emplace_back(x[6], x[3], x[4], x[5]);
        w.t.emplace_back(x[7], x[8], x[9]);
        const float* c = &d.spheres[4 * i];
        // clang-format off
        w.spheres.emplace_back(c[0], c[1], c[2], c[3]);
        // The stored order is x, y, z, w, so w is fetched from the end: for i = 1 the arguments
        // are floats 7, 4, 5, 6.
        w.qa.emplace_back(d.quatsA[4 * i + 3], d.quatsA[4 * i], d.quatsA[4 * i + 1], d.quatsA[4 * i + 2]);
        w.qb.emplace_back(d.quatsB[4 * i + 3], d.quatsB[4 * i], d.quatsB[4 * i + 1], d.quatsB[4 * i + 2]);
        // clang-format on
    }
}

// ---- GLM ---------------------------------------------------------------------------

struct GlmWork {
    std::vector<glm::vec3> positions;
    std::vector<glm::mat4> palette;
    std::vector<glm::vec3> s, t;
    std::vector<glm::quat> r;
    std::vector<glm::vec4> spheres;
    std::array<glm::vec4, 6> planes;
    std::vector<glm::quat> qa, qb;

    explicit GlmWork(const WorkloadData& d)
    {
        AddElements(d, *this);
        for (std::size_t k = 0; k < kJoints; ++k) {
            glm::mat4 m;
            // The 64 bytes are sixteen floats. Row-vector matrices stored by rows have the same
            // memory order as column-vector matrices stored by columns, so a plain copy already
            // yields the transpose GLM needs, with the translation in column 3.
            std::memcpy(&m[0][0], &d.palette[16 * k], 64);
            palette.push_back(m);
        }
        for (std::size_t k = 0; k < 6; ++k) {
            const float* p = &d.planes[4 * k];
            planes[k] = glm::vec4(p[0], p[1], p[2], p[3]);
        }
    }
};

struct GlmRun {
    ORVIX_WORKLOAD_PASS static void Skin(const WorkloadData& d, const GlmWork& w, glm::vec3* out)
    {
        for (std::size_t i = 0; i < d.n; ++i) {
            const glm::vec4 p(w.positions[i], 1.0f);
            const std::uint16_t* j = &d.joints[4 * i];
            const float* k = &d.weights[4 * i];
            // There is no division by w: the palette is generated with M14, M24 and M34 zero, so w
            // does not depend on the point.
            out[i] = glm::vec3(w.palette[j[0]] * p) * k[0] + glm::vec3(w.palette[j[1]] * p) * k[1] +
                     glm::vec3(w.palette[j[2]] * p) * k[2] + glm::vec3(w.palette[j[3]] * p) * k[3];
        }
    }
    ORVIX_WORKLOAD_PASS static void Hierarchy(const WorkloadData& d, const GlmWork& w, glm::mat4* world)
    {
        for (std::size_t i = 0; i < d.n; ++i) {
            glm::mat4 local = glm::mat4_cast(w.r[i]);
            // Scaling the columns of the rotation gives rotation times scale, so a point is scaled
            // first and then rotated, without a full matrix product.
            local[0] *= w.s[i].x;
            local[1] *= w.s[i].y;
            local[2] *= w.s[i].z;
            local[3] = glm::vec4(w.t[i], 1.0f);
            const std::int32_t p = d.parent[i];
            // A negative parent marks a root. Otherwise world[p] must already have been written in
            // this pass, which holds because parents precede children. With column vectors the
            // parent stands on the left.
            world[i] = p < 0 ? local : world[p] * local;
        }
    }
    ORVIX_WORKLOAD_PASS static std::size_t Cull(const WorkloadData& d, const GlmWork& w, std::uint32_t* visible)
    {
        std::size_t found = 0;
        for (std::size_t i = 0; i < d.n; ++i) {
            const glm::vec4& s = w.spheres[i];
            const glm::vec3 c(s);
            bool inside = true;
            for (const glm::vec4& plane : w.planes) {
                // Normals point inward, so a sphere is rejected once its centre lies more than a
                // radius outside a plane: with radius 2, a distance of -1.5 keeps it and -2.5
                // drops it. One rejecting plane settles the verdict.
                if (glm::dot(glm::vec3(plane), c) + plane.w < -s.w) {
                    inside = false;
                    break;
                }
            }
            // Indices come out in ascending order. The buffer needs room for n of them, since
            // every sphere may pass; entries beyond the returned count are not written.
            if (inside) visible[found++] = static_cast<std::uint32_t>(i);
        }
        return found;
    }
    ORVIX_WORKLOAD_PASS static void Blend(const WorkloadData& d, const GlmWork& w, glm::quat* out)
    {
        for (std::size_t i = 0; i < d.n; ++i) out[i] = glm::slerp(w.qa[i], w.qb[i], d.amount);
    }
};

// ---- Eigen -------------------------------------------------------------------------

struct EigenWork {
    std::vector<Eigen::Vector3f> positions;
    Aligned<Eigen::Affine3f> palette;
    std::vector<Eigen::Vector3f> s, t;
    // Quaternionf, Vector4f and Affine3f can demand stricter alignment than their floats, hence
    // Aligned; Vector3f does not, so a plain vector serves it.
    Aligned<Eigen::Quaternionf> r;
    Aligned<Eigen::Vector4f> spheres;
    std::vector<Eigen::Hyperplane<float, 3>> planes;
    Aligned<Eigen::Quaternionf> qa, qb;

    explicit EigenWork(const WorkloadData& d)
    {
        AddElements(d, *this);
        for (std::size_t k = 0; k < kJoints; ++k) {
            Eigen::Matrix4f m;
            // Eigen's matrices are stored by columns by default, so the same direct copy works as
            // for GLM.
            std::memcpy(m.data(), &d.palette[16 * k], 64);
            palette.emplace_back(m);
        }
        for (std::size_t k = 0; k < 6; ++k) {
            const float* p = &d.planes[4 * k];
            // The arguments are normal and offset, so signedDistance computes dot(normal, c) +
            // offset, the same test as the GLM pass writes out.
            planes.emplace_back(Eigen::Vector3f(p[0], p[1], p[2]), p[3]);
        }
    }
};

struct EigenRun {
    ORVIX_WORKLOAD_PASS static void Skin(const WorkloadData& d, const EigenWork& w, Eigen::Vector3f* out)
    {
        for (std::size_t i = 0; i < d.n; ++i) {
            const Eigen::Vector3f& p = w.positions[i];
            const std::uint16_t* j = &d.joints[4 * i];
            const float* k = &d.weights[4 * i];
            out[i] = (w.palette[j[0]] * p) * k[0] + (w.palette[j[1]] * p) * k[1] + (w.palette[j[2]] * p) * k[2] +
                     (w.palette[j[3]] * p) * k[3];
        }
    }
    ORVIX_WORKLOAD_PASS static void Hierarchy(const WorkloadData& d, const EigenWork& w, Eigen::Affine3f* world)
    {
        for (std::size_t i = 0; i < d.n; ++i) {
            Eigen::Affine3f local;
            // The diagonal product scales the rotation's columns, matching the order of scale and
            // rotation in the GLM pass.
            local.linear() = w.r[i].toRotationMatrix() * w.s[i].asDiagonal();
            local.translation() = w.t[i];
            // The assignments above cover the top three rows; this sets the last one to (0, 0, 0,
            // 1), which Results copies out with the rest.
            local.makeAffine();
            const std::int32_t p = d.parent[i];
            world[i] = p < 0 ? local : world[p] * local;
        }
    }
    ORVIX_WORKLOAD_PASS static std::size_t Cull(const WorkloadData& d, const EigenWork& w, std::uint32_t* visible)
    {
        std::size_t found = 0;
        for (std::size_t i = 0; i < d.n; ++i) {
            const Eigen::Vector4f& s = w.spheres[i];
            const Eigen::Vector3f c = s.head<3>();
            bool inside = true;
            for (const Eigen::Hyperplane<float, 3>& plane : w.planes) {
                if (plane.signedDistance(c) < -s.w()) {
                    inside = false;
                    break;
                }
            }
            if (inside) visible[found++] = static_cast<std::uint32_t>(i);
        }
        return found;
    }
    ORVIX_WORKLOAD_PASS static void Blend(const WorkloadData& d, const EigenWork& w, Eigen::Quaternionf* out)
    {
        // Eigen takes the amount first and the target second, whereas glm::slerp takes the amount
        // last.
        for (std::size_t i = 0; i < d.n; ++i) out[i] = w.qa[i].slerp(d.amount, w.qb[i]);
    }
};

template <class W>
const W& Work(std::size_t n)
{
    static std::map<std::size_t, std::unique_ptr<W>> cache;
    // The lookup inserts a null pointer for a new n, which the next line fills. Later calls return
    // the same object, and since map nodes do not move, references handed out earlier stay valid.
    // Each work type has its own cache.
    std::unique_ptr<W>& entry = cache[n];
    if (!entry) entry = std::make_unique<W>(GetWorkloadData(n));
    return *entry;
}

template <class W, class Run, class Vec3, class Mat, class Quat>
void Register(const char* peer)
{
    const std::string suffix = std::string("/") + peer + "-" + ORVIX_PEER_FLAVOR;
    auto name = [&](const char* workload, std::size_t n) {
        return std::string("Workload") + workload + "/" + std::to_string(n) + suffix;
    };
    // The callbacks capture n by value because they run after this loop has ended. Inputs and
    // output are prepared before RunArray, outside the pass it is given.
    for (std::size_t n : kSkinSizes)
        benchmark::RegisterBenchmark(name("Skinning", n).c_str(), [n](benchmark::State& s) {
            const WorkloadData& d = GetWorkloadData(n);
            const W& w = Work<W>(n);
            Aligned<Vec3> out(n);
            RunArray(s, n, out.data(), [&] { Run::Skin(d, w, out.data()); });
        });
    for (std::size_t n : kHierarchySizes)
        benchmark::RegisterBenchmark(name("Hierarchy", n).c_str(), [n](benchmark::State& s) {
            const WorkloadData& d = GetWorkloadData(n);
            const W& w = Work<W>(n);
            Aligned<Mat> out(n);
            RunArray(s, n, out.data(), [&] { Run::Hierarchy(d, w, out.data()); });
        });
    for (std::size_t n : kCullSizes)
        benchmark::RegisterBenchmark(name("Culling", n).c_str(), [n](benchmark::State& s) {
            const WorkloadData& d = GetWorkloadData(n);
            const W& w = Work<W>(n);
            std::vector<std::uint32_t> out(n);
            // Cull's count is passed to DoNotOptimize so that the compiler must still produce it.
            RunArray(s, n, out.data(), [&] { benchmark::DoNotOptimize(Run::Cull(d, w, out.data())); });
        });
    for (std::size_t n : kBlendSizes)
        benchmark::RegisterBenchmark(name("Blending", n).c_str(), [n](benchmark::State& s) {
            const WorkloadData& d = GetWorkloadData(n);
            const W& w = Work<W>(n);
            Aligned<Quat> out(n);
            RunArray(s, n, out.data(), [&] { Run::Blend(d, w, out.data()); });
        });
}

// The peer's results of one workload as floats in OrvixMath's layout: points (x, y, z),
// matrices (sixteen floats, the same memory order), quaternions (x, y, z, w), and for
// culling 1 or 0 per sphere.
template <class W, class Run, class Vec3, class Mat, class Quat>
std::vector<float> Results(const std::string& workload, std::size_t n)
{
    const WorkloadData& d = GetWorkloadData(n);
    const W& w = Work<W>(n);
    std::vector<float> out;
    if (workload == "Skinning") {
        Aligned<Vec3> r(n);
        Run::Skin(d, w, r.data());
        for (const Vec3& v : r) out.insert(out.end(), {v[0], v[1], v[2]});
    } else if (workload == "Hierarchy") {
        Aligned<Mat> r(n);
        Run::Hierarchy(d, w, r.data());
        for (const Mat& m : r) {
            float f[16];
            // The branch is chosen at compile time because the two matrix types share no access
            // syntax; the untaken one would not compile.
            if constexpr (std::is_same<Mat, glm::mat4>::value) {
                std::memcpy(f, &m[0][0], 64);
            } else {
                const Eigen::Matrix4f full = m.matrix();
                std::memcpy(f, full.data(), 64);
            }
            out.insert(out.end(), f, f + 16);
        }
    } else if (workload == "Culling") {
        std::vector<std::uint32_t> visible(n);
        const std::size_t found = Run::Cull(d, w, visible.data());
        // Index lists become one flag per sphere, so two results can be compared position by
        // position even when their counts differ: for n = 4, visible 0 and 2 give 1, 0, 1, 0.
        out.assign(n, 0.0f);
        for (std::size_t i = 0; i < found; ++i) out[visible[i]] = 1.0f;
    } else if (workload == "Blending") {
        Aligned<Quat> r(n);
        Run::Blend(d, w, r.data());
        for (const Quat& q : r) {
            if constexpr (std::is_same<Quat, glm::quat>::value)
                out.insert(out.end(), {q.x, q.y, q.z, q.w});
            else
                out.insert(out.end(), {q.x(), q.y(), q.z(), q.w()});
        }
    }
    // A workload name that matches no branch gives an empty vector.
    return out;
}

} // namespace

// Registers this build's workload benchmarks; called once by Workloads.cpp.
extern "C" __attribute__((visibility("default"))) void ORVIX_PEER_WORKLOAD_ENTRY()
{
    Register<GlmWork, GlmRun, glm::vec3, glm::mat4, glm::quat>("GLM");
    Register<EigenWork, EigenRun, Eigen::Vector3f, Eigen::Affine3f, Eigen::Quaternionf>("Eigen");
}

// The results of peer ("GLM" or "Eigen") for a workload of n elements, written to out
// (room for 16 n floats); returns their number.
extern "C" __attribute__((visibility("default"))) std::size_t
ORVIX_PEER_WORKLOAD_RESULTS(const char* workload, const char* peer, std::size_t n, float* out)
{
    // Any peer name other than "GLM" selects Eigen.
    const std::vector<float> r =
        std::string(peer) == "GLM"
            ? Results<GlmWork, GlmRun, glm::vec3, glm::mat4, glm::quat>(workload, n)
            : Results<EigenWork, EigenRun, Eigen::Vector3f, Eigen::Affine3f, Eigen::Quaternionf>(workload, n);
    // The length is not passed in, so the caller must provide the room: the hierarchy fills all 16
    // n floats, blending 4 n, skinning 3 n and culling n.
    std::memcpy(out, r.data(), r.size() * sizeof(float));
    return r.size();
}
