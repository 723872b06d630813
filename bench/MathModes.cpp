// The members that take sines, cosines, tangents and arc functions, and those functions
// themselves (Math::Sin ...), in both settings of ORVIX_MATH_PORTABLE_MATH in one run.
// This file is compiled twice, against two extra static builds of the library whose
// namespace is renamed by a macro (Orvix -> OrvixPortable, Orvix -> OrvixCLibrary), so
// both can be linked into the one program; ORVIX_BENCH_MODE names the setting. The
// benchmarks are named Modes/<operation>/<setting>; compare.py prints their ratio.
//
// With the option OFF the functions are the C library's as the members call them:
// std::sin and std::cos of the float for Math::Sin and Math::Cos, the double functions of
// the float argument rounded once for the others.

#include <OrvixMath/Math.h>
#include <OrvixMath/Matrix.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/RotationOrder.h>
#include <OrvixMath/Vector3.h>

#include "FixedInputs.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#ifndef ORVIX_BENCH_MODE
#  error ORVIX_BENCH_MODE names the setting of ORVIX_MATH_PORTABLE_MATH
#endif

namespace {

using Orvix::Math;
using Orvix::Matrix;
using Orvix::Quaternion;
using Orvix::Vector3;

constexpr std::size_t kCount = 1024;

struct Data {
    std::vector<float> angles;    // [-pi, pi]
    std::vector<float> wide;      // [-100, 100]
    std::vector<float> unit;      // [-1, 1]
    std::vector<float> amounts;   // [0, 1]
    std::vector<Vector3> axes;    // unit vectors
    std::vector<Quaternion> a, b; // unit quaternions
};

const Data& GetData()
{
    static const Data data = [] {
        Data d;
        OrvixBench::UniformFloats uniform(0x4D4F4445u);
        auto unitQuaternion = [&uniform] { return OrvixBench::UnitQuaternionFrom<Quaternion>(uniform); };
        for (std::size_t i = 0; i < kCount; ++i) {
            d.angles.push_back(uniform(-3.14159f, 3.14159f));
            d.wide.push_back(uniform(-100.0f, 100.0f));
            d.unit.push_back(uniform(-1.0f, 1.0f));
            d.amounts.push_back(uniform(0.0f, 1.0f));
            const Quaternion q = unitQuaternion();
            d.axes.push_back(Vector3(q.X, q.Y, q.Z));
            d.a.push_back(q);
            d.b.push_back(unitQuaternion());
        }
        return d;
    }();
    return data;
}

// Runs op(data, i) over all elements per iteration; items per second give the time per
// element, as in the other benchmarks.
template <typename Op>
void Run(benchmark::State& state, Op op)
{
    const Data& d = GetData();
    using Out = decltype(op(d, std::size_t{}));
    std::vector<Out> out(kCount);
    benchmark::DoNotOptimize(out.data());
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            out[i] = op(d, i);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kCount));
}

#define ORVIX_MODE_BENCH(Operation, expression)                                                                        \
  void Operation(benchmark::State& state)                                                                              \
  {                                                                                                                    \
    Run(state, [](const Data& d, std::size_t i) { return expression; });                                               \
  }                                                                                                                    \
  BENCHMARK(Operation)->Name("Modes/" #Operation "/" ORVIX_BENCH_MODE)

ORVIX_MODE_BENCH(RotationX, Matrix::RotationX(d.angles[i]));
ORVIX_MODE_BENCH(QuaternionAxisAngle, Quaternion(d.axes[i], d.angles[i]));
ORVIX_MODE_BENCH(Slerp, Quaternion::Slerp(d.a[i], d.b[i], d.amounts[i]));
ORVIX_MODE_BENCH(ToEulerAngles, d.a[i].ToEulerAngles(Orvix::RotationOrder::XYZ));
ORVIX_MODE_BENCH(PerspectiveFovLH, Matrix::PerspectiveFovLH(d.amounts[i] + 0.5f, 1.5f, 0.1f, 100.0f));
ORVIX_MODE_BENCH(Sin, Math::Sin(d.angles[i]));
ORVIX_MODE_BENCH(Cos, Math::Cos(d.angles[i]));
ORVIX_MODE_BENCH(SinWide, Math::Sin(d.wide[i]));
ORVIX_MODE_BENCH(Tan, Math::Tan(d.angles[i]));
ORVIX_MODE_BENCH(Asin, Math::Asin(d.unit[i]));
ORVIX_MODE_BENCH(Acos, Math::Acos(d.unit[i]));
ORVIX_MODE_BENCH(Atan2, Math::Atan2(d.unit[i], d.amounts[i] - 0.5f));

} // namespace
