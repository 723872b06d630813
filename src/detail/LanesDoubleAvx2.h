/*
 * Wraps one __m256d so that lane code can be written against free functions instead of intrinsics.
 * LoadFloats widens four floats, the arithmetic runs in double, and StoreFloats rounds back to
 * single. Comparisons return lanes of all ones or all zeros in the same type, which And, Or and
 * AndNot combine, Select consumes and MaskBits packs into an integer with lane 0 in bit 0.
 */
#pragma once

// Four double-precision lanes in an AVX register, for the lane forms of the correctly
// rounded functions (crmath/LaneFunctions.h); the operations of LanesDoubleSse2.h.
// Included only by source files compiled for AVX2 without FMA; internal linkage.

#include <immintrin.h>

namespace Orvix::detail {
namespace {

struct F64x4Avx2 {
    __m256d v;
    using Mask = F64x4Avx2;
    static constexpr int Lanes = 4;

    static F64x4Avx2 Splat(double x) { return F64x4Avx2{_mm256_set1_pd(x)}; }
    static F64x4Avx2 LoadFloats(const float* p) { return F64x4Avx2{_mm256_cvtps_pd(_mm_loadu_ps(p))}; }
};

inline void StoreFloats(float* p, F64x4Avx2 a) { _mm_storeu_ps(p, _mm256_cvtpd_ps(a.v)); }

inline F64x4Avx2 Add(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_add_pd(a.v, b.v)}; }
inline F64x4Avx2 Sub(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_sub_pd(a.v, b.v)}; }
inline F64x4Avx2 Mul(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_mul_pd(a.v, b.v)}; }
inline F64x4Avx2 Div(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_div_pd(a.v, b.v)}; }
inline F64x4Avx2 Sqrt(F64x4Avx2 a) { return F64x4Avx2{_mm256_sqrt_pd(a.v)}; }

inline F64x4Avx2 Xor(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_xor_pd(a.v, b.v)}; }
inline F64x4Avx2 Abs(F64x4Avx2 a) { return F64x4Avx2{_mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v)}; }
inline F64x4Avx2 SignBit(F64x4Avx2 a) { return F64x4Avx2{_mm256_and_pd(_mm256_set1_pd(-0.0), a.v)}; }
template <int k>
F64x4Avx2 ShiftLeft(F64x4Avx2 a)
{
    return F64x4Avx2{_mm256_castsi256_pd(_mm256_slli_epi64(_mm256_castpd_si256(a.v), k))};
}

inline F64x4Avx2 Less(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_cmp_pd(a.v, b.v, _CMP_LT_OQ)}; }
// The unordered predicate is true when an operand is NaN, so this is the exact complement of Less;
// a greater-or-equal test would not be.
inline F64x4Avx2 NotLess(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_cmp_pd(a.v, b.v, _CMP_NLT_UQ)}; }
// An integer compare reads only the sign bit, so -0.0 counts as negative.
inline F64x4Avx2 Negative(F64x4Avx2 a)
{
    return F64x4Avx2{_mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_setzero_si256(), _mm256_castpd_si256(a.v)))};
}
// Tests the 29 fraction bits a double has beyond a float's (52 - 23), both bounds inclusive. With
// only a greater-than compare, bits >= low becomes bits > low - 1.
inline F64x4Avx2 LowBitsIn(F64x4Avx2 a, int low, int high)
{
    const __m256i bits = _mm256_and_si256(_mm256_castpd_si256(a.v), _mm256_set1_epi64x(0x1fffffff));
    const __m256i in = _mm256_andnot_si256(_mm256_cmpgt_epi64(bits, _mm256_set1_epi64x(high)),
                                           _mm256_cmpgt_epi64(bits, _mm256_set1_epi64x(low - 1)));
    return F64x4Avx2{_mm256_castsi256_pd(in)};
}
inline F64x4Avx2 And(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_and_pd(a.v, b.v)}; }
inline F64x4Avx2 Or(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_or_pd(a.v, b.v)}; }
// The intrinsic complements its first operand, hence the swapped order for a & ~b.
inline F64x4Avx2 AndNot(F64x4Avx2 a, F64x4Avx2 b) { return F64x4Avx2{_mm256_andnot_pd(b.v, a.v)}; }
// blendv takes its second source where the mask lane's sign bit is set.
inline F64x4Avx2 Select(F64x4Avx2 mask, F64x4Avx2 a, F64x4Avx2 b)
{
    return F64x4Avx2{_mm256_blendv_pd(b.v, a.v, mask.v)};
}
inline unsigned MaskBits(F64x4Avx2 mask) { return static_cast<unsigned>(_mm256_movemask_pd(mask.v)); }

} // namespace
} // namespace Orvix::detail
