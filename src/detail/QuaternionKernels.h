#pragma once

// The quaternion product written once over a lane type (Lanes.h), one quaternion
// (x, y, z, w) per group of four lanes: the single call's body on SSE2 and the array
// kernels' on every instruction set.

#include "Lanes.h"

namespace Orvix::detail {

// Quaternion::Multiply in four products per group, lanes (x, y, z, w):
//   x, y, z: ((w1*b + a*w2) + c*d) - e*f, the single call's sums;
//   w: w1*w2 - ((x1*x2 + y1*y2) + z1*z2), formed as (-t) - (-(w1*w2)) with
//      t = (x1*x2 + y1*y2) + z1*z2: exactly w1*w2 - t, zeros' signs included (negating
//      both operands of a difference negates nothing else).
template <class V>
struct QuaternionRight {
    V b0120, b3331, b1202, b2013;

    explicit QuaternionRight(V b)
        : b0120(Shuffle<0, 1, 2, 0>(b)), b3331(Shuffle<3, 3, 3, 1>(b)),
          b1202(Shuffle<1, 2, 0, 2>(b)), b2013(Shuffle<2, 0, 1, 3>(b))
    {
    }
};

template <class V>
inline V QuaternionProduct(V a, const QuaternionRight<V>& b)
{
    const V p1 = Mul(Shuffle<3, 3, 3, 0>(a), b.b0120);
    const V p2 = Mul(Shuffle<0, 1, 2, 1>(a), b.b3331);
    const V p3 = Mul(Shuffle<2, 0, 1, 2>(a), b.b1202);
    const V p4 = Mul(FlipSigns<0, 0, 0, 1>(Shuffle<1, 2, 0, 3>(a)), b.b2013);
    const V t = Add(Add(p1, p2), p3);
    return Sub(FlipSigns<0, 0, 0, 1>(t), p4);
}

} // namespace Orvix::detail
