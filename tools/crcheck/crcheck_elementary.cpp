// orvix-crcheck-elementary: proves the library's own arc tangent, exponentials and
// logarithms correctly rounded on every float input, and checks the power function and
// the hypotenuse on seeded samples of pairs, against MPFR.
//
// Over all inputs, the negative half of the arc tangent is checked by exact symmetry with
// the positive half (atan is odd, and so is MPFR's); every other input against MPFR, NaN
// ones included. Each reference value is MPFR's result at 64 bits, rounded to nearest;
// rounding that to float is the correctly rounded float unless it lies exactly halfway
// between two floats, and MPFR's ternary value then says on which side the exact value
// lies (see crcheck.cpp). The rounding goes through a double where that is certain to give
// the same float (see Reference::Round), so the hardness of cases farther than 2^-20 ulps
// from a boundary is measured to about 2^-29 ulps, the others' to 2^-40. Special values (NaN, infinities, signed zeros) are MPFR's, which
// follow C99 Annex F for these functions, pow(NaN, 0) = 1 and hypot(inf, NaN) = inf included.
//
// Pairs are drawn from classes (see PowPair and HypotPair): raw bit patterns, every
// special operand, results spread over the whole exponent range (subnormal ones and the
// overflow threshold included), integer exponents of either sign, exact and midpoint
// powers (b^n with 25-bit results, perfect squares and fourth powers with fractional y),
// bases within a few ulps of 1 with large exponents, negative bases; for the hypotenuse
// huge, tiny and subnormal operands, extreme ratios, and Pythagorean triples whose odd
// 25-bit hypotenuse lies exactly halfway between two floats.
//
// Usage: orvix-crcheck-elementary [options]
//   --functions=LIST  comma-separated from atan,exp,exp2,log,log2,pow,hypot (default: all)
//   --threads=N       worker threads (default 4)
//   --sample=N        N seeded random inputs per one-argument function instead of all 2^32
//   --range=LO:HI     only one-argument inputs whose bit patterns lie in [LO, HI) (hex)
//   --pairs=N         pairs for pow and hypot (default 1000000000)
//   --seed=S          seed of the samples (default 1)
//   --hardest=K       hardest cases reported per function (default 12)
// Exit status 0 when no result is wrong, 1 otherwise.

#include "Harness.h"
#include "crmath/Elementary.h"

#include <mpfr.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace crcheck;
using namespace Orvix::detail;

constexpr mpfr_prec_t kPrecision = 64;

enum Function { kAtan, kExp, kExp2, kLog, kLog2, kPow, kHypot, kFunctionCount };
const char* const kNames[kFunctionCount] = {"atan", "exp", "exp2", "log", "log2", "pow", "hypot"};

bool IsPair(Function f)
{
    return f == kPow || f == kHypot;
}

// The functions, by Function.
const Checked kChecked[kFunctionCount] = {{CrAtan, mpfr_atan, nullptr, nullptr},  {CrExp, mpfr_exp, nullptr, nullptr},
                                          {CrExp2, mpfr_exp2, nullptr, nullptr},  {CrLog, mpfr_log, nullptr, nullptr},
                                          {CrLog2, mpfr_log2, nullptr, nullptr},  {nullptr, nullptr, CrPow, mpfr_pow},
                                          {nullptr, nullptr, CrHypot, mpfr_hypot}};

float Own(Function f, float a, float b)
{
    return crcheck::Own(kChecked[f], a, b);
}

float Expected(Reference& ref, Function f, float a, float b, double& hardness)
{
    return crcheck::Expected(ref, kChecked[f], a, b, hardness);
}

// A positive float m 2^e for a significand pattern and exponent (e of the unit bit),
// subnormal or zero below the normal range, +inf above it (std::ldexp rounds exactly).
float Scaled(float m, int e)
{
    return std::ldexp(m, e);
}

const float kPowSpecialX[] = {0.0f,
                              -0.0f,
                              1.0f,
                              -1.0f,
                              INFINITY,
                              -INFINITY,
                              NAN,
                              0.5f,
                              2.0f,
                              -2.0f,
                              FromBits(1),
                              -FromBits(1),
                              FromBits(0x7f7fffffu),
                              -0.5f};
