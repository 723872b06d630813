#pragma once

// Random inputs of the suites, one definition each. Every generator takes the suite's own
// std::mt19937, so a failing case is reproduced by its seed and iteration.

#include <OrvixMath/Matrix.h>

#include "MatrixElements.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace OrvixTest {

// Uniform in [lo, hi).
inline float UniformFloat(std::mt19937& rng, float lo, float hi)
{
    return std::uniform_real_distribution<float>(lo, hi)(rng);
}

// A float of either sign with a magnitude between 2^-20 and 2^20.
inline float WideFloat(std::mt19937& rng)
{
    std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-20, 20);
    return std::ldexp(mantissa(rng), exponent(rng));
}

// Any bit pattern: NaNs, infinities, denormals and zeros among ordinary values.
inline float AnyBits(std::mt19937& rng)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(rng());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Elements uniform in [-range, range).
inline Orvix::Matrix UniformMatrix(std::mt19937& rng, float range)
{
    Elements e;
    for (float& v : e.v) {
        v = UniformFloat(rng, -range, range);
    }
    return FromElements(e);
}

// Elements of magnitudes between 2^-20 and 2^20.
inline Orvix::Matrix WideFloatMatrix(std::mt19937& rng)
{
    Elements e;
    for (float& v : e.v) {
        v = WideFloat(rng);
    }
    return FromElements(e);
}

// Elements of any magnitude: a random significand, an exponent from -60 to 60 and a
// random sign, with one row scaled apart from the others, so that minors and brackets
// cancel, overflow and lose bits in every lane.
inline Orvix::Matrix WideRangeMatrix(std::mt19937& rng)
{
    std::uniform_real_distribution<float> significand(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> rowScale(-20, 20);
    Elements e;
    const int row = std::uniform_int_distribution<int>(0, 3)(rng);
    const int scale = rowScale(rng);
    for (int i = 0; i < 16; ++i) {
        const int shift = (i / 4 == row) ? scale : 0;
        const float v = std::ldexp(significand(rng), exponent(rng) + shift);
        e.v[i] = coin(rng) != 0 ? -v : v;
    }
    return FromElements(e);
}

// Sixteen arbitrary bit patterns.
inline Orvix::Matrix AnyBitsMatrix(std::mt19937& rng)
{
    Elements e;
    for (float& v : e.v) {
        v = AnyBits(rng);
    }
    return FromElements(e);
}

// Small integers from -2 to 2: minors and brackets are often exact zeros, so the signs of
// zero that each grouping and negation produces show in the result.
inline Orvix::Matrix SmallIntegerMatrix(std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(-2, 2);
    Elements e;
    for (float& v : e.v) {
        v = static_cast<float>(value(rng));
    }
    return FromElements(e);
}

// m with element index (0 = M11 ... 15 = M44) replaced.
inline Orvix::Matrix WithElement(const Orvix::Matrix& m, int index, float value)
{
    Elements e = ToElements(m);
    e.v[index] = value;
    return FromElements(e);
}

} // namespace OrvixTest
