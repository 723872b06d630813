// The library's own correctly rounded sine, cosine, tangent and arc functions.
//
// Each function evaluates a double-precision approximation first (argument reduction,
// polynomial) whose relative error is below 2^-41, then checks whether that double
// lies within its error bound of a point halfway between two floats. Almost always it
// does not, and the double rounds to the right float. Otherwise (about one argument in
// 2^14) a double-double evaluation with an error near 2^-100 decides, rounded to float
// by RoundToFloat, which resolves results that land exactly on a halfway point.
//
// Only IEEE addition, subtraction, multiplication, division, square root and integer
// operations are used, each rounded to nearest in double precision (the library is
// compiled without contraction into fused multiply-add), so every platform computes the
// same bits. Exact products use Veltkamp splitting, not a fused multiply-add.

#include "detail/FloatGuard.h"
#include "crmath/CorrectlyRounded.h"
#include "crmath/DoubleDouble.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#endif

#if defined(_MSC_VER)
#define ORVIX_NOINLINE __declspec(noinline)
#else
#define ORVIX_NOINLINE __attribute__((noinline))
#endif

namespace Orvix::detail {
namespace {

// ---------------------------------------------------------------------------------
// Constants.

constexpr DD kPiOver2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// pi/2 in three parts for the reduction of moderate arguments: C1 and C2 hold 31 and 33
// bits, so k * C1 and k * C2 are exact for every k below 2^19.
constexpr double kPiOver2C1 = 0x1.921fb54400000p+0;
constexpr double kPiOver2C2 = 0x1.0b4611a600000p-34;
constexpr double kPiOver2C3 = 0x1.3198a2e037073p-69;

// The bits of 2/pi after the binary point, 32 to a word, after one zero word that stands
// for the (zero) bits 31 places before it, so windows may start left of the point.
constexpr std::uint32_t kTwoOverPiBits[13] = {
    0x00000000u, 0xa2f9836eu, 0x4e441529u, 0xfc2757d1u, 0xf534ddc0u, 0xdb629599u, 0x3c439041u,
    0xfe5163abu, 0xdebbc561u, 0xb7246e3au, 0x424dd2e0u, 0x06492eeau, 0x09d1921cu};

// Polynomial approximations (near-minimax, fitted on Chebyshev nodes), lowest degree first:
//   sin r = r (1 + z S(z)) and cos r = 1 + z C(z) with z = r^2 on |r| <= pi/4,
//   asin s = s + s^3 A(s^2) on |s| <= 1/2, atan t = t + t^3 T(t^2) on |t| <= tan(pi/8).
// Absolute errors of S, C, A, T: 2^-45.0, 2^-41.3, 2^-40.0, 2^-40.4; relative errors of the
// functions at most 2^-41.5.
constexpr double kTrigPoly[2][5] = {
    {-0x1.555555555516bp-3, 0x1.1111110fd3b3cp-7, -0x1.a019fd9ae7168p-13, 0x1.71d9a9b87993fp-19,
     -0x1.aa283bea75579p-26},
    {-0x1.fffffffffe694p-2, 0x1.555555514f0e0p-5, -0x1.6c16bae56f7d8p-10, 0x1.a0129877a1cfcp-16,
     -0x1.2474cb416294ep-22}};
constexpr double kAsinPoly[9] = {
    0x1.555555555bab8p-3, 0x1.333333132aee5p-4, 0x1.6db6f5ef5ea40p-5, 0x1.f1beb83df1807p-6,
    0x1.6f3498e65e975p-6, 0x1.14ee0716a6b99p-6, 0x1.14521210cfb01p-6, 0x1.17054ddd98c58p-10,
    0x1.d07ce9dbf36fcp-6};
constexpr double kAtanPoly[8] = {
    -0x1.555555555260ep-2, 0x1.999999885befbp-3, -0x1.249240d9941d8p-3, 0x1.c7196338febe7p-4,
    -0x1.7415affa08e33p-4, 0x1.377de082fa570p-4, -0x1.edbfaee18e70fp-5, 0x1.0df7a02661596p-5};
// Taylor coefficients as double-doubles: (-1)^k / (2k + 1)! and (-1)^k / (2k)!, k = 1 to 13.
constexpr DD kSinTaylor[13] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57}, {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73}, {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80}, {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97}, {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112}, {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130}, {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149}
};
constexpr DD kCosTaylor[13] = {
    {-0x1.0000000000000p-1, 0x0.0p+0}, {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65}, {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76}, {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92}, {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107}, {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124}, {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143}
};

