#pragma once

// Timing and checks shared by the benchmarks of the functions (CorrectlyRounded.cpp,
// Elementary.cpp): a function over arrays of kCount inputs, and the largest difference
// between the library's own function and the C library's on those inputs.

#include "BenchSupport.h"

namespace OrvixBench {

/// Times out[i] = F(x[i]) over every element.
template <float (*F)(float)>
void TimeUnary(benchmark::State& state, const std::vector<float>& x)
{
    std::vector<float> out(kCount);
    RunBatch(state, out, [&](std::size_t i) { out[i] = F(x[i]); });
}

/// Times out[i] = F(x[i], y[i]) over every element.
template <float (*F)(float, float)>
void TimeBinary(benchmark::State& state, const std::vector<float>& x, const std::vector<float>& y)
{
    std::vector<float> out(kCount);
    RunBatch(state, out, [&](std::size_t i) { out[i] = F(x[i], y[i]); });
}

/// The largest error of Lib against Own on every element (like is compared with like, so
/// both agree to within a float ulp or so).
template <float (*Own)(float), float (*Lib)(float)>
std::vector<PeerError> CompareWithCLibrary(const std::vector<float>& x)
{
    std::vector<float> a(kCount), b(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        a[i] = Own(x[i]);
        b[i] = Lib(x[i]);
    }
    return {{"CLibrary", MaxError(a.data(), b.data(), kCount)}};
}

template <float (*Own)(float, float), float (*Lib)(float, float)>
std::vector<PeerError> CompareWithCLibrary(const std::vector<float>& x, const std::vector<float>& y)
{
    std::vector<float> a(kCount), b(kCount);
    for (std::size_t i = 0; i < kCount; ++i) {
        a[i] = Own(x[i], y[i]);
        b[i] = Lib(x[i], y[i]);
    }
    return {{"CLibrary", MaxError(a.data(), b.data(), kCount)}};
}

} // namespace OrvixBench
