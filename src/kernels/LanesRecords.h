#pragma once

// Record loads and stores of the four-lane types, the counterparts of those in
// LanesAvx2.h and LanesAvx512.h: four consecutive (x, y, z) records as one register per
// component and back, four (x, y, z, w) records from one register per component, and the
// double-precision dot product of three components. Include Lanes.h first.

#include "Lanes.h"

#include <cstddef>
#include <cstring>

namespace Orvix::detail {

// Lanes of a lane type.
template <class V>
constexpr std::size_t LaneCount = sizeof(V) / sizeof(float);

// The four floats at p in every group of four lanes.
template <class V>
V LoadGroup(const float* p)
{
    if constexpr (LaneCount<V> == 4) {
        return V::Load(p);
    } else {
        return V::LoadGroup(p);
    }
}

// (a, b, c, d) in every group, built in registers (values just computed would stall a
// load from memory they were stored to one by one).
template <class V>
V SetGroup(float a, float b, float c, float d)
{
    if constexpr (LaneCount<V> == 4) {
        return V::Set(a, b, c, d);
    } else {
        return V::SetGroup(a, b, c, d);
    }
}

// The LaneCount<V> floats at p through one 16-byte load per group: a caller's stores of
// a record row by row then forward to the loads instead of stalling a wider load.
template <class V>
V LoadByGroups(const float* p)
{
    if constexpr (LaneCount<V> == 4) {
        return V::Load(p);
    } else {
        return V::LoadByGroups(p);
    }
}

// The first k lanes (k <= LaneCount<V>) from p, the others zero; and the first k lanes
// of v stored to p. Nothing beyond p[k - 1] is read or written. The wider types do this
// with masked loads and stores.
template <class V>
V LoadPartial(const float* p, std::size_t k)
{
    if constexpr (LaneCount<V> == 4) {
        float lanes[4] = {};
        std::memcpy(lanes, p, k * sizeof(float));
        return V::Load(lanes);
    } else {
        return V::LoadPartial(p, k);
    }
}

template <class V>
void StorePartial(float* p, V v, std::size_t k)
{
    if constexpr (LaneCount<V> == 4) {
        float lanes[4];
        Store(lanes, v);
        std::memcpy(p, lanes, k * sizeof(float));
    } else {
        V::StorePartial(p, v, k);
    }
}

// Lane 3 of each group from e, the others from r.
inline F32x4Scalar KeepLane3(F32x4Scalar r, F32x4Scalar e)
{
    r.v[3] = e.v[3];
    return r;
}

// Lanes 0 to 2 of the last group from added, the others from r.
inline F32x4Scalar LastGroupXYZ(F32x4Scalar r, F32x4Scalar added)
{
    return F32x4Scalar{{added.v[0], added.v[1], added.v[2], r.v[3]}};
}

inline void LoadComponents3(const float* p, F32x4Scalar& x, F32x4Scalar& y, F32x4Scalar& z)
{
    for (int i = 0; i < 4; ++i) {
        x.v[i] = p[3 * i];
        y.v[i] = p[3 * i + 1];
        z.v[i] = p[3 * i + 2];
    }
}

inline void StoreComponents3(float* p, F32x4Scalar x, F32x4Scalar y, F32x4Scalar z)
{
    for (int i = 0; i < 4; ++i) {
        p[3 * i] = x.v[i];
        p[3 * i + 1] = y.v[i];
        p[3 * i + 2] = z.v[i];
    }
}

inline void StoreComponents4(float* p, F32x4Scalar x, F32x4Scalar y, F32x4Scalar z, F32x4Scalar w)
{
    for (int i = 0; i < 4; ++i) {
        p[4 * i] = x.v[i];
        p[4 * i + 1] = y.v[i];
        p[4 * i + 2] = z.v[i];
        p[4 * i + 3] = w.v[i];
    }
}

// Per lane float((double(y1)*y2 + double(x1)*x2) + double(z1)*z2): the products are exact
// in double, the two sums are rounded in double, the result once to float.
inline F32x4Scalar DotDouble3(F32x4Scalar x1, F32x4Scalar y1, F32x4Scalar z1, F32x4Scalar x2, F32x4Scalar y2,
                              F32x4Scalar z2)
{
    F32x4Scalar r;
    for (int i = 0; i < 4; ++i) {
        const double yy = static_cast<double>(y1.v[i]) * static_cast<double>(y2.v[i]);
        const double xx = static_cast<double>(x1.v[i]) * static_cast<double>(x2.v[i]);
        const double zz = static_cast<double>(z1.v[i]) * static_cast<double>(z2.v[i]);
        r.v[i] = static_cast<float>((yy + xx) + zz);
    }
    return r;
}

#if defined(ORVIX_MATH_SIMD_SSE2)

inline __m128 Lane3Mask() { return _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1)); }

