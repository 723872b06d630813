#pragma once

// The arithmetic under the library's own correctly rounded functions: bit access,
// double-double values (hi + lo) with exact sums and products from IEEE operations
// only (Veltkamp splitting, never a fused multiply-add), and the final rounding of a
// double or double-double approximation to float.

#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#  include <emmintrin.h>
#endif

namespace Orvix::detail {

// ---------------------------------------------------------------------------------
// Bit access.

inline std::uint32_t BitsOf(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float FloatOf(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline std::uint64_t BitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// ---------------------------------------------------------------------------------
// Double-double arithmetic: a value hi + lo with |lo| at most about half an ulp of hi.

struct DD {
    double hi;
    double lo;
};

inline DD Neg(DD a)
{
    return DD{-a.hi, -a.lo};
}

// a + b exactly, when |a| >= |b| or a is zero.
inline DD FastTwoSum(double a, double b)
{
    const double s = a + b;
    return DD{s, b - (s - a)};
}

// a + b exactly, in any order of magnitude.
inline DD TwoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return DD{s, (a - (s - bb)) + (b - bb)};
}

// Veltkamp's splitting: value = hi + lo with hi holding the top 26 bits.
inline DD Split(double value)
{
    const double c = 134217729.0 * value; // 2^27 + 1
    const double hi = c - (c - value);
    return DD{hi, value - hi};
}

// a * b exactly (Dekker's product).
inline DD TwoProd(double a, double b)
{
    const double p = a * b;
    const DD sa = Split(a);
    const DD sb = Split(b);
    const double err = ((sa.hi * sb.hi - p) + sa.hi * sb.lo + sa.lo * sb.hi) + sa.lo * sb.lo;
    return DD{p, err};
}

inline DD Add(DD a, DD b)
{
    const DD s = TwoSum(a.hi, b.hi);
    const DD t = TwoSum(a.lo, b.lo);
    DD u = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(u.hi, u.lo + t.lo);
}

inline DD Add(DD a, double b)
{
    const DD s = TwoSum(a.hi, b);
    return FastTwoSum(s.hi, s.lo + a.lo);
}

inline DD Mul(DD a, DD b)
{
    const DD p = TwoProd(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DD Mul(DD a, double b)
{
    const DD p = TwoProd(a.hi, b);
    return FastTwoSum(p.hi, p.lo + a.lo * b);
}

inline DD Div(DD a, DD b)
{
    const double q1 = a.hi / b.hi;
    const DD r = Add(a, Neg(Mul(b, q1)));
    const double q2 = r.hi / b.hi;
    return FastTwoSum(q1, q2);
}

// sqrt z for z >= 0, the IEEE square root either way. On x86 the instruction itself:
// std::sqrt adds errno handling for negative arguments (a call and a stack frame).
inline double SqrtNonNegative(double z)
{
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
    const __m128d v = _mm_set_sd(z);
    return _mm_cvtsd_f64(_mm_sqrt_sd(v, v));
#else
    return std::sqrt(z);
#endif
}

inline DD Sqrt(double z)
{
    const double s = SqrtNonNegative(z);
    if (s == 0.0) {
        return DD{s, 0.0};
    }
    const DD p = TwoProd(s, s);
    return FastTwoSum(s, ((z - p.hi) - p.lo) / (2.0 * s));
}

// ---------------------------------------------------------------------------------
// Rounding.

// Results whose double approximation lies this many double ulps or fewer from a point
// halfway between two floats take the precise path: 2^14 ulps are at least 2^-39 of the
// value, above the fast paths' errors (at most 2^-41 relative), and one result in 2^14
// takes the precise path.
constexpr std::uint32_t kTolerance = 1u << 14;

// Whether y (whose magnitude is a normal float's) may round differently from the
// exact value it approximates: its bits below a float's 24 lie within kTolerance of
// the halfway pattern 1000...0 (29 bits).
inline bool NearHalfway(double y)
{
    const std::uint32_t low = static_cast<std::uint32_t>(BitsOf(y)) & 0x1fffffffu;
    return low - (0x10000000u - kTolerance) <= 2u * kTolerance;
}

// The float nearest to v.hi + v.lo (ties to even), subnormal results included, for a
// normalised double-double (|lo| at most half an ulp of hi).
inline float RoundToFloat(DD v)
{
    const bool negative = v.hi < 0.0;
    const double a = negative ? -v.hi : v.hi;
    const double l = negative ? -v.lo : v.lo;
    float f = static_cast<float>(a);
    const double fd = static_cast<double>(f);
    if (fd != a) {
        // a lies strictly between f and its neighbour g on a's side; when it is their
        // midpoint exactly, the hardware chose the even one, and the sign of lo decides.
        const std::uint32_t bits = BitsOf(f);
        const float g = FloatOf(a > fd ? bits + 1u : bits - 1u);
        const double mid = 0.5 * (fd + static_cast<double>(g));
        if (a == mid && l != 0.0 && ((l > 0.0) == (a > fd))) {
            f = g;
        }
    }
    return negative ? -f : f;
}

} // namespace Orvix::detail
