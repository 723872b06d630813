// The library's own arc tangent, exponentials, logarithms, power and hypotenuse, bit for
// bit: the special values of C99 Annex F (pow's many cases included), arguments at the
// edges of each evaluation path (overflow and underflow thresholds, subnormal results,
// the ends of the fast paths), exact and midpoint powers (4097^2 halfway between two
// floats, (2^-75)^2 = 2^-150 halfway between 0 and the least subnormal, 66049^1.5 =
// 257^3), a hypotenuse exactly halfway (3k, 4k, 5k with 5k an odd 25-bit integer), and
// the results nearest a rounding boundary that orvix-crcheck-elementary found. Expected
// values are MPFR's, rounded to float. Also the public functions and their array forms.

#include <OrvixMath/Math.h>

#include "crmath/Elementary.h"

#include "TestSupport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using OrvixTest::Describe;
using OrvixTest::FromBits;

namespace {

struct UnaryCase {
    std::uint32_t x;
    std::uint32_t expected;
};

struct BinaryCase {
    std::uint32_t x;
    std::uint32_t y;
    std::uint32_t expected;
};

void ExpectUnary(const char* name, float (*function)(float), const std::vector<UnaryCase>& cases)
{
    for (const UnaryCase& c : cases) {
        const float x = FromBits(c.x);
        EXPECT_BITS(function(x), FromBits(c.expected)) << name << "(" << Describe(x) << ")";
    }
}

void ExpectBinary(const char* name, float (*function)(float, float), const std::vector<BinaryCase>& cases)
{
    for (const BinaryCase& c : cases) {
        const float x = FromBits(c.x);
        const float y = FromBits(c.y);
        EXPECT_BITS(function(x, y), FromBits(c.expected)) << name << "(" << Describe(x) << ", " << Describe(y) << ")";
    }
}

// Every argument with every argument: expected[i][j] is the result for (arguments[i], arguments[j]).
struct BinaryGrid {
    std::vector<std::uint32_t> arguments;
    std::vector<std::vector<std::uint32_t>> expected;
};

void ExpectGrid(const char* name, float (*function)(float, float), const BinaryGrid& grid)
{
    ASSERT_EQ(grid.expected.size(), grid.arguments.size()) << name;
    std::vector<BinaryCase> cases;
    for (std::size_t i = 0; i < grid.arguments.size(); ++i) {
        ASSERT_EQ(grid.expected[i].size(), grid.arguments.size()) << name << " row " << i;
        for (std::size_t j = 0; j < grid.arguments.size(); ++j) {
            cases.push_back({grid.arguments[i], grid.arguments[j], grid.expected[i][j]});
        }
    }
    ExpectBinary(name, function, cases);
}

// atan: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<UnaryCase> kAtanCases = {
    {0x00000000u, 0x00000000u}, // 0x0p+0 -> 0x0p+0
    {0x80000000u, 0x80000000u}, // -0x0p+0 -> -0x0p+0
    {0x7f800000u, 0x3fc90fdbu}, // inf -> 0x1.921fb6p+0
    {0xff800000u, 0xbfc90fdbu}, // -inf -> -0x1.921fb6p+0
    {0x7fc00000u, 0x7fc00000u}, // nan -> -nan
    {0x00000001u, 0x00000001u}, // 0x1p-149 -> 0x1p-149
    {0x80000001u, 0x80000001u}, // -0x1p-149 -> -0x1p-149
    {0x3f800000u, 0x3f490fdbu}, // 0x1p+0 -> 0x1.921fb6p-1
    {0xbf800000u, 0xbf490fdbu}, // -0x1p+0 -> -0x1.921fb6p-1
    {0x39800000u, 0x39800000u}, // 0x1p-12 -> 0x1p-12
    {0x397fffffu, 0x397fffffu}, // 0x1.fffffep-13 -> 0x1.fffffep-13
    {0x4c800000u, 0x3fc90fdbu}, // 0x1p+26 -> 0x1.921fb6p+0
    {0x4c7fffffu, 0x3fc90fdbu}, // 0x1.fffffep+25 -> 0x1.921fb6p+0
    {0x7f7fffffu, 0x3fc90fdbu}, // 0x1.fffffep+127 -> 0x1.921fb6p+0
    {0xff7fffffu, 0xbfc90fdbu}, // -0x1.fffffep+127 -> -0x1.921fb6p+0
    {0x3ed413ccu, 0x3ec90fdau}, // 0x1.a82798p-2 -> 0x1.921fb4p-2
    {0x3ed413cdu, 0x3ec90fdbu}, // 0x1.a8279ap-2 -> 0x1.921fb6p-2
    {0x401a827au, 0x3f96cbe4u}, // 0x1.3504f4p+1 -> 0x1.2d97c8p+0
    {0x401a8279u, 0x3f96cbe4u}, // 0x1.3504f2p+1 -> 0x1.2d97c8p+0
    {0x3f800001u, 0x3f490fdcu}, // 0x1.000002p+0 -> 0x1.921fb8p-1
};
// clang-format on
// atan: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<UnaryCase> kAtanHardest = {
    {0x3d8d6b23u, 0x3d8d31c3u}, // 0x1.1ad646p-4 -> 0.0689425692, 2.46e-10 ulp from a boundary
    {0x3ad637fau, 0x3ad637eeu}, // 0x1.ac6ff4p-10 -> 0.00163435726, 3.5e-09 ulp from a boundary
    {0x3b7c1bc9u, 0x3b7c1b78u}, // 0x1.f83792p-9 -> 0.00384685211, 3.76e-09 ulp from a boundary
    {0x4c700518u, 0x3fc90fdbu}, // 0x1.e00a3p+25 -> 1.57079637, 4.03e-09 ulp from a boundary
    {0x40357f1du, 0x3f9dab29u}, // 0x1.6afe3ap+1 -> 1.23178589, 4.09e-09 ulp from a boundary
    {0x4c700517u, 0x3fc90fdau}, // 0x1.e00a2ep+25 -> 1.57079625, 4.44e-09 ulp from a boundary
    {0x3a27ba3bu, 0x3a27ba3au}, // 0x1.4f7476p-11 -> 0.000639829435, 5.2e-09 ulp from a boundary
    {0x3aac434bu, 0x3aac4344u}, // 0x1.588696p-10 -> 0.00131426053, 7.14e-09 ulp from a boundary
};
// clang-format on