// ---------------------------------------------------------------------------------
// Argument reduction for sine, cosine and tangent: ax = n * pi/2 + r, |r| <= pi/4 (a
// hair more from rounding), n returned modulo 4.

// Payne-Hanek reduction, exact for every finite float ax >= pi/4: ax = m * 2^e with an
// integer m < 2^24, and ax * 2/pi modulo 4 is m times a 160-bit window of 2/pi's bits,
// with the bits that only contribute multiples of 4 left out. The fraction is good to
// 2^-134, and no float comes nearer a multiple of pi/2 than 2^-29.2 (0x1.f37c8ap+95), so
// r keeps more than 100 significant bits.
unsigned ReduceLarge(std::uint32_t bits, DD& r)
{
    const std::uint32_t m = (bits & 0x007fffffu) | 0x00800000u;
    const int e = static_cast<int>(bits >> 23) - 150;
    // The window starts after bit e - 2 of 2/pi (bit i weighs 2^-i); bits up to e - 2
    // contribute m * 2^(e - i), multiples of 4.
    const int position = e - 2 + 32;
    const int word = position >> 5;
    const int shift = position & 31;
    std::uint32_t window[5];
    for (int k = 0; k < 5; ++k) {
        const std::uint32_t high = kTwoOverPiBits[word + k];
        const std::uint32_t low = kTwoOverPiBits[word + k + 1];
        window[k] = shift == 0 ? high : (high << shift) | (low >> (32 - shift));
    }
    // product = m * window, six words, most significant first; its value in quarter
    // turns is product * 2^-158.
    std::uint32_t product[6];
    std::uint64_t carry = 0;
    for (int k = 4; k >= 0; --k) {
        const std::uint64_t p = static_cast<std::uint64_t>(m) * window[k] + carry;
        product[k + 1] = static_cast<std::uint32_t>(p);
        carry = p >> 32;
    }
    product[0] = static_cast<std::uint32_t>(carry);
    unsigned n = ((product[0] << 2) | (product[1] >> 30)) & 3u;
    std::uint32_t fraction[5];
    for (int k = 0; k < 4; ++k) {
        fraction[k] = (product[k + 1] << 2) | (product[k + 2] >> 30);
    }
    fraction[4] = product[5] << 2;
    // Centre the fraction on zero: from [1/2, 1) to [-1/2, 0), one more quarter turn.
    const bool negative = (fraction[0] & 0x80000000u) != 0;
    if (negative) {
        n = (n + 1u) & 3u;
        std::uint32_t borrow = 1;
        for (int k = 4; k >= 0; --k) {
            const std::uint32_t inverted = ~fraction[k];
            fraction[k] = inverted + borrow;
            borrow = (borrow != 0 && fraction[k] == 0) ? 1u : 0u;
        }
    }
    constexpr double kScale[5] = {0x1p-32, 0x1p-64, 0x1p-96, 0x1p-128, 0x1p-160};
    DD turns{0.0, 0.0};
    for (int k = 4; k >= 0; --k) {
        turns = Add(turns, static_cast<double>(fraction[k]) * kScale[k]);
    }
    r = Mul(kPiOver2, turns);
    if (negative) {
        r = Neg(r);
    }
    return n;
}

// Cody-Waite reduction for |x| < 2^19 (of either sign), r good to about 2^-52
// relative: k * C1 and k * C2 are exact, x - k * C1 is exact (Sterbenz), and
// subtracting k * C2 is exact whenever the result is below 2^-13 (it is a multiple of
// 2^-66), otherwise a relative error of 2^-53 against which k * C3 < 2^-49 hardly
// counts. Below pi/4 it gives n = 0 and r = x exactly. n is k modulo 4.
unsigned ReduceModerate(double x, double& r)
{
    const double shifted = x * kTwoOverPi + 0x1.8p52;
    const unsigned n = static_cast<unsigned>(BitsOf(shifted)) & 3u;
    const double k = shifted - 0x1.8p52;
    r = ((x - k * kPiOver2C1) - k * kPiOver2C2) - k * kPiOver2C3;
    return n;
}

