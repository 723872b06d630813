#pragma once

// The quaternion product written once over a lane type (Lanes.h), one quaternion
// (x, y, z, w) per group of four lanes, and the rotation of a vector by a quaternion's
// coefficients over a lane type or float (LanesFloat.h): the single calls' bodies and the
// array kernels' on every instruction set.

#include "detail/FixedOrder.h"
#include "Lanes.h"
#include "LanesFloat.h"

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
        : b0120(Shuffle<0, 1, 2, 0>(b)), b3331(Shuffle<3, 3, 3, 1>(b)), b1202(Shuffle<1, 2, 0, 2>(b)),
          b2013(Shuffle<2, 0, 1, 3>(b))
    {}
};

template <class V>
inline V QuaternionProduct(V a, const QuaternionRight<V>& b)
{
    // clang-format off
    const V p1 = Mul(Shuffle<3, 3, 3, 0>(a), b.b0120);
    const V p2 = Mul(Shuffle<0, 1, 2, 1>(a), b.b3331);
    const V p3 = Mul(Shuffle<2, 0, 1, 2>(a), b.b1202);
    const V p4 = Mul(FlipSigns<0, 0, 0, 1>(Shuffle<1, 2, 0, 3>(a)), b.b2013);
    // clang-format on
    const V t = Add(Add(p1, p2), p3);
    return Sub(FlipSigns<0, 0, 0, 1>(t), p4);
}

// Vector3::Transform by a quaternion: the nine coefficients (QuaternionRotationCoefficients,
// formed once) in every lane, then per point
//   x' = (c11*x + c21*y) + c31*z,  y' = (c12*x + c22*y) + c32*z,  z' = (c13*x + c23*y) + c33*z.
template <class T>
struct RotationSums {
    T c11, c21, c31, c12, c22, c32, c13, c23, c33;

    explicit RotationSums(const RotationCoefficients& r)
        : c11(SplatTo<T>(r.c11)), c21(SplatTo<T>(r.c21)), c31(SplatTo<T>(r.c31)), c12(SplatTo<T>(r.c12)),
          c22(SplatTo<T>(r.c22)), c32(SplatTo<T>(r.c32)), c13(SplatTo<T>(r.c13)), c23(SplatTo<T>(r.c23)),
          c33(SplatTo<T>(r.c33))
    {}

    // clang-format off
    T X(T x, T y, T z) const { return Add(Add(Mul(c11, x), Mul(c21, y)), Mul(c31, z)); }
    T Y(T x, T y, T z) const { return Add(Add(Mul(c12, x), Mul(c22, y)), Mul(c32, z)); }
    T Z(T x, T y, T z) const { return Add(Add(Mul(c13, x), Mul(c23, y)), Mul(c33, z)); }
    // clang-format on
};

} // namespace Orvix::detail