// exp: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<UnaryCase> kExpCases = {
    {0x00000000u, 0x3f800000u}, // 0x0p+0 -> 0x1p+0
    {0x80000000u, 0x3f800000u}, // -0x0p+0 -> 0x1p+0
    {0x7f800000u, 0x7f800000u}, // inf -> inf
    {0xff800000u, 0x00000000u}, // -inf -> 0x0p+0
    {0x7fc00000u, 0x7fc00000u}, // nan -> -nan
    {0x00000001u, 0x3f800000u}, // 0x1p-149 -> 0x1p+0
    {0x80000001u, 0x3f800000u}, // -0x1p-149 -> 0x1p+0
    {0x3f800000u, 0x402df854u}, // 0x1p+0 -> 0x1.5bf0a8p+1
    {0xbf800000u, 0x3ebc5ab2u}, // -0x1p+0 -> 0x1.78b564p-2
    {0x42b17217u, 0x7f7fff84u}, // 0x1.62e42ep+6 -> 0x1.ffff08p+127
    {0x42b17218u, 0x7f800000u}, // 0x1.62e43p+6 -> inf
    {0x42aeac50u, 0x7e80001au}, // 0x1.5d58ap+6 -> 0x1.000034p+126
    {0x42aeac4fu, 0x7e7fffb4u}, // 0x1.5d589ep+6 -> 0x1.ffff68p+125
    {0xc2aeac50u, 0x007fffe6u}, // -0x1.5d58ap+6 -> 0x1.ffff98p-127
    {0xc2aeac4fu, 0x00800026u}, // -0x1.5d589ep+6 -> 0x1.00004cp-126
    {0xc2cff1b4u, 0x00000001u}, // -0x1.9fe368p+6 -> 0x1p-149
    {0xc2cff1b5u, 0x00000000u}, // -0x1.9fe36ap+6 -> 0x0p+0
    {0xc2d00000u, 0x00000000u}, // -0x1.ap+6 -> 0x0p+0
    {0xc2cfffffu, 0x00000000u}, // -0x1.9ffffep+6 -> 0x0p+0
    {0x33000000u, 0x3f800000u}, // 0x1p-25 -> 0x1p+0
    {0xb3000000u, 0x3f800000u}, // -0x1p-25 -> 0x1p+0
    {0x33800000u, 0x3f800001u}, // 0x1p-24 -> 0x1.000002p+0
    {0xb3800000u, 0x3f7fffffu}, // -0x1p-24 -> 0x1.fffffep-1
    {0x7f7fffffu, 0x7f800000u}, // 0x1.fffffep+127 -> inf
    {0xff7fffffu, 0x00000000u}, // -0x1.fffffep+127 -> 0x0p+0
};
// clang-format on
// exp: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<UnaryCase> kExpHardest = {
    {0xc16912cdu, 0x34fd331bu}, // -0x1.d2259ap+3 -> 4.71621064e-07, 2.36e-09 ulp from a boundary
    {0xbbf0edf1u, 0x3f7e1fe9u}, // -0x1.e1dbe2p-8 -> 0.99267441, 4.51e-09 ulp from a boundary
    {0xc2b2e798u, 0x000f6dceu}, // -0x1.65cf3p+6 -> 1.41692294e-39, 4.6e-09 ulp from a boundary
    {0x377eff81u, 0x3f800080u}, // 0x1.fdff02p-17 -> 1.00001526, 5.08e-09 ulp from a boundary
    {0xbae0e25cu, 0x3f7f8fa7u}, // -0x1.c1c4b8p-10 -> 0.998285711, 6.71e-09 ulp from a boundary
    {0xb3000000u, 0x3f800000u}, // -0x1p-25 -> 1, 7.45e-09 ulp from a boundary
    {0x39c6be5bu, 0x3f800c6du}, // 0x1.8d7cb6p-12 -> 1.0003792, 7.64e-09 ulp from a boundary
    {0x38e69cc1u, 0x3f80039au}, // 0x1.cd3982p-14 -> 1.00010991, 8.06e-09 ulp from a boundary
};
// clang-format on