inline F32x4Sse2 KeepLane3(F32x4Sse2 r, F32x4Sse2 e)
{
    const __m128 m = Lane3Mask();
    return F32x4Sse2{_mm_or_ps(_mm_and_ps(m, e.v), _mm_andnot_ps(m, r.v))};
}

inline F32x4Sse2 LastGroupXYZ(F32x4Sse2 r, F32x4Sse2 added) { return KeepLane3(added, r); }

inline void LoadComponents3(const float* p, F32x4Sse2& x, F32x4Sse2& y, F32x4Sse2& z)
{
    const __m128 a = _mm_loadu_ps(p);                                  // x0 y0 z0 x1
    const __m128 b = _mm_loadu_ps(p + 4);                              // y1 z1 x2 y2
    const __m128 c = _mm_loadu_ps(p + 8);                              // z2 x3 y3 z3
    const __m128 xy23 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 1, 3, 2)); // x2 y2 x3 y3
    const __m128 yz01 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 2, 1)); // y0 z0 y1 z1
    // clang-format off
    x.v = _mm_shuffle_ps(a, xy23, _MM_SHUFFLE(2, 0, 3, 0));
    y.v = _mm_shuffle_ps(yz01, xy23, _MM_SHUFFLE(3, 1, 2, 0));
    z.v = _mm_shuffle_ps(yz01, c, _MM_SHUFFLE(3, 0, 3, 1));
    // clang-format on
}

inline void StoreComponents3(float* p, F32x4Sse2 x, F32x4Sse2 y, F32x4Sse2 z)
{
    const __m128 xy01 = _mm_unpacklo_ps(x.v, y.v);                       // x0 y0 x1 y1
    const __m128 xy23 = _mm_unpackhi_ps(x.v, y.v);                       // x2 y2 x3 y3
    const __m128 t = _mm_shuffle_ps(z.v, xy01, _MM_SHUFFLE(3, 2, 1, 0)); // z0 z1 x1 y1
    const __m128 u = _mm_shuffle_ps(z.v, xy23, _MM_SHUFFLE(3, 2, 3, 2)); // z2 z3 x3 y3
    // clang-format off
    _mm_storeu_ps(p, _mm_shuffle_ps(xy01, t, _MM_SHUFFLE(2, 0, 1, 0)));
    _mm_storeu_ps(p + 4, _mm_shuffle_ps(t, xy23, _MM_SHUFFLE(1, 0, 1, 3)));
    _mm_storeu_ps(p + 8, _mm_shuffle_ps(u, u, _MM_SHUFFLE(1, 3, 2, 0)));
    // clang-format on
}

inline void StoreComponents4(float* p, F32x4Sse2 x, F32x4Sse2 y, F32x4Sse2 z, F32x4Sse2 w)
{
    Transpose4(x, y, z, w);
    _mm_storeu_ps(p, x.v);
    _mm_storeu_ps(p + 4, y.v);
    _mm_storeu_ps(p + 8, z.v);
    _mm_storeu_ps(p + 12, w.v);
}