const float kPowSpecialY[] = {0.0f,         -0.0f,       INFINITY, -INFINITY, NAN,   1.0f,        -1.0f,
                              0.5f,         -0.5f,       2.0f,     3.0f,      -3.0f, -2.0f,       16777215.0f,
                              -16777215.0f, 16777216.0f, 1e30f,    -1e30f,    2.5f,  FromBits(1), 0x1p-126f,
                              1.5f,         -1.5f,       0.25f,    127.0f};

void PowPair(std::uint64_t& state, float& x, float& y)
{
    const std::uint64_t r = SplitMix(state);
    const std::uint64_t r2 = SplitMix(state);
    const std::uint32_t lo = static_cast<std::uint32_t>(r), hi = static_cast<std::uint32_t>(r >> 32);
    const std::uint32_t lo2 = static_cast<std::uint32_t>(r2), hi2 = static_cast<std::uint32_t>(r2 >> 32);
    const std::uint32_t kind = hi % 20u;
    constexpr std::uint32_t kSx = sizeof kPowSpecialX / sizeof kPowSpecialX[0];
    constexpr std::uint32_t kSy = sizeof kPowSpecialY / sizeof kPowSpecialY[0];
    switch (kind) {
    case 0: // raw bit patterns
        x = FromBits(lo);
        y = FromBits(lo2);
        break;
    case 1: // special operands against anything and each other
        x = (hi2 & 1u) ? kPowSpecialX[lo % kSx] : FromBits(lo);
        y = (hi2 & 2u) ? kPowSpecialY[lo2 % kSy] : Finite(lo2);
        if ((hi2 & 12u) == 0u) {
            x = kPowSpecialX[lo % kSx];
            y = kPowSpecialY[lo2 % kSy];
        }
        break;
    case 2: // results over the whole range: t = y log2 x uniform in [-160, 135]
    case 3:
    case 4:
    case 5: {
        x = FromBits((lo & 0x7fffffffu) % 0x7f800000u);
        if (x == 0.0f || x == 1.0f) {
            x = 3.0f;
        }
        const double t = -160.0 + 295.0 * static_cast<double>(lo2) * 0x1p-32;
        y = static_cast<float>(t / std::log2(static_cast<double>(x)));
        if (kind == 5) {
            x = -x; // negative bases: integer y mostly not, so round y to an integer
            y = std::nearbyint(y);
        }
        break;
    }
    case 6: // results near the overflow threshold and the subnormal range
    case 7: {
        x = Finite(lo);
        x = std::fabs(x);
        if (x == 0.0f || x == 1.0f) {
            x = 0.75f;
        }
        const double t = (hi2 & 1u) ? 127.99 + 0.02 * static_cast<double>(lo2) * 0x1p-32
                                    : -151.0 + 26.0 * static_cast<double>(lo2) * 0x1p-32;
        y = static_cast<float>(t / std::log2(static_cast<double>(x)));
        break;
    }
    case 8: // integer exponents of either sign, bases of any sign
    case 9:
        x = Finite(lo);
        if (hi2 & 1u) {
            x = FromBits(0x3f000000u + (lo % 0x01000000u)) * ((hi2 & 2u) ? -1.0f : 1.0f); // [0.5, 2)
        }
        y = static_cast<float>(static_cast<int>(lo2 % 81u) - 40);
        break;
    case 10: // exact and midpoint powers b^n, b odd, b^n < 2^25, any scale
    case 11: {
        const std::uint32_t n = 1u + lo2 % 15u;
        const double limit = std::pow(33554432.0, 1.0 / n);
        const std::uint32_t b =
            (static_cast<std::uint32_t>(static_cast<double>(lo % 0xffffffu) / 16777215.0 * (limit - 1.0)) | 1u);
        const int e = static_cast<int>(hi2 % 301u) - 150;
        x = Scaled(static_cast<float>(b), e / static_cast<int>(n));
        y = static_cast<float>(n);
        if (hi2 & 0x10000u) {
            x = -x;
        }
        break;
    }
    case 12: // fractional y on perfect squares and fourth powers: (b 2^e)^(2^k) ^ (odd / 2^k)
    case 13: {
        const std::uint32_t k = 1u + lo2 % 2u;            // square or fourth power
        const std::uint32_t bmax = k == 1u ? 4095u : 63u; // b^(2^k) < 2^24
        const std::uint32_t b = (lo % bmax) | 1u;
        const int e = static_cast<int>(hi2 % 61u) - 30;
        const double root = std::ldexp(static_cast<double>(b), e);
        x = static_cast<float>(k == 1u ? root * root : (root * root) * (root * root));
        const int num = static_cast<int>((lo2 >> 8) % 31u) * 2 - 31; // odd, either sign
        y = static_cast<float>(num) / static_cast<float>(1u << k);
        break;
    }
    case 14: // powers of two: 2^(e y), the 2^-150 midpoint and neighbours
    {
        const int e = static_cast<int>(lo % 300u) - 149;
        x = std::ldexp(1.0f, e == 0 ? 1 : e);
        const int target = static_cast<int>(lo2 % 40u) - 165; // around -150
        y = (hi2 & 1u) ? static_cast<float>(target) / static_cast<float>(e == 0 ? 1 : e)
                       : static_cast<float>(static_cast<int>(lo2 % 301u) - 150) / 4.0f;
        break;
    }
    case 15: // bases a few ulps from 1 with large exponents
    case 16: {
        const std::uint32_t steps = 1u + lo % 64u;
        x = FromBits((hi2 & 1u) ? 0x3f800000u + steps : 0x3f800000u - steps);
        y = FromBits(((lo2 >> 9) & 0x007fffffu) | ((140u + lo2 % 40u) << 23)) * ((hi2 & 2u) ? -1.0f : 1.0f);
        break;
    }
    default: // any finite pair, exponents uniform, y moderate
        x = Finite(lo);
        y = FromBits((lo2 & 0x807fffffu) | ((100u + (hi2 % 40u)) << 23));
        break;
    }
}

