#pragma once

// Constants of the fast paths shared by the scalar functions (Trigonometric.cpp, Arc.cpp, Atan2.cpp) and
// their lane forms (LaneFunctions.h). tools/crmath/coefficients.py --check regenerates the
// constants from their definitions and measures the polynomials' errors.

#include "crmath/DoubleDouble.h"

namespace Orvix::detail {

constexpr DD kPiOver2{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// pi/2 in three parts for the reduction of moderate arguments: C1 and C2 hold 31 and 33
// bits, so k * C1 and k * C2 are exact for every k below 2^19.
constexpr double kPiOver2C1 = 0x1.921fb54400000p+0;
constexpr double kPiOver2C2 = 0x1.0b4611a600000p-34;
constexpr double kPiOver2C3 = 0x1.3198a2e037073p-69;

// Polynomial approximations (near-minimax, fitted on Chebyshev nodes), lowest degree first:
//   sin r = r (1 + z S(z)) and cos r = 1 + z C(z) with z = r^2 on |r| <= pi/4,
//   asin s = s + s^3 A(s^2) on |s| <= 1/2, atan t = t + t^3 T(t^2) on |t| <= tan(pi/8).
// Absolute errors of S, C, A, T: 2^-45.0, 2^-41.3, 2^-40.0, 2^-40.4; relative errors of the
// functions at most 2^-41.5.
// clang-format off
constexpr double kTrigPoly[2][5] = {
    {-0x1.555555555516bp-3, 0x1.1111110fd3b3cp-7, -0x1.a019fd9ae7168p-13, 0x1.71d9a9b87993fp-19,
     -0x1.aa283bea75579p-26},
    {-0x1.fffffffffe694p-2, 0x1.555555514f0e0p-5, -0x1.6c16bae56f7d8p-10, 0x1.a0129877a1cfcp-16,
     -0x1.2474cb416294ep-22}};
// clang-format on
constexpr double kAsinPoly[9] = {0x1.555555555bab8p-3, 0x1.333333132aee5p-4,  0x1.6db6f5ef5ea40p-5,
                                 0x1.f1beb83df1807p-6, 0x1.6f3498e65e975p-6,  0x1.14ee0716a6b99p-6,
                                 0x1.14521210cfb01p-6, 0x1.17054ddd98c58p-10, 0x1.d07ce9dbf36fcp-6};
constexpr double kAtanPoly[8] = {-0x1.555555555260ep-2, 0x1.999999885befbp-3,  -0x1.249240d9941d8p-3,
                                 0x1.c7196338febe7p-4,  -0x1.7415affa08e33p-4, 0x1.377de082fa570p-4,
                                 -0x1.edbfaee18e70fp-5, 0x1.0df7a02661596p-5};

// tan(pi/8): above it atan2 uses atan t = pi/4 + atan((t - 1)/(t + 1)).
constexpr double kTanPiOver8 = 0x1.a827999fcef32p-2;
constexpr DD kPiOver4{0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55};
constexpr DD kThreePiOver4{0x1.2d97c7f3321d2p+1, 0x1.a79394c9e8a0ap-54};

} // namespace Orvix::detail
