#pragma once

// Sixteen lanes in an AVX-512 register: four groups of four, each acted on as F32x4 acts
// on its one group (Shuffle and Broadcast stay within a group). Included only by source
// files compiled for AVX-512F; everything here has internal linkage, so no copy of it can
// be merged into code that runs on every x86-64 CPU. AVX-512F has fused multiply-adds:
// the library's flags forbid contraction and a test disassembles the library for them.

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace Orvix::detail {
namespace {

struct F32x16Avx512 {
    __m512 v;
    static constexpr int Lanes = 16;

    static F32x16Avx512 Load(const float* p) { return F32x16Avx512{_mm512_loadu_ps(p)}; }
    // The four floats at p in every group.
    static F32x16Avx512 LoadGroup(const float* p) { return F32x16Avx512{_mm512_broadcast_f32x4(_mm_loadu_ps(p))}; }
    // The sixteen floats at p through four 16-byte loads (see LoadByGroups in LanesRecords.h).
    static F32x16Avx512 LoadByGroups(const float* p)
    {
        __m512 r = _mm512_castps128_ps512(_mm_loadu_ps(p));
        r = _mm512_insertf32x4(r, _mm_loadu_ps(p + 4), 1);
        r = _mm512_insertf32x4(r, _mm_loadu_ps(p + 8), 2);
        return F32x16Avx512{_mm512_insertf32x4(r, _mm_loadu_ps(p + 12), 3)};
    }
    static F32x16Avx512 SetGroup(float a, float b, float c, float d)
    {
        return F32x16Avx512{_mm512_broadcast_f32x4(_mm_setr_ps(a, b, c, d))};
    }
    // The first k lanes (k <= 16) from p, the others zero, and back: masked, so nothing
    // beyond p[k - 1] is touched.
    static __mmask16 FirstLanes(std::size_t k) { return static_cast<__mmask16>((1u << k) - 1u); }
    static F32x16Avx512 LoadPartial(const float* p, std::size_t k)
    {
        return F32x16Avx512{_mm512_maskz_loadu_ps(FirstLanes(k), p)};
    }
    static void StorePartial(float* p, F32x16Avx512 a, std::size_t k) { _mm512_mask_storeu_ps(p, FirstLanes(k), a.v); }
    static F32x16Avx512 Splat(float x) { return F32x16Avx512{_mm512_set1_ps(x)}; }
    static F32x16Avx512 Zero() { return F32x16Avx512{_mm512_setzero_ps()}; }
};

inline void Store(float* p, F32x16Avx512 a) { _mm512_storeu_ps(p, a.v); }

inline F32x16Avx512 Add(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_add_ps(a.v, b.v)}; }
inline F32x16Avx512 Sub(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_sub_ps(a.v, b.v)}; }
inline F32x16Avx512 Mul(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_mul_ps(a.v, b.v)}; }
inline F32x16Avx512 Div(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_div_ps(a.v, b.v)}; }

inline F32x16Avx512 Xor(F32x16Avx512 a, F32x16Avx512 b)
{
    // AVX-512F has no float xor; the integer one gives the same bits.
    return F32x16Avx512{_mm512_castsi512_ps(_mm512_xor_si512(_mm512_castps_si512(a.v), _mm512_castps_si512(b.v)))};
}

template <int n0, int n1, int n2, int n3>
F32x16Avx512 FlipSigns(F32x16Avx512 a)
{
    const int sign = static_cast<int>(0x80000000u);
    const int m0 = n0 ? sign : 0, m1 = n1 ? sign : 0, m2 = n2 ? sign : 0, m3 = n3 ? sign : 0;
    const __m512i mask = _mm512_setr_epi32(m0, m1, m2, m3, m0, m1, m2, m3, m0, m1, m2, m3, m0, m1, m2, m3);
    return Xor(a, F32x16Avx512{_mm512_castsi512_ps(mask)});
}

