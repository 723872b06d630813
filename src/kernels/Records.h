#pragma once

// The single calls' records in and out of the four-lane type, in the shapes callers hand
// them over. A 16-byte record (Vector4, Plane, Quaternion) comes back from a call in two
// registers, (X, Y) and (Z, W) on x86-64, and the caller's compiler stores it as two
// 8-byte halves; a 16-byte load of it right after would wait for both stores instead of
// being forwarded. So a record is read as two 8-byte halves and a result is handed back
// in registers, never stored and reloaded. Include Lanes.h first.
//
//   LoadRecord(p)         the four floats at p, as two 8-byte loads on SSE2 and NEON
//   StoreRecord(p, v)     the four lanes to p in one store (which forwards to any load
//                         within it)
//   FromLanes<R>(v)       a 16-byte record built from the lanes in registers
//   MakeRecord<R>(a, b, c, d), MakeVector3(x, y, z)
//                         records of floats just computed, built in registers
//   MatrixOfRows(r1, r2, r3, r4)
//                         a matrix whose rows are built in registers and stored whole, so
//                         the caller's row loads of it are forwarded
//   ReadApart(record)     a copy of a Quaternion or Vector3 whose components the compiler
//                         cannot load across the caller's stores: the components as they
//                         are with GCC, which loads them one by one, through the halves'
//                         loads with Clang, which would pair Y and Z into one load
//   LoadVector3(p), Vector3FromLanes(v)
//                         a Vector3 as (X, Y) and Z, the way it is returned and stored, into
//                         lanes (X, Y, Z, 0) and back

#include "Lanes.h"

#include <OrvixMath/Matrix.h>
#include <OrvixMath/Plane.h>
#include <OrvixMath/Quaternion.h>
#include <OrvixMath/Vector3.h>

#include <cstring>
#include <type_traits>

namespace Orvix::detail {

#if defined(ORVIX_MATH_SIMD_SSE2)
// Clang merges loads of adjacent halves into one wide load, the very load that would
// stall; an empty statement that takes the first half in its register keeps them apart.
inline void KeepApart(__m128& first)
{
#  if defined(__clang__)
    __asm__("" : "+x"(first));
#  else
    (void)first;
#  endif
}
#endif

inline F32x4 LoadRecord(const float* p)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    __m128 low = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p));
    KeepApart(low);
    return F32x4{_mm_loadh_pi(low, reinterpret_cast<const __m64*>(p + 2))};
#elif defined(ORVIX_MATH_SIMD_NEON)
    // Compilers merge the two halves into one 16-byte load; the empty statement keeps
    // them apart.
    float32x2_t low = vld1_f32(p);
#  if defined(__GNUC__) || defined(__clang__)
    __asm__("" : "+w"(low));
#  endif
    return F32x4{vcombine_f32(low, vld1_f32(p + 2))};
#else
    return F32x4::Load(p);
#endif
}

inline void StoreRecord(float* p, F32x4 v) { Store(p, v); }

template <class R>
inline R FromLanes(F32x4 lanes)
{
    static_assert(sizeof(R) == 4 * sizeof(float) && std::is_trivially_copyable<R>::value, "a record of four floats");
    R r;
#if defined(ORVIX_MATH_SIMD_SSE2) && (defined(__GNUC__) || defined(__clang__))
    // Two 8-byte halves, which the compilers keep in the two return registers.
    typedef float Half __attribute__((vector_size(8)));
    const __m128 high = _mm_movehl_ps(lanes.v, lanes.v);
    Half xy;
    Half zw;
    std::memcpy(&xy, &lanes.v, sizeof xy);
    std::memcpy(&zw, &high, sizeof zw);
    std::memcpy(static_cast<void*>(&r), &xy, sizeof xy);
    std::memcpy(reinterpret_cast<unsigned char*>(static_cast<void*>(&r)) + sizeof xy, &zw, sizeof zw);
#else
    // Field by field: GCC 12 for 32-bit ARM moved the reloads of a record filled by memcpy
    // from a stack copy of the lanes ahead of the copy's stores (Vector4 results were
    // stack garbage there).
    r.X = GetLane<0>(lanes);
    r.Y = GetLane<1>(lanes);
    r.Z = GetLane<2>(lanes);
    r.W = GetLane<3>(lanes);
#endif
    return r;
}

// A Plane holds a Vector3 and D: (X, Y) as one half, Z and D set apart, which the
// compilers also keep in the two return registers.
template <>
inline Plane FromLanes<Plane>(F32x4 lanes)
{
    Plane r;
#if defined(ORVIX_MATH_SIMD_SSE2) && (defined(__GNUC__) || defined(__clang__))
    typedef float Half __attribute__((vector_size(8)));
    Half xy;
    std::memcpy(&xy, &lanes.v, sizeof xy);
    std::memcpy(&r.Normal.X, &xy, sizeof xy);
#else
    r.Normal.X = GetLane<0>(lanes);
    r.Normal.Y = GetLane<1>(lanes);
#endif
    r.Normal.Z = GetLane<2>(lanes);
    r.D = GetLane<3>(lanes);
    return r;
}

template <class R>
inline R MakeRecord(float a, float b, float c, float d)
{
    return FromLanes<R>(F32x4::Set(a, b, c, d));
}

inline Vector3 MakeVector3(float x, float y, float z)
{
    Vector3 r;
#if defined(ORVIX_MATH_SIMD_SSE2) && (defined(__GNUC__) || defined(__clang__))
    // (X, Y) as one 8-byte value in the first return register, Z in the second.
    typedef float Half __attribute__((vector_size(8)));
    const Half xy = {x, y};
    std::memcpy(&r.X, &xy, sizeof xy);
    r.Z = z;
#else
    r.X = x;
    r.Y = y;
    r.Z = z;
#endif
    return r;
}

inline Matrix MatrixOfRows(F32x4 r1, F32x4 r2, F32x4 r3, F32x4 r4)
{
    Matrix m;
    Store(&m.M11, r1);
    Store(&m.M21, r2);
    Store(&m.M31, r3);
    Store(&m.M41, r4);
    return m;
}

inline F32x4 LoadVector3(const float* p)
{
#if defined(ORVIX_MATH_SIMD_SSE2)
    __m128 xy = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(p));
    KeepApart(xy);
    return F32x4{_mm_movelh_ps(xy, _mm_load_ss(p + 2))};
#else
    return F32x4::Set(p[0], p[1], p[2], 0.0f);
#endif
}

inline Vector3 Vector3FromLanes(F32x4 lanes)
{
#if defined(ORVIX_MATH_SIMD_SSE2) && (defined(__GNUC__) || defined(__clang__))
    Vector3 r;
    typedef float Half __attribute__((vector_size(8)));
    Half xy;
    std::memcpy(&xy, &lanes.v, sizeof xy);
    std::memcpy(&r.X, &xy, sizeof xy);
    r.Z = GetLane<2>(lanes);
    return r;
#else
    return Vector3(GetLane<0>(lanes), GetLane<1>(lanes), GetLane<2>(lanes));
#endif
}

#if defined(ORVIX_MATH_SIMD_SSE2) && defined(__clang__)
inline Quaternion ReadApart(const Quaternion& qua) { return FromLanes<Quaternion>(LoadRecord(&qua.X)); }

inline Vector3 ReadApart(const Vector3& vec) { return Vector3FromLanes(LoadVector3(&vec.X)); }
#else
inline Quaternion ReadApart(const Quaternion& qua) { return qua; }

inline Vector3 ReadApart(const Vector3& vec) { return vec; }
#endif

} // namespace Orvix::detail