// exp2: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<UnaryCase> kExp2Cases = {
    {0x00000000u, 0x3f800000u}, // 0x0p+0 -> 0x1p+0
    {0x80000000u, 0x3f800000u}, // -0x0p+0 -> 0x1p+0
    {0x7f800000u, 0x7f800000u}, // inf -> inf
    {0xff800000u, 0x00000000u}, // -inf -> 0x0p+0
    {0x7fc00000u, 0x7fc00000u}, // nan -> -nan
    {0x00000001u, 0x3f800000u}, // 0x1p-149 -> 0x1p+0
    {0x80000001u, 0x3f800000u}, // -0x1p-149 -> 0x1p+0
    {0x3f800000u, 0x40000000u}, // 0x1p+0 -> 0x1p+1
    {0xbf800000u, 0x3f000000u}, // -0x1p+0 -> 0x1p-1
    {0x43000000u, 0x7f800000u}, // 0x1p+7 -> inf
    {0x42ffffffu, 0x7f7fffa7u}, // 0x1.fffffep+6 -> 0x1.ffff4ep+127
    {0x42fc0000u, 0x7e800000u}, // 0x1.f8p+6 -> 0x1p+126
    {0xc2fc0000u, 0x00800000u}, // -0x1.f8p+6 -> 0x1p-126
    {0xc3150000u, 0x00000001u}, // -0x1.2ap+7 -> 0x1p-149
    {0xc3160000u, 0x00000000u}, // -0x1.2cp+7 -> 0x0p+0
    {0xc315ffffu, 0x00000001u}, // -0x1.2bfffep+7 -> 0x1p-149
    {0xc3158000u, 0x00000001u}, // -0x1.2bp+7 -> 0x1p-149
    {0x42fe0000u, 0x7f000000u}, // 0x1.fcp+6 -> 0x1p+127
    {0x3f000000u, 0x3fb504f3u}, // 0x1p-1 -> 0x1.6a09e6p+0
    {0x40400000u, 0x41000000u}, // 0x1.8p+1 -> 0x1p+3
    {0xc0400000u, 0x3e000000u}, // -0x1.8p+1 -> 0x1p-3
    {0x7f7fffffu, 0x7f800000u}, // 0x1.fffffep+127 -> inf
    {0xff7fffffu, 0x00000000u}, // -0x1.fffffep+127 -> 0x0p+0
};
// clang-format on
// exp2: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<UnaryCase> kExp2Hardest = {
    {0xb52d1f9au, 0x3f7ffff8u}, // -0x1.5a3f34p-21 -> 0.999999523, 3.18e-11 ulp from a boundary
    {0xbcf3a937u, 0x3f7ac6b1u}, // -0x1.e7526ep-6 -> 0.97959429, 1.23e-10 ulp from a boundary
    {0x3b429d37u, 0x3f804385u}, // 0x1.853a6ep-9 -> 1.00206053, 8.12e-10 ulp from a boundary
    {0xb8d3d026u, 0x3f7ffb69u}, // -0x1.a7a04cp-14 -> 0.999929965, 1.33e-09 ulp from a boundary
    {0xbaec2b40u, 0x3f7fae34u}, // -0x1.d8568p-10 -> 0.998751879, 1.86e-09 ulp from a boundary
    {0x3a07857cu, 0x3f800bbeu}, // 0x1.0f0af8p-11 -> 1.00035834, 2.35e-09 ulp from a boundary
    {0x3c02a9adu, 0x3f80b5a3u}, // 0x1.05535ap-7 -> 1.00554311, 3.91e-09 ulp from a boundary
    {0x36879cf7u, 0x3f800018u}, // 0x1.0f39eep-18 -> 1.00000286, 5.51e-09 ulp from a boundary
};
// clang-format on

// log: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<UnaryCase> kLogCases = {
    {0x00000000u, 0xff800000u}, // 0x0p+0 -> -inf
    {0x80000000u, 0xff800000u}, // -0x0p+0 -> -inf
    {0x7f800000u, 0x7f800000u}, // inf -> inf
    {0xff800000u, 0x7fc00000u}, // -inf -> -nan
    {0x7fc00000u, 0x7fc00000u}, // nan -> -nan
    {0x00000001u, 0xc2ce8ed0u}, // 0x1p-149 -> -0x1.9d1dap+6
    {0x80000001u, 0x7fc00000u}, // -0x1p-149 -> -nan
    {0x3f800000u, 0x00000000u}, // 0x1p+0 -> 0x0p+0
    {0xbf800000u, 0x7fc00000u}, // -0x1p+0 -> -nan
    {0x00000002u, 0xc2cd2becu}, // 0x1p-148 -> -0x1.9a57d8p+6
    {0x007fffffu, 0xc2aeac50u}, // 0x1.fffffcp-127 -> -0x1.5d58ap+6
    {0x00800000u, 0xc2aeac50u}, // 0x1p-126 -> -0x1.5d58ap+6
    {0x7f7fffffu, 0x42b17218u}, // 0x1.fffffep+127 -> 0x1.62e43p+6
    {0x3f7fffffu, 0xb3800000u}, // 0x1.fffffep-1 -> -0x1p-24
    {0x3f800001u, 0x33ffffffu}, // 0x1.000002p+0 -> 0x1.fffffep-24
    {0x40000000u, 0x3f317218u}, // 0x1p+1 -> 0x1.62e43p-1
    {0x402df854u, 0x3f7fffffu}, // 0x1.5bf0a8p+1 -> 0x1.fffffep-1
    {0xbf800000u, 0x7fc00000u}, // -0x1p+0 -> -nan
    {0x3f7f8000u, 0xbb00200bu}, // 0x1.ffp-1 -> -0x1.004016p-9
    {0x3f808000u, 0x3b7f8055u}, // 0x1.01p+0 -> 0x1.ff00aap-9
};
// clang-format on
// log: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<UnaryCase> kLogHardest = {
    {0x65d890d3u, 0x4254d1f9u}, // 0x1.b121a6p+76 -> 53.2050514, 5.64e-11 ulp from a boundary
    {0x4c5d65a5u, 0x418f034bu}, // 0x1.bacb4ap+25 -> 17.8766079, 8.19e-11 ulp from a boundary
    {0x4d604ebeu, 0x419a352cu}, // 0x1.c09d7cp+27 -> 19.2759628, 1.43e-10 ulp from a boundary
    {0x41178febu, 0x400fe5e7u}, // 0x1.2f1fd6p+3 -> 2.24840713, 3.46e-10 ulp from a boundary
    {0x1f116ab8u, 0xc233b53eu}, // 0x1.22d57p-65 -> -44.9269943, 4.24e-10 ulp from a boundary
    {0x66a8c860u, 0x42595e46u}, // 0x1.5190cp+78 -> 54.3420639, 4.33e-10 ulp from a boundary
    {0x3c413d3au, 0xc08e158fu}, // 0x1.827a74p-7 -> -4.44013166, 5.74e-10 ulp from a boundary
    {0x6f31a8ecu, 0x42845a89u}, // 0x1.6351d8p+95 -> 66.1768265, 8.5e-10 ulp from a boundary
};
// clang-format on

