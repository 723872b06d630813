#pragma once

// A single float as a lane type of one lane: a formula written once over lanes with
// Add, Sub, Mul and Div also gives the single call, one IEEE operation per step.
// Internal linkage, like everything the instruction sets' files share.

#include <type_traits>

namespace Orvix::detail {

static inline float Add(float a, float b) { return a + b; }

static inline float Sub(float a, float b) { return a - b; }

static inline float Mul(float a, float b) { return a * b; }

static inline float Div(float a, float b) { return a / b; }

// x in every lane of T: x itself for a float.
template <class T>
inline T SplatTo(float x)
{
    if constexpr (std::is_same_v<T, float>) {
        return x;
    } else {
        return T::Splat(x);
    }
}

} // namespace Orvix::detail
