#pragma once

// Eight double-precision lanes in an AVX-512 register, for the lane forms of the
// correctly rounded functions (crmath/LaneFunctions.h); the operations of
// LanesDoubleSse2.h, with masks in a mask register. Included only by source files
// compiled for AVX-512F; internal linkage. No fused operation is ever formed: the
// library's flags forbid contraction and a test disassembles the library for them.

#include <immintrin.h>

namespace Orvix::detail {
namespace {

struct F64x8Mask {
    __mmask8 m;
};

struct F64x8Avx512 {
    __m512d v;
    using Mask = F64x8Mask;
    static constexpr int Lanes = 8;

    static F64x8Avx512 Splat(double x) { return F64x8Avx512{_mm512_set1_pd(x)}; }
    static F64x8Avx512 LoadFloats(const float* p) { return F64x8Avx512{_mm512_cvtps_pd(_mm256_loadu_ps(p))}; }
};

inline void StoreFloats(float* p, F64x8Avx512 a) { _mm256_storeu_ps(p, _mm512_cvtpd_ps(a.v)); }

inline F64x8Avx512 Add(F64x8Avx512 a, F64x8Avx512 b) { return F64x8Avx512{_mm512_add_pd(a.v, b.v)}; }
inline F64x8Avx512 Sub(F64x8Avx512 a, F64x8Avx512 b) { return F64x8Avx512{_mm512_sub_pd(a.v, b.v)}; }
inline F64x8Avx512 Mul(F64x8Avx512 a, F64x8Avx512 b) { return F64x8Avx512{_mm512_mul_pd(a.v, b.v)}; }
inline F64x8Avx512 Div(F64x8Avx512 a, F64x8Avx512 b) { return F64x8Avx512{_mm512_div_pd(a.v, b.v)}; }
inline F64x8Avx512 Sqrt(F64x8Avx512 a) { return F64x8Avx512{_mm512_sqrt_pd(a.v)}; }

inline __m512i BitsOf(F64x8Avx512 a) { return _mm512_castpd_si512(a.v); }
inline F64x8Avx512 FromBits(__m512i a) { return F64x8Avx512{_mm512_castsi512_pd(a)}; }

inline F64x8Avx512 Xor(F64x8Avx512 a, F64x8Avx512 b) { return FromBits(_mm512_xor_si512(BitsOf(a), BitsOf(b))); }
inline F64x8Avx512 Abs(F64x8Avx512 a)
{
    return FromBits(_mm512_and_si512(BitsOf(a), _mm512_set1_epi64(0x7fffffffffffffffLL)));
}
inline F64x8Avx512 SignBit(F64x8Avx512 a)
{
    return FromBits(_mm512_and_si512(BitsOf(a), _mm512_set1_epi64(static_cast<long long>(0x8000000000000000ULL))));
}
template <int k>
F64x8Avx512 ShiftLeft(F64x8Avx512 a)
{
    return FromBits(_mm512_slli_epi64(BitsOf(a), k));
}

inline F64x8Mask Less(F64x8Avx512 a, F64x8Avx512 b) { return F64x8Mask{_mm512_cmp_pd_mask(a.v, b.v, _CMP_LT_OQ)}; }
inline F64x8Mask NotLess(F64x8Avx512 a, F64x8Avx512 b) { return F64x8Mask{_mm512_cmp_pd_mask(a.v, b.v, _CMP_NLT_UQ)}; }
inline F64x8Mask Negative(F64x8Avx512 a)
{
    return F64x8Mask{_mm512_cmplt_epi64_mask(BitsOf(a), _mm512_setzero_si512())};
}
inline F64x8Mask LowBitsIn(F64x8Avx512 a, int low, int high)
{
    const __m512i bits = _mm512_and_si512(BitsOf(a), _mm512_set1_epi64(0x1fffffff));
    const __mmask8 above = _mm512_cmpgt_epi64_mask(bits, _mm512_set1_epi64(low - 1));
    return F64x8Mask{_mm512_mask_cmple_epi64_mask(above, bits, _mm512_set1_epi64(high))};
}
inline F64x8Mask And(F64x8Mask a, F64x8Mask b) { return F64x8Mask{static_cast<__mmask8>(a.m & b.m)}; }
inline F64x8Mask Or(F64x8Mask a, F64x8Mask b) { return F64x8Mask{static_cast<__mmask8>(a.m | b.m)}; }
inline F64x8Mask AndNot(F64x8Mask a, F64x8Mask b) { return F64x8Mask{static_cast<__mmask8>(a.m & ~b.m)}; }
inline F64x8Avx512 Select(F64x8Mask mask, F64x8Avx512 a, F64x8Avx512 b)
{
    return F64x8Avx512{_mm512_mask_blend_pd(mask.m, b.v, a.v)};
}
inline unsigned MaskBits(F64x8Mask mask) { return mask.m; }

} // namespace
} // namespace Orvix::detail
