// The library's own correctly rounded hypotenuse sqrt(x^2 + y^2).
//
// Squares of floats are exact in double (48 bits, exponents from -298 to 256), so
// S = x^2 + y^2 is exactly a double-double and never overflows or underflows: no scaling
// is needed at huge or tiny operands. The fast path rounds sqrt(fl(x^2 + y^2)) (relative
// error below 2^-52) unless it lies within 2^14 double ulps of a halfway point or in the
// subnormal range. There the result is decided exactly: for the float f nearest that
// square root and the points halfway to its neighbours, S is compared with each halfway
// point's square (25 significant bits, so its square is an exact double), which also
// settles hypotenuses exactly halfway between two floats (x = 3k, y = 4k, 5k an odd
// 25-bit integer).

#include "detail/FloatGuard.h"
#include "crmath/DoubleDouble.h"
#include "crmath/Elementary.h"

#include <cstdint>
#include <limits>

#if defined(_MSC_VER)
#  define ORVIX_NOINLINE __declspec(noinline)
#else
#  define ORVIX_NOINLINE __attribute__((noinline))
#endif

namespace Orvix::detail {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The value of a positive float's bit pattern as a double, 2^128 for +inf.
double ValueOf(std::uint32_t bits)
{
    return bits >= 0x7f800000u ? 0x1p128 : static_cast<double>(FloatOf(bits));
}

// The sign of S - h^2 for the halfway point h between the floats with bit patterns b and
// b + 1. h^2 lies within 2^-22 of S, so S.hi - h^2 is exact (Sterbenz) and adding S.lo
// keeps the sign.
double CompareWithHalfway(DD s, std::uint32_t b)
{
    const double h = 0.5 * (ValueOf(b) + ValueOf(b + 1u)); // exact: 25 bits
    const double h2 = h * h;                               // exact: 50 bits
    return (s.hi - h2) + s.lo;
}

ORVIX_NOINLINE float HypotExact(double ax, double ay, double root)
{
    const double a2 = ax * ax;
    const double b2 = ay * ay;
    const DD s = TwoSum(a2, b2);
    std::uint32_t b = BitsOf(static_cast<float>(root));
    // The correct result is f = b or a neighbour; at most one step either way.
    if (b < 0x7f800000u) {
        const double above = CompareWithHalfway(s, b);
        if (above > 0.0 || (above == 0.0 && (b & 1u) != 0u)) {
            return FloatOf(b + 1u); // +inf past the largest float
        }
    }
    if (b > 0u) {
        const double below = CompareWithHalfway(s, b - 1u);
        if (below < 0.0 || (below == 0.0 && (b & 1u) != 0u)) {
            b -= 1u;
        }
    }
    return FloatOf(b);
}

ORVIX_NOINLINE float HypotSpecial(float x, float y)
{
    const std::uint32_t ax = BitsOf(x) & 0x7fffffffu;
    const std::uint32_t ay = BitsOf(y) & 0x7fffffffu;
    if (ax == 0x7f800000u || ay == 0x7f800000u) {
        return kInfinity; // even when the other is NaN
    }
    return x + y; // NaN
}

} // namespace

float CrHypot(float x, float y)
{
    const std::uint32_t ax = BitsOf(x) & 0x7fffffffu;
    const std::uint32_t ay = BitsOf(y) & 0x7fffffffu;
    if (ax >= 0x7f800000u || ay >= 0x7f800000u) {
        return HypotSpecial(x, y);
    }
    const double a = static_cast<double>(FloatOf(ax));
    const double b = static_cast<double>(FloatOf(ay));
    const double root = SqrtNonNegative(a * a + b * b);
    if (root < 0x1p-126 || NearHalfway(root)) {
        return HypotExact(a, b, root);
    }
    return static_cast<float>(root);
}

} // namespace Orvix::detail
