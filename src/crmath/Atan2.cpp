// The library's own correctly rounded two-argument arc tangent: atan of the smaller
// magnitude over the larger (pi/4 + atan((t - 1)/(t + 1)) above tan(pi/8)), placed by
// octant; tiny angles through the quotient as a double-double; the precise path a Newton
// step in double-double. Trigonometric.cpp states the scheme all the functions follow.
//
// Only IEEE addition, subtraction, multiplication, division, square root and integer
// operations are used, each rounded to nearest in double precision (the library is
// compiled without contraction into fused multiply-add), so every platform computes the
// same bits. Exact products use Veltkamp splitting, not a fused multiply-add.

#include "detail/FloatGuard.h"
#include "crmath/CorrectlyRounded.h"
#include "crmath/DoubleDouble.h"
#include "crmath/FastPathConstants.h"
#include "crmath/Precise.h"

#include <cstdint>

namespace Orvix::detail {
namespace {

// Refines phi0 ~ atan(num / den) to double-double: one Newton step on
// num cos phi - den sin phi = 0, phi1 = phi0 + tan(atan(num/den) - phi0), which cubes
// the error.
DD AtanRatioPrecise(double num, double den, double phi0)
{
    const DD y{phi0, 0.0};
    const DD s = SinPrecise(y);
    const DD c = CosPrecise(y);
    const DD f = Add(Mul(c, num), Neg(Mul(s, den)));
    const double slope = den * c.hi + num * s.hi;
    return FastTwoSum(phi0, f.hi / slope);
}

} // namespace

namespace {

// The angle of atan2 from phi = atan(num / den) in [0, pi/4] by octant, index
// swapped + 2 * (x < 0): phi, pi/2 - phi, pi - phi, pi/2 + phi.
constexpr DD kOctantBase[4] = {{0.0, 0.0}, kPiOver2, kPi, kPiOver2};
constexpr double kOctantSign[4] = {1.0, -1.0, -1.0, 1.0};
// The same bases with pi/4 added or subtracted (phi = pi/4 + atan u), index octant + 4.
constexpr DD kOctantBaseQuarter[8] = {{0.0, 0.0}, kPiOver2, kPi,           kPiOver2,
                                      kPiOver4,   kPiOver4, kThreePiOver4, kThreePiOver4};

} // namespace

float CrAtan2(float y, float x)
{
    const std::uint32_t yBits = BitsOf(y) & 0x7fffffffu;
    const std::uint32_t xBits = BitsOf(x) & 0x7fffffffu;
    const bool xNegative = (BitsOf(x) >> 31) != 0;
    if (yBits - 1u >= 0x7f7fffffu || xBits - 1u >= 0x7f7fffffu) {
        // A zero, infinite or NaN operand.
        if (yBits > 0x7f800000u || xBits > 0x7f800000u) {
            return x + y; // NaN
        }
        std::uint32_t bits;
        if (yBits == 0u) {
            bits = xNegative ? kPiBits : 0u; // +-0 for x > 0 or x = +0, +-pi otherwise
        } else if (xBits == 0u) {
            bits = kHalfPiBits;
        } else if (yBits != 0x7f800000u) {
            bits = xNegative ? kPiBits : 0u; // finite y, infinite x
        } else if (xBits != 0x7f800000u) {
            bits = kHalfPiBits; // infinite y, finite x
        } else {
            bits = xNegative ? kThreeQuarterPiBits : kQuarterPiBits;
        }
        return FlipSign(FloatOf(bits), BitsOf(y));
    }
    const double ay = static_cast<double>(FloatOf(yBits));
    const double ax = static_cast<double>(FloatOf(xBits));
    const unsigned swapped = ay > ax ? 1u : 0u;
    const double num = Select(swapped, ay, ax);
    const double den = Select(swapped, ax, ay);
    const unsigned octant = swapped + (xNegative ? 2u : 0u);
    if (octant == 0 && num < den * 0x1p-25) {
        // Tiny angles, subnormal results included: atan t = t - t^3/3 + ... with
        // t = num/den as a double-double (the division's remainder is exact). A quotient
        // exactly halfway between two floats is decided by -t^3/3, a normal double.
        const double q = num / den;
        const DD p = TwoProd(q, den);
        const double ql = ((num - p.hi) - p.lo) / den;
        return FlipSign(RoundToFloat(FastTwoSum(q, ql - q * q * q * (1.0 / 3.0))), BitsOf(y));
    }
    // phi = atan t, t = num/den; above tan(pi/8), phi = pi/4 + atan((t - 1)/(t + 1)),
    // where num - den and num + den are exact.
    const unsigned quarter = num > kTanPiOver8 * den ? 1u : 0u;
    const double u = Select(quarter, num, num - den) / Select(quarter, den, num + den);
    const DD& base = kOctantBaseQuarter[octant + 4u * quarter];
    const double angle = base.hi + (kOctantSign[octant] * AtanKernel(u) + base.lo);
    if (NearHalfway(angle)) {
        // phi0 = atan(num / den) in double, the start of the refinement.
        const double phi0 = quarter * kPiOver4.hi + (AtanKernel(u) + quarter * kPiOver4.lo);
        const DD phi = AtanRatioPrecise(num, den, phi0);
        const DD v = Add(kOctantBase[octant], Mul(phi, kOctantSign[octant]));
        return FlipSign(RoundToFloat(v), BitsOf(y));
    }
    return FlipSign(static_cast<float>(angle), BitsOf(y));
}

} // namespace Orvix::detail