template <int l0, int l1, int l2, int l3>
F32x16Avx512 Shuffle(F32x16Avx512 a)
{
    static_assert(l0 >= 0 && l0 < 4 && l1 >= 0 && l1 < 4 && l2 >= 0 && l2 < 4 && l3 >= 0 && l3 < 4,
                  "lanes of the group");
    return F32x16Avx512{_mm512_permute_ps(a.v, _MM_SHUFFLE(l3, l2, l1, l0))};
}

template <int i>
F32x16Avx512 Broadcast(F32x16Avx512 a)
{
    return Shuffle<i, i, i, i>(a);
}

// Index tables of the record loads and stores below (lane j of a register).
// Component c of record j of sixteen (x, y, z) records: element 3j + c of the three
// registers, taken from the first two (index mod 32) or, in the lanes of the mask, from
// the third (index mod 16).
// clang-format off
alignas(64) constexpr std::int32_t kGather3First[3][16] = {
    {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 1, 4, 7, 10, 13},
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 2, 5, 8, 11, 14},
    {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 0, 3, 6, 9, 12, 15},
};
// clang-format on
// clang-format off
alignas(64) constexpr std::int32_t kGather3Third[3][16] = {
    {0, 3, 6, 9, 12, 15, 2, 5, 8, 11, 14, 1, 4, 7, 10, 13},
    {1, 4, 7, 10, 13, 0, 3, 6, 9, 12, 15, 2, 5, 8, 11, 14},
    {2, 5, 8, 11, 14, 1, 4, 7, 10, 13, 0, 3, 6, 9, 12, 15},
};
// clang-format on
constexpr __mmask16 kGather3ThirdLanes[3] = {0xf800, 0xf800, 0xfc00};
// Element l of output register r is component (16r + l) % 3 of record (16r + l) / 3:
// x or y (index 16 + record) through one two-register permute, z merged in the mask.
// clang-format off
alignas(64) constexpr std::int32_t kScatter3XY[3][16] = {
    {0, 16, 0, 1, 17, 1, 2, 18, 2, 3, 19, 3, 4, 20, 4, 5},
    {21, 5, 6, 22, 6, 7, 23, 7, 8, 24, 8, 9, 25, 9, 10, 26},
    {10, 11, 27, 11, 12, 28, 12, 13, 29, 13, 14, 30, 14, 15, 31, 15},
};
// clang-format on
// clang-format off
alignas(64) constexpr std::int32_t kScatter3Z[3][16] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15},
};
// clang-format on
constexpr __mmask16 kScatter3ZLanes[3] = {0x4924, 0x2492, 0x9249};
// Element l of output register r of sixteen (x, y, z, w) records: record 4r + l / 4,
// from x/z (even l) or y/w (odd l, index + 16); z and w in lanes l % 4 >= 2.
// clang-format off
alignas(64) constexpr std::int32_t kScatter4[4][16] = {
    {0, 16, 0, 16, 1, 17, 1, 17, 2, 18, 2, 18, 3, 19, 3, 19},
    {4, 20, 4, 20, 5, 21, 5, 21, 6, 22, 6, 22, 7, 23, 7, 23},
    {8, 24, 8, 24, 9, 25, 9, 25, 10, 26, 10, 26, 11, 27, 11, 27},
    {12, 28, 12, 28, 13, 29, 13, 29, 14, 30, 14, 30, 15, 31, 15, 31},
};
// clang-format on

inline __m512i Index(const std::int32_t* table) { return _mm512_load_si512(table); }

// Sixteen consecutive (x, y, z) records at p as one register per component.
inline void LoadComponents3(const float* p, F32x16Avx512& x, F32x16Avx512& y, F32x16Avx512& z)
{
    const __m512 v0 = _mm512_loadu_ps(p);
    const __m512 v1 = _mm512_loadu_ps(p + 16);
    const __m512 v2 = _mm512_loadu_ps(p + 32);
    auto gather = [&](int c) {
        const __m512 first = _mm512_permutex2var_ps(v0, Index(kGather3First[c]), v1);
        return _mm512_mask_permutexvar_ps(first, kGather3ThirdLanes[c], Index(kGather3Third[c]), v2);
    };
    x.v = gather(0);
    y.v = gather(1);
    z.v = gather(2);
}

