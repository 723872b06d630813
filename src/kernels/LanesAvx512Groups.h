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

// Row r of the matrix at m[g] in group g of rows[r]: each matrix in one load, then the
// 4 x 4 blocks of rows transposed (two rounds of four block shuffles).
inline void LoadMatrixRowsOf(const float* const* m, F32x16Avx512* rows)
{
    const __m512 a = _mm512_loadu_ps(m[0]);
    const __m512 b = _mm512_loadu_ps(m[1]);
    const __m512 c = _mm512_loadu_ps(m[2]);
    const __m512 d = _mm512_loadu_ps(m[3]);
    const __m512 ab01 = _mm512_shuffle_f32x4(a, b, _MM_SHUFFLE(1, 0, 1, 0)); // a0 a1 b0 b1
    const __m512 ab23 = _mm512_shuffle_f32x4(a, b, _MM_SHUFFLE(3, 2, 3, 2)); // a2 a3 b2 b3
    const __m512 cd01 = _mm512_shuffle_f32x4(c, d, _MM_SHUFFLE(1, 0, 1, 0));
    const __m512 cd23 = _mm512_shuffle_f32x4(c, d, _MM_SHUFFLE(3, 2, 3, 2));
    rows[0].v = _mm512_shuffle_f32x4(ab01, cd01, _MM_SHUFFLE(2, 0, 2, 0)); // a0 b0 c0 d0
    // clang-format off
    rows[1].v = _mm512_shuffle_f32x4(ab01, cd01, _MM_SHUFFLE(3, 1, 3, 1));
    rows[2].v = _mm512_shuffle_f32x4(ab23, cd23, _MM_SHUFFLE(2, 0, 2, 0));
    rows[3].v = _mm512_shuffle_f32x4(ab23, cd23, _MM_SHUFFLE(3, 1, 3, 1));
    // clang-format on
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
    // clang-format off
    a.v = _mm512_shuffle_ps(ab0, cd0, _MM_SHUFFLE(1, 0, 1, 0));
    b.v = _mm512_shuffle_ps(ab0, cd0, _MM_SHUFFLE(3, 2, 3, 2));
    c.v = _mm512_shuffle_ps(ab1, cd1, _MM_SHUFFLE(1, 0, 1, 0));
    d.v = _mm512_shuffle_ps(ab1, cd1, _MM_SHUFFLE(3, 2, 3, 2));
    // clang-format on
}

} // namespace
} // namespace Orvix::detail