constexpr std::uint32_t kPiOver4Bits = 0x3f490fdbu;   // the float just above pi/4
constexpr std::uint32_t kModerateLimit = 0x49000000u; // 2^19
constexpr std::uint32_t kTinyLimit = 0x39800000u;     // 2^-12

// The precise path always reduces with Payne-Hanek (at least 100 bits).
unsigned ReducePrecise(std::uint32_t absBits, double ax, DD& r)
{
    if (absBits < kPiOver4Bits) {
        r = DD{ax, 0.0};
        return 0;
    }
    return ReduceLarge(absBits, r);
}

// ---------------------------------------------------------------------------------
// Kernels in double. The polynomials use Estrin's scheme, whose dependency chains are
// shorter than Horner's.

// a when select is 0, b when it is 1, without a branch (the quadrant of an angle is as
// good as random, and a mispredicted branch costs more than both kernels).
double Select(unsigned select, double a, double b)
{
    const std::uint64_t mask = 0u - static_cast<std::uint64_t>(select & 1u);
    const std::uint64_t bits = (BitsOf(a) & ~mask) | (BitsOf(b) & mask);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// value with its sign bit flipped when flip has bit 31 set.
float FlipSign(float value, std::uint32_t flip)
{
    return FloatOf(BitsOf(value) ^ (flip & 0x80000000u));
}

// The polynomial part p of sin r = r (1 + z p) (odd = 0) or cos r = 1 + z p (odd = 1),
// z = r^2, its coefficients chosen by odd without a branch.
double TrigPoly(unsigned odd, double z)
{
    const double* c = kTrigPoly[odd & 1u];
    const double z2 = z * z;
    const double z4 = z2 * z2;
    return ((c[0] + z * c[1]) + z2 * (c[2] + z * c[3])) + z4 * c[4];
}

// sin(r + q pi/2) for quadrant q (taken modulo 4) = m (1 + z p): sin r, cos r, -sin r,
// -cos r with m = r, 1, -r, -1 (exactly: m = r a + b).
constexpr double kQuadrantA[4] = {1.0, 0.0, -1.0, 0.0};
constexpr double kQuadrantB[4] = {0.0, 1.0, 0.0, -1.0};

double SinQuadrant(unsigned q, double r)
{
    const double z = r * r;
    const double p = TrigPoly(q, z);
    const double m = r * kQuadrantA[q & 3u] + kQuadrantB[q & 3u];
    return m + m * (z * p);
}

// Kernels in double-double (Taylor series to r^27 and r^26, truncation below 2^-100).

DD SinPrecise(DD r)
{
    const DD z = Mul(r, r);
    DD p = kSinTaylor[12];
    for (int k = 11; k >= 0; --k) {
        p = Add(Mul(p, z), kSinTaylor[k]);
    }
    return Add(r, Mul(Mul(p, z), r));
}

DD CosPrecise(DD r)
{
    const DD z = Mul(r, r);
    DD p = kCosTaylor[12];
    for (int k = 11; k >= 0; --k) {
        p = Add(Mul(p, z), kCosTaylor[k]);
    }
    return Add(Mul(p, z), 1.0);
}

// ---------------------------------------------------------------------------------
// Sine, cosine, tangent.

// What the three functions evaluate: sin, cos or tan of the reduced argument combined
// with its quadrant.
enum class Trig { Sin, Cos, Tan };

// Selects the reduced function for quadrant n: sin, cos, -sin, -cos (sine), shifted by
// one quadrant for cosine.
DD TrigPrecise(Trig which, std::uint32_t absBits, double ax)
{
    DD r;
    unsigned n = ReducePrecise(absBits, ax, r);
    if (which == Trig::Tan) {
        const DD s = SinPrecise(r);
        const DD c = CosPrecise(r);
        return (n & 1u) ? Neg(Div(c, s)) : Div(s, c);
    }
    if (which == Trig::Cos) {
        n = (n + 1u) & 3u;
    }
    const DD v = (n & 1u) ? CosPrecise(r) : SinPrecise(r);
    return (n & 2u) ? Neg(v) : v;
}

// ---------------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------------
// Arc tangent.

double AtanKernel(double t)
{
    const double z = t * t;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double* c = kAtanPoly;
    const double p = ((c[0] + z * c[1]) + z2 * (c[2] + z * c[3])) +
                     z4 * ((c[4] + z * c[5]) + z2 * (c[6] + z * c[7]));
    return t + t * z * p;
}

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

// ---------------------------------------------------------------------------------

namespace {

// The fast path for sine, cosine and tangent of x = n pi/2 + r (x of either sign).
template <Trig kWhich>
double TrigValue(unsigned n, double r)
{
    if (kWhich == Trig::Sin) {
        return SinQuadrant(n, r);
    }
    if (kWhich == Trig::Cos) {
        return SinQuadrant(n + 1u, r); // cos x = sin(x + pi/2)
    }
    // tan x = sin r / cos r in even quadrants, cos r / -sin r in odd ones.
    const double z = r * r;
    const double s = r + r * (z * TrigPoly(0u, z));
    const double c = 1.0 + z * TrigPoly(1u, z);
    const std::uint64_t odd = static_cast<std::uint64_t>(n & 1u);
    const double num = Select(n, s, c);
    const std::uint64_t denBits = BitsOf(Select(n, c, s)) ^ (odd << 63);
    double den;
    std::memcpy(&den, &denBits, sizeof den);
    return num / den;
}

// The precise path, out of line so that the fast path needs no stack frame.
template <Trig kWhich>
ORVIX_NOINLINE float TrigSlow(float x)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    const float result = RoundToFloat(TrigPrecise(kWhich, absBits, static_cast<double>(FloatOf(absBits))));
    return kWhich == Trig::Cos ? result : FlipSign(result, BitsOf(x));
}

// Tiny, large and non-finite arguments.
template <Trig kWhich>
ORVIX_NOINLINE float TrigOutside(float x)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    if (absBits < kTinyLimit) {
        // sin x = x (1 - x^2/6 + ...) and tan x = x (1 + x^2/3 + ...) round to x, signed
        // zeros included; cos x = 1 - x^2/2 + ... rounds to 1.
        return kWhich == Trig::Cos ? 1.0f : x;
    }
    if (absBits >= 0x7f800000u) {
        return x - x; // NaN for infinities and NaN
    }
    // |x| >= 2^19: reduce |x|; sine and tangent are odd.
    DD reduced;
    const unsigned n = ReduceLarge(absBits, reduced);
    const double y = TrigValue<kWhich>(n, reduced.hi);
    if (NearHalfway(y)) {
        return TrigSlow<kWhich>(x);
    }
    const float result = static_cast<float>(y);
    return kWhich == Trig::Cos ? result : FlipSign(result, BitsOf(x));
}