// The inverse of LoadComponents3.
inline void StoreComponents3(float* p, F32x16Avx512 x, F32x16Avx512 y, F32x16Avx512 z)
{
    for (int r = 0; r < 3; ++r) {
        const __m512 xy = _mm512_permutex2var_ps(x.v, Index(kScatter3XY[r]), y.v);
        _mm512_storeu_ps(p + 16 * r, _mm512_mask_permutexvar_ps(xy, kScatter3ZLanes[r], Index(kScatter3Z[r]), z.v));
    }
}

// Sixteen (x, y, z, w) records from one register per component.
inline void StoreComponents4(float* p, F32x16Avx512 x, F32x16Avx512 y, F32x16Avx512 z, F32x16Avx512 w)
{
    for (int r = 0; r < 4; ++r) {
        const __m512i i = Index(kScatter4[r]);
        const __m512 xy = _mm512_permutex2var_ps(x.v, i, y.v);
        const __m512 zw = _mm512_permutex2var_ps(z.v, i, w.v);
        _mm512_storeu_ps(p + 16 * r, _mm512_mask_blend_ps(static_cast<__mmask16>(0xCCCC), xy, zw));
    }
}

// Lane 3 of each group from e, the others from r.
inline F32x16Avx512 KeepLane3(F32x16Avx512 r, F32x16Avx512 e)
{
    return F32x16Avx512{_mm512_mask_blend_ps(static_cast<__mmask16>(0x8888), r.v, e.v)};
}

// Lanes 0 to 2 of the last group from added, the others from r.
inline F32x16Avx512 LastGroupXYZ(F32x16Avx512 r, F32x16Avx512 added)
{
    return F32x16Avx512{_mm512_mask_blend_ps(static_cast<__mmask16>(0x7000), r.v, added.v)};
}

// Per lane float((double(y1)*y2 + double(x1)*x2) + double(z1)*z2): the products are
// exact in double, the two sums are rounded in double, the result once to float.
inline F32x16Avx512 DotDouble3(F32x16Avx512 x1, F32x16Avx512 y1, F32x16Avx512 z1, F32x16Avx512 x2, F32x16Avx512 y2,
                               F32x16Avx512 z2)
{
    auto half = [](__m256 ax, __m256 ay, __m256 az, __m256 bx, __m256 by, __m256 bz) {
        const __m512d yy = _mm512_mul_pd(_mm512_cvtps_pd(ay), _mm512_cvtps_pd(by));
        const __m512d xx = _mm512_mul_pd(_mm512_cvtps_pd(ax), _mm512_cvtps_pd(bx));
        const __m512d zz = _mm512_mul_pd(_mm512_cvtps_pd(az), _mm512_cvtps_pd(bz));
        return _mm512_cvtpd_ps(_mm512_add_pd(_mm512_add_pd(yy, xx), zz));
    };
    auto lo = [](__m512 a) { return _mm512_castps512_ps256(a); };
    auto hi = [](__m512 a) { return _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(a), 1)); };
    const __m256 l = half(lo(x1.v), lo(y1.v), lo(z1.v), lo(x2.v), lo(y2.v), lo(z2.v));
    const __m256 h = half(hi(x1.v), hi(y1.v), hi(z1.v), hi(x2.v), hi(y2.v), hi(z2.v));
    return F32x16Avx512{
        _mm512_castpd_ps(_mm512_insertf64x4(_mm512_castps_pd(_mm512_castps256_ps512(l)), _mm256_castps_pd(h), 1))};
}

} // namespace
} // namespace Orvix::detail
