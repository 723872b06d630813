// The library's own correctly rounded sine, cosine, tangent and arc functions against
// the C library's, on the same inputs: sinf and cosf for sine and cosine, and for the
// others the double functions as the members called them before (tan, asin, acos and
// atan2 of the float arguments widened to double, rounded to float).
//
// Inputs: angles uniform in [-4 pi, 4 pi], one in sixteen replaced by a large angle
// (magnitude log-uniform from 10 to 10^6); arc sine and cosine arguments uniform in
// [-1, 1]; arc tangent pairs uniform in [-10, 10]^2.

#include "BenchSupport.h"

#include "crmath/CorrectlyRounded.h"

#include <cmath>

namespace {

using namespace OrvixBench;

struct Data {
    std::vector<float> angle;
    std::vector<float> unit;
    std::vector<float> y, x;
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        Inputs in(0x43526d31u);
        const float fourPi = 12.566371f;
        for (std::size_t i = 0; i < kCount; ++i) {
            float a = in.Uniform(-fourPi, fourPi);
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
float LibSin(float v) { return std::sin(v); }
float LibCos(float v) { return std::cos(v); }
float LibTan(float v) { return static_cast<float>(std::tan(static_cast<double>(v))); }
float LibAsin(float v) { return static_cast<float>(std::asin(static_cast<double>(v))); }
float LibAcos(float v) { return static_cast<float>(std::acos(static_cast<double>(v))); }
float LibAtan2(float y, float x)
{
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

template <float (*F)(float)>
void Unary(benchmark::State& state, const std::vector<float>& in)
{
    std::vector<float> out(kCount);
    RunBatch(state, out, [&](std::size_t i) { out[i] = F(in[i]); });
}

template <float (*F)(float, float)>
void Binary(benchmark::State& state)
{
    const Data& d = GetData();
    std::vector<float> out(kCount);
    RunBatch(state, out, [&](std::size_t i) { out[i] = F(d.y[i], d.x[i]); });
}

template <float (*F)(float)>
void OnAngles(benchmark::State& state) { Unary<F>(state, GetData().angle); }
template <float (*F)(float)>
void OnUnit(benchmark::State& state) { Unary<F>(state, GetData().unit); }

// Both agree to within a float ulp or so on every input (like is compared with like).
template <float (*Own)(float), float (*Lib)(float), bool kAngles>
std::vector<PeerError> CompareUnary()
{
    const std::vector<float>& in = kAngles ? GetData().angle : GetData().unit;
    std::vector<float> a(kCount), b(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        a[i] = Own(in[i]);
        b[i] = Lib(in[i]);
    }
    return {{"CLibrary", MaxError(a.data(), b.data(), kCount)}};
}

std::vector<PeerError> CompareAtan2()
{
    const Data& d = GetData();
    std::vector<float> a(kCount), b(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        a[i] = Orvix::detail::CrAtan2(d.y[i], d.x[i]);
        b[i] = LibAtan2(d.y[i], d.x[i]);
    }
    return {{"CLibrary", MaxError(a.data(), b.data(), kCount)}};
}

using namespace Orvix::detail;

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

constexpr double kTolerance = 1e-6;
const bool checked = RegisterCheck("Sin", kTolerance, CompareUnary<CrSin, LibSin, true>) &&
                     RegisterCheck("Cos", kTolerance, CompareUnary<CrCos, LibCos, true>) &&
                     RegisterCheck("Tan", kTolerance, CompareUnary<CrTan, LibTan, true>) &&
                     RegisterCheck("Asin", kTolerance, CompareUnary<CrAsin, LibAsin, false>) &&
                     RegisterCheck("Acos", kTolerance, CompareUnary<CrAcos, LibAcos, false>) &&
                     RegisterCheck("Atan2", kTolerance, CompareAtan2);

} // namespace
