/*
 * Wraps one 128-bit register of four floats in a struct and gives it arithmetic, sign flips, lane
 * moves and a 4 x 4 transpose. Values enter through Load, Splat, Set or Zero, pass by value
 * through the free functions, and leave through Store or GetLane. Transpose4 is the exception: it
 * rewrites its four arguments in place. Function names match those of F32x4Scalar, so templates
 * over a lane type pick the right overload.
 */
#pragma once

// Four lanes in a NEON register (AArch64). Multiplies and adds stay separate
// instructions: no multiply-accumulate is ever formed here.

#include <arm_neon.h>

#include <cstdint>

namespace Orvix::detail {

struct F32x4Neon {
    float32x4_t v;

    static F32x4Neon Load(const float* p) { return F32x4Neon{vld1q_f32(p)}; }
    static F32x4Neon Splat(float x) { return F32x4Neon{vdupq_n_f32(x)}; }
    static F32x4Neon Set(float a, float b, float c, float d)
    {
        const float lanes[4] = {a, b, c, d};
        return F32x4Neon{vld1q_f32(lanes)};
    }
    static F32x4Neon Zero() { return F32x4Neon{vdupq_n_f32(0.0f)}; }
};

inline void Store(float* p, F32x4Neon a) { vst1q_f32(p, a.v); }

inline F32x4Neon Add(F32x4Neon a, F32x4Neon b) { return F32x4Neon{vaddq_f32(a.v, b.v)}; }
inline F32x4Neon Sub(F32x4Neon a, F32x4Neon b) { return F32x4Neon{vsubq_f32(a.v, b.v)}; }
inline F32x4Neon Mul(F32x4Neon a, F32x4Neon b) { return F32x4Neon{vmulq_f32(a.v, b.v)}; }
inline F32x4Neon Div(F32x4Neon a, F32x4Neon b) { return F32x4Neon{vdivq_f32(a.v, b.v)}; }

inline F32x4Neon Xor(F32x4Neon a, F32x4Neon b)
{
    // The reinterpretations change only the type, so every bit pattern, NaN and -0.0 included,
    // reaches the integer XOR unaltered.
    return F32x4Neon{vreinterpretq_f32_u32(veorq_u32(vreinterpretq_u32_f32(a.v), vreinterpretq_u32_f32(b.v)))};
}

// A nonzero argument negates its lane: FlipSigns<0, 1, 0, 1> turns (1, 2, 3, 4) into (1, -2, 3,
// -4). Because just the sign bit is toggled, 0.0 becomes -0.0, which subtracting from zero would
// not give.
template <int n0, int n1, int n2, int n3>
F32x4Neon FlipSigns(F32x4Neon a)
{
    const std::uint32_t sign = 0x80000000u;
    const std::uint32_t masks[4] = {n0 ? sign : 0u, n1 ? sign : 0u, n2 ? sign : 0u, n3 ? sign : 0u};
    return Xor(a, F32x4Neon{vreinterpretq_f32_u32(vld1q_u32(masks))});
}

// The lane number is a template parameter because the intrinsic needs a compile-time constant.
template <int i>
F32x4Neon Broadcast(F32x4Neon a)
{
    return F32x4Neon{vdupq_laneq_f32(a.v, i)};
}

template <int l0, int l1, int l2, int l3>
F32x4Neon Shuffle(F32x4Neon a)
{
    static_assert(l0 >= 0 && l0 < 4 && l1 >= 0 && l1 < 4 && l2 >= 0 && l2 < 4 && l3 >= 0 && l3 < 4,
                  "lanes of the group");
#if defined(__clang__)
    return F32x4Neon{__builtin_shufflevector(a.v, a.v, l0, l1, l2, l3)};
#elif defined(__GNUC__)
    return F32x4Neon{__builtin_shuffle(a.v, uint32x4_t{l0, l1, l2, l3})};
#else
    // Start with lane l0 everywhere, then replace lanes 1 to 3. Each replacement reads a, not r,
    // so earlier steps cannot disturb later ones.
    float32x4_t r = vdupq_laneq_f32(a.v, l0);
    // clang-format off
    r = vcopyq_laneq_f32(r, 1, a.v, l1);
    r = vcopyq_laneq_f32(r, 2, a.v, l2);
    r = vcopyq_laneq_f32(r, 3, a.v, l3);
    // clang-format on
    return F32x4Neon{r};
#endif
}

template <int i>
float GetLane(F32x4Neon a)
{
    return vgetq_lane_f32(a.v, i);
}

inline void Transpose4(F32x4Neon& a, F32x4Neon& b, F32x4Neon& c, F32x4Neon& d)
{
    const float32x4_t ab0 = vtrn1q_f32(a.v, b.v); // a0 b0 a2 b2
    const float32x4_t ab1 = vtrn2q_f32(a.v, b.v); // a1 b1 a3 b3
    const float32x4_t cd0 = vtrn1q_f32(c.v, d.v); // c0 d0 c2 d2
    const float32x4_t cd1 = vtrn2q_f32(c.v, d.v); // c1 d1 c3 d3
    const float64x2_t ab0d = vreinterpretq_f64_f32(ab0);
    const float64x2_t ab1d = vreinterpretq_f64_f32(ab1);
    const float64x2_t cd0d = vreinterpretq_f64_f32(cd0);
    const float64x2_t cd1d = vreinterpretq_f64_f32(cd1);
    // Viewed as doubles, each pair of floats moves as a unit: a0 b0 from ab0 and c0 d0 from cd0
    // form the first column. All inputs were read above, so overwriting a to d is harmless.
    a.v = vreinterpretq_f32_f64(vtrn1q_f64(ab0d, cd0d));
    b.v = vreinterpretq_f32_f64(vtrn1q_f64(ab1d, cd1d));
    c.v = vreinterpretq_f32_f64(vtrn2q_f64(ab0d, cd0d));
    d.v = vreinterpretq_f32_f64(vtrn2q_f64(ab1d, cd1d));
}

} // namespace Orvix::detail
