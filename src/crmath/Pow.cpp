// The library's own correctly rounded power function x^y.
//
// The fast path is 2^(y log2 x) in double: y log2 x with a relative error below 2^-50.5
// (ExpLogKernels.h), then 2^t. Results below 2^126 in magnitude keep a relative
// error below 2^-43, so as for the other functions a double that does not lie within
// 2^14 double ulps of a halfway point (NearHalfway) rounds to the right float. Otherwise,
// and for results near overflow or below 2^-126, the precise path decides: first whether
// x^y is exactly a float or a point halfway between two (exact and midpoint results:
// 3^2, 2^-75 squared = 2^-150, 4^0.5, ...), by integer arithmetic on the operands'
// significands, then e^(y log x) in double-double (error near 2^-95), which every other
// result is farther than that from a halfway point.
//
// Special values follow C99 Annex F: x^+-0 = 1 and 1^y = 1 even for NaN operands,
// (-1)^+-inf = 1, (+-0)^y = +-inf for negative odd integers y, +inf for other negative y,
// +-0 for positive odd integers and +0 for other positive y, and so on; x^y of a finite
// negative x is NaN unless y is an integer, and negative for odd integers y.

#include "detail/FloatGuard.h"
#include "crmath/DoubleDouble.h"
#include "crmath/Elementary.h"
#include "crmath/ExpLogKernels.h"

#include <cstdint>
#include <limits>

#if defined(_MSC_VER)
#  define ORVIX_NOINLINE __declspec(noinline)
#else
#  define ORVIX_NOINLINE __attribute__((noinline))
#endif

