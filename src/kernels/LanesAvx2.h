#pragma once

// Eight lanes in an AVX register: two groups of four, each acted on as F32x4 acts on its
// one group (Shuffle and Broadcast stay within a group). Included only by source files
// compiled for AVX2 without FMA; everything here has internal linkage, so no copy of it
// compiled for AVX2 can be merged into code that runs on every x86-64 CPU.

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace Orvix::detail {
namespace {

struct F32x8Avx2 {
    __m256 v;
    static constexpr int Lanes = 8;

    static F32x8Avx2 Load(const float* p) { return F32x8Avx2{_mm256_loadu_ps(p)}; }
    // The four floats at p in every group.
    static F32x8Avx2 LoadGroup(const float* p)
    {
        return F32x8Avx2{_mm256_broadcast_ps(reinterpret_cast<const __m128*>(p))};
    }
    // The eight floats at p through two 16-byte loads (see LoadByGroups in LanesRecords.h).
    static F32x8Avx2 LoadByGroups(const float* p)
    {
        return F32x8Avx2{_mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(p)), _mm_loadu_ps(p + 4), 1)};
    }
    static F32x8Avx2 SetGroup(float a, float b, float c, float d)
    {
        const __m128 g = _mm_setr_ps(a, b, c, d);
        return F32x8Avx2{_mm256_insertf128_ps(_mm256_castps128_ps256(g), g, 1)};
    }
    // The first k lanes (k <= 8) from p, the others zero, and back: masked, so nothing
    // beyond p[k - 1] is touched.
    static __m256i FirstLanes(std::size_t k)
    {
        return _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(k)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static F32x8Avx2 LoadPartial(const float* p, std::size_t k)
    {
        return F32x8Avx2{_mm256_maskload_ps(p, FirstLanes(k))};
    }
    static void StorePartial(float* p, F32x8Avx2 a, std::size_t k) { _mm256_maskstore_ps(p, FirstLanes(k), a.v); }
    static F32x8Avx2 Splat(float x) { return F32x8Avx2{_mm256_set1_ps(x)}; }
    static F32x8Avx2 Zero() { return F32x8Avx2{_mm256_setzero_ps()}; }
};

inline void Store(float* p, F32x8Avx2 a) { _mm256_storeu_ps(p, a.v); }

inline F32x8Avx2 Add(F32x8Avx2 a, F32x8Avx2 b) { return F32x8Avx2{_mm256_add_ps(a.v, b.v)}; }
inline F32x8Avx2 Sub(F32x8Avx2 a, F32x8Avx2 b) { return F32x8Avx2{_mm256_sub_ps(a.v, b.v)}; }
inline F32x8Avx2 Mul(F32x8Avx2 a, F32x8Avx2 b) { return F32x8Avx2{_mm256_mul_ps(a.v, b.v)}; }
inline F32x8Avx2 Div(F32x8Avx2 a, F32x8Avx2 b) { return F32x8Avx2{_mm256_div_ps(a.v, b.v)}; }
inline F32x8Avx2 Xor(F32x8Avx2 a, F32x8Avx2 b) { return F32x8Avx2{_mm256_xor_ps(a.v, b.v)}; }

template <int n0, int n1, int n2, int n3>
F32x8Avx2 FlipSigns(F32x8Avx2 a)
{
    const int sign = static_cast<int>(0x80000000u);
    const int m0 = n0 ? sign : 0, m1 = n1 ? sign : 0, m2 = n2 ? sign : 0, m3 = n3 ? sign : 0;
    const __m256i mask = _mm256_setr_epi32(m0, m1, m2, m3, m0, m1, m2, m3);
    return F32x8Avx2{_mm256_xor_ps(a.v, _mm256_castsi256_ps(mask))};
}

template <int l0, int l1, int l2, int l3>
F32x8Avx2 Shuffle(F32x8Avx2 a)
{
    static_assert(l0 >= 0 && l0 < 4 && l1 >= 0 && l1 < 4 && l2 >= 0 && l2 < 4 && l3 >= 0 && l3 < 4,
                  "lanes of the group");
    return F32x8Avx2{_mm256_permute_ps(a.v, _MM_SHUFFLE(l3, l2, l1, l0))};
}

template <int i>
F32x8Avx2 Broadcast(F32x8Avx2 a)
{
    return Shuffle<i, i, i, i>(a);
}

// Lane 3 of each group from e, the others from r.
inline F32x8Avx2 KeepLane3(F32x8Avx2 r, F32x8Avx2 e) { return F32x8Avx2{_mm256_blend_ps(r.v, e.v, 0x88)}; }

// Lanes 0 to 2 of the last group from added, the others from r.
inline F32x8Avx2 LastGroupXYZ(F32x8Avx2 r, F32x8Avx2 added) { return F32x8Avx2{_mm256_blend_ps(r.v, added.v, 0x70)}; }

// Eight consecutive (x, y, z) records at p as one register per component.
inline void LoadComponents3(const float* p, F32x8Avx2& x, F32x8Avx2& y, F32x8Avx2& z)
{
    const __m256 v0 = _mm256_loadu_ps(p);
    const __m256 v1 = _mm256_loadu_ps(p + 8);
    const __m256 v2 = _mm256_loadu_ps(p + 16);
    // Each blend gathers one component of eight records in a fixed lane order, which the
    // permute puts in record order.
    const __m256 bx = _mm256_blend_ps(_mm256_blend_ps(v0, v1, 0x92), v2, 0x24);
    const __m256 by = _mm256_blend_ps(_mm256_blend_ps(v0, v1, 0x24), v2, 0x49);
    const __m256 bz = _mm256_blend_ps(_mm256_blend_ps(v0, v1, 0x49), v2, 0x92);
    // clang-format off
    x.v = _mm256_permutevar8x32_ps(bx, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
    y.v = _mm256_permutevar8x32_ps(by, _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6));
    z.v = _mm256_permutevar8x32_ps(bz, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
    // clang-format on
}

// The inverse of LoadComponents3.
inline void StoreComponents3(float* p, F32x8Avx2 x, F32x8Avx2 y, F32x8Avx2 z)
{
    const __m256 bx = _mm256_permutevar8x32_ps(x.v, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
    const __m256 by = _mm256_permutevar8x32_ps(y.v, _mm256_setr_epi32(5, 0, 3, 6, 1, 4, 7, 2));
    const __m256 bz = _mm256_permutevar8x32_ps(z.v, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
    // clang-format off
    _mm256_storeu_ps(p, _mm256_blend_ps(_mm256_blend_ps(bx, by, 0x92), bz, 0x24));
    _mm256_storeu_ps(p + 8, _mm256_blend_ps(_mm256_blend_ps(bx, by, 0x24), bz, 0x49));
    _mm256_storeu_ps(p + 16, _mm256_blend_ps(_mm256_blend_ps(bx, by, 0x49), bz, 0x92));
    // clang-format on
}

// Eight (x, y, z, w) records from one register per component.
inline void StoreComponents4(float* p, F32x8Avx2 x, F32x8Avx2 y, F32x8Avx2 z, F32x8Avx2 w)
{
    const __m256 xy0 = _mm256_unpacklo_ps(x.v, y.v); // x0 y0 x1 y1 | x4 y4 x5 y5
    const __m256 xy1 = _mm256_unpackhi_ps(x.v, y.v); // x2 y2 x3 y3 | x6 y6 x7 y7
    const __m256 zw0 = _mm256_unpacklo_ps(z.v, w.v);
    const __m256 zw1 = _mm256_unpackhi_ps(z.v, w.v);
    const __m256 r0 = _mm256_shuffle_ps(xy0, zw0, _MM_SHUFFLE(1, 0, 1, 0)); // records 0 | 4
    const __m256 r1 = _mm256_shuffle_ps(xy0, zw0, _MM_SHUFFLE(3, 2, 3, 2)); // records 1 | 5
    const __m256 r2 = _mm256_shuffle_ps(xy1, zw1, _MM_SHUFFLE(1, 0, 1, 0)); // records 2 | 6
    const __m256 r3 = _mm256_shuffle_ps(xy1, zw1, _MM_SHUFFLE(3, 2, 3, 2)); // records 3 | 7
    // clang-format off
    _mm256_storeu_ps(p, _mm256_permute2f128_ps(r0, r1, 0x20));
    _mm256_storeu_ps(p + 8, _mm256_permute2f128_ps(r2, r3, 0x20));
    _mm256_storeu_ps(p + 16, _mm256_permute2f128_ps(r0, r1, 0x31));
    _mm256_storeu_ps(p + 24, _mm256_permute2f128_ps(r2, r3, 0x31));
    // clang-format on
}

// Per lane float((double(y1)*y2 + double(x1)*x2) + double(z1)*z2): the products are
// exact in double, the two sums are rounded in double, the result once to float.
inline F32x8Avx2 DotDouble3(F32x8Avx2 x1, F32x8Avx2 y1, F32x8Avx2 z1, F32x8Avx2 x2, F32x8Avx2 y2, F32x8Avx2 z2)
{
    auto half = [](__m128 ax, __m128 ay, __m128 az, __m128 bx, __m128 by, __m128 bz) {
        const __m256d yy = _mm256_mul_pd(_mm256_cvtps_pd(ay), _mm256_cvtps_pd(by));
        const __m256d xx = _mm256_mul_pd(_mm256_cvtps_pd(ax), _mm256_cvtps_pd(bx));
        const __m256d zz = _mm256_mul_pd(_mm256_cvtps_pd(az), _mm256_cvtps_pd(bz));
        return _mm256_cvtpd_ps(_mm256_add_pd(_mm256_add_pd(yy, xx), zz));
    };
    const __m128 lo = half(_mm256_castps256_ps128(x1.v), _mm256_castps256_ps128(y1.v), _mm256_castps256_ps128(z1.v),
                           _mm256_castps256_ps128(x2.v), _mm256_castps256_ps128(y2.v), _mm256_castps256_ps128(z2.v));
    // clang-format off
    const __m128 hi = half(_mm256_extractf128_ps(x1.v, 1), _mm256_extractf128_ps(y1.v, 1),
                           _mm256_extractf128_ps(z1.v, 1), _mm256_extractf128_ps(x2.v, 1),
                           _mm256_extractf128_ps(y2.v, 1), _mm256_extractf128_ps(z2.v, 1));
    // clang-format on
    return F32x8Avx2{_mm256_insertf128_ps(_mm256_castps128_ps256(lo), hi, 1)};
}

// --- One 4x4 matrix in two registers, row i in group i (groups 0, 1 and 2, 3) -------------

// Sixteen lanes as two F32x8Avx2, one 4x4 matrix per value: the per-group operations of
// the other lane types plus the few a whole-matrix kernel needs (LoadGroups,
// StoreTransposed, HasNonFinite, GetFirstLane; MatrixInverseWide.h). The
// AVX-512 table uses it too: on processors that split 512-bit operations in two (Zen 4) it
// is the faster width, and compiled for AVX-512F it has 32 registers.
struct F32x16Avx2 {
    F32x8Avx2 lo, hi;
    static constexpr int Lanes = 16;

    static F32x16Avx2 Load(const float* p) { return F32x16Avx2{F32x8Avx2::Load(p), F32x8Avx2::Load(p + 8)}; }
    static F32x16Avx2 LoadByGroups(const float* p)
    {
        return F32x16Avx2{F32x8Avx2::LoadByGroups(p), F32x8Avx2::LoadByGroups(p + 8)};
    }
    static F32x16Avx2 Splat(float x) { return F32x16Avx2{F32x8Avx2::Splat(x), F32x8Avx2::Splat(x)}; }
    // Group k from the four floats at p + 4 * rk (rows of a matrix at p).
    template <int r0, int r1, int r2, int r3>
    static F32x16Avx2 LoadGroups(const float* p)
    {
        const __m256 lo =
            _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(p + 4 * r0)), _mm_loadu_ps(p + 4 * r1), 1);
        const __m256 hi =
            _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(p + 4 * r2)), _mm_loadu_ps(p + 4 * r3), 1);
        return F32x16Avx2{F32x8Avx2{lo}, F32x8Avx2{hi}};
    }
};

