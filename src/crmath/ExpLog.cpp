// The library's own correctly rounded exponentials and logarithms.
//
// As for the sine and its kin (Trigonometric.cpp): a double-precision evaluation with
// a relative error below 2^-43 rounds to the right float unless it lies within 2^14 double
// ulps of a point halfway between two floats (NearHalfway), and then a double-double
// evaluation (error near 2^-100) decides. Results in the subnormal range always take the
// double-double path, whose rounding (RoundToFloat) handles them. No exponential or
// logarithm of a float argument other than e^0, 2^n and log(1), log2(2^n) is a float or
// lies exactly halfway between two floats, so the double-double path never meets a tie.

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

// Which function of e^x and 2^x.
enum class Base { E, Two };

template <Base kBase>
ORVIX_NOINLINE float ExpSlow(float x)
{
    const double xd = static_cast<double>(x);
    const DD t = kBase == Base::E ? DD{xd, 0.0} : Mul(kLn2, xd);
    return RoundToFloat(ExpPrecise(t));
}

template <Base kBase>
double ExpFast(float x)
{
    // 256 x / log 2 (relative error 2^-53, below 2^-46 in the result) or 256 x (exact).
    constexpr double kScale = 0x1.71547652b82fep8;
    const double xd = static_cast<double>(x);
    return Exp2Scaled(kBase == Base::E ? xd * kScale : xd * 256.0);
}

// Bounds in bit patterns: below fastLimit in magnitude the result is a normal float
// (fastLimit is log_b 2^126 rounded up to float); from overflow up it is +inf (the least
// float whose exponential rounds to +inf); from underflow down (negative) +0 (log_b 2^-150
// rounded down to an integer).
struct ExpBounds {
    std::uint32_t fastLimit, overflow, underflow;
};
constexpr ExpBounds kExpBounds{0x42aeac50u, 0x42b17218u, 0xc2d00000u};  // 87.33655, 88.72284, -104
constexpr ExpBounds kExp2Bounds{0x42fc0000u, 0x43000000u, 0xc3160000u}; // 126, 128, -150

template <Base kBase>
ORVIX_NOINLINE float ExpOutside(float x)
{
    const ExpBounds& b = kBase == Base::E ? kExpBounds : kExp2Bounds;
    const std::uint32_t bits = BitsOf(x);
    if ((bits & 0x7fffffffu) > 0x7f800000u) {
        return x + x; // NaN
    }
    if (bits < 0x80000000u) {
        if (bits >= b.overflow) {
            return kInfinity; // +inf included
        }
        // Large results below the overflow bound: the fast path holds there too.
        const double y = ExpFast<kBase>(x);
        return NearHalfway(y) ? ExpSlow<kBase>(x) : static_cast<float>(y);
    }
    if (bits >= b.underflow) {
        return 0.0f; // -inf included; below 2^-150, so +0
    }
    return ExpSlow<kBase>(x); // subnormal results
}

template <Base kBase>
float ExpEval(float x)
{
    const ExpBounds& b = kBase == Base::E ? kExpBounds : kExp2Bounds;
    if ((BitsOf(x) & 0x7fffffffu) >= b.fastLimit) {
        return ExpOutside<kBase>(x);
    }
    const double y = ExpFast<kBase>(x);
    if (NearHalfway(y)) {
        return ExpSlow<kBase>(x);
    }
    return static_cast<float>(y);
}

enum class LogBase { E, Two };

template <LogBase kBase>
ORVIX_NOINLINE float LogSlow(double a)
{
    const DD l = LogPrecise(a);
    return RoundToFloat(kBase == LogBase::E ? l : Mul(l, kInvLn2));
}

template <LogBase kBase>
float LogNormal(std::uint32_t bits)
{
    const double y = kBase == LogBase::E ? LogFast(bits) : Log2Fast(bits);
    if (NearHalfway(y)) {
        return LogSlow<kBase>(static_cast<double>(FloatOf(bits)));
    }
    return static_cast<float>(y);
}

template <LogBase kBase>
ORVIX_NOINLINE float LogOutside(float x)
{
    const std::uint32_t bits = BitsOf(x);
    if ((bits & 0x7fffffffu) == 0u) {
        return -kInfinity; // log(+-0) = -inf
    }
    if (bits >= 0x7f800000u) {
        // NaN for NaN and negative arguments (-inf included), +inf for +inf.
        return bits == 0x7f800000u ? x : (bits > 0x80000000u && bits <= 0xff800000u ? (x - x) / (x - x) : x + x);
    }
    // Subnormal: 2^24 x is normal, its logarithm less 24 log 2 (or 24) is the result.
    // The fast path's table only covers normal floats, so the precise path decides
    // near a halfway point as usual.
    const std::uint32_t scaled = BitsOf(x * 0x1p24f);
    const double y = kBase == LogBase::E ? LogFast(scaled) - 24.0 * kLn2.hi : Log2Fast(scaled) - 24.0;
    if (NearHalfway(y)) {
        return LogSlow<kBase>(static_cast<double>(x));
    }
    return static_cast<float>(y);
}

template <LogBase kBase>
float LogEval(float x)
{
    const std::uint32_t bits = BitsOf(x);
    if (bits - 0x00800000u >= 0x7f000000u) {
        return LogOutside<kBase>(x);
    }
    return LogNormal<kBase>(bits);
}

} // namespace

float CrExp(float x)
{
    return ExpEval<Base::E>(x);
}
float CrExp2(float x)
{
    return ExpEval<Base::Two>(x);
}
float CrLog(float x)
{
    return LogEval<LogBase::E>(x);
}
float CrLog2(float x)
{
    return LogEval<LogBase::Two>(x);
}

} // namespace Orvix::detail
