#pragma once

// Shared inputs and helpers for the benchmarks. Every operation works on arrays of
// kCount inputs generated once from a fixed seed and converted to each library's own
// types before any timing starts, so no library sees constants it could fold.
//
// Layout between the libraries: an OrvixMath matrix is stored row by row and acts on
// row vectors (p' = p * M). GLM's mat4 and Eigen's Matrix4f are column-major and act
// on column vectors, so the same sixteen floats read as their matrix are M transposed,
// and their products with swapped operands give the same sixteen floats as ours.

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>
#include <OrvixMath/Vector4.h>

#include "FixedInputs.h"

#include <benchmark/benchmark.h>

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace OrvixBench {

/// Elements per batch: one benchmark iteration runs the operation on all of them.
constexpr std::size_t kCount = 1024;

/// Fixed-seed generator of the inputs (see FixedInputs.h): uniform floats, points, unit
/// quaternions and general matrices.
class Inputs {
public:
    explicit Inputs(std::uint32_t seed) : uniform_(seed) {}

    /// Uniform in [lo, hi).
    float Uniform(float lo, float hi) { return uniform_(lo, hi); }

    Orvix::Vector3 Point(float range)
    {
        const float x = Uniform(-range, range);
        const float y = Uniform(-range, range);
        const float z = Uniform(-range, range);
        return Orvix::Vector3(x, y, z);
    }

    /// A unit quaternion, normalised in double precision.
    Orvix::Quaternion UnitQuaternion() { return UnitQuaternionFrom<Orvix::Quaternion>(uniform_); }

    /// A well-conditioned general matrix: rotation times scale (0.5 to 2) in the 3x3
    /// block, a translation up to 10, a small projective column (w stays within 1 +- 0.6
    /// for points up to 10) and M44 = 1. Built in double precision, independently of
    /// the library under test.
    Orvix::Matrix Transform()
    {
        const Orvix::Quaternion q = UnitQuaternion();
        const double x = static_cast<double>(q.X), y = static_cast<double>(q.Y);
        const double z = static_cast<double>(q.Z), w = static_cast<double>(q.W);
        const double r[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                                {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                                {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}};
        float m[16];
        for (int i = 0; i < 3; ++i) {
            const double s = static_cast<double>(Uniform(0.5f, 2.0f));
            for (int j = 0; j < 3; ++j) m[4 * i + j] = static_cast<float>(r[i][j] * s);
            m[4 * i + 3] = Uniform(-0.02f, 0.02f);
        }
        m[12] = Uniform(-10.0f, 10.0f);
        m[13] = Uniform(-10.0f, 10.0f);
        m[14] = Uniform(-10.0f, 10.0f);
        m[15] = 1.0f;
        Orvix::Matrix mat;
        std::memcpy(&mat, m, sizeof m);
        return mat;
    }

private:
    UniformFloats uniform_;
};

// Conversions to the peers' types (same values, same memory order for matrices).
inline glm::vec3 ToGlm(const Orvix::Vector3& v)
{
    return glm::vec3(v.X, v.Y, v.Z);
}
inline glm::vec4 ToGlm(const Orvix::Vector4& v)
{
    return glm::vec4(v.X, v.Y, v.Z, v.W);
}
inline glm::quat ToGlm(const Orvix::Quaternion& q)
{
    return glm::quat(q.W, q.X, q.Y, q.Z);
}
inline glm::mat4 ToGlm(const Orvix::Matrix& m)
{
    glm::mat4 out;
    std::memcpy(&out[0][0], &m.M11, 16 * sizeof(float));
    return out;
}
inline Eigen::Vector3f ToEigen(const Orvix::Vector3& v)
{
    return Eigen::Vector3f(v.X, v.Y, v.Z);
}
inline Eigen::Vector4f ToEigen(const Orvix::Vector4& v)
{
    return Eigen::Vector4f(v.X, v.Y, v.Z, v.W);
}
inline Eigen::Quaternionf ToEigen(const Orvix::Quaternion& q)
{
    return Eigen::Quaternionf(q.W, q.X, q.Y, q.Z);
}
inline Eigen::Matrix4f ToEigen(const Orvix::Matrix& m)
{
    Eigen::Matrix4f out;
    std::memcpy(out.data(), &m.M11, 16 * sizeof(float));
    return out;
}

/// Inputs in each library's types: OrvixMath's values, and GLM's and Eigen's of the same
/// values (ToGlm, ToEigen), element i in each.
template <typename T>
struct InEach {
    std::vector<T> orvix;
    std::vector<decltype(ToGlm(std::declval<const T&>()))> glm;
    std::vector<decltype(ToEigen(std::declval<const T&>()))> eigen;

    void Add(const T& value)
    {
        orvix.push_back(value);
        glm.push_back(ToGlm(value));
        eigen.push_back(ToEigen(value));
    }
};

/// The packed floats of v seen as an array of the library's records T (vectors, matrices,
/// quaternions, SQT transforms: all plain floats).
template <class T>
const T* As(const std::vector<float>& v)
{
    return reinterpret_cast<const T*>(v.data());
}

/// The results of f applied to every element of in, in order.
template <typename In, typename F>
auto Map(const std::vector<In>& in, F f) -> std::vector<decltype(f(in[0]))>
{
    std::vector<decltype(f(in[0]))> out;
    out.reserve(in.size());
    for (const In& v : in) out.push_back(f(v));
    return out;
}

/// Runs body(i) for every element in each timed iteration and reports items per second,
/// so that the time per element is 1 / items_per_second. The output array escapes and
/// memory is clobbered after each batch, so no batch can be skipped or merged.
template <typename Out, typename Body>
void RunBatch(benchmark::State& state, std::vector<Out>& out, Body&& body)
{
    const std::size_t count = out.size();
    benchmark::DoNotOptimize(out.data());
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) body(i);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(count));
}

