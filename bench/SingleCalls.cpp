// Single calls of Matrix::Inverse and of members that read or return 16-byte records,
// in the two ways a user's code calls them:
//
//   Single<Op>/<library>   1 024 independent calls, with a barrier after every call, so
//                          that no two of the peers' inlined iterations merge;
//   Chained<Op>/<library>  1 024 calls, each taking the previous result, which the
//                          caller has just stored: where a member that loads a record
//                          wider than its caller stored it would stall.
//
// OrvixMath: Matrix::Inverse, Vector3::Transform(v, q), Vector4 a * s + b (two operator
// calls), Quaternion operator*, Plane::Normalize. GLM and Eigen: their own forms of the
// same (the peers' planes are four-float vectors scaled by one over the normal's length).

#include "SingleCallData.h"

namespace {

using namespace OrvixBench;

using Data = SingleCallData;

// The data is built inside the first call and stays constant afterwards, so the Single and Chained
// benchmarks and the checks all read the same values, whichever of them runs first.
const Data& GetData()
{
    static const Data data = MakeSingleCallData();
    return data;
}

// out[i] = op(data, i) for every element, a barrier after each call.
template <typename Type, typename Op>
void RunSingle(benchmark::State& state, Op op)
{
    // Fetched before the timed loop, so that building the data on first use is not measured.
    const Data& data = GetData();
    using Out = decltype(op(data, std::size_t{}));
    // Allocated once, outside the timed loop. Every iteration overwrites the same kCount slots.
    std::vector<Out> out(kCount);
    // Makes the buffer's address visible outside the function. The barrier below depends on this:
    // without it the compiler could prove that nobody reads out and drop the stores, and the calls
    // with them.
    benchmark::DoNotOptimize(out.data());
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            out[i] = op(data, i);
            // Counts as a possible read of out, so the store of this result must be finished
            // before the next call's and cannot be gathered into one wider loop step.
            benchmark::ClobberMemory();
        }
    }
    // An item is one call, not one pass over the array: 10 iterations of 1 024 calls report 10 240
    // items, which makes the rate comparable per call.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kCount));
    // Type serves only this report. It cannot be deduced from the arguments, so each caller names
    // it.
    ReportSize<Type>(state);
}

// value = step(data, value, i) for every element, starting from start(data).
template <typename Type, typename Start, typename Step>
void RunChained(benchmark::State& state, Start start, Step step)
{
    // Fetched before the timed loop here too, for the same reason as in RunSingle.
    const Data& data = GetData();
    for (auto _ : state) {
        // Every iteration starts again from the same value, so rounding error builds up over at
        // most kCount calls, however many iterations run. The start functions return a copy, which
        // leaves the shared data untouched.
        auto value = start(data);
        for (std::size_t i = 0; i < kCount; ++i) {
            // Each call needs the result of the one before, so the processor cannot overlap them
            // as it can in RunSingle; the time includes the wait for that result.
            value = step(data, value, i);
            benchmark::ClobberMemory();
        }
        // Uses the end of the chain. Otherwise nothing would read the value and the compiler could
        // remove the calls that led to it.
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kCount));
    ReportSize<Type>(state);
}

// --- Matrix::Inverse ---------------------------------------------------------------------

const auto InverseOrvix = [](const Data& d, std::size_t i) { return Orvix::Matrix::Inverse(d.m.orvix[i]); };
const auto InverseGlm = [](const Data& d, std::size_t i) { return glm::inverse(d.m.glm[i]); };
// inverse() returns an unevaluated expression in Eigen. The conversion to Matrix4f does the work
// inside the timed call and makes the result type a plain matrix that RunSingle can store.
const auto InverseEigen = [](const Data& d, std::size_t i) { return Eigen::Matrix4f(d.m.eigen[i].inverse()); };

void SingleInverse_OrvixMath(benchmark::State& s)
{
    RunSingle<Orvix::Matrix>(s, InverseOrvix);
}
void SingleInverse_GLM(benchmark::State& s)
{
    RunSingle<glm::mat4>(s, InverseGlm);
}
void SingleInverse_Eigen(benchmark::State& s)
{
    RunSingle<Eigen::Matrix4f>(s, InverseEigen);
}

// m, its inverse, m again...: every call reads the matrix the previous one returned.
void ChainedInverse_OrvixMath(benchmark::State& s)
{
    // Only matrix 0 is used, and the step ignores the index. With 1 024 inversions, an even
    // number, the chain ends back near the starting matrix, apart from rounding.
    RunChained<Orvix::Matrix>(
        s, [](const Data& d) { return d.m.orvix[0]; },
        [](const Data&, const Orvix::Matrix& m, std::size_t) { return Orvix::Matrix::Inverse(m); });
}
void ChainedInverse_GLM(benchmark::State& s)
{
    RunChained<glm::mat4>(
        s, [](const Data& d) { return d.m.glm[0]; },
        [](const Data&, const glm::mat4& m, std::size_t) { return glm::inverse(m); });
}
void ChainedInverse_Eigen(benchmark::State& s)
{
    RunChained<Eigen::Matrix4f>(
        s, [](const Data& d) { return d.m.eigen[0]; },
        [](const Data&, const Eigen::Matrix4f& m, std::size_t) { return Eigen::Matrix4f(m.inverse()); });
}

