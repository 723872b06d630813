#pragma once

// What the correctly rounded functions share beyond DoubleDouble.h: the double-double
// Taylor kernels of sin r and cos r (the precise paths of all six functions use them),
// two bit helpers of the fast paths and the arc tangent kernel of atan and atan2.
// Internal linkage: Trigonometric.cpp, Arc.cpp, Atan.cpp and Atan2.cpp each have their
// copy.

#include "crmath/DoubleDouble.h"
#include "crmath/FastPathConstants.h"

#include <cstdint>
#include <cstring>

#if defined(_MSC_VER)
#  define ORVIX_NOINLINE __declspec(noinline)
#else
#  define ORVIX_NOINLINE __attribute__((noinline))
#endif

namespace Orvix::detail {
namespace {

// Below 2^-12 the sine, tangent, arc sine and arc tangent of x round to x, the cosine to 1.
constexpr std::uint32_t kTinyLimit = 0x39800000u;

// Taylor coefficients as double-doubles: (-1)^k / (2k + 1)! and (-1)^k / (2k)!, k = 1 to 13.
// clang-format off
constexpr DD kSinTaylor[13] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57}, {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73}, {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80}, {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97}, {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112}, {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130}, {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149}
};
// clang-format on
// clang-format off
constexpr DD kCosTaylor[13] = {
    {-0x1.0000000000000p-1, 0x0.0p+0}, {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65}, {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76}, {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92}, {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107}, {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124}, {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143}
};
// clang-format on

// a when select is 0, b when it is 1, without a branch (the quadrant of an angle is as
// good as random, and a mispredicted branch costs more than both kernels).
inline double Select(unsigned select, double a, double b)
{
    const std::uint64_t mask = 0u - static_cast<std::uint64_t>(select & 1u);
    const std::uint64_t bits = (BitsOf(a) & ~mask) | (BitsOf(b) & mask);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// value with its sign bit flipped when flip has bit 31 set.
inline float FlipSign(float value, std::uint32_t flip)
{
    return FloatOf(BitsOf(value) ^ (flip & 0x80000000u));
}

// atan t = t + t z T(z), z = t^2, for |t| <= tan(pi/8), in double.
inline double AtanKernel(double t)
{
    const double z = t * t;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double* c = kAtanPoly;
    const double p = ((c[0] + z * c[1]) + z2 * (c[2] + z * c[3])) + z4 * ((c[4] + z * c[5]) + z2 * (c[6] + z * c[7]));
    return t + t * z * p;
}

// Kernels in double-double (Taylor series to r^27 and r^26, truncation below 2^-100).

inline DD SinPrecise(DD r)
{
    const DD z = Mul(r, r);
    DD p = kSinTaylor[12];
    for (int k = 11; k >= 0; --k) {
        p = Add(Mul(p, z), kSinTaylor[k]);
    }
    return Add(r, Mul(Mul(p, z), r));
}

inline DD CosPrecise(DD r)
{
    const DD z = Mul(r, r);
    DD p = kCosTaylor[12];
    for (int k = 11; k >= 0; --k) {
        p = Add(Mul(p, z), kCosTaylor[k]);
    }
    return Add(Mul(p, z), 1.0);
}

} // namespace
} // namespace Orvix::detail
