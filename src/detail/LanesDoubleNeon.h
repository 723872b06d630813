/*
 * Gives two double lanes the load, arithmetic, comparison and select functions that lane code
 * calls. Values enter through LoadFloats or Splat and leave through StoreFloats, which narrows
 * them to float. Comparisons produce a separate mask type, so And, Or and AndNot take masks here
 * while Xor, Abs and SignBit take values; Select joins the two.
 */
#pragma once

// Two double-precision lanes in a NEON register (AArch64), for the lane forms of the
// correctly rounded functions (crmath/LaneFunctions.h); the operations of
// LanesDoubleSse2.h. Multiplies and adds stay separate instructions.

#include <arm_neon.h>

#include <cstdint>

namespace Orvix::detail {
namespace {

struct F64x2Neon;

// Each lane must be all ones or all zeros: Select works bit by bit, and MaskBits samples only the
// lowest bit of a lane.
struct F64x2NeonMask {
    uint64x2_t m;
};

struct F64x2Neon {
    float64x2_t v;
    using Mask = F64x2NeonMask;
    static constexpr int Lanes = 2;

    static F64x2Neon Splat(double x) { return F64x2Neon{vdupq_n_f64(x)}; }
    static F64x2Neon LoadFloats(const float* p) { return F64x2Neon{vcvt_f64_f32(vld1_f32(p))}; }
};

inline void StoreFloats(float* p, F64x2Neon a) { vst1_f32(p, vcvt_f32_f64(a.v)); }

inline F64x2Neon Add(F64x2Neon a, F64x2Neon b) { return F64x2Neon{vaddq_f64(a.v, b.v)}; }
inline F64x2Neon Sub(F64x2Neon a, F64x2Neon b) { return F64x2Neon{vsubq_f64(a.v, b.v)}; }
inline F64x2Neon Mul(F64x2Neon a, F64x2Neon b) { return F64x2Neon{vmulq_f64(a.v, b.v)}; }
inline F64x2Neon Div(F64x2Neon a, F64x2Neon b) { return F64x2Neon{vdivq_f64(a.v, b.v)}; }
inline F64x2Neon Sqrt(F64x2Neon a) { return F64x2Neon{vsqrtq_f64(a.v)}; }

inline uint64x2_t BitsOf(F64x2Neon a) { return vreinterpretq_u64_f64(a.v); }
inline F64x2Neon FromBits(uint64x2_t a) { return F64x2Neon{vreinterpretq_f64_u64(a)}; }

inline F64x2Neon Xor(F64x2Neon a, F64x2Neon b) { return FromBits(veorq_u64(BitsOf(a), BitsOf(b))); }
inline F64x2Neon Abs(F64x2Neon a) { return F64x2Neon{vabsq_f64(a.v)}; }
inline F64x2Neon SignBit(F64x2Neon a) { return FromBits(vandq_u64(BitsOf(a), vdupq_n_u64(0x8000000000000000ULL))); }
template <int k>
F64x2Neon ShiftLeft(F64x2Neon a)
{
    return FromBits(vshlq_n_u64(BitsOf(a), k));
}

inline F64x2NeonMask Less(F64x2Neon a, F64x2Neon b) { return F64x2NeonMask{vcltq_f64(a.v, b.v)}; }
// Inverting Less keeps NaN lanes true. The inversion goes through a 32-bit view because NEON has
// no 64-bit lane NOT.
inline F64x2NeonMask NotLess(F64x2Neon a, F64x2Neon b)
{
    return F64x2NeonMask{vreinterpretq_u64_u32(vmvnq_u32(vreinterpretq_u32_u64(vcltq_f64(a.v, b.v))))};
}
// The arithmetic shift copies the sign bit across the lane, so -0.0 gives a true mask.
inline F64x2NeonMask Negative(F64x2Neon a)
{
    return F64x2NeonMask{vreinterpretq_u64_s64(vshrq_n_s64(vreinterpretq_s64_f64(a.v), 63))};
}
// Both bounds are inclusive and compared unsigned, so low and high must not be negative: -1 would
// become the largest 64-bit value.
inline F64x2NeonMask LowBitsIn(F64x2Neon a, int low, int high)
{
    const uint64x2_t bits = vandq_u64(BitsOf(a), vdupq_n_u64(0x1fffffffu));
    return F64x2NeonMask{vandq_u64(vcgeq_u64(bits, vdupq_n_u64(static_cast<std::uint64_t>(low))),
                                   vcleq_u64(bits, vdupq_n_u64(static_cast<std::uint64_t>(high))))};
}
inline F64x2NeonMask And(F64x2NeonMask a, F64x2NeonMask b) { return F64x2NeonMask{vandq_u64(a.m, b.m)}; }
inline F64x2NeonMask Or(F64x2NeonMask a, F64x2NeonMask b) { return F64x2NeonMask{vorrq_u64(a.m, b.m)}; }
inline F64x2NeonMask AndNot(F64x2NeonMask a, F64x2NeonMask b) { return F64x2NeonMask{vbicq_u64(a.m, b.m)}; }
inline F64x2Neon Select(F64x2NeonMask mask, F64x2Neon a, F64x2Neon b) { return F64x2Neon{vbslq_f64(mask.m, a.v, b.v)}; }
// Lane 0 goes to bit 0 and lane 1 to bit 1: false, true gives 2.
inline unsigned MaskBits(F64x2NeonMask mask)
{
    return static_cast<unsigned>((vgetq_lane_u64(mask.m, 0) & 1u) | ((vgetq_lane_u64(mask.m, 1) & 1u) << 1));
}

} // namespace
} // namespace Orvix::detail
