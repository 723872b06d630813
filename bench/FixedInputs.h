#pragma once

// The fixed-seed source of the benchmarks' inputs, without the library's types, so that
// MathModes.cpp (compiled with the library's namespace renamed) shares it with
// BenchSupport.h. The standard fixes mt19937's output and each float is formed from its
// top 24 bits, so the inputs are the same everywhere.

#include <cmath>
#include <cstdint>
#include <random>

namespace OrvixBench {

/// Uniform floats from a fixed seed.
class UniformFloats {
public:
    explicit UniformFloats(std::uint32_t seed) : engine_(seed) {}

    /// Uniform in [lo, hi).
    float operator()(float lo, float hi)
    {
        const float unit = static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
        return lo + (hi - lo) * unit;
    }

private:
    std::mt19937 engine_;
};

/// A unit quaternion Q(x, y, z, w) from four of uniform's floats in [-1, 1), drawn again
/// until their length is usable, normalised in double precision.
template <class Q>
Q UnitQuaternionFrom(UniformFloats& uniform)
{
    for (;;) {
        const double x = static_cast<double>(uniform(-1.0f, 1.0f));
        const double y = static_cast<double>(uniform(-1.0f, 1.0f));
        const double z = static_cast<double>(uniform(-1.0f, 1.0f));
        const double w = static_cast<double>(uniform(-1.0f, 1.0f));
        const double n2 = x * x + y * y + z * z + w * w;
        if (n2 > 0.01 && n2 <= 1.0) {
            const double r = 1.0 / std::sqrt(n2);
            return Q(static_cast<float>(x * r), static_cast<float>(y * r), static_cast<float>(z * r),
                     static_cast<float>(w * r));
        }
    }
}

} // namespace OrvixBench