inline void Store(float* p, F32x16Avx2 a)
{
    Store(p, a.lo);
    Store(p + 8, a.hi);
}

// clang-format off
inline F32x16Avx2 Add(F32x16Avx2 a, F32x16Avx2 b) { return F32x16Avx2{Add(a.lo, b.lo), Add(a.hi, b.hi)}; }
inline F32x16Avx2 Sub(F32x16Avx2 a, F32x16Avx2 b) { return F32x16Avx2{Sub(a.lo, b.lo), Sub(a.hi, b.hi)}; }
inline F32x16Avx2 Mul(F32x16Avx2 a, F32x16Avx2 b) { return F32x16Avx2{Mul(a.lo, b.lo), Mul(a.hi, b.hi)}; }
inline F32x16Avx2 Div(F32x16Avx2 a, F32x16Avx2 b) { return F32x16Avx2{Div(a.lo, b.lo), Div(a.hi, b.hi)}; }
inline F32x16Avx2 Xor(F32x16Avx2 a, F32x16Avx2 b) { return F32x16Avx2{Xor(a.lo, b.lo), Xor(a.hi, b.hi)}; }
// clang-format on

template <int n0, int n1, int n2, int n3>
F32x16Avx2 FlipSigns(F32x16Avx2 a)
{
    return F32x16Avx2{FlipSigns<n0, n1, n2, n3>(a.lo), FlipSigns<n0, n1, n2, n3>(a.hi)};
}