// log2: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<UnaryCase> kLog2Cases = {
    {0x00000000u, 0xff800000u}, // 0x0p+0 -> -inf
    {0x80000000u, 0xff800000u}, // -0x0p+0 -> -inf
    {0x7f800000u, 0x7f800000u}, // inf -> inf
    {0xff800000u, 0x7fc00000u}, // -inf -> -nan
    {0x7fc00000u, 0x7fc00000u}, // nan -> -nan
    {0x00000001u, 0xc3150000u}, // 0x1p-149 -> -0x1.2ap+7
    {0x80000001u, 0x7fc00000u}, // -0x1p-149 -> -nan
    {0x3f800000u, 0x00000000u}, // 0x1p+0 -> 0x0p+0
    {0xbf800000u, 0x7fc00000u}, // -0x1p+0 -> -nan
    {0x00000002u, 0xc3140000u}, // 0x1p-148 -> -0x1.28p+7
    {0x007fffffu, 0xc2fc0000u}, // 0x1.fffffcp-127 -> -0x1.f8p+6
    {0x00800000u, 0xc2fc0000u}, // 0x1p-126 -> -0x1.f8p+6
    {0x7f7fffffu, 0x43000000u}, // 0x1.fffffep+127 -> 0x1p+7
    {0x3f7fffffu, 0xb3b8aa3cu}, // 0x1.fffffep-1 -> -0x1.715478p-24
    {0x3f800001u, 0x3438aa3au}, // 0x1.000002p+0 -> 0x1.715474p-23
    {0x40000000u, 0x3f800000u}, // 0x1p+1 -> 0x1p+0
    {0x00400000u, 0xc2fe0000u}, // 0x1p-127 -> -0x1.fcp+6
    {0x7f000000u, 0x42fe0000u}, // 0x1p+127 -> 0x1.fcp+6
    {0x41000000u, 0x40400000u}, // 0x1p+3 -> 0x1.8p+1
    {0x3f000000u, 0xbf800000u}, // 0x1p-1 -> -0x1p+0
    {0xbf800000u, 0x7fc00000u}, // -0x1p+0 -> -nan
};
// clang-format on
// log2: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<UnaryCase> kLog2Hardest = {
    {0x02914a90u, 0xc2f3a268u}, // 0x1.22952p-122 -> -121.8172, 7.01e-09 ulp from a boundary
    {0x04914a90u, 0xc2eba268u}, // 0x1.22952p-118 -> -117.8172, 7.01e-09 ulp from a boundary
    {0x05114a90u, 0xc2e9a268u}, // 0x1.22952p-117 -> -116.8172, 7.01e-09 ulp from a boundary
    {0x07114a90u, 0xc2e1a268u}, // 0x1.22952p-113 -> -112.8172, 7.01e-09 ulp from a boundary
    {0x07914a90u, 0xc2dfa268u}, // 0x1.22952p-112 -> -111.8172, 7.01e-09 ulp from a boundary
    {0x08914a90u, 0xc2dba268u}, // 0x1.22952p-110 -> -109.8172, 7.01e-09 ulp from a boundary
    {0x0a914a90u, 0xc2d3a268u}, // 0x1.22952p-106 -> -105.8172, 7.01e-09 ulp from a boundary
    {0x0b114a90u, 0xc2d1a268u}, // 0x1.22952p-105 -> -104.8172, 7.01e-09 ulp from a boundary
    {0x10114a90u, 0xc2bda268u}, // 0x1.22952p-95 -> -94.8171997, 7.01e-09 ulp from a boundary
    {0x13914a90u, 0xc2afa268u}, // 0x1.22952p-88 -> -87.8171997, 7.01e-09 ulp from a boundary
    {0x16914a90u, 0xc2a3a268u}, // 0x1.22952p-82 -> -81.8171997, 7.01e-09 ulp from a boundary
    {0x11114a90u, 0xc2b9a268u}, // 0x1.22952p-93 -> -92.8171997, 7.01e-09 ulp from a boundary
    {0x14114a90u, 0xc2ada268u}, // 0x1.22952p-87 -> -86.8171997, 7.01e-09 ulp from a boundary
    {0x15914a90u, 0xc2a7a268u}, // 0x1.22952p-84 -> -83.8171997, 7.01e-09 ulp from a boundary
    {0x17114a90u, 0xc2a1a268u}, // 0x1.22952p-81 -> -80.8171997, 7.01e-09 ulp from a boundary
    {0x10914a90u, 0xc2bba268u}, // 0x1.22952p-94 -> -93.8171997, 7.01e-09 ulp from a boundary
};
// clang-format on