void HypotPair(std::uint64_t& state, float& x, float& y)
{
    const std::uint64_t r = SplitMix(state);
    const std::uint64_t r2 = SplitMix(state);
    const std::uint32_t lo = static_cast<std::uint32_t>(r), hi = static_cast<std::uint32_t>(r >> 32);
    const std::uint32_t lo2 = static_cast<std::uint32_t>(r2), hi2 = static_cast<std::uint32_t>(r2 >> 32);
    const std::uint32_t kind = hi % 12u;
    const float specials[] = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, -NAN, FromBits(1), FromBits(0x7f7fffffu)};
    switch (kind) {
    case 0: // raw bit patterns
        x = FromBits(lo);
        y = FromBits(lo2);
        break;
    case 1: // special operands
        x = specials[lo % 8u];
        y = (hi2 & 1u) ? specials[lo2 % 8u] : FromBits(lo2);
        if (hi2 & 2u) {
            std::swap(x, y);
        }
        break;
    case 2: // huge operands
        x = FromBits((lo & 0x807fffffu) | ((230u + hi2 % 25u) << 23));
        y = FromBits((lo2 & 0x807fffffu) | ((230u + (hi2 >> 8) % 25u) << 23));
        break;
    case 3: // tiny and subnormal operands
        x = FromBits(lo & ((hi2 & 1u) ? 0x807fffffu : 0x80ffffffu));
        y = FromBits(lo2 & ((hi2 & 2u) ? 0x807fffffu : 0x81ffffffu));
        break;
    case 4: // Pythagorean triples with an odd 25-bit hypotenuse (halfway), any scale
    case 5: {
        // (u^2 - v^2, 2uv, u^2 + v^2), u > v, scaled by an odd k so the hypotenuse has 25 bits.
        const std::uint32_t u = 2u + lo % 4000u;
        const std::uint32_t v = 1u + (lo >> 16) % (u - 1u);
        const std::uint64_t c = static_cast<std::uint64_t>(u) * u + static_cast<std::uint64_t>(v) * v;
        std::uint64_t k = 1u;
        if (c < (1u << 24)) {
            const std::uint64_t kmin = ((1u << 24) + c - 1u) / c, kmax = ((1u << 25) - 1u) / c;
            k = kmin + (kmax >= kmin ? lo2 % (kmax - kmin + 1u) : 0u);
            k |= 1u;
        }
        const double a =
            static_cast<double>((static_cast<std::uint64_t>(u) * u - static_cast<std::uint64_t>(v) * v) * k);
        const double b = static_cast<double>(2u * static_cast<std::uint64_t>(u) * v * k);
        const int e = static_cast<int>(hi2 % 290u) - 170;
        x = static_cast<float>(std::ldexp(a, e));
        y = static_cast<float>(std::ldexp(b, e));
        break;
    }
    case 6: // extreme ratios
        x = FromBits((lo & 0x807fffffu) | ((1u + hi2 % 253u) << 23));
        y = FromBits((lo2 & 0x807fffffu) | ((std::min(254u, (Bits(x) >> 23 & 255u) + 10u + (hi2 >> 8) % 20u)) << 23));
        break;
    case 7: // one zero
        x = Finite(lo);
        y = (hi2 & 1u) ? 0.0f : -0.0f;
        break;
    default: // close exponents
    {
        const std::uint32_t e = hi2 % 254u + 1u;
        x = FromBits((lo & 0x807fffffu) | (e << 23));
        y = FromBits((lo2 & 0x807fffffu) | (std::min(254u, e + (hi2 >> 8) % 3u) << 23));
        break;
    }
    }
}