namespace Orvix::detail {
namespace {

using namespace explog;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::uint32_t kSignBit = 0x80000000u;

float WithSign(float value, std::uint32_t sign)
{
    return FloatOf(BitsOf(value) ^ sign);
}

// A finite nonzero float's magnitude as m 2^e with m odd.
void OddSignificand(std::uint32_t absBits, std::uint32_t& m, int& e)
{
    const std::uint32_t field = absBits >> 23;
    m = field == 0u ? absBits : ((absBits & 0x007fffffu) | 0x00800000u);
    e = (field == 0u ? 1 : static_cast<int>(field)) - 150;
    while ((m & 1u) == 0u) {
        m >>= 1;
        ++e;
    }
}

// Whether the finite nonzero float with these magnitude bits is an integer, and if so
// whether odd: 0 not an integer, 1 odd, 2 even.
unsigned IntegerClass(std::uint32_t absBits)
{
    if (absBits < 0x3f800000u) {
        return 0u; // 0 < |y| < 1
    }
    const int e = static_cast<int>(absBits >> 23) - 150;
    if (e > 0) {
        return 2u;
    }
    const std::uint32_t m = (absBits & 0x007fffffu) | 0x00800000u;
    const unsigned shift = static_cast<unsigned>(-e); // 0 to 23
    if ((m & ((1u << shift) - 1u)) != 0u) {
        return 0u;
    }
    return ((m >> shift) & 1u) != 0u ? 1u : 2u;
}

// When |x|^y (|x| finite, nonzero and not 1, y finite and nonzero) is exactly a dyadic
// number with at most 25 significant bits, or so far out of range that it rounds to 0 or
// overflows, stores its float rounding (ties to even) and returns true: every float and
// every point halfway between two floats (subnormal ones included) is such a number.
// Otherwise returns false: then |x|^y is not a float, nor halfway between two.
bool PowExact(std::uint32_t xAbsBits, std::uint32_t yBits, float& result)
{
    std::uint32_t m;
    int e;
    OddSignificand(xAbsBits, m, e);
    std::uint32_t my;
    int ey;
    OddSignificand(yBits & 0x7fffffffu, my, ey);
    // y = my 2^ey. For ey < 0, x^y is dyadic only if x is a perfect 2^-ey-th power.
    for (; ey < 0; ++ey) {
        if ((e & 1) != 0) {
            return false;
        }
        if (m != 1u) {
            const auto root = static_cast<std::uint32_t>(SqrtNonNegative(static_cast<double>(m)));
            if (root * root != m) {
                return false;
            }
            m = root;
        }
        e /= 2;
    }
    // Now |x|^y = (m 2^e)^n with n = +-my 2^ey, an integer.
    const bool negative = (yBits & kSignBit) != 0u;
    if (m == 1u) {
        // A power of two, 2^(e n): e != 0 here (|x| != 1).
        if (ey > 10 || my > 1024u) {
            // |e n| > 1024: far out of range on the side of the sign of e n.
            result = ((e > 0) != negative) ? kInfinity : 0.0f;
            return true;
        }
        const std::int64_t n = static_cast<std::int64_t>(my) << ey;
        std::int64_t power = static_cast<std::int64_t>(e) * (negative ? -n : n);
        power = power < -1000 ? -1000 : (power > 1000 ? 1000 : power);
        result = static_cast<float>(PowerOfTwo(static_cast<int>(power)));
        return true;
    }
    // m >= 3: m^n has more than 25 bits for n > 15, and 1/m^n is not dyadic.
    if (negative || ey > 4 || (my << ey) > 15u) {
        return false;
    }
    const std::uint32_t n = my << ey;
    std::uint64_t p = 1u;
    for (std::uint32_t i = 0; i < n; ++i) {
        p *= m;
        if (p >= (1u << 25)) {
            return false;
        }
    }
    const int power = e * static_cast<int>(n); // the result is p 2^power
    if (power < -180) {
        result = 0.0f; // below 2^-155
    } else if (power > 128) {
        result = kInfinity;
    } else {
        result = static_cast<float>(static_cast<double>(p) * PowerOfTwo(power)); // exact double
    }
    return true;
}

ORVIX_NOINLINE float PowSlow(std::uint32_t xAbsBits, float y, std::uint32_t sign)
{
    float exact;
    if (PowExact(xAbsBits, BitsOf(y), exact)) {
        return WithSign(exact, sign);
    }
    const DD t = Mul(LogPrecise(static_cast<double>(FloatOf(xAbsBits))), static_cast<double>(y));
    return WithSign(RoundToFloat(ExpPrecise(t)), sign);
}

// Results of 2^t with |t| >= 126, t = y log2 x within 2^-43 (at most 129 t 2^-50.5).
ORVIX_NOINLINE float PowRange(std::uint32_t xAbsBits, float y, std::uint32_t sign, double t)
{
    if (t >= 129.0) {
        return WithSign(kInfinity, sign);
    }
    if (t <= -151.0) {
        return WithSign(0.0f, sign);
    }
    return PowSlow(xAbsBits, y, sign);
}

// |x|^y with the given sign bit for a normal |x|, or a subnormal one given as the bits of
// 2^24 |x| with scaled set: 256 t = 256 y log2 |x| = 256 y (e + log2 c) + (256 y / log 2) log1p r,
// two products evaluated side by side (the terms never cancel by more than half: see
// ExpLogKernels.h), relative error below 2^-50.5.
template <bool kScaled>
float PowFromBits(std::uint32_t bits, std::uint32_t xAbsBits, float y, std::uint32_t sign)
{
    int e;
    unsigned j;
    double r;
    LogIndex(bits, e, j, r);
    const double y256 = static_cast<double>(y) * 256.0; // exact
    const double exponent = kScaled ? static_cast<double>(e) - 24.0 : static_cast<double>(e);
    const double head = (exponent + kLog2C[j]) * y256;
    const double t256 = head + Log1pPoly6(r) * (y256 * kInvLn2.hi);
    if ((BitsOf(t256) & 0x7fffffffffffffffull) >= BitsOf(126.0 * 256.0)) {
        return PowRange(xAbsBits, y, sign, t256 * (1.0 / 256.0));
    }
    const double v = Exp2Scaled(t256);
    if (NearHalfway(v)) {
        return PowSlow(xAbsBits, y, sign);
    }
    return WithSign(static_cast<float>(v), sign);
}

// Every case but a positive normal x with a finite nonzero y.
ORVIX_NOINLINE float PowSpecial(float x, float y)
{
    const std::uint32_t xBits = BitsOf(x);
    const std::uint32_t yBits = BitsOf(y);
    const std::uint32_t ax = xBits & 0x7fffffffu;
    const std::uint32_t ay = yBits & 0x7fffffffu;
    if (ay == 0u || xBits == 0x3f800000u) {
        return 1.0f; // x^+-0 and 1^y, NaN operands included
    }
    if (ax > 0x7f800000u || ay > 0x7f800000u) {
        return x + y; // NaN
    }
    const bool yNegative = (yBits & kSignBit) != 0u;
    if (ay == 0x7f800000u) {
        if (ax == 0x3f800000u) {
            return 1.0f; // (-1)^+-inf
        }
        // |x| > 1: +inf for y = +inf, +0 for -inf; |x| < 1 the other way round.
        return (ax > 0x3f800000u) != yNegative ? kInfinity : 0.0f;
    }
    if (xBits >= kSignBit) {
        // Negative x (finite) or -0, -inf: defined for integer y (any y for -0 and -inf),
        // negative for odd y.
        const unsigned kind = IntegerClass(ay);
        if (kind == 0u && ax != 0u && ax != 0x7f800000u) {
            return (x - x) / (x - x); // NaN
        }
        const std::uint32_t sign = kind == 1u ? kSignBit : 0u;
        if (ax == 0u || ax == 0x7f800000u) {
            // (+-0)^y and (+-inf)^y: +-inf or +-0 by the signs of y and the exponent.
            const bool huge = (ax == 0u) == yNegative;
            return WithSign(huge ? kInfinity : 0.0f, sign);
        }
        if (ax < 0x00800000u) {
            return PowFromBits<true>(BitsOf(FloatOf(ax) * 0x1p24f), ax, y, sign);
        }
        return PowFromBits<false>(ax, ax, y, sign);
    }
    // Positive x: +0, +inf or subnormal.
    if (ax == 0u || ax == 0x7f800000u) {
        return (ax == 0u) == yNegative ? kInfinity : 0.0f;
    }
    return PowFromBits<true>(BitsOf(x * 0x1p24f), ax, y, 0u);
}

} // namespace

float CrPow(float x, float y)
{
    const std::uint32_t xBits = BitsOf(x);
    const std::uint32_t ay = BitsOf(y) & 0x7fffffffu;
    if (ay - 1u >= 0x7f7fffffu || xBits - 0x00800000u >= 0x7f000000u) {
        return PowSpecial(x, y);
    }
    return PowFromBits<false>(xBits, xBits, y, 0u);
}

} // namespace Orvix::detail
