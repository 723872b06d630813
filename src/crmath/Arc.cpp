// The library's own correctly rounded arc sine and arc cosine: the fast path in double
// (asin s = s + s^3 A(s^2) on |s| <= 1/2, the outer forms through sqrt((1 - |x|) / 2)),
// the precise path a Newton step on sin y = s in double-double. Trigonometric.cpp states
// the scheme all the functions follow.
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

// Arc sine and arc cosine.

// asin s = s + s z A(z) with z = s^2: the polynomial A, given z.
double AsinPoly(double z)
{
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double* c = kAsinPoly;
    return ((c[0] + z * c[1]) + z2 * (c[2] + z * c[3])) +
           z4 * (((c[4] + z * c[5]) + z2 * (c[6] + z * c[7])) + z4 * c[8]);
}

double AsinKernel(double s)
{
    const double z = s * s;
    return s + s * (z * AsinPoly(z));
}

// asin s for 0 <= s <= 1/2 in double-double: one Newton step on sin y = s from the
// double approximation (error below 2^-41 relative), which squares the error.
DD AsinPrecise(DD s)
{
    const double y0 = AsinKernel(s.hi);
    const DD y{y0, 0.0};
    const double residual = Add(s, Neg(SinPrecise(y))).hi;
    return FastTwoSum(y0, residual / CosPrecise(y).hi);
}

} // namespace

namespace {

// The arc sine and arc cosine as a + b asin(s), by form:
//   0: asin x, |x| <= 1/2: s = x                 3: acos x, |x| <= 1/2: pi/2 - asin x
//   1: asin x, x > 1/2: pi/2 - 2 asin s          4: acos x, x > 1/2: 2 asin s
//   2: asin x, x < -1/2: -pi/2 + 2 asin s        5: acos x, x < -1/2: pi - 2 asin s
// with s = sqrt((1 - |x|) / 2) in forms 1, 2, 4 and 5 (1 - |x| and the halving are exact).
constexpr DD kArcOffset[6] = {{0.0, 0.0}, kPiOver2, {-kPiOver2.hi, -kPiOver2.lo}, kPiOver2, {0.0, 0.0}, kPi};
constexpr double kArcFactor[6] = {1.0, -2.0, 2.0, -1.0, 2.0, -2.0};
// s = x * kArcInner[outer] + root * kArcInner[1 - outer], exactly.
constexpr double kArcInner[2] = {1.0, 0.0};

ORVIX_NOINLINE float ArcPrecise(unsigned form, double x)
{
    const bool inner = form == 0 || form == 3;
    const DD s = inner ? DD{x, 0.0} : Sqrt((1.0 - (x < 0.0 ? -x : x)) * 0.5);
    // asin s for negative s is -asin(-s).
    const DD a = s.hi < 0.0 ? Neg(AsinPrecise(Neg(s))) : AsinPrecise(s);
    return RoundToFloat(Add(kArcOffset[form], Mul(a, kArcFactor[form])));
}

// The fast path of both: form 0 to 2 for the arc sine, 3 to 5 for the arc cosine.
template <unsigned kFirst>
float ArcEval(float x, std::uint32_t absBits)
{
    const double xd = static_cast<double>(x);
    const double ax = static_cast<double>(FloatOf(absBits));
    const unsigned outer = absBits > 0x3f000000u ? 1u : 0u; // |x| > 1/2
    const unsigned form = kFirst + outer + (outer & (BitsOf(x) >> 31));
    // z = s^2 is known before the square root, so the polynomial need not wait for it.
    const double half = (1.0 - ax) * 0.5;
    const double z = (xd * xd) * kArcInner[outer] + half * kArcInner[1u - outer];
    const double root = SqrtNonNegative(half);
    const double s = xd * kArcInner[outer] + root * kArcInner[1u - outer];
    const double arc = s + s * (z * AsinPoly(z));
    const double y = kArcOffset[form].hi + (kArcFactor[form] * arc + kArcOffset[form].lo);
    // (acos 1 = 0 is exact, and zero lies far from any halfway point.)
    if (NearHalfway(y)) {
        return ArcPrecise(form, xd);
    }
    return static_cast<float>(y);
}

} // namespace

float CrAsin(float x)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    if (absBits - kTinyLimit >= 0x3f800000u - kTinyLimit) {
        if (absBits < kTinyLimit) {
            return x; // asin x = x (1 + x^2/6 + ...) rounds to x
        }
        if (absBits == 0x3f800000u) {
            return FlipSign(FloatOf(kHalfPiBits), BitsOf(x)); // +-pi/2
        }
        return absBits > 0x7f800000u ? x + x : (x - x) / (x - x); // NaN
    }
    return ArcEval<0u>(x, absBits);
}

float CrAcos(float x)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    if (absBits > 0x3f800000u) {
        return absBits > 0x7f800000u ? x + x : (x - x) / (x - x); // NaN
    }
    return ArcEval<3u>(x, absBits);
}

} // namespace Orvix::detail