template <int l0, int l1, int l2, int l3>
F32x16Avx2 Shuffle(F32x16Avx2 a)
{
    return F32x16Avx2{Shuffle<l0, l1, l2, l3>(a.lo), Shuffle<l0, l1, l2, l3>(a.hi)};
}

template <int i>
F32x16Avx2 Broadcast(F32x16Avx2 a)
{
    return Shuffle<i, i, i, i>(a);
}

// The value transposed (lane j of group i taking lane i of group j) and stored to p as
// four 16-byte rows, so that each of a caller's row loads is forwarded from one store.
inline void StoreTransposed(float* p, F32x16Avx2 a)
{
    // g0 = a.lo's low half, g1 its high half, g2 and g3 those of a.hi.
    const __m256 t0 = _mm256_unpacklo_ps(a.lo.v, a.hi.v);   // g0[0] g2[0] g0[1] g2[1] | g1[0] g3[0] g1[1] g3[1]
    const __m256 t1 = _mm256_unpackhi_ps(a.lo.v, a.hi.v);   // g0[2] g2[2] g0[3] g2[3] | g1[2] g3[2] g1[3] g3[3]
    const __m256 u0 = _mm256_permute2f128_ps(t0, t1, 0x20); // the low halves of t0 and t1
    const __m256 u1 = _mm256_permute2f128_ps(t0, t1, 0x31); // their high halves
    const __m256 rows02 = _mm256_unpacklo_ps(u0, u1);       // row 1 | row 3
    const __m256 rows13 = _mm256_unpackhi_ps(u0, u1);       // row 2 | row 4
    _mm_storeu_ps(p, _mm256_castps256_ps128(rows02));
    _mm_storeu_ps(p + 4, _mm256_castps256_ps128(rows13));
    _mm_storeu_ps(p + 8, _mm256_extractf128_ps(rows02, 1));
    _mm_storeu_ps(p + 12, _mm256_extractf128_ps(rows13, 1));
}

// A lane NaN or infinite (an all-ones exponent field).
inline bool HasNonFinite(F32x16Avx2 a)
{
    const __m256i exponent = _mm256_set1_epi32(0x7f800000);
    const __m256i lo = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_castps_si256(a.lo.v), exponent), exponent);
    const __m256i hi = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_castps_si256(a.hi.v), exponent), exponent);
    return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_or_si256(lo, hi))) != 0;
}

inline float GetFirstLane(F32x16Avx2 a) { return _mm_cvtss_f32(_mm256_castps256_ps128(a.lo.v)); }

} // namespace
} // namespace Orvix::detail
