// The library's own correctly rounded sine, cosine, tangent and arc functions against
// the C library's, on the same inputs: sinf and cosf for sine and cosine, and for the
// others the double functions as the members called them before (tan, asin, acos and
// atan2 of the float arguments widened to double, rounded to float).
//
// Inputs: angles uniform in [-4 pi, 4 pi], one in sixteen replaced by a large angle
// (magnitude log-uniform from 10 to 10^6); arc sine and cosine arguments uniform in
// [-1, 1]; arc tangent pairs uniform in [-10, 10]^2.

#include "FunctionRuns.h"

#include "crmath/CorrectlyRounded.h"

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>

#include <cmath>

namespace {

using namespace OrvixBench;

// Input columns of kCount values each. y and x are paired by index for the arc tangent; AxisAngle
// also reads unit, y and x as the components of an axis.
struct Data {
    std::vector<float> angle;
    std::vector<float> unit;
    std::vector<float> y, x;
};

const Data& GetData()
{
    // Built once on the first call and then only read, so the library, the C functions and the
    // checks work on identical values.
    static const Data data = [] {
        Data d;
        Inputs in(0x43526d31u);
        const float fourPi = 12.566371f;
        for (std::size_t i = 0; i < kCount; ++i) {
            float a = in.Uniform(-fourPi, fourPi);
            // Replaces indices 7, 23, 39 and so on, keeping the sign of the uniform draw. An
            // exponent draw of 3 gives a magnitude of 1000, far enough out that reducing the angle
            // to one period becomes part of the work. The extra draw shifts all later values, so
            // changing this condition changes the rest of the data too.
            if (i % 16 == 7) {
                const float magnitude = std::pow(10.0f, in.Uniform(1.0f, 6.0f));
                a = a < 0.0f ? -magnitude : magnitude;
            }
            d.angle.push_back(a);
            d.unit.push_back(in.Uniform(-1.0f, 1.0f));
            d.y.push_back(in.Uniform(-10.0f, 10.0f));
            d.x.push_back(in.Uniform(-10.0f, 10.0f));
        }
        return d;
    }();
    return data;
}

// The C library as the members used it.
float LibSin(float v)
{
    // The float argument selects the float overload, unlike the wrappers from LibTan on, which
    // widen first.
    return std::sin(v);
}
float LibCos(float v)
{
    return std::cos(v);
}
float LibTan(float v)
{
    // The cast to double selects the double overload, so the result is computed in double and
    // rounded to float once at the end.
    return static_cast<float>(std::tan(static_cast<double>(v)));
}
float LibAsin(float v)
{
    return static_cast<float>(std::asin(static_cast<double>(v)));
}
float LibAcos(float v)
{
    return static_cast<float>(std::acos(static_cast<double>(v)));
}
float LibAtan2(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

// The function is a template argument rather than a run-time pointer, so each instantiation names
// its callee at compile time. Arguments go in the order y, x, as atan2 expects.
template <float (*F)(float, float)>
void Binary(benchmark::State& state)
{
    const Data& d = GetData();
    TimeBinary<F>(state, d.y, d.x);
}

template <float (*F)(float)>
void OnAngles(benchmark::State& state)
{
    TimeUnary<F>(state, GetData().angle);
}
template <float (*F)(float)>
void OnUnit(benchmark::State& state)
{
    TimeUnary<F>(state, GetData().unit);
}

// Takes no arguments so that an instantiation can be handed directly to RegisterCheck. kAngles
// picks the input column: true for the periodic functions, false for arc sine and cosine, whose
// domain is [-1, 1].
template <float (*Own)(float), float (*Lib)(float), bool kAngles>
std::vector<PeerError> CompareUnary()
{
    return CompareWithCLibrary<Own, Lib>(kAngles ? GetData().angle : GetData().unit);
}

std::vector<PeerError> CompareAtan2()
{
    const Data& d = GetData();
    return CompareWithCLibrary<Orvix::detail::CrAtan2, LibAtan2>(d.y, d.x);
}

using namespace Orvix::detail;

// Each pair of registrations shares the part of the name before the slash and runs on the same
// column, so the two rows can be compared directly.
BENCHMARK(OnAngles<CrSin>)->Name("Sin/OrvixMath");
BENCHMARK(OnAngles<LibSin>)->Name("Sin/CLibrary");
BENCHMARK(OnAngles<CrCos>)->Name("Cos/OrvixMath");
BENCHMARK(OnAngles<LibCos>)->Name("Cos/CLibrary");
BENCHMARK(OnAngles<CrTan>)->Name("Tan/OrvixMath");
BENCHMARK(OnAngles<LibTan>)->Name("Tan/CLibrary");
BENCHMARK(OnUnit<CrAsin>)->Name("Asin/OrvixMath");
BENCHMARK(OnUnit<LibAsin>)->Name("Asin/CLibrary");
BENCHMARK(OnUnit<CrAcos>)->Name("Acos/OrvixMath");
BENCHMARK(OnUnit<LibAcos>)->Name("Acos/CLibrary");
BENCHMARK(Binary<CrAtan2>)->Name("Atan2/OrvixMath");
BENCHMARK(Binary<LibAtan2>)->Name("Atan2/CLibrary");

// The array forms (lanes on the widest instruction set, chosen at load time) against a
// loop of the C library's functions over the same inputs.
template <void (*F)(float*, const float*, std::size_t)>
void ArrayUnary(benchmark::State& state, const std::vector<float>& in)
{
    std::vector<float> out(kCount);
    // Lets the buffer's address escape, so that ClobberMemory in the loop makes the compiler treat
    // the written results as observed and keep the stores.
    benchmark::DoNotOptimize(out.data());
    for (auto _ : state) {
        F(out.data(), in.data(), kCount);
        benchmark::ClobberMemory();
    }
    // One iteration handles the whole array, so the item count is iterations times kCount and the
    // rate reads per element.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kCount));
}

// clang-format off
void SinArray(float* out, const float* in, std::size_t n) { Orvix::Math::Sin(out, in, n); }
void CosArray(float* out, const float* in, std::size_t n) { Orvix::Math::Cos(out, in, n); }
void TanArray(float* out, const float* in, std::size_t n) { Orvix::Math::Tan(out, in, n); }
void AsinArray(float* out, const float* in, std::size_t n) { Orvix::Math::Asin(out, in, n); }
void AcosArray(float* out, const float* in, std::size_t n) { Orvix::Math::Acos(out, in, n); }
// clang-format on

template <float (*F)(float)>
void LoopOf(float* out, const float* in, std::size_t n)
{
    // Gives a scalar function the signature of the array forms, so that both go through the same
    // ArrayUnary timing loop. With n = 0 nothing is written.
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = F(in[i]);
    }
}

template <void (*F)(float*, const float*, std::size_t)>
void ArrayOnAngles(benchmark::State& state)
{
    ArrayUnary<F>(state, GetData().angle);
}
template <void (*F)(float*, const float*, std::size_t)>
void ArrayOnUnit(benchmark::State& state)
{
    ArrayUnary<F>(state, GetData().unit);
}

// Arc tangent has two inputs and so does not fit ArrayUnary; this repeats its timing loop. kOwn is
// a compile-time constant, so the test inside the loop can be folded away.
template <bool kOwn>
void Atan2Array(benchmark::State& state)
{
    const Data& d = GetData();
    std::vector<float> out(kCount);
    benchmark::DoNotOptimize(out.data());
    for (auto _ : state) {
        if (kOwn) {
            Orvix::Math::Atan2(out.data(), d.y.data(), d.x.data(), kCount);
        } else {
            for (std::size_t i = 0; i < kCount; ++i) {
                out[i] = LibAtan2(d.y[i], d.x[i]);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kCount));
}

BENCHMARK(ArrayOnAngles<SinArray>)->Name("SinArray/OrvixMath");
BENCHMARK(ArrayOnAngles<LoopOf<LibSin>>)->Name("SinArray/CLibrary");
BENCHMARK(ArrayOnAngles<CosArray>)->Name("CosArray/OrvixMath");
BENCHMARK(ArrayOnAngles<LoopOf<LibCos>>)->Name("CosArray/CLibrary");
BENCHMARK(ArrayOnAngles<TanArray>)->Name("TanArray/OrvixMath");
BENCHMARK(ArrayOnAngles<LoopOf<LibTan>>)->Name("TanArray/CLibrary");
BENCHMARK(ArrayOnUnit<AsinArray>)->Name("AsinArray/OrvixMath");
BENCHMARK(ArrayOnUnit<LoopOf<LibAsin>>)->Name("AsinArray/CLibrary");
BENCHMARK(ArrayOnUnit<AcosArray>)->Name("AcosArray/OrvixMath");
BENCHMARK(ArrayOnUnit<LoopOf<LibAcos>>)->Name("AcosArray/CLibrary");
BENCHMARK(Atan2Array<true>)->Name("Atan2Array/OrvixMath");
BENCHMARK(Atan2Array<false>)->Name("Atan2Array/CLibrary");

// The members built from several sines and cosines, through the library.
void SinCosPair(benchmark::State& state)
{
    const std::vector<float>& in = GetData().angle;
    std::vector<float> out(kCount);
    RunBatch(state, out, [&](std::size_t i) {
        float s;
        float c;
        // Both results come back through the pointers from one call; s and c hold no value before
        // it.
        CrSinCos(in[i], &s, &c);
        // Adding the two makes each output depend on both the sine and the cosine, so neither can
        // be dropped as unused.
        out[i] = s + c;
    });
}

// Takes three consecutive angles per quaternion. The modulo wraps at the end: the last index,
// kCount - 1, uses elements kCount - 1, 0 and 1. The large angles in the column therefore turn up
// as yaw, pitch and roll in turn.
void YawPitchRoll(benchmark::State& state)
{
    const std::vector<float>& a = GetData().angle;
    std::vector<Orvix::Quaternion> out(kCount);
    RunBatch(state, out, [&](std::size_t i) {
        out[i] = Orvix::Quaternion::RotationYawPitchRoll(a[i], a[(i + 1) % kCount], a[(i + 2) % kCount]);
    });
}

// Uses the same angle triples as YawPitchRoll, so the matrix and quaternion rows differ only in
// what is built.
void MatrixYawPitchRoll(benchmark::State& state)
{
    const std::vector<float>& a = GetData().angle;
    std::vector<Orvix::Matrix> out(kCount);
    RunBatch(state, out, [&](std::size_t i) {
        out[i] = Orvix::Matrix::RotationYawPitchRoll(a[i], a[(i + 1) % kCount], a[(i + 2) % kCount]);
    });
}

// The axis is passed as drawn, without normalising: its first component lies in [-1, 1] and the
// other two in [-10, 10].
void AxisAngle(benchmark::State& state)
{
    const Data& d = GetData();
    std::vector<Orvix::Quaternion> out(kCount);
    RunBatch(state, out,
             [&](std::size_t i) { out[i] = Orvix::Quaternion(Orvix::Vector3(d.unit[i], d.y[i], d.x[i]), d.angle[i]); });
}

BENCHMARK(SinCosPair)->Name("SinCos/OrvixMath");
BENCHMARK(YawPitchRoll)->Name("QuaternionYawPitchRoll/OrvixMath");
BENCHMARK(MatrixYawPitchRoll)->Name("MatrixYawPitchRoll/OrvixMath");
BENCHMARK(AxisAngle)->Name("QuaternionAxisAngle/OrvixMath");

constexpr double kTolerance = 1e-6;
// Initialising this constant performs the registrations before main. The && chain runs them in
// order, and each one is reached only if those before it returned true. The last template argument
// must match the function's domain: true for angles, false for the [-1, 1] column.
const bool checked = RegisterCheck("Sin", kTolerance, CompareUnary<CrSin, LibSin, true>) &&
                     RegisterCheck("Cos", kTolerance, CompareUnary<CrCos, LibCos, true>) &&
                     RegisterCheck("Tan", kTolerance, CompareUnary<CrTan, LibTan, true>) &&
                     RegisterCheck("Asin", kTolerance, CompareUnary<CrAsin, LibAsin, false>) &&
                     RegisterCheck("Acos", kTolerance, CompareUnary<CrAcos, LibAcos, false>) &&
                     RegisterCheck("Atan2", kTolerance, CompareAtan2);

} // namespace
