#pragma once

// Two double-precision lanes in an SSE2 register, for the lane forms of the correctly
// rounded functions (crmath/LaneFunctions.h). A mask is a register with all bits set in
// the lanes where it holds. One IEEE operation per lane, never a fused one.

#include <emmintrin.h>

namespace Orvix::detail {
namespace {

struct F64x2Sse2 {
    __m128d v;
    using Mask = F64x2Sse2;
    static constexpr int Lanes = 2;

    static F64x2Sse2 Splat(double x) { return F64x2Sse2{_mm_set1_pd(x)}; }
    // Two floats at p, widened (exactly).
    static F64x2Sse2 LoadFloats(const float* p)
    {
        return F64x2Sse2{_mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))))};
    }
};

// Each lane rounded to float (to nearest), stored to p[0], p[1].
inline void StoreFloats(float* p, F64x2Sse2 a)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(_mm_cvtpd_ps(a.v)));
}

inline F64x2Sse2 Add(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_add_pd(a.v, b.v)}; }
inline F64x2Sse2 Sub(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_sub_pd(a.v, b.v)}; }
inline F64x2Sse2 Mul(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_mul_pd(a.v, b.v)}; }
inline F64x2Sse2 Div(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_div_pd(a.v, b.v)}; }
inline F64x2Sse2 Sqrt(F64x2Sse2 a) { return F64x2Sse2{_mm_sqrt_pd(a.v)}; }

// Bits.
inline F64x2Sse2 Xor(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_xor_pd(a.v, b.v)}; }
inline F64x2Sse2 Abs(F64x2Sse2 a) { return F64x2Sse2{_mm_andnot_pd(_mm_set1_pd(-0.0), a.v)}; }
// The sign bit of each lane of a alone.
inline F64x2Sse2 SignBit(F64x2Sse2 a) { return F64x2Sse2{_mm_and_pd(_mm_set1_pd(-0.0), a.v)}; }
// Each lane's bit pattern shifted left by k as a 64-bit integer.
template <int k>
F64x2Sse2 ShiftLeft(F64x2Sse2 a)
{
    return F64x2Sse2{_mm_castsi128_pd(_mm_slli_epi64(_mm_castpd_si128(a.v), k))};
}

// Masks.
inline F64x2Sse2 Less(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_cmplt_pd(a.v, b.v)}; }
// Where not a < b (also where either is NaN).
inline F64x2Sse2 NotLess(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_cmpnlt_pd(a.v, b.v)}; }
// Where the sign bit is set.
inline F64x2Sse2 Negative(F64x2Sse2 a)
{
    const __m128i high = _mm_srai_epi32(_mm_castpd_si128(a.v), 31);
    return F64x2Sse2{_mm_castsi128_pd(_mm_shuffle_epi32(high, _MM_SHUFFLE(3, 3, 1, 1)))};
}
// Where the bits of a below bit 29 lie in [low, high] (low > 0, high < 2^29).
inline F64x2Sse2 LowBitsIn(F64x2Sse2 a, int low, int high)
{
    const __m128i bits = _mm_and_si128(_mm_castpd_si128(a.v), _mm_set1_epi64x(0x1fffffff));
    const __m128i in =
        _mm_andnot_si128(_mm_cmpgt_epi32(bits, _mm_set1_epi32(high)), _mm_cmpgt_epi32(bits, _mm_set1_epi32(low - 1)));
    // The comparisons of the (zero) high halves are false; the low halves decide.
    return F64x2Sse2{_mm_castsi128_pd(_mm_shuffle_epi32(in, _MM_SHUFFLE(2, 2, 0, 0)))};
}
inline F64x2Sse2 And(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_and_pd(a.v, b.v)}; }
inline F64x2Sse2 Or(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_or_pd(a.v, b.v)}; }
// a and not b.
inline F64x2Sse2 AndNot(F64x2Sse2 a, F64x2Sse2 b) { return F64x2Sse2{_mm_andnot_pd(b.v, a.v)}; }
// Lanes of a where the mask holds, of b elsewhere.
inline F64x2Sse2 Select(F64x2Sse2 mask, F64x2Sse2 a, F64x2Sse2 b)
{
    return F64x2Sse2{_mm_or_pd(_mm_and_pd(mask.v, a.v), _mm_andnot_pd(mask.v, b.v))};
}
// Bit i set where the mask holds in lane i.
inline unsigned MaskBits(F64x2Sse2 mask) { return static_cast<unsigned>(_mm_movemask_pd(mask.v)); }

} // namespace
} // namespace Orvix::detail
