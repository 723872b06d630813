#pragma once

// The record-per-group operations of LanesGroups.h for F32x8Avx2 (two groups). Included
// only by source files compiled for AVX2, after LanesAvx2.h; internal linkage.

#include "LanesAvx2.h"

namespace Orvix::detail {
namespace {

// Group 0 from the four floats at p[0], group 1 from those at p[1].
inline F32x8Avx2 LoadGroupsOf(const float* const* p, F32x8Avx2)
{
    return F32x8Avx2{_mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(p[0])), _mm_loadu_ps(p[1]), 1)};
}

// Row r of the matrix at m[g] in group g of rows[r]: each matrix in two loads (rows 1-2,
// rows 3-4), the halves then paired.
inline void LoadMatrixRowsOf(const float* const* m, F32x8Avx2* rows)
{
    const __m256 a01 = _mm256_loadu_ps(m[0]);
    const __m256 a23 = _mm256_loadu_ps(m[0] + 8);
    const __m256 b01 = _mm256_loadu_ps(m[1]);
    const __m256 b23 = _mm256_loadu_ps(m[1] + 8);
    rows[0].v = _mm256_permute2f128_ps(a01, b01, 0x20);
    rows[1].v = _mm256_permute2f128_ps(a01, b01, 0x31);
    rows[2].v = _mm256_permute2f128_ps(a23, b23, 0x20);
    rows[3].v = _mm256_permute2f128_ps(a23, b23, 0x31);
}

// Lanes 0 to 2 of the groups of r[0] and r[1] as twelve consecutive floats.
inline void StoreGroupsXYZ(float* p, const F32x8Avx2* r)
{
    // clang-format off
    const __m256 a = _mm256_permutevar8x32_ps(r[0].v, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 0, 0));
    const __m256 b = _mm256_permutevar8x32_ps(r[1].v, _mm256_setr_epi32(2, 4, 5, 6, 0, 0, 0, 1));
    _mm256_storeu_ps(p, _mm256_blend_ps(a, b, 0xC0));
    // clang-format on
    _mm_storeu_ps(p + 8, _mm256_castps256_ps128(b));
}

inline unsigned GreaterEqualBits(F32x8Avx2 a, F32x8Avx2 b)
{
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(a.v, b.v, _CMP_GE_OQ)));
}

// Rows (a, b, c, d) of each group become its columns.
inline void Transpose4(F32x8Avx2& a, F32x8Avx2& b, F32x8Avx2& c, F32x8Avx2& d)
{
    const __m256 ab0 = _mm256_unpacklo_ps(a.v, b.v); // a0 b0 a1 b1
    const __m256 ab1 = _mm256_unpackhi_ps(a.v, b.v); // a2 b2 a3 b3
    const __m256 cd0 = _mm256_unpacklo_ps(c.v, d.v);
    const __m256 cd1 = _mm256_unpackhi_ps(c.v, d.v);
    // clang-format off
    a.v = _mm256_shuffle_ps(ab0, cd0, _MM_SHUFFLE(1, 0, 1, 0));
    b.v = _mm256_shuffle_ps(ab0, cd0, _MM_SHUFFLE(3, 2, 3, 2));
    c.v = _mm256_shuffle_ps(ab1, cd1, _MM_SHUFFLE(1, 0, 1, 0));
    d.v = _mm256_shuffle_ps(ab1, cd1, _MM_SHUFFLE(3, 2, 3, 2));
    // clang-format on
}

} // namespace
} // namespace Orvix::detail
