#pragma once

// Records one per group of four lanes, for the workload kernels (WorkloadWide.h): each
// group gathered from its own address, the first three lanes of four groups stored as
// twelve consecutive floats, a comparison giving one bit per lane, and the conversions of
// (x, y, z, w) records to one register per component. These are the four-lane types'
// versions; the wider types' are in LanesAvx2Groups.h and LanesAvx512Groups.h, included
// by their instruction sets' source files before ArrayWide.h. Include Lanes.h first.
//
//   LoadGroups<V>(p)          group g from the four floats at p[g], g < LaneCount<V> / 4
//   StoreGroupsXYZ(p, r)      lanes 0 to 2 of the four groups in r[0 .. 4 / groups - 1]
//                             to p[0 .. 11]; nothing else is written
//   GreaterEqualBits(a, b)    bit l set where lane l has a >= b (false for NaN)
//   LoadMatrixRows<V>(m, r)   row k of the matrix at m[g] in group g of r[k]
//   LoadComponents4<V>(p, …)  LaneCount<V> (x, y, z, w) records, one register each

#include "LanesRecords.h"

#include <cstddef>
#include <cstring>

namespace Orvix::detail {

template <class V>
V LoadGroups(const float* const* p)
{
    if constexpr (LaneCount<V> == 4) {
        return V::Load(p[0]);
    } else {
        return LoadGroupsOf(p, V::Zero());
    }
}

// The four rows of LaneCount<V> / 4 matrices (sixteen floats each at m[g]), row r of
// matrix g in group g of rows[r]. The wider types load each matrix in whole registers
// and move the rows into place (LoadMatrixRowsOf), the four-lane ones load row by row.
template <class V>
void LoadMatrixRows(const float* const* m, V* rows)
{
    if constexpr (LaneCount < V >> 4) {
        LoadMatrixRowsOf(m, rows);
    } else {
        for (std::size_t r = 0; r < 4; ++r) {
            rows[r] = V::Load(m[0] + 4 * r);
        }
    }
}

// LaneCount<V> records of four floats at p as one register per component, record order
// in the lanes: group g of register k holds record k + 4g, then each group is transposed.
template <class V>
void LoadComponents4(const float* p, V& x, V& y, V& z, V& w)
{
    constexpr std::size_t groups = LaneCount<V> / 4;
    V r[4];
    for (std::size_t k = 0; k < 4; ++k) {
        const float* at[groups];
        for (std::size_t g = 0; g < groups; ++g) {
            at[g] = p + 4 * (k + 4 * g);
        }
        r[k] = LoadGroups<V>(at);
    }
    Transpose4(r[0], r[1], r[2], r[3]);
    x = r[0];
    y = r[1];
    z = r[2];
    w = r[3];
}

inline void StoreGroupsXYZ(float* p, const F32x4Scalar* r)
{
    for (int k = 0; k < 4; ++k) {
        std::memcpy(p + 3 * k, r[k].v, 3 * sizeof(float));
    }
}

inline unsigned GreaterEqualBits(F32x4Scalar a, F32x4Scalar b)
{
    unsigned bits = 0u;
    for (int l = 0; l < 4; ++l) {
        bits |= (a.v[l] >= b.v[l] ? 1u : 0u) << l;
    }
    return bits;
}

#if defined(ORVIX_MATH_SIMD_SSE2)

inline void StoreGroupsXYZ(float* p, const F32x4Sse2* r)
{
    const __m128 t = _mm_shuffle_ps(r[0].v, r[1].v, _MM_SHUFFLE(0, 0, 2, 2));      // z0 z0 x1 x1
    const __m128 u = _mm_shuffle_ps(r[2].v, r[3].v, _MM_SHUFFLE(0, 0, 2, 2));      // z2 z2 x3 x3
    _mm_storeu_ps(p, _mm_shuffle_ps(r[0].v, t, _MM_SHUFFLE(2, 0, 1, 0)));          // x0 y0 z0 x1
    _mm_storeu_ps(p + 4, _mm_shuffle_ps(r[1].v, r[2].v, _MM_SHUFFLE(1, 0, 2, 1))); // y1 z1 x2 y2
    _mm_storeu_ps(p + 8, _mm_shuffle_ps(u, r[3].v, _MM_SHUFFLE(2, 1, 2, 0)));      // z2 x3 y3 z3
}

inline unsigned GreaterEqualBits(F32x4Sse2 a, F32x4Sse2 b)
{
    return static_cast<unsigned>(_mm_movemask_ps(_mm_cmpge_ps(a.v, b.v)));
}

#elif defined(ORVIX_MATH_SIMD_NEON)

inline void StoreGroupsXYZ(float* p, const F32x4Neon* r)
{
    const float32x4_t first = vcopyq_laneq_f32(r[0].v, 3, r[1].v, 0); // x0 y0 z0 x1
    const float32x4_t second = vcombine_f32(vget_low_f32(vextq_f32(r[1].v, r[1].v, 1)),
                                            vget_low_f32(r[2].v));                          // y1 z1 x2 y2
    const float32x4_t third = vcopyq_laneq_f32(vextq_f32(r[3].v, r[3].v, 3), 0, r[2].v, 2); // z2 x3 y3 z3
    vst1q_f32(p, first);
    vst1q_f32(p + 4, second);
    vst1q_f32(p + 8, third);
}

inline unsigned GreaterEqualBits(F32x4Neon a, F32x4Neon b)
{
    const std::uint32_t weights[4] = {1u, 2u, 4u, 8u};
    return vaddvq_u32(vandq_u32(vcgeq_f32(a.v, b.v), vld1q_u32(weights)));
}

#endif

} // namespace Orvix::detail
