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
#include "crmath/FastPathConstants.h"
#include "crmath/Precise.h"

#include <cstdint>

namespace Orvix::detail {
namespace {

// The base angle by range of t = |x|: 0, pi/4, pi/2.
constexpr DD kBase[3] = {{0.0, 0.0}, kPiOver4, kPiOver2};
constexpr double kTanThreePiOver8 = 0x1.3504f333f9de6p+1;

constexpr std::uint32_t kHugeLimit = 0x4c800000u; // 2^26: atan |x| rounds to pi/2 from here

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
    if (t <= kTanPiOver8) {
        u = t; // no division below tan(pi/8)
        base = &kBase[0];
    } else if (t <= kTanThreePiOver8) {
        u = (t - 1.0) / (t + 1.0);
        base = &kBase[1];
    } else {
        u = -1.0 / t;
        base = &kBase[2];
    }
    const double angle = base->hi + (AtanKernel(u) + base->lo);
    if (NearHalfway(angle)) {
        return CrAtan2(x, 1.0f);
    }
    return FlipSign(static_cast<float>(angle), BitsOf(x));
}

} // namespace Orvix::detail