Result Run(const Options& options, Function f)
{
    const bool pair = IsPair(f);
    const bool exhaustive = !pair && Exhaustive(options);
    const bool fullRange = FullRange(options);
    const auto check = [&](Reference& ref, std::uint64_t& state, std::uint64_t i, Result& local) {
        float a, b = 0.0f;
        if (f == kPow) {
            PowPair(state, a, b);
        } else if (f == kHypot) {
            HypotPair(state, a, b);
        } else {
            a = RangeInput(options, state, i);
        }
        double hardness = 0.5;
        const float got = Own(f, a, b);
        float expected;
        if (f == kAtan && exhaustive && fullRange && (Bits(a) >> 31) != 0) {
            expected = -Own(f, -a, b); // odd, checked against MPFR in the other half
        } else {
            expected = Expected(ref, f, a, b, hardness);
        }
        Record(local, Case{a, b, got, expected, hardness}, options.hardest);
    };
    return RunChecks<kPrecision, true>(options, f, kNames[f], InputCount(options, pair), check);
}

void PrintCase(Function f, const Case& c)
{
    if (IsPair(f)) {
        std::printf("    x=%a (0x%08" PRIx32 ") y=%a (0x%08" PRIx32 ")", static_cast<double>(c.a), Bits(c.a),
                    static_cast<double>(c.b), Bits(c.b));
    } else {
        std::printf("    x=%a (0x%08" PRIx32 ")", static_cast<double>(c.a), Bits(c.a));
    }
    PrintOutcome(c);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    options.threads = 4;
    options.pairs = 1000000000;
    if (!ParseOptions(argc, argv, OptionSet{kNames, kFunctionCount, "crcheck_elementary.cpp", false}, options)) {
        return 2;
    }
    PrintHeader("orvix-crcheck-elementary", options, "pairs for pow and hypot");
    std::fflush(stdout);
    std::uint64_t wrongTotal = 0;
    for (int function : options.functions) {
        const Function f = static_cast<Function>(function);
        Result result;
        const double seconds = Seconds([&] { result = Run(options, f); });
        wrongTotal += result.wrong;
        PrintResult(kNames[f], result, seconds, true, [&](const Case& c) { PrintCase(f, c); });
    }
    return Conclude(wrongTotal);
}