// pow at every pair of special arguments (C99 Annex F): row x, column y holds pow(x, y).
// The arguments: 0x0p+0, -0x0p+0, inf, -inf, nan, 0x1p+0, -0x1p+0, 0x1p+1, -0x1p+1, 0x1p-1, -0x1p-1,
// 0x1.8p+1, -0x1.8p+1, 0x1p-149, -0x1p-149.
// clang-format off
const BinaryGrid kPowGrid = {
    {0x00000000, 0x80000000, 0x7f800000, 0xff800000, 0x7fc00000, 0x3f800000, 0xbf800000, 0x40000000, 0xc0000000, 0x3f000000, 0xbf000000, 0x40400000, 0xc0400000, 0x00000001, 0x80000001},
    {
        {0x3f800000, 0x3f800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000}, // x = 0x0p+0
        {0x3f800000, 0x3f800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x80000000, 0xff800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x80000000, 0xff800000, 0x00000000, 0x7f800000}, // x = -0x0p+0
        {0x3f800000, 0x3f800000, 0x7f800000, 0x00000000, 0x7fc00000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000}, // x = inf
        {0x3f800000, 0x3f800000, 0x7f800000, 0x00000000, 0x7fc00000, 0xff800000, 0x80000000, 0x7f800000, 0x00000000, 0x7f800000, 0x00000000, 0xff800000, 0x80000000, 0x7f800000, 0x00000000}, // x = -inf
        {0x3f800000, 0x3f800000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000}, // x = nan
        {0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000}, // x = 0x1p+0
        {0x3f800000, 0x3f800000, 0x3f800000, 0x3f800000, 0x7fc00000, 0xbf800000, 0xbf800000, 0x3f800000, 0x3f800000, 0x7fc00000, 0x7fc00000, 0xbf800000, 0xbf800000, 0x7fc00000, 0x7fc00000}, // x = -0x1p+0
        {0x3f800000, 0x3f800000, 0x7f800000, 0x00000000, 0x7fc00000, 0x40000000, 0x3f000000, 0x40800000, 0x3e800000, 0x3fb504f3, 0x3f3504f3, 0x41000000, 0x3e000000, 0x3f800000, 0x3f800000}, // x = 0x1p+1
        {0x3f800000, 0x3f800000, 0x7f800000, 0x00000000, 0x7fc00000, 0xc0000000, 0xbf000000, 0x40800000, 0x3e800000, 0x7fc00000, 0x7fc00000, 0xc1000000, 0xbe000000, 0x7fc00000, 0x7fc00000}, // x = -0x1p+1
        {0x3f800000, 0x3f800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x3f000000, 0x40000000, 0x3e800000, 0x40800000, 0x3f3504f3, 0x3fb504f3, 0x3e000000, 0x41000000, 0x3f800000, 0x3f800000}, // x = 0x1p-1
        {0x3f800000, 0x3f800000, 0x00000000, 0x7f800000, 0x7fc00000, 0xbf000000, 0xc0000000, 0x3e800000, 0x40800000, 0x7fc00000, 0x7fc00000, 0xbe000000, 0xc1000000, 0x7fc00000, 0x7fc00000}, // x = -0x1p-1
        {0x3f800000, 0x3f800000, 0x7f800000, 0x00000000, 0x7fc00000, 0x40400000, 0x3eaaaaab, 0x41100000, 0x3de38e39, 0x3fddb3d7, 0x3f13cd3a, 0x41d80000, 0x3d17b426, 0x3f800000, 0x3f800000}, // x = 0x1.8p+1
        {0x3f800000, 0x3f800000, 0x7f800000, 0x00000000, 0x7fc00000, 0xc0400000, 0xbeaaaaab, 0x41100000, 0x3de38e39, 0x7fc00000, 0x7fc00000, 0xc1d80000, 0xbd17b426, 0x7fc00000, 0x7fc00000}, // x = -0x1.8p+1
        {0x3f800000, 0x3f800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x00000001, 0x7f800000, 0x00000000, 0x7f800000, 0x1a3504f3, 0x64b504f3, 0x00000000, 0x7f800000, 0x3f800000, 0x3f800000}, // x = 0x1p-149
        {0x3f800000, 0x3f800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x80000001, 0xff800000, 0x00000000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x80000000, 0xff800000, 0x7fc00000, 0x7fc00000}, // x = -0x1p-149
    },
};
// clang-format on