template <Trig kWhich>
float TrigEval(float x)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    if (absBits - kTinyLimit >= kModerateLimit - kTinyLimit) {
        return TrigOutside<kWhich>(x);
    }
    double r;
    const unsigned n = ReduceModerate(static_cast<double>(x), r);
    const double y = TrigValue<kWhich>(n, r);
    if (NearHalfway(y)) {
        return TrigSlow<kWhich>(x);
    }
    return static_cast<float>(y);
}

} // namespace

float CrSin(float x) { return TrigEval<Trig::Sin>(x); }
float CrCos(float x) { return TrigEval<Trig::Cos>(x); }

namespace {

// CrSinCos's rare cases, out of line so that its fast path needs no stack frame: tiny,
// large and non-finite arguments, and results that need the precise path.
ORVIX_NOINLINE void SinCosSeparately(float x, float* s, float* c)
{
    *s = CrSin(x);
    *c = CrCos(x);
}

} // namespace

// One reduction and one evaluation of sin r and cos r for both results. SinQuadrant's
// m + m (z p) with m = r, 1, -r, -1 is exactly sin r = r + r (z p), cos r = 1 + z p and
// their negations (rounding is symmetric), and NearHalfway and the rounding to float do
// not depend on the sign, so the pair is CrSin(x) and CrCos(x) bit for bit: sine takes
// quadrant n, cosine quadrant n + 1.
void CrSinCos(float x, float* s, float* c)
{
    const std::uint32_t absBits = BitsOf(x) & 0x7fffffffu;
    if (absBits - kTinyLimit >= kModerateLimit - kTinyLimit) {
        SinCosSeparately(x, s, c);
        return;
    }
    double r;
    const unsigned n = ReduceModerate(static_cast<double>(x), r);
    const double z = r * r;
    const double sr = r + r * (z * TrigPoly(0u, z));
    const double cr = 1.0 + z * TrigPoly(1u, z);
    if (NearHalfway(sr) || NearHalfway(cr)) {
        SinCosSeparately(x, s, c);
        return;
    }
    const std::uint32_t fs = BitsOf(static_cast<float>(sr));
    const std::uint32_t fc = BitsOf(static_cast<float>(cr));
    // Quadrant q: sin r, cos r, -sin r, -cos r.
    const std::uint32_t odd = 0u - (n & 1u);
    const std::uint32_t sine = (fs & ~odd) | (fc & odd);
    const std::uint32_t cosine = (fc & ~odd) | (fs & odd);
    *s = FloatOf(sine ^ ((n & 2u) << 30));
    *c = FloatOf(cosine ^ (((n + 1u) & 2u) << 30));
}