/// Times body() (one pass over an array of n elements) and reports items per second; the
/// output escapes and memory is clobbered after each pass.
template <typename Body>
void RunArray(benchmark::State& state, std::size_t n, const void* out, Body&& body)
{
    benchmark::DoNotOptimize(out);
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(n));
}

/// Records the size of the main type of a benchmark as the counter "type_bytes".
template <typename T>
void ReportSize(benchmark::State& state)
{
    state.counters["type_bytes"] = static_cast<double>(sizeof(T));
}

/// Times op(data, i) for i in 0 .. kCount-1, storing each result in an output array,
/// and reports sizeof(Type), the main type of the operation.
template <typename Type, typename Data, typename Op>
void RunEach(benchmark::State& state, const Data& data, Op op)
{
    using Out = decltype(op(data, std::size_t{}));
    std::vector<Out> out(kCount);
    RunBatch(state, out, [&](std::size_t i) { out[i] = op(data, i); });
    ReportSize<Type>(state);
}

/// Largest difference over the floats of two results, relative to max(1, |a|, |b|).
double MaxError(const float* a, const float* b, std::size_t count);

/// A check compares each peer's results with OrvixMath's on the benchmark inputs and
/// returns the largest error per peer, so that a mismatch in conventions shows up.
struct PeerError {
    std::string peer;
    double error;
};
using CheckFunction = std::vector<PeerError> (*)();

/// Registers a check, run by main before the benchmarks; returns true.
bool RegisterCheck(const char* operation, double tolerance, CheckFunction check);

/// The first floatsPerResult floats of op(data, i) for every element, one after another.
template <typename Data, typename Op>
std::vector<float> ResultFloats(std::size_t floatsPerResult, const Data& data, Op op)
{
    std::vector<float> out(kCount * floatsPerResult);
    for (std::size_t i = 0; i < kCount; ++i) {
        const auto value = op(data, i);
        std::memcpy(&out[i * floatsPerResult], &value, floatsPerResult * sizeof(float));
    }
    return out;
}

/// The largest error of GLM's and Eigen's results against OrvixMath's.
template <typename Data, typename OrvixOp, typename GlmOp, typename EigenOp>
std::vector<PeerError> ComparePeers(std::size_t floatsPerResult, const Data& data, OrvixOp orvix, GlmOp glmOp,
                                    EigenOp eigenOp)
{
    const std::vector<float> ours = ResultFloats(floatsPerResult, data, orvix);
    const std::vector<float> glmOut = ResultFloats(floatsPerResult, data, glmOp);
    const std::vector<float> eigenOut = ResultFloats(floatsPerResult, data, eigenOp);
    return {{"GLM", MaxError(ours.data(), glmOut.data(), ours.size())},
            {"Eigen", MaxError(ours.data(), eigenOut.data(), ours.size())}};
}

} // namespace OrvixBench

/// Registers Operation/OrvixMath, Operation/GLM and Operation/Eigen from the functions
/// Operation_OrvixMath, Operation_GLM and Operation_Eigen.
#define ORVIX_BENCH_REGISTER(Operation)                                                                                \
  BENCHMARK(Operation##_OrvixMath)->Name(#Operation "/OrvixMath");                                                     \
  BENCHMARK(Operation##_GLM)->Name(#Operation "/GLM");                                                                 \
  BENCHMARK(Operation##_Eigen)->Name(#Operation "/Eigen")
