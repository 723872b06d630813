#pragma once

// Sixteen lanes in an AVX-512 register: four groups of four, each acted on as F32x4 acts
// on its one group (Shuffle and Broadcast stay within a group). Included only by source
// files compiled for AVX-512F; everything here has internal linkage, so no copy of it can
// be merged into code that runs on every x86-64 CPU. AVX-512F has fused multiply-adds:
// the library's flags forbid contraction and a test disassembles the library for them.

#include <immintrin.h>

#include <cstdint>

namespace Orvix::detail {
namespace {

struct F32x16Avx512 {
    __m512 v;
    static constexpr int Lanes = 16;

    static F32x16Avx512 Load(const float* p) { return F32x16Avx512{_mm512_loadu_ps(p)}; }
    // The four floats at p in every group.
    static F32x16Avx512 LoadGroup(const float* p)
    {
        return F32x16Avx512{_mm512_broadcast_f32x4(_mm_loadu_ps(p))};
    }
    static F32x16Avx512 Splat(float x) { return F32x16Avx512{_mm512_set1_ps(x)}; }
    static F32x16Avx512 Zero() { return F32x16Avx512{_mm512_setzero_ps()}; }
};

inline void Store(float* p, F32x16Avx512 a)
{
    _mm512_storeu_ps(p, a.v);
}

inline F32x16Avx512 Add(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_add_ps(a.v, b.v)}; }
inline F32x16Avx512 Sub(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_sub_ps(a.v, b.v)}; }
inline F32x16Avx512 Mul(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_mul_ps(a.v, b.v)}; }
inline F32x16Avx512 Div(F32x16Avx512 a, F32x16Avx512 b) { return F32x16Avx512{_mm512_div_ps(a.v, b.v)}; }

inline F32x16Avx512 Xor(F32x16Avx512 a, F32x16Avx512 b)
{
    // AVX-512F has no float xor; the integer one gives the same bits.
    return F32x16Avx512{_mm512_castsi512_ps(
        _mm512_xor_si512(_mm512_castps_si512(a.v), _mm512_castps_si512(b.v)))};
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

namespace avx512 {

// Index vector of lane j: (3j + component) taken modulo 32 (from the first two registers)
// or modulo 16 (from the third).
inline __m512i Stride3Index(int component, int modulus)
{
    alignas(64) std::int32_t idx[16];
    for (int j = 0; j < 16; ++j) {
        idx[j] = (3 * j + component) % modulus;
    }
    return _mm512_load_si512(idx);
}

// Lanes j whose element 3j + component lies in the third register.
inline __mmask16 ThirdRegisterLanes(int component)
{
    unsigned mask = 0;
    for (int j = 0; j < 16; ++j) {
        if (3 * j + component >= 32) {
            mask |= 1u << j;
        }
    }
    return static_cast<__mmask16>(mask);
}

inline __m512 Gather3(__m512 v0, __m512 v1, __m512 v2, int component)
{
    const __m512 first = _mm512_permutex2var_ps(v0, Stride3Index(component, 32), v1);
    return _mm512_mask_permutexvar_ps(first, ThirdRegisterLanes(component),
                                      _mm512_sub_epi32(Stride3Index(component, 64), _mm512_set1_epi32(32)), v2);
}

} // namespace avx512

// Sixteen consecutive (x, y, z) records at p as one register per component.
inline void LoadComponents3(const float* p, F32x16Avx512& x, F32x16Avx512& y, F32x16Avx512& z)
{
    const __m512 v0 = _mm512_loadu_ps(p);
    const __m512 v1 = _mm512_loadu_ps(p + 16);
    const __m512 v2 = _mm512_loadu_ps(p + 32);
    x.v = avx512::Gather3(v0, v1, v2, 0);
    y.v = avx512::Gather3(v0, v1, v2, 1);
    z.v = avx512::Gather3(v0, v1, v2, 2);
}

// The inverse of LoadComponents3: element e of the output is component e % 3 of record
// e / 3; x and y come through one two-register permute, z is merged in after.
inline void StoreComponents3(float* p, F32x16Avx512 x, F32x16Avx512 y, F32x16Avx512 z)
{
    for (int r = 0; r < 3; ++r) {
        alignas(64) std::int32_t xy[16];
        alignas(64) std::int32_t zi[16];
        unsigned zmask = 0;
        for (int l = 0; l < 16; ++l) {
            const int e = 16 * r + l;
            const int record = e / 3;
            const int component = e % 3;
            xy[l] = component == 1 ? 16 + record : record;
            zi[l] = record;
            if (component == 2) {
                zmask |= 1u << l;
            }
        }
        const __m512 first = _mm512_permutex2var_ps(x.v, _mm512_load_si512(xy), y.v);
        const __m512 all = _mm512_mask_permutexvar_ps(first, static_cast<__mmask16>(zmask),
                                                      _mm512_load_si512(zi), z.v);
        _mm512_storeu_ps(p + 16 * r, all);
    }
}

// Sixteen (x, y, z, w) records from one register per component.
inline void StoreComponents4(float* p, F32x16Avx512 x, F32x16Avx512 y, F32x16Avx512 z,
                             F32x16Avx512 w)
{
    for (int r = 0; r < 4; ++r) {
        alignas(64) std::int32_t idx[16];
        for (int l = 0; l < 16; ++l) {
            idx[l] = 4 * r + l / 4 + ((l % 2) ? 16 : 0);
        }
        const __m512i i = _mm512_load_si512(idx);
        const __m512 xy = _mm512_permutex2var_ps(x.v, i, y.v);
        const __m512 zw = _mm512_permutex2var_ps(z.v, i, w.v);
        _mm512_storeu_ps(p + 16 * r, _mm512_mask_blend_ps(static_cast<__mmask16>(0xCCCC), xy, zw));
    }
}

// Per lane float((double(y1)*y2 + double(x1)*x2) + double(z1)*z2): the products are
// exact in double, the two sums are rounded in double, the result once to float.
inline F32x16Avx512 DotDouble3(F32x16Avx512 x1, F32x16Avx512 y1, F32x16Avx512 z1, F32x16Avx512 x2,
                               F32x16Avx512 y2, F32x16Avx512 z2)
{
    auto half = [](__m256 ax, __m256 ay, __m256 az, __m256 bx, __m256 by, __m256 bz) {
        const __m512d yy = _mm512_mul_pd(_mm512_cvtps_pd(ay), _mm512_cvtps_pd(by));
        const __m512d xx = _mm512_mul_pd(_mm512_cvtps_pd(ax), _mm512_cvtps_pd(bx));
        const __m512d zz = _mm512_mul_pd(_mm512_cvtps_pd(az), _mm512_cvtps_pd(bz));
        return _mm512_cvtpd_ps(_mm512_add_pd(_mm512_add_pd(yy, xx), zz));
    };
    auto lo = [](__m512 a) { return _mm512_castps512_ps256(a); };
    auto hi = [](__m512 a) {
        return _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(a), 1));
    };
    const __m256 l = half(lo(x1.v), lo(y1.v), lo(z1.v), lo(x2.v), lo(y2.v), lo(z2.v));
    const __m256 h = half(hi(x1.v), hi(y1.v), hi(z1.v), hi(x2.v), hi(y2.v), hi(z2.v));
    return F32x16Avx512{_mm512_castpd_ps(
        _mm512_insertf64x4(_mm512_castps_pd(_mm512_castps256_ps512(l)), _mm256_castps_pd(h), 1))};
}

} // namespace
} // namespace Orvix::detail