float CrTan(float x) { return TrigEval<Trig::Tan>(x); }

namespace {

// The arc sine and arc cosine as a + b asin(s), by form:
//   0: asin x, |x| <= 1/2: s = x                 3: acos x, |x| <= 1/2: pi/2 - asin x
//   1: asin x, x > 1/2: pi/2 - 2 asin s          4: acos x, x > 1/2: 2 asin s
//   2: asin x, x < -1/2: -pi/2 + 2 asin s        5: acos x, x < -1/2: pi - 2 asin s
// with s = sqrt((1 - |x|) / 2) in forms 1, 2, 4 and 5 (1 - |x| and the halving are exact).
constexpr DD kArcOffset[6] = {{0.0, 0.0}, kPiOver2, {-kPiOver2.hi, -kPiOver2.lo},
                              kPiOver2, {0.0, 0.0}, kPi};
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
            return FlipSign(FloatOf(0x3fc90fdbu), BitsOf(x)); // +-pi/2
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

namespace {

// The angle of atan2 from phi = atan(num / den) in [0, pi/4] by octant, index
// swapped + 2 * (x < 0): phi, pi/2 - phi, pi - phi, pi/2 + phi.
constexpr DD kOctantBase[4] = {{0.0, 0.0}, kPiOver2, kPi, kPiOver2};
constexpr double kOctantSign[4] = {1.0, -1.0, -1.0, 1.0};
// The same bases with pi/4 added or subtracted (phi = pi/4 + atan u), index octant + 4.
constexpr DD kOctantBaseQuarter[8] = {
    {0.0, 0.0}, kPiOver2, kPi, kPiOver2,
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55}, {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
    {0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54}, {0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54}};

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
        constexpr std::uint32_t kPiBits = 0x40490fdbu;        // pi rounded to float
        constexpr std::uint32_t kHalfPiBits = 0x3fc90fdbu;    // pi/2
        constexpr std::uint32_t kQuarterPiBits = 0x3f490fdbu; // pi/4
        constexpr std::uint32_t kThreeQuarterPiBits = 0x4016cbe4u;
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
    const unsigned quarter = num > 0x1.a827999fcef32p-2 * den ? 1u : 0u;
    const double u = Select(quarter, num, num - den) / Select(quarter, den, num + den);
    const DD& base = kOctantBaseQuarter[octant + 4u * quarter];
    const double angle = base.hi + (kOctantSign[octant] * AtanKernel(u) + base.lo);
    if (NearHalfway(angle)) {
        // phi0 = atan(num / den) in double, the start of the refinement.
        const double phi0 = quarter * 0x1.921fb54442d18p-1 +
                            (AtanKernel(u) + quarter * 0x1.1a62633145c07p-55);
        const DD phi = AtanRatioPrecise(num, den, phi0);
        const DD v = Add(kOctantBase[octant], Mul(phi, kOctantSign[octant]));
        return FlipSign(RoundToFloat(v), BitsOf(y));
    }
    return FlipSign(static_cast<float>(angle), BitsOf(y));
}

} // namespace Orvix::detail
