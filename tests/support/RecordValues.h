#pragma once

// Random records of floats for the bit-exact suites: mostly ordinary values, some
// specials, and records full of signed zeros, so that cancelled sums show their signs.

#include "TestSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <initializer_list>
#include <random>
#include <vector>

namespace OrvixTest {

// Array lengths for the array forms: every count from 0 to everyUpTo (the tails of the
// lane blocks), then the longer ones.
inline std::vector<std::size_t> ArrayCounts(std::size_t everyUpTo, std::initializer_list<std::size_t> longer)
{
    std::vector<std::size_t> counts;
    for (std::size_t n = 0; n <= everyUpTo; ++n) {
        counts.push_back(n);
    }
    counts.insert(counts.end(), longer.begin(), longer.end());
    return counts;
}

// Mostly ordinary values; about one in twelve a special: zeros of both signs, NaN,
// infinities, subnormals, huge values, ones.
class Values {
public:
    explicit Values(std::uint32_t seed) : rng_(seed) {}

    float Next()
    {
        static const float specials[] = {0.0f,
                                         -0.0f,
                                         OrvixTest::NaN,
                                         OrvixTest::Inf,
                                         -OrvixTest::Inf,
                                         std::numeric_limits<float>::denorm_min(),
                                         -1.5e-39f,
                                         3.0e38f,
                                         -2.5e38f,
                                         1.0f,
                                         -1.0f};
        if (rng_() % 12 == 0) {
            return specials[rng_() % (sizeof specials / sizeof specials[0])];
        }
        return std::uniform_real_distribution<float>(-4.0f, 4.0f)(rng_);
    }

    // One record in eight has each component a zero of either sign half of the time, so
    // that sums cancel exactly and the signs of zero results are checked.
    template <class T>
    T Make()
    {
        float f[OrvixTest::FloatCount<T>()];
        const bool sparse = rng_() % 8 == 0;
        for (float& x : f) {
            x = Next();
            if (sparse && rng_() % 2 == 0) {
                x = rng_() % 2 == 0 ? 0.0f : -0.0f;
            }
        }
        T value;
        std::memcpy(&value, f, sizeof value);
        return value;
    }

    std::uint32_t Bits() { return static_cast<std::uint32_t>(rng_()); }

private:
    std::mt19937 rng_;
};

} // namespace OrvixTest