// --- Vector3::Transform(v, q) ----------------------------------------------------------

const auto RotateOrvix = [](const Data& d, std::size_t i) {
    return Orvix::Vector3::Transform(d.v.orvix[i], d.q.orvix[i]);
};
const auto RotateGlm = [](const Data& d, std::size_t i) { return glm::vec3(d.q.glm[i] * d.v.glm[i]); };
const auto RotateEigen = [](const Data& d, std::size_t i) { return Eigen::Vector3f(d.q.eigen[i] * d.v.eigen[i]); };

void SingleRotate_OrvixMath(benchmark::State& s)
{
    RunSingle<Orvix::Vector3>(s, RotateOrvix);
}
void SingleRotate_GLM(benchmark::State& s)
{
    RunSingle<glm::vec3>(s, RotateGlm);
}
void SingleRotate_Eigen(benchmark::State& s)
{
    RunSingle<Eigen::Vector3f>(s, RotateEigen);
}

void ChainedRotate_OrvixMath(benchmark::State& s)
{
    // Vector 0 is turned by a different quaternion at each step. Unit quaternions keep its length,
    // so apart from rounding the value neither grows nor shrinks along the chain.
    RunChained<Orvix::Vector3>(
        s, [](const Data& d) { return d.v.orvix[0]; },
        [](const Data& d, const Orvix::Vector3& v, std::size_t i) {
            return Orvix::Vector3::Transform(v, d.q.orvix[i]);
        });
}
void ChainedRotate_GLM(benchmark::State& s)
{
    RunChained<glm::vec3>(
        s, [](const Data& d) { return d.v.glm[0]; },
        [](const Data& d, const glm::vec3& v, std::size_t i) { return glm::vec3(d.q.glm[i] * v); });
}
void ChainedRotate_Eigen(benchmark::State& s)
{
    RunChained<Eigen::Vector3f>(
        s, [](const Data& d) { return d.v.eigen[0]; },
        [](const Data& d, const Eigen::Vector3f& v, std::size_t i) { return Eigen::Vector3f(d.q.eigen[i] * v); });
}

// --- Vector4 operators: a * s + b ------------------------------------------------------

const auto Vector4Orvix = [](const Data& d, std::size_t i) { return d.a.orvix[i] * d.s[i] + d.b.orvix[i]; };
const auto Vector4Glm = [](const Data& d, std::size_t i) { return d.a.glm[i] * d.s[i] + d.b.glm[i]; };
// Eigen's a * s + b is a lazy expression that refers to its operands; building a Vector4f
// evaluates it within the call.
const auto Vector4Eigen = [](const Data& d, std::size_t i) {
    return Eigen::Vector4f(d.a.eigen[i] * d.s[i] + d.b.eigen[i]);
};

void SingleVector4Ops_OrvixMath(benchmark::State& s)
{
    RunSingle<Orvix::Vector4>(s, Vector4Orvix);
}
void SingleVector4Ops_GLM(benchmark::State& s)
{
    RunSingle<glm::vec4>(s, Vector4Glm);
}
void SingleVector4Ops_Eigen(benchmark::State& s)
{
    RunSingle<Eigen::Vector4f>(s, Vector4Eigen);
}

void ChainedVector4Ops_OrvixMath(benchmark::State& s)
{
    // The scale factors lie between 0.5 and 0.9, which keeps the chain bounded. For W, where b
    // lies within [-2, 2], the size cannot pass 2 / (1 - 0.9) = 20, apart from rounding; factors
    // above 1 could make it grow until it overflows.
    RunChained<Orvix::Vector4>(
        s, [](const Data& d) { return d.a.orvix[0]; },
        [](const Data& d, const Orvix::Vector4& v, std::size_t i) { return v * d.s[i] + d.b.orvix[i]; });
}
void ChainedVector4Ops_GLM(benchmark::State& s)
{
    RunChained<glm::vec4>(
        s, [](const Data& d) { return d.a.glm[0]; },
        [](const Data& d, const glm::vec4& v, std::size_t i) { return v * d.s[i] + d.b.glm[i]; });
}
void ChainedVector4Ops_Eigen(benchmark::State& s)
{
    RunChained<Eigen::Vector4f>(
        s, [](const Data& d) { return d.a.eigen[0]; },
        [](const Data& d, const Eigen::Vector4f& v, std::size_t i) {
            return Eigen::Vector4f(v * d.s[i] + d.b.eigen[i]);
        });
}

// --- Quaternion operator* --------------------------------------------------------------

const auto ProductOrvix = [](const Data& d, std::size_t i) { return d.q.orvix[i] * d.q.orvix[kCount - 1 - i]; };
// Element i is paired with its mirror, so one array supplies both operands: 0 goes with 1023, and
// 511 with 512. As kCount is even, no quaternion is multiplied by itself.
const auto ProductGlm = [](const Data& d, std::size_t i) {
    // GLM's and Eigen's products compose in the other order (see QuaternionMultiply.cpp).
    return d.q.glm[kCount - 1 - i] * d.q.glm[i];
};
const auto ProductEigen = [](const Data& d, std::size_t i) {
    return Eigen::Quaternionf(d.q.eigen[kCount - 1 - i] * d.q.eigen[i]);
};