// pow: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<BinaryCase> kPowCases = {
    {0x45800800u, 0x40000000u, 0x4b801000u}, // 0x1.001p+12 0x1p+1 -> 0x1.002p+24
    {0x1a000000u, 0x40000000u, 0x00000000u}, // 0x1p-75 0x1p+1 -> 0x0p+0
    {0x1a400000u, 0x40000000u, 0x00000001u}, // 0x1.8p-75 0x1p+1 -> 0x1p-149
    {0x47810080u, 0x3fc00000u, 0x4b818180u}, // 0x1.0201p+16 0x1.8p+0 -> 0x1.0303p+24
    {0x41800000u, 0x3e800000u, 0x40000000u}, // 0x1p+4 0x1p-2 -> 0x1p+1
    {0x3d800000u, 0xbf000000u, 0x40800000u}, // 0x1p-4 -0x1p-1 -> 0x1p+2
    {0xc0000000u, 0x40400000u, 0xc1000000u}, // -0x1p+1 0x1.8p+1 -> -0x1p+3
    {0xc0000000u, 0xc0400000u, 0xbe000000u}, // -0x1p+1 -0x1.8p+1 -> -0x1p-3
    {0xbf000000u, 0x7149f2cau, 0x00000000u}, // -0x1p-1 0x1.93e594p+99 -> 0x0p+0
    {0x40000000u, 0x43000000u, 0x7f800000u}, // 0x1p+1 0x1p+7 -> inf
    {0x40000000u, 0x42ffffffu, 0x7f7fffa7u}, // 0x1p+1 0x1.fffffep+6 -> 0x1.ffff4ep+127
    {0xc0000000u, 0x42fe0000u, 0xff000000u}, // -0x1p+1 0x1.fcp+6 -> -0x1p+127
    {0xc0000000u, 0x43000000u, 0x7f800000u}, // -0x1p+1 0x1p+7 -> inf
    {0x3f000000u, 0x43150000u, 0x00000001u}, // 0x1p-1 0x1.2ap+7 -> 0x1p-149
    {0x3f000000u, 0x43160000u, 0x00000000u}, // 0x1p-1 0x1.2cp+7 -> 0x0p+0
    {0xbf000000u, 0x43150000u, 0x80000001u}, // -0x1p-1 0x1.2ap+7 -> -0x1p-149
    {0xbf000000u, 0x43170000u, 0x80000000u}, // -0x1p-1 0x1.2ep+7 -> -0x0p+0
    {0x3f000000u, 0x43158000u, 0x00000001u}, // 0x1p-1 0x1.2bp+7 -> 0x1p-149
    {0xc1000000u, 0x3eaaaaabu, 0x7fc00000u}, // -0x1p+3 0x1.555556p-2 -> -nan
    {0xbf800000u, 0x7f800000u, 0x3f800000u}, // -0x1p+0 inf -> 0x1p+0
    {0xbf800000u, 0xff800000u, 0x3f800000u}, // -0x1p+0 -inf -> 0x1p+0
    {0x3f800001u, 0x4f000000u, 0x7f800000u}, // 0x1.000002p+0 0x1p+31 -> inf
    {0x3f7fffffu, 0x4f000000u, 0x00000000u}, // 0x1.fffffep-1 0x1p+31 -> 0x0p+0
    {0x3f800001u, 0xcf000000u, 0x00000000u}, // 0x1.000002p+0 -0x1p+31 -> 0x0p+0
    {0x40400000u, 0x4b7fffffu, 0x7f800000u}, // 0x1.8p+1 0x1.fffffep+23 -> inf
    {0xc0400000u, 0x4b7fffffu, 0xff800000u}, // -0x1.8p+1 0x1.fffffep+23 -> -inf
    {0x7f7fffffu, 0x3f000000u, 0x5f7fffffu}, // 0x1.fffffep+127 0x1p-1 -> 0x1.fffffep+63
    {0x7f7fffffu, 0xbf800000u, 0x00200000u}, // 0x1.fffffep+127 -0x1p+0 -> 0x1p-128
    {0x00000001u, 0x3f000000u, 0x1a3504f3u}, // 0x1p-149 0x1p-1 -> 0x1.6a09e6p-75
    {0x00000001u, 0xbf000000u, 0x64b504f3u}, // 0x1p-149 -0x1p-1 -> 0x1.6a09e6p+74
    {0x00400000u, 0x40000000u, 0x00000000u}, // 0x1p-127 0x1p+1 -> 0x0p+0
    {0x41200000u, 0x42180000u, 0x7e967699u}, // 0x1.4p+3 0x1.3p+5 -> 0x1.2ced32p+126
    {0x41200000u, 0x421c0000u, 0x7f800000u}, // 0x1.4p+3 0x1.38p+5 -> inf
    {0x80000000u, 0xc0400000u, 0xff800000u}, // -0x0p+0 -0x1.8p+1 -> -inf
    {0x80000000u, 0xc0000000u, 0x7f800000u}, // -0x0p+0 -0x1p+1 -> inf
    {0x80000000u, 0x40400000u, 0x80000000u}, // -0x0p+0 0x1.8p+1 -> -0x0p+0
    {0xff800000u, 0xc0400000u, 0x80000000u}, // -inf -0x1.8p+1 -> -0x0p+0
    {0xff800000u, 0x40400000u, 0xff800000u}, // -inf 0x1.8p+1 -> -inf
    {0xff800000u, 0x40000000u, 0x7f800000u}, // -inf 0x1p+1 -> inf
    {0xff800000u, 0xc0000000u, 0x00000000u}, // -inf -0x1p+1 -> 0x0p+0
    {0xff800000u, 0x3f000000u, 0x7f800000u}, // -inf 0x1p-1 -> inf
    {0xc0000000u, 0x3f000000u, 0x7fc00000u}, // -0x1p+1 0x1p-1 -> -nan
    {0x80000000u, 0x3f000000u, 0x00000000u}, // -0x0p+0 0x1p-1 -> 0x0p+0
    {0x80000000u, 0xbf000000u, 0x7f800000u}, // -0x0p+0 -0x1p-1 -> inf
};
// clang-format on
// pow: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<BinaryCase> kPowHardest = {
    {0x5f617810u, 0x3fa00000u, 0x675a6c50u}, // 0x1.c2f02p+63 0x1.4p+0 -> 1.03147391e+24, 0 ulp from a boundary
    {0x51058000u, 0x40400000u, 0x7411381au}, // 0x1.0bp+35 0x1.8p+1 -> 4.60217846e+31, 0 ulp from a boundary
    {0x48f80000u, 0x40a00000u, 0x6eda6c50u}, // 0x1.fp+18 0x1.4p+2 -> 3.3799337e+28, 0 ulp from a boundary
    {0xc71b8000u, 0x40400000u, 0xd6657e74u}, // -0x1.37p+15 0x1.8p+1 -> -6.30828187e+13, 0 ulp from a boundary
    {0x45860000u, 0x40800000u, 0x5799bda8u}, // 0x1.0cp+12 0x1p+2 -> 3.38079693e+14, 0 ulp from a boundary
    {0x538f6800u, 0x40000000u, 0x67a0aab4u}, // 0x1.1edp+40 0x1p+1 -> 1.51745511e+24, 0 ulp from a boundary
    {0xce920000u, 0x40800000u, 0x7bd8a950u}, // -0x1.24p+30 0x1p+2 -> 2.24994037e+36, 0 ulp from a boundary
    {0xcc938000u, 0x40400000u, 0xe6c3dd5cu}, // -0x1.27p+26 0x1.8p+1 -> -4.62472412e+23, 0 ulp from a boundary
    {0x7bbf515au, 0x3f87de55u, 0x7f7e9d7eu}, // 0x1.7ea2b4p+120 0x1.0fbcaap+0 -> 3.38441657e+38, 1.37e-10 ulp from a boundary
    {0x02860df1u, 0xb9c3203eu, 0x3f84171bu}, // 0x1.0c1be2p-122 -0x1.86407cp-12 -> 1.03195512, 6.91e-10 ulp from a boundary
    {0x119a2a2du, 0x3fbfacc5u, 0x00000c6eu}, // 0x1.34545ap-92 0x1.7f598ap+0 -> 4.45893171e-42, 1.08e-09 ulp from a boundary
    {0x08f6b903u, 0xbf0b1061u, 0x5d17246du}, // 0x1.ed7206p-110 -0x1.1620c2p-1 -> 6.80684353e+17, 1.73e-09 ulp from a boundary
    {0x372e8177u, 0x40f590adu, 0x003ee3d9u}, // 0x1.5d02eep-17 0x1.eb215ap+2 -> 5.7755371e-39, 5.47e-09 ulp from a boundary
    {0x7f7fffffu, 0x3f000000u, 0x5f7fffffu}, // 0x1.fffffep+127 0x1p-1 -> 1.8446743e+19, 7.45e-09 ulp from a boundary
};
// clang-format on

