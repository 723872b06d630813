// The array forms against loops over the same arrays (the peers' loops are in
// ArrayPeers.cpp, built with -O2 and with -O3 -march=native):
//   Array<Op>/<n>/OrvixMath         the array form over n elements
//   Array<Op>/1024/OrvixMath-calls  a loop of the single calls over the same 1024 elements
//   Chain<Op>/OrvixMath             1024 dependent single calls (each takes the last result)

#include "ArrayData.h"

#include <OrvixMath/SQTTransform.h>

// The peers' builds (ArrayPeers.cpp) register their benchmarks through these.
extern "C" void orvix_bench_peers_O2();
// The name must match what ORVIX_PEER_ENTRY expands to in the -march=native build of
// ArrayPeers.cpp; extern "C" keeps C++ mangling out of it, so that the two link.
extern "C" void orvix_bench_peers_native();

namespace {

using namespace OrvixBench;
using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::SQTTransform;
using Orvix::Vector3;
using Orvix::Vector4;

// Copies one T out of packed floats by memcpy, so p needs no more alignment than a float. It reads
// sizeof(T) bytes: p must point at 16 floats for a Matrix and at 4 for a Quaternion.
template <class T>
T Read(const float* p)
{
    T value;
    std::memcpy(static_cast<void*>(&value), p, sizeof value);
    return value;
}

// One row of the table below. array and calls have to produce the same elements in out, or their
// timings would not be comparable. Both are plain function pointers, which a lambda converts to
// only while it captures nothing.
struct Op {
    const char* name;
    // Floats written per input element. RunOp allocates n * outFloats, so 16 matrices get 256
    // floats; a value that is too small would let the operation write past the buffer.
    std::size_t outFloats;
    void (*array)(const ArrayData& d, float* out);
    void (*calls)(const ArrayData& d, float* out);
};

// The names become part of the benchmark names, and RegisterPeer uses the same strings, so a
// renamed row no longer lines up with the peers' rows. The registered lambdas keep references to
// these elements, so the table needs static storage.
const Op kOps[] = {
    {"TransformCoord", 3,
     [](const ArrayData& d, float* out) {
         Vector3::TransformCoord(reinterpret_cast<Vector3*>(out), As<Vector3>(d.points), d.n, Read<Matrix>(d.mat));
     },
     [](const ArrayData& d, float* out) {
         // Read once ahead of the loop, so that copying the matrix is not part of the cost of each
         // element.
         const Matrix m = Read<Matrix>(d.mat);
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Vector3*>(out)[i] = Vector3::TransformCoord(As<Vector3>(d.points)[i], m);
     }},
    {"TransformPoint", 4,
     [](const ArrayData& d, float* out) {
         Vector3::Transform(reinterpret_cast<Vector4*>(out), As<Vector3>(d.points), d.n, Read<Matrix>(d.mat));
     },
     [](const ArrayData& d, float* out) {
         const Matrix m = Read<Matrix>(d.mat);
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Vector4*>(out)[i] = Vector3::Transform(As<Vector3>(d.points)[i], m);
     }},
    {"TransformVector4", 4,
     [](const ArrayData& d, float* out) {
         Vector4::Transform(reinterpret_cast<Vector4*>(out), As<Vector4>(d.points4), d.n, Read<Matrix>(d.mat));
     },
     [](const ArrayData& d, float* out) {
         const Matrix m = Read<Matrix>(d.mat);
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Vector4*>(out)[i] = Vector4::Transform(As<Vector4>(d.points4)[i], m);
     }},
    {"RotateVector", 3,
     [](const ArrayData& d, float* out) {
         Vector3::Transform(reinterpret_cast<Vector3*>(out), As<Vector3>(d.points), d.n, Read<Quaternion>(d.quat));
     },
     [](const ArrayData& d, float* out) {
         const Quaternion q = Read<Quaternion>(d.quat);
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Vector3*>(out)[i] = Vector3::Transform(As<Vector3>(d.points)[i], q);
     }},
    {"VectorDot", 1,
     [](const ArrayData& d, float* out) {
         // Dots each point with its successor by passing the same array twice, the second time one
         // element further on. n points give n - 1 pairs, 15 for n = 16; the unsigned subtraction
         // requires n to be at least 1.
         Vector3::Dot(out, As<Vector3>(d.points), As<Vector3>(d.points) + 1, d.n - 1);
         // The last point has no successor; the zero fills its slot so that all n outputs are
         // written, as in the loop form.
         out[d.n - 1] = 0.0f;
     },
     [](const ArrayData& d, float* out) {
         for (std::size_t i = 0; i + 1 < d.n; ++i)
             out[i] = Vector3::Dot(As<Vector3>(d.points)[i], As<Vector3>(d.points)[i + 1]);
         out[d.n - 1] = 0.0f;
     }},
    {"MatrixMultiply", 16,
     [](const ArrayData& d, float* out) {
         Matrix::Multiply(reinterpret_cast<Matrix*>(out), As<Matrix>(d.matsA), As<Matrix>(d.matsB), d.n);
     },
     [](const ArrayData& d, float* out) {
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Matrix*>(out)[i] = Matrix::Multiply(As<Matrix>(d.matsA)[i], As<Matrix>(d.matsB)[i]);
     }},
    {"MatrixMultiplyByOne", 16,
     [](const ArrayData& d, float* out) {
         Matrix::Multiply(reinterpret_cast<Matrix*>(out), As<Matrix>(d.matsA), d.n, Read<Matrix>(d.mat));
     },
     [](const ArrayData& d, float* out) {
         const Matrix m = Read<Matrix>(d.mat);
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Matrix*>(out)[i] = Matrix::Multiply(As<Matrix>(d.matsA)[i], m);
     }},
    {"QuaternionMultiply", 4,
     [](const ArrayData& d, float* out) {
         Quaternion::Multiply(reinterpret_cast<Quaternion*>(out), As<Quaternion>(d.quatsA), As<Quaternion>(d.quatsB),
                              d.n);
     },
     [](const ArrayData& d, float* out) {
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Quaternion*>(out)[i] =
                 Quaternion::Multiply(As<Quaternion>(d.quatsA)[i], As<Quaternion>(d.quatsB)[i]);
     }},
    {"QuaternionMultiplyByOne", 4,
     [](const ArrayData& d, float* out) {
         Quaternion::Multiply(reinterpret_cast<Quaternion*>(out), As<Quaternion>(d.quatsA), d.n,
                              Read<Quaternion>(d.quat));
     },
     [](const ArrayData& d, float* out) {
         const Quaternion q = Read<Quaternion>(d.quat);
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Quaternion*>(out)[i] = Quaternion::Multiply(As<Quaternion>(d.quatsA)[i], q);
     }},
    {"QuaternionSlerp", 4,
     [](const ArrayData& d, float* out) {
         Quaternion::Slerp(reinterpret_cast<Quaternion*>(out), As<Quaternion>(d.quatsA), As<Quaternion>(d.quatsB), d.n,
                           d.amount);
     },
     [](const ArrayData& d, float* out) {
         for (std::size_t i = 0; i < d.n; ++i)
             reinterpret_cast<Quaternion*>(out)[i] =
                 Quaternion::Slerp(As<Quaternion>(d.quatsA)[i], As<Quaternion>(d.quatsB)[i], d.amount);
     }},
    {"TransformToMatrix", 16,
     [](const ArrayData& d, float* out) {
         // This view holds only while SQTTransform is ten packed floats in the order scale,
         // rotation, translation, which is how GetArrayData writes the records.
         Matrix::FromTransforms(reinterpret_cast<Matrix*>(out), As<SQTTransform>(d.sqt), d.n);
     },
     [](const ArrayData& d, float* out) {
         for (std::size_t i = 0; i < d.n; ++i) reinterpret_cast<Matrix*>(out)[i] = Matrix(As<SQTTransform>(d.sqt)[i]);
     }},
};

// Fetches the inputs and allocates the output before RunArray starts its timed loop, so neither
// generating the data for a new n nor the allocation is measured.
void RunOp(benchmark::State& state, const Op& op, std::size_t n, bool calls)
{
    const ArrayData& d = GetArrayData(n);
    std::vector<float> out(n * op.outFloats);
    // The form is chosen once per pass, not per element, so the choice adds one branch and one
    // indirect call to a whole pass over n elements.
    RunArray(state, n, out.data(), [&] { (calls ? op.calls : op.array)(d, out.data()); });
}

// Dependent single calls: each step takes the previous result.
void ChainMatrixMultiply(benchmark::State& state)
{
    const ArrayData& d = GetArrayData(1024);
    Matrix r = Read<Matrix>(d.mat);
    // r lives outside the lambda, so each pass goes on from the result of the one before. Step i
    // cannot start until step i - 1 has delivered r, which makes this a measure of latency where
    // the array forms measure throughput.
    RunArray(state, d.n, &r, [&] {
        for (std::size_t i = 0; i < d.n; ++i) r = Matrix::Multiply(r, As<Matrix>(d.matsA)[i]);
        benchmark::DoNotOptimize(r);
    });
}

// The start value and the factors are unit quaternions, so the running product keeps length 1 up
// to rounding however many passes are run.
void ChainQuaternionMultiply(benchmark::State& state)
{
    const ArrayData& d = GetArrayData(1024);
    Quaternion r = Read<Quaternion>(d.quat);
    RunArray(state, d.n, &r, [&] {
        for (std::size_t i = 0; i < d.n; ++i) r = Quaternion::Multiply(r, As<Quaternion>(d.quatsA)[i]);
        benchmark::DoNotOptimize(r);
    });
}

void ChainTransformCoord(benchmark::State& state)
{
    const ArrayData& d = GetArrayData(1024);
    // A copy of the first point; the chain overwrites p and must leave the shared, cached arrays
    // unchanged.
    Vector3 p = As<Vector3>(d.points)[0];
    RunArray(state, d.n, &p, [&] {
        for (std::size_t i = 0; i < d.n; ++i) p = Vector3::TransformCoord(p, As<Matrix>(d.matsA)[i]);
        benchmark::DoNotOptimize(p);
    });
}

void ChainQuaternionSlerp(benchmark::State& state)
{
    const ArrayData& d = GetArrayData(1024);
    Quaternion r = Read<Quaternion>(d.quat);
    RunArray(state, d.n, &r, [&] {
        // Each step moves r the fraction amount (0.3) of the way towards the next quaternion of
        // quatsA.
        for (std::size_t i = 0; i < d.n; ++i) r = Quaternion::Slerp(r, As<Quaternion>(d.quatsA)[i], d.amount);
        benchmark::DoNotOptimize(r);
    });
}

// The initialiser runs during static initialisation, so the benchmarks are registered before main
// starts. The bool exists only to give that code a place to run.
const bool registered = [] {
    for (const Op& op : kOps) {
        for (std::size_t n : kArrayLengths) {
            // op is captured by reference because kOps outlives every run, n by value because the
            // loop variable does not.
            benchmark::RegisterBenchmark(
                (std::string("Array") + op.name + "/" + std::to_string(n) + "/OrvixMath").c_str(),
                [&op, n](benchmark::State& s) { RunOp(s, op, n, false); });
        }
        // The single calls are registered for 1024 elements only, the length that the peers'
        // "-call" variants use too.
        benchmark::RegisterBenchmark((std::string("Array") + op.name + "/1024/OrvixMath-calls").c_str(),
                                     [&op](benchmark::State& s) { RunOp(s, op, 1024, true); });
    }
    benchmark::RegisterBenchmark("ChainMatrixMultiply/OrvixMath", ChainMatrixMultiply);
    benchmark::RegisterBenchmark("ChainQuaternionMultiply/OrvixMath", ChainQuaternionMultiply);
    benchmark::RegisterBenchmark("ChainTransformCoord/OrvixMath", ChainTransformCoord);
    benchmark::RegisterBenchmark("ChainQuaternionSlerp/OrvixMath", ChainQuaternionSlerp);
    // The peers also check their results here and end the process on a mismatch. This runs before
    // main, when globals of other files may not be constructed yet; the data caches it needs are
    // function-local statics, built on first use.
    orvix_bench_peers_O2();
    orvix_bench_peers_native();
    return true;
}();

} // namespace
