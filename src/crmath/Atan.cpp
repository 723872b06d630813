// The library's own correctly rounded arc tangent.
//
// The fast path folds |x| onto u in [-tan(pi/8), tan(pi/8)]: atan t = atan u for t below
// tan(pi/8) (u = t), pi/4 + atan u with u = (t - 1)/(t + 1) up to tan(3pi/8), pi/2 + atan u
// with u = -1/t above (t - 1 and t + 1 are exact, one division rounds; the ranges are
// branches, which the usual correlated inputs predict well),
// and evaluates atan u = u + u^3 T(u^2) in double (the arc tangent kernel of the two-argument
// function; relative error below 2^-41.5). As for the other functions, a result within 2^14
// double ulps of a halfway point is decided by the precise path, here the two-argument
// function at (x, 1): atan x = atan2(x, 1) exactly, and that function is correctly rounded.

#include "detail/FloatGuard.h"
#include "crmath/CorrectlyRounded.h"
#include "crmath/DoubleDouble.h"
#include "crmath/Elementary.h"

#include <cstdint>

namespace Orvix::detail {
namespace {

// atan u = u + u z T(z), z = u^2, on |u| <= tan(pi/8) (the coefficients of CrAtan2's kernel).
constexpr double kAtanPoly[8] = {-0x1.555555555260ep-2, 0x1.999999885befbp-3,  -0x1.249240d9941d8p-3,
                                 0x1.c7196338febe7p-4,  -0x1.7415affa08e33p-4, 0x1.377de082fa570p-4,
                                 -0x1.edbfaee18e70fp-5, 0x1.0df7a02661596p-5};

// The base angle by range of t = |x|: 0, pi/4, pi/2.
constexpr DD kBase[3] = {
    {0.0, 0.0}, {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55}, {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54}};

constexpr std::uint32_t kTinyLimit = 0x39800000u; // 2^-12: atan x rounds to x below
constexpr std::uint32_t kHugeLimit = 0x4c800000u; // 2^26: atan |x| rounds to pi/2 from here
constexpr std::uint32_t kHalfPiBits = 0x3fc90fdbu;

float FlipSign(float value, std::uint32_t flip)
{
    return FloatOf(BitsOf(value) ^ (flip & 0x80000000u));
}

} // namespace

float CrAtan(float x)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    if (absBits - kTinyLimit >= kHugeLimit - kTinyLimit) {
        if (absBits < kTinyLimit) {
            return x; // atan x = x (1 - x^2/3 + ...), signed zeros included
        }
        if (absBits > 0x7f800000u) {
            return x + x; // NaN
        }
        return FlipSign(FloatOf(kHalfPiBits), BitsOf(x)); // pi/2 - 1/|x| + ... rounds to pi/2
    }
    const double t = static_cast<double>(FloatOf(absBits));
    double u;
    const DD* base;
    if (t <= 0x1.a827999fcef32p-2) {
        u = t; // no division below tan(pi/8)
        base = &kBase[0];
    } else if (t <= 0x1.3504f333f9de6p+1) {
        u = (t - 1.0) / (t + 1.0);
        base = &kBase[1];
    } else {
        u = -1.0 / t;
        base = &kBase[2];
    }
    const double z = u * u;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double* c = kAtanPoly;
    const double p = ((c[0] + z * c[1]) + z2 * (c[2] + z * c[3])) + z4 * ((c[4] + z * c[5]) + z2 * (c[6] + z * c[7]));
    const double angle = base->hi + ((u + u * z * p) + base->lo);
    if (NearHalfway(angle)) {
        return CrAtan2(x, 1.0f);
    }
    return FlipSign(static_cast<float>(angle), BitsOf(x));
}

} // namespace Orvix::detail
