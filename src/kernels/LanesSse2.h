/*
 * Wraps one __m128 as a value type, so that the templated kernels can take it as their lane type
 * V. Load and Store accept unaligned addresses, and lane 0 is the float at the lowest address. In
 * between, values pass through the arithmetic and lane functions by value.
 */
#pragma once

// Four lanes in an SSE2 register.

#include <emmintrin.h>

namespace Orvix::detail {

struct F32x4Sse2 {
    __m128 v;

    static F32x4Sse2 Load(const float* p) { return F32x4Sse2{_mm_loadu_ps(p)}; }
    static F32x4Sse2 Splat(float x) { return F32x4Sse2{_mm_set1_ps(x)}; }
    static F32x4Sse2 Set(float a, float b, float c, float d) { return F32x4Sse2{_mm_setr_ps(a, b, c, d)}; }
    static F32x4Sse2 Zero() { return F32x4Sse2{_mm_setzero_ps()}; }
};

inline void Store(float* p, F32x4Sse2 a) { _mm_storeu_ps(p, a.v); }

inline F32x4Sse2 Add(F32x4Sse2 a, F32x4Sse2 b) { return F32x4Sse2{_mm_add_ps(a.v, b.v)}; }
inline F32x4Sse2 Sub(F32x4Sse2 a, F32x4Sse2 b) { return F32x4Sse2{_mm_sub_ps(a.v, b.v)}; }
inline F32x4Sse2 Mul(F32x4Sse2 a, F32x4Sse2 b) { return F32x4Sse2{_mm_mul_ps(a.v, b.v)}; }
inline F32x4Sse2 Div(F32x4Sse2 a, F32x4Sse2 b) { return F32x4Sse2{_mm_div_ps(a.v, b.v)}; }
inline F32x4Sse2 Xor(F32x4Sse2 a, F32x4Sse2 b) { return F32x4Sse2{_mm_xor_ps(a.v, b.v)}; }

template <int n0, int n1, int n2, int n3>
F32x4Sse2 FlipSigns(F32x4Sse2 a)
{
    // Flipping the sign bit also negates zeros: FlipSigns<0, 1, 0, 1> turns (1, 0, 3, 4) into (1,
    // -0, 3, -4), where 0 - x would give +0.
    const int sign = static_cast<int>(0x80000000u);
    const __m128i mask = _mm_setr_epi32(n0 ? sign : 0, n1 ? sign : 0, n2 ? sign : 0, n3 ? sign : 0);
    return F32x4Sse2{_mm_xor_ps(a.v, _mm_castsi128_ps(mask))};
}

template <int l0, int l1, int l2, int l3>
F32x4Sse2 Shuffle(F32x4Sse2 a)
{
    // Result lane k takes source lane lk: Shuffle<1, 0, 3, 2> turns (a, b, c, d) into (b, a, d,
    // c).
    static_assert(l0 >= 0 && l0 < 4 && l1 >= 0 && l1 < 4 && l2 >= 0 && l2 < 4 && l3 >= 0 && l3 < 4,
                  "lanes of the group");
    // _MM_SHUFFLE lists the source lanes from the last result lane to the first.
    return F32x4Sse2{_mm_shuffle_ps(a.v, a.v, _MM_SHUFFLE(l3, l2, l1, l0))};
}

template <int i>
F32x4Sse2 Broadcast(F32x4Sse2 a)
{
    return Shuffle<i, i, i, i>(a);
}

template <int i>
float GetLane(F32x4Sse2 a)
{
    static_assert(i >= 0 && i < 4, "a lane of the group");
    if constexpr (i == 0) {
        return _mm_cvtss_f32(a.v);
    } else if constexpr (i == 2) {
        return _mm_cvtss_f32(_mm_movehl_ps(a.v, a.v));
    } else {
        return _mm_cvtss_f32(_mm_shuffle_ps(a.v, a.v, _MM_SHUFFLE(i, i, i, i)));
    }
}

// Works in place: afterwards a holds lane 0 of all four inputs, b lane 1, and so on.
inline void Transpose4(F32x4Sse2& a, F32x4Sse2& b, F32x4Sse2& c, F32x4Sse2& d)
{
    _MM_TRANSPOSE4_PS(a.v, b.v, c.v, d.v);
}

} // namespace Orvix::detail
