#pragma once

// The record-per-group operations of LanesGroups.h for F32x16Avx512 (four groups).
// Included only by source files compiled for AVX-512F, after LanesAvx512.h; internal
// linkage.

#include "LanesAvx512.h"

namespace Orvix::detail {
namespace {

// Group g from the four floats at p[g].
inline F32x16Avx512 LoadGroupsOf(const float* const* p, F32x16Avx512)
{
    __m512 r = _mm512_castps128_ps512(_mm_loadu_ps(p[0]));
    r = _mm512_insertf32x4(r, _mm_loadu_ps(p[1]), 1);
    r = _mm512_insertf32x4(r, _mm_loadu_ps(p[2]), 2);
    return F32x16Avx512{_mm512_insertf32x4(r, _mm_loadu_ps(p[3]), 3)};
}

// Lanes 0 to 2 of the four groups of r[0] as twelve consecutive floats.
inline void StoreGroupsXYZ(float* p, const F32x16Avx512* r)
{
    const __m512i index = _mm512_setr_epi32(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0, 0, 0, 0);
    _mm512_mask_storeu_ps(p, static_cast<__mmask16>(0x0FFF), _mm512_permutexvar_ps(index, r[0].v));
}

inline unsigned GreaterEqualBits(F32x16Avx512 a, F32x16Avx512 b)
{
    return static_cast<unsigned>(_mm512_cmp_ps_mask(a.v, b.v, _CMP_GE_OQ));
}

// Rows (a, b, c, d) of each group become its columns.
inline void Transpose4(F32x16Avx512& a, F32x16Avx512& b, F32x16Avx512& c, F32x16Avx512& d)
{
    const __m512 ab0 = _mm512_unpacklo_ps(a.v, b.v);
    const __m512 ab1 = _mm512_unpackhi_ps(a.v, b.v);
    const __m512 cd0 = _mm512_unpacklo_ps(c.v, d.v);
    const __m512 cd1 = _mm512_unpackhi_ps(c.v, d.v);
    a.v = _mm512_shuffle_ps(ab0, cd0, _MM_SHUFFLE(1, 0, 1, 0));
    b.v = _mm512_shuffle_ps(ab0, cd0, _MM_SHUFFLE(3, 2, 3, 2));
    c.v = _mm512_shuffle_ps(ab1, cd1, _MM_SHUFFLE(1, 0, 1, 0));
    d.v = _mm512_shuffle_ps(ab1, cd1, _MM_SHUFFLE(3, 2, 3, 2));
}

} // namespace
} // namespace Orvix::detail