// hypot at every pair of special arguments (C99 Annex F): row x, column y holds hypot(x, y).
// The arguments: 0x0p+0, -0x0p+0, inf, -inf, nan, -nan, 0x1p+0, 0x1p-149, 0x1.fffffep+127.
// clang-format off
const BinaryGrid kHypotGrid = {
    {0x00000000, 0x80000000, 0x7f800000, 0xff800000, 0x7fc00000, 0xffc00000, 0x3f800000, 0x00000001, 0x7f7fffff},
    {
        {0x00000000, 0x00000000, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x3f800000, 0x00000001, 0x7f7fffff}, // x = 0x0p+0
        {0x00000000, 0x00000000, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x3f800000, 0x00000001, 0x7f7fffff}, // x = -0x0p+0
        {0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000}, // x = inf
        {0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000, 0x7f800000}, // x = -inf
        {0x7fc00000, 0x7fc00000, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000}, // x = nan
        {0x7fc00000, 0x7fc00000, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000, 0x7fc00000}, // x = -nan
        {0x3f800000, 0x3f800000, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x3fb504f3, 0x3f800000, 0x7f7fffff}, // x = 0x1p+0
        {0x00000001, 0x00000001, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x3f800000, 0x00000001, 0x7f7fffff}, // x = 0x1p-149
        {0x7f7fffff, 0x7f7fffff, 0x7f800000, 0x7f800000, 0x7fc00000, 0x7fc00000, 0x7f7fffff, 0x7f7fffff, 0x7f800000}, // x = 0x1.fffffep+127
    },
};
// clang-format on

// hypot: special values (C99 Annex F) and the edges of each evaluation path.
// clang-format off
const std::vector<BinaryCase> kHypotCases = {
    {0x4b19999fu, 0x4b4cccd4u, 0x4b800004u}, // 0x1.33333ep+23 0x1.9999a8p+23 -> 0x1.000008p+24
    {0x40400000u, 0x40800000u, 0x40a00000u}, // 0x1.8p+1 0x1p+2 -> 0x1.4p+2
    {0x7f61b1e6u, 0x7e967699u, 0x7f6de741u}, // 0x1.c363ccp+127 0x1.2ced32p+126 -> 0x1.dbce82p+127
    {0x00000003u, 0x00000004u, 0x00000005u}, // 0x1.8p-148 0x1p-147 -> 0x1.4p-147
    {0x7f7fffffu, 0x3f800000u, 0x7f7fffffu}, // 0x1.fffffep+127 0x1p+0 -> 0x1.fffffep+127
    {0x00000001u, 0x00000001u, 0x00000001u}, // 0x1p-149 0x1p-149 -> 0x1p-149
    {0x00000001u, 0x71800000u, 0x71800000u}, // 0x1p-149 0x1p+100 -> 0x1p+100
    {0xc0400000u, 0xc0800000u, 0x40a00000u}, // -0x1.8p+1 -0x1p+2 -> 0x1.4p+2
    {0x00800000u, 0x00800000u, 0x00b504f3u}, // 0x1p-126 0x1p-126 -> 0x1.6a09e6p-126
    {0x06b231eau, 0x0138f800u, 0x06b231ecu}, // 0x1.6463d4p-114 0x1.71fp-125 -> 0x1.6463d8p-114
    {0x7f7fffffu, 0x7f7fffffu, 0x7f800000u}, // 0x1.fffffep+127 0x1.fffffep+127 -> inf
    {0x00000001u, 0x00000003u, 0x00000003u}, // 0x1p-149 0x1.8p-148 -> 0x1.8p-148
};
// clang-format on
// hypot: the results nearest a rounding boundary that orvix-crcheck-elementary found.
// clang-format off
const std::vector<BinaryCase> kHypotHardest = {
    {0x1ee0ca12u, 0x1f8a28f2u, 0x1f9526e8u}, // 0x1.c19424p-66 0x1.1451e4p-64 -> 6.31683196e-20, 0 ulp from a boundary
    {0x091a1cfdu, 0x09e35a28u, 0x09f00e42u}, // 0x1.3439fap-109 0x1.c6b45p-108 -> 5.77913063e-33, 0 ulp from a boundary
    {0x4129fef9u, 0x418fbd6au, 0x41a6fd90u}, // 0x1.53fdf2p+3 0x1.1f7ad4p+4 -> 20.8738098, 0 ulp from a boundary
    {0x600f1b91u, 0x609e869cu, 0x60aded28u}, // 0x1.1e3722p+65 0x1.3d0d38p+66 -> 1.00261739e+20, 0 ulp from a boundary
    {0x7bf4cedeu, 0x7cf5ddeau, 0x7cfd5ea4u}, // 0x1.e99dbcp+120 0x1.ebbbd4p+122 -> 1.05245652e+37, 0 ulp from a boundary
    {0x3612ba40u, 0x342943e8u, 0x36131bc2u}, // 0x1.25748p-19 0x1.5287dp-23 -> 2.19208641e-06, 0 ulp from a boundary
    {0x7ac57b91u, 0x7b27a24cu, 0x7b428da8u}, // 0x1.8af722p+118 0x1.4f4498p+119 -> 1.01017872e+36, 0 ulp from a boundary
    {0x42978ed4u, 0x447a4790u, 0x447afedau}, // 0x1.2f1da8p+6 0x1.f48f2p+9 -> 1003.98206, 0 ulp from a boundary
    {0xf9f033aau, 0xfdef67c5u, 0x7def683du}, // -0x1.e06754p+116 -0x1.decf8ap+124 -> 3.97783409e+37, 2.38e-09 ulp from a boundary
    {0xf4bf91e6u, 0xfa8f5b08u, 0x7a8f5b09u}, // -0x1.7f23ccp+106 -0x1.1eb61p+118 -> 3.72172432e+35, 5.48e-09 ulp from a boundary
    {0x7e2fa6dfu, 0x7cbf1e72u, 0x7e3144dcu}, // 0x1.5f4dbep+125 0x1.7e3ce4p+122 -> 5.89077234e+37, 8.07e-09 ulp from a boundary
    {0xefe99d03u, 0xf0fb8143u, 0x71011937u}, // -0x1.d33a06p+96 -0x1.f70286p+98 -> 6.39264786e+29, 8.31e-09 ulp from a boundary
    {0xf7b21e68u, 0x7788135eu, 0x77e02634u}, // -0x1.643cdp+112 0x1.1026bcp+112 -> 9.09257303e+33, 8.51e-09 ulp from a boundary
    {0x8080cb7eu, 0x80a79df2u, 0x00d36288u}, // -0x1.0196fcp-126 -0x1.4f3be4p-126 -> 1.9412636e-38, 9.02e-09 ulp from a boundary
    {0xcc367860u, 0x4cb41672u, 0x4cc9e134u}, // -0x1.6cf0cp+25 0x1.682ce4p+26 -> 105843104, 9.45e-09 ulp from a boundary
    {0x4ff4e28du, 0x4fe7068du, 0x502854c5u}, // 0x1.e9c51ap+32 0x1.ce0d1ap+32 -> 1.1296511e+10, 1.13e-08 ulp from a boundary
};
// clang-format on

} // namespace