inline F32x4Sse2 DotDouble3(F32x4Sse2 x1, F32x4Sse2 y1, F32x4Sse2 z1, F32x4Sse2 x2, F32x4Sse2 y2, F32x4Sse2 z2)
{
    auto half = [](__m128 ax, __m128 ay, __m128 az, __m128 bx, __m128 by, __m128 bz) {
        const __m128d yy = _mm_mul_pd(_mm_cvtps_pd(ay), _mm_cvtps_pd(by));
        const __m128d xx = _mm_mul_pd(_mm_cvtps_pd(ax), _mm_cvtps_pd(bx));
        const __m128d zz = _mm_mul_pd(_mm_cvtps_pd(az), _mm_cvtps_pd(bz));
        return _mm_cvtpd_ps(_mm_add_pd(_mm_add_pd(yy, xx), zz));
    };
    auto high = [](__m128 a) { return _mm_movehl_ps(a, a); };
    const __m128 lo = half(x1.v, y1.v, z1.v, x2.v, y2.v, z2.v);
    const __m128 hi = half(high(x1.v), high(y1.v), high(z1.v), high(x2.v), high(y2.v), high(z2.v));
    return F32x4Sse2{_mm_movelh_ps(lo, hi)};
}

#elif defined(ORVIX_MATH_SIMD_NEON)

inline F32x4Neon KeepLane3(F32x4Neon r, F32x4Neon e) { return F32x4Neon{vcopyq_laneq_f32(r.v, 3, e.v, 3)}; }

inline F32x4Neon LastGroupXYZ(F32x4Neon r, F32x4Neon added) { return KeepLane3(added, r); }

inline void LoadComponents3(const float* p, F32x4Neon& x, F32x4Neon& y, F32x4Neon& z)
{
    const float32x4x3_t r = vld3q_f32(p);
    x.v = r.val[0];
    y.v = r.val[1];
    z.v = r.val[2];
}

inline void StoreComponents3(float* p, F32x4Neon x, F32x4Neon y, F32x4Neon z)
{
    float32x4x3_t r;
    r.val[0] = x.v;
    r.val[1] = y.v;
    r.val[2] = z.v;
    vst3q_f32(p, r);
}

inline void StoreComponents4(float* p, F32x4Neon x, F32x4Neon y, F32x4Neon z, F32x4Neon w)
{
    float32x4x4_t r;
    r.val[0] = x.v;
    r.val[1] = y.v;
    r.val[2] = z.v;
    r.val[3] = w.v;
    vst4q_f32(p, r);
}

inline F32x4Neon DotDouble3(F32x4Neon x1, F32x4Neon y1, F32x4Neon z1, F32x4Neon x2, F32x4Neon y2, F32x4Neon z2)
{
    const float64x2_t yyLo = vmulq_f64(vcvt_f64_f32(vget_low_f32(y1.v)), vcvt_f64_f32(vget_low_f32(y2.v)));
    const float64x2_t xxLo = vmulq_f64(vcvt_f64_f32(vget_low_f32(x1.v)), vcvt_f64_f32(vget_low_f32(x2.v)));
    const float64x2_t zzLo = vmulq_f64(vcvt_f64_f32(vget_low_f32(z1.v)), vcvt_f64_f32(vget_low_f32(z2.v)));
    const float64x2_t yyHi = vmulq_f64(vcvt_high_f64_f32(y1.v), vcvt_high_f64_f32(y2.v));
    const float64x2_t xxHi = vmulq_f64(vcvt_high_f64_f32(x1.v), vcvt_high_f64_f32(x2.v));
    const float64x2_t zzHi = vmulq_f64(vcvt_high_f64_f32(z1.v), vcvt_high_f64_f32(z2.v));
    const float32x2_t lo = vcvt_f32_f64(vaddq_f64(vaddq_f64(yyLo, xxLo), zzLo));
    return F32x4Neon{vcvt_high_f32_f64(lo, vaddq_f64(vaddq_f64(yyHi, xxHi), zzHi))};
}

#endif

} // namespace Orvix::detail