void SingleQuaternionProduct_OrvixMath(benchmark::State& s)
{
    RunSingle<Orvix::Quaternion>(s, ProductOrvix);
}
void SingleQuaternionProduct_GLM(benchmark::State& s)
{
    RunSingle<glm::quat>(s, ProductGlm);
}
void SingleQuaternionProduct_Eigen(benchmark::State& s)
{
    RunSingle<Eigen::Quaternionf>(s, ProductEigen);
}

void ChainedQuaternionProduct_OrvixMath(benchmark::State& s)
{
    // A running composition: the value so far is applied first, then q[i]. The GLM and Eigen
    // chains put the value on the right to keep that order. Products of unit quaternions stay
    // unit, apart from rounding.
    RunChained<Orvix::Quaternion>(
        s, [](const Data& d) { return d.q.orvix[0]; },
        [](const Data& d, const Orvix::Quaternion& q, std::size_t i) { return q * d.q.orvix[i]; });
}
void ChainedQuaternionProduct_GLM(benchmark::State& s)
{
    RunChained<glm::quat>(
        s, [](const Data& d) { return d.q.glm[0]; },
        [](const Data& d, const glm::quat& q, std::size_t i) { return d.q.glm[i] * q; });
}
void ChainedQuaternionProduct_Eigen(benchmark::State& s)
{
    RunChained<Eigen::Quaternionf>(
        s, [](const Data& d) { return d.q.eigen[0]; },
        [](const Data& d, const Eigen::Quaternionf& q, std::size_t i) { return Eigen::Quaternionf(d.q.eigen[i] * q); });
}

// --- Plane::Normalize ------------------------------------------------------------------

const auto PlaneOrvix = [](const Data& d, std::size_t i) { return Orvix::Plane::Normalize(d.p[i]); };
const auto PlaneGlm = [](const Data& d, std::size_t i) {
    // The length is taken from the normal alone, but all four floats are scaled, so the plane
    // stays where it is: (0, 0, 4, 8) has length 4 and becomes (0, 0, 1, 2). The normal must not
    // be zero, since its length is the divisor.
    const glm::vec4 p = d.glmP[i];
    return p * (1.0f / glm::length(glm::vec3(p)));
};
const auto PlaneEigen = [](const Data& d, std::size_t i) {
    const Eigen::Vector4f& p = d.eigenP[i];
    // head<3>() limits the norm to the normal, as the vec3 conversion does for GLM.
    return Eigen::Vector4f(p * (1.0f / p.head<3>().norm()));
};

void SinglePlaneNormalize_OrvixMath(benchmark::State& s)
{
    RunSingle<Orvix::Plane>(s, PlaneOrvix);
}
void SinglePlaneNormalize_GLM(benchmark::State& s)
{
    RunSingle<glm::vec4>(s, PlaneGlm);
}
void SinglePlaneNormalize_Eigen(benchmark::State& s)
{
    RunSingle<Eigen::Vector4f>(s, PlaneEigen);
}

// The constant exists so that RegisterCheck is called during static initialisation. The check uses
// the very lambdas that the Single benchmarks time. 16 is the number of floats in a matrix, and
// the inverse gets 1e-4 where the other checks here get 1e-5.
const bool checkedInverse = RegisterCheck(
    "SingleInverse", 1e-4, [] { return ComparePeers(16, GetData(), InverseOrvix, InverseGlm, InverseEigen); });
const bool checkedRotate =
    RegisterCheck("SingleRotate", 1e-5, [] { return ComparePeers(3, GetData(), RotateOrvix, RotateGlm, RotateEigen); });
const bool checkedVector4 = RegisterCheck(
    "SingleVector4Ops", 1e-5, [] { return ComparePeers(4, GetData(), Vector4Orvix, Vector4Glm, Vector4Eigen); });
// Four floats per plane: the three of the normal, then D.
const bool checkedPlane = RegisterCheck("SinglePlaneNormalize", 1e-5,
                                        [] { return ComparePeers(4, GetData(), PlaneOrvix, PlaneGlm, PlaneEigen); });

} // namespace

// Each argument is the stem shared by three functions above, here SingleInverse_OrvixMath,
// SingleInverse_GLM and SingleInverse_Eigen, so a new operation needs the same three suffixes.
ORVIX_BENCH_REGISTER(SingleInverse);
ORVIX_BENCH_REGISTER(ChainedInverse);
ORVIX_BENCH_REGISTER(SingleRotate);
ORVIX_BENCH_REGISTER(ChainedRotate);
ORVIX_BENCH_REGISTER(SingleVector4Ops);
ORVIX_BENCH_REGISTER(ChainedVector4Ops);
ORVIX_BENCH_REGISTER(SingleQuaternionProduct);
ORVIX_BENCH_REGISTER(ChainedQuaternionProduct);
ORVIX_BENCH_REGISTER(SinglePlaneNormalize);