TEST(Elementary, Atan)
{
    ExpectUnary("atan", Orvix::detail::CrAtan, kAtanCases);
    ExpectUnary("atan", Orvix::detail::CrAtan, kAtanHardest);
}

TEST(Elementary, Exp)
{
    ExpectUnary("exp", Orvix::detail::CrExp, kExpCases);
    ExpectUnary("exp", Orvix::detail::CrExp, kExpHardest);
}

TEST(Elementary, Exp2)
{
    ExpectUnary("exp2", Orvix::detail::CrExp2, kExp2Cases);
    ExpectUnary("exp2", Orvix::detail::CrExp2, kExp2Hardest);
}

TEST(Elementary, Log)
{
    ExpectUnary("log", Orvix::detail::CrLog, kLogCases);
    ExpectUnary("log", Orvix::detail::CrLog, kLogHardest);
}

TEST(Elementary, Log2)
{
    ExpectUnary("log2", Orvix::detail::CrLog2, kLog2Cases);
    ExpectUnary("log2", Orvix::detail::CrLog2, kLog2Hardest);
}

TEST(Elementary, Pow)
{
    ExpectGrid("pow", Orvix::detail::CrPow, kPowGrid);
    ExpectBinary("pow", Orvix::detail::CrPow, kPowCases);
    ExpectBinary("pow", Orvix::detail::CrPow, kPowHardest);
}

TEST(Elementary, Hypot)
{
    ExpectGrid("hypot", Orvix::detail::CrHypot, kHypotGrid);
    ExpectBinary("hypot", Orvix::detail::CrHypot, kHypotCases);
    ExpectBinary("hypot", Orvix::detail::CrHypot, kHypotHardest);
}

// Pow(x, n) for integers n is exactly x^n when that is a float; the sign follows n's parity.
TEST(Elementary, PowOfIntegersIsExactWhenTheResultIsAFloat)
{
    for (int base = -12; base <= 12; ++base) {
        double exact = 1.0;
        for (int n = 0; n <= 6; ++n) {
            const float x = static_cast<float>(base);
            const float y = static_cast<float>(n);
            if (base != 0 || n != 0) {
                EXPECT_BITS(Orvix::detail::CrPow(x, y), static_cast<float>(exact)) << Describe(x) << "^" << n;
            }
            exact *= static_cast<double>(base);
        }
    }
}

// The public functions are the own ones in the default mode, and the array forms repeat
// the single calls element for element, in place too.
TEST(Elementary, PublicFunctionsAndArrayForms)
{
    std::vector<float> x;
    std::vector<float> y;
    for (std::uint32_t i = 0; i < 4099u; ++i) {
        x.push_back(FromBits(i * 0x9E3779B1u));
        y.push_back(FromBits((i * 0x85EBCA77u) ^ 0x3f000000u));
    }
    const std::size_t n = x.size();
    using Unary = void (*)(float*, const float*, std::size_t);
    using Binary = void (*)(float*, const float*, const float*, std::size_t);
    const struct {
        const char* name;
        Unary array;
        float (*single)(float);
        float (*own)(float);
        // clang-format off
    } unary[] = {{"Atan", Orvix::Math::Atan, Orvix::Math::Atan, Orvix::detail::CrAtan},
                 {"Exp", Orvix::Math::Exp, Orvix::Math::Exp, Orvix::detail::CrExp},
                 {"Exp2", Orvix::Math::Exp2, Orvix::Math::Exp2, Orvix::detail::CrExp2},
                 {"Log", Orvix::Math::Log, Orvix::Math::Log, Orvix::detail::CrLog},
                 {"Log2", Orvix::Math::Log2, Orvix::Math::Log2, Orvix::detail::CrLog2}};
    // clang-format on
    for (const auto& f : unary) {
        std::vector<float> out(n);
        f.array(out.data(), x.data(), n);
        std::vector<float> inPlace = x;
        f.array(inPlace.data(), inPlace.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_BITS(out[i], f.single(x[i])) << f.name << "(" << Describe(x[i]) << ")";
            EXPECT_BITS(inPlace[i], out[i]) << f.name << " in place";
#if ORVIX_MATH_PORTABLE_MATH
            EXPECT_BITS(out[i], f.own(x[i])) << f.name << "(" << Describe(x[i]) << ")";
#endif
        }
    }
    const struct {
        const char* name;
        Binary array;
        float (*single)(float, float);
        float (*own)(float, float);
    } binary[] = {{"Pow", Orvix::Math::Pow, Orvix::Math::Pow, Orvix::detail::CrPow},
                  {"Hypot", Orvix::Math::Hypot, Orvix::Math::Hypot, Orvix::detail::CrHypot}};
    for (const auto& f : binary) {
        std::vector<float> out(n);
        f.array(out.data(), x.data(), y.data(), n);
        std::vector<float> inPlace = y;
        f.array(inPlace.data(), x.data(), inPlace.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_BITS(out[i], f.single(x[i], y[i]))
                << f.name << "(" << Describe(x[i]) << ", " << Describe(y[i]) << ")";
            EXPECT_BITS(inPlace[i], out[i]) << f.name << " in place";
#if ORVIX_MATH_PORTABLE_MATH
            EXPECT_BITS(out[i], f.own(x[i], y[i])) << f.name;
#endif
        }
    }
    // count 0 reads and writes nothing.
    Orvix::Math::Exp(nullptr, nullptr, 0);
    Orvix::Math::Pow(nullptr, nullptr, nullptr, 0);
}
