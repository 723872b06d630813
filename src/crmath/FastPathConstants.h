#pragma once

// Constants of the fast paths shared by the scalar functions (Trigonometric.cpp, Arc.cpp,
// Atan.cpp, Atan2.cpp) and their lane forms (LaneFunctions.h).
// tools/crmath/coefficients.py --check regenerates the constants and the polynomials from
// their definitions, bit for bit, and measures the polynomials' errors.

#include "crmath/DoubleDouble.h"

#include <cstdint>

namespace Orvix::detail {

constexpr DD kPiOver2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// pi/2 in three parts for the reduction of moderate arguments: C1 and C2 hold 31 and 33
// bits, so k * C1 and k * C2 are exact for every k below 2^19.
constexpr double kPiOver2C1 = 0x1.921fb54400000p+0;
constexpr double kPiOver2C2 = 0x1.0b4611a600000p-34;
constexpr double kPiOver2C3 = 0x1.3198a2e037073p-69;

// Polynomial approximations, lowest degree first: the minimax polynomials of the absolute
// error (Remez exchange at 400 bits, tools/crmath/coefficients.py), rounded to nearest double:
//   sin r = r (1 + z S(z)) and cos r = 1 + z C(z) with z = r^2 on |r| <= pi/4,
//   asin s = s + s^3 A(s^2) on |s| <= 1/2, atan t = t + t^3 T(t^2) on |t| <= tan(pi/8).
// Absolute errors of S, C, A, T: 2^-45.0, 2^-41.3, 2^-40.1, 2^-40.5; relative errors of the
// functions at most 2^-41.5.
// clang-format off
constexpr double kTrigPoly[2][5] = {
    {-0x1.555555555516dp-3, 0x1.1111110fd4208p-7, -0x1.a019fd9bd087cp-13, 0x1.71d9aa585bac1p-19,
     -0x1.aa2880295b9fep-26},
    {-0x1.fffffffffe6a2p-2, 0x1.5555555150951p-5, -0x1.6c16bae710fedp-10, 0x1.a01299942a2cbp-16,
     -0x1.247507b5d0cdcp-22}};
// clang-format on
constexpr double kAsinPoly[9] = {0x1.555555555c88bp-3, 0x1.3333330fb1154p-4,  0x1.6db6f839f1408p-5,
                                 0x1.f1be2517b79f6p-6, 0x1.6f3da77812350p-6,  0x1.14a0943f537fbp-6,
                                 0x1.15c0cbdb1804fp-6, 0x1.bd0ea78ee6c48p-11, 0x1.d405afd1e44a0p-6};
constexpr double kAtanPoly[8] = {-0x1.555555555294ep-2, 0x1.9999998943065p-3,  -0x1.2492412d916b0p-3,
                                 0x1.c7197a2315a9fp-4,  -0x1.74172d4120c04p-4, 0x1.378a9a91593a1p-4,
                                 -0x1.ee2b91edae597p-5, 0x1.0eab51371dd1ep-5};

// tan(pi/8): above it atan and atan2 use atan t = pi/4 + atan((t - 1)/(t + 1)).
constexpr double kTanPiOver8 = 0x1.a827999fcef32p-2;
constexpr DD kPiOver4{0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr DD kThreePiOver4{0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54};

// pi, pi/2, pi/4 and 3pi/4 rounded to float (each the float just above the exact value), as
// bit patterns.
constexpr std::uint32_t kPiBits = 0x40490fdbu;
constexpr std::uint32_t kHalfPiBits = 0x3fc90fdbu;
constexpr std::uint32_t kQuarterPiBits = 0x3f490fdbu;
constexpr std::uint32_t kThreeQuarterPiBits = 0x4016cbe4u;

} // namespace Orvix::detail
