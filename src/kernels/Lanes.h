#pragma once

// The lane layer under the library's vector paths. A lane type holds a row of floats in
// groups of four; every operation acts on each group alike, so a kernel written once over
// the lane type runs the same operations in the same order on every instruction set:
//
//   construction  V::Load(p), V::Splat(x), V::Set(a, b, c, d) (four lanes), V::Zero()
//   arithmetic    Add, Sub, Mul, Div: one IEEE operation per lane, never a fused one
//   bits          Xor, FlipSigns<n0, n1, n2, n3> (flips the sign where n is 1)
//   lanes         Broadcast<i>, Shuffle<l0, l1, l2, l3> (lane k of each group takes
//                 lane lk of the same group), Transpose4, GetLane<i>
//   store         Store(p, v)
//
// F32x4Scalar is always compiled (the kernels' reference in the tests); F32x4 is the
// four-lane type the build targets. Wider types (eight, sixteen lanes: a row of each of
// two or four matrices) follow the same shape in their own headers (the same static
// members except Set, the same free functions acting on every group of four) and are
// included only by source files compiled for that instruction set, which instantiate
// the kernels of MatrixKernels.h for them and are chosen at run time.

#include "kernels/Simd.h"
#include "LanesScalar.h"

#if defined(ORVIX_MATH_SIMD_SSE2)
#  include "LanesSse2.h"
#elif defined(ORVIX_MATH_SIMD_NEON)
#  include "LanesNeon.h"
#endif

namespace Orvix::detail {

#if defined(ORVIX_MATH_SIMD_SSE2)
using F32x4 = F32x4Sse2;
#elif defined(ORVIX_MATH_SIMD_NEON)
using F32x4 = F32x4Neon;
#else
using F32x4 = F32x4Scalar;
#endif

} // namespace Orvix::detail
