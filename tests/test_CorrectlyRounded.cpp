// The library's own sine, cosine, tangent and arc functions, bit for bit: the special
// values of C99 Annex F, arguments at the edges of each evaluation path (tiny arguments,
// the ends of the reductions, FLT_MAX, arguments next to multiples of pi/2), and the
// results nearest a rounding boundary that orvix-crcheck found over all floats (over
// its seeded sample for the arc tangent), where an evaluation that is merely very
// accurate rounds the wrong way. Expected values are MPFR's, rounded to float.

#include "crmath/CorrectlyRounded.h"

#include <OrvixMath/Math.h>

#include "TestSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

using OrvixTest::Describe;
using OrvixTest::FromBits;

namespace {

struct UnaryCase {
    std::uint32_t x;
    std::uint32_t expected;
};

struct BinaryCase {
    std::uint32_t y;
    std::uint32_t x;
    std::uint32_t expected;
};

constexpr std::uint32_t kNaN = 0x7fc00000u;
constexpr std::uint32_t kInf = 0x7f800000u;
constexpr std::uint32_t kNegInf = 0xff800000u;
constexpr std::uint32_t kNegZero = 0x80000000u;
constexpr std::uint32_t kOne = 0x3f800000u;
constexpr std::uint32_t kPi = 0x40490fdbu;        // pi rounded to float
constexpr std::uint32_t kHalfPi = 0x3fc90fdbu;    // pi/2
constexpr std::uint32_t kQuarterPi = 0x3f490fdbu; // pi/4
constexpr std::uint32_t kThreeQuarterPi = 0x4016cbe4u;
constexpr std::uint32_t kNeg = 0x80000000u;

using UnaryArray = void (*)(float*, const float*, std::size_t);

// The widest lane block (sixteen floats): each case is checked at every position in it.
constexpr std::size_t kBlockPositions = 16;

// The cases once more through Math's array form (the lanes of the instruction set the
// suite runs on, ORVIX_MATH_ISA), at every position of a block among ordinary neighbours,
// and in place. With the C library's functions the array forms are theirs, not these.
void ExpectArray(const char* name, UnaryArray array, const std::vector<UnaryCase>& cases)
{
#if ORVIX_MATH_PORTABLE_MATH
    for (std::size_t lead = 0; lead < kBlockPositions; ++lead) {
        std::vector<float> in(lead, 0.5f);
        for (const UnaryCase& c : cases) {
            in.push_back(FromBits(c.x));
        }
        std::vector<float> out(in.size());
        array(out.data(), in.data(), in.size());
        array(in.data(), in.data(), in.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const float x = FromBits(cases[i].x);
            EXPECT_BITS(out[lead + i], FromBits(cases[i].expected))
                << name << "(" << Describe(x) << ") through the array form at " << lead;
            EXPECT_BITS(in[lead + i], FromBits(cases[i].expected))
                << name << "(" << Describe(x) << ") through the array form in place at " << lead;
        }
    }
#else
    static_cast<void>(name);
    static_cast<void>(array);
    static_cast<void>(cases);
#endif
}

void ExpectUnary(const char* name, float (*function)(float), const std::vector<UnaryCase>& cases,
                 UnaryArray array = nullptr)
{
    for (const UnaryCase& c : cases) {
        const float x = FromBits(c.x);
        EXPECT_BITS(function(x), FromBits(c.expected)) << name << "(" << Describe(x) << ")";
    }
    if (array != nullptr) {
        ExpectArray(name, array, cases);
    }
}

} // namespace

TEST(CorrectlyRounded, Sin)
{
    ExpectUnary("sin", Orvix::detail::CrSin, {
        // Zeros keep their sign; infinities and NaN give NaN.
        {0x00000000u, 0x00000000u}, {kNegZero, kNegZero},
        {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN}, {0xffc00001u, kNaN},
        // Subnormal and tiny arguments: sin x rounds to x below 2^-12.
        {0x00000001u, 0x00000001u}, {0x80000001u, 0x80000001u}, {0x00800000u, 0x00800000u},
        {0x397fffffu, 0x397fffffu}, {0x39800000u, 0x39800000u},
        // Around pi/4, the end of the moderate reduction (2^19) and beyond.
        {0x3f490fdau, 0x3f3504f3u}, {0x3f490fdbu, 0x3f3504f3u},
        {0x48ffffffu, 0x3e0c03d2u}, {0x49000000u, 0x3e2ba40fu},
        {0x47800000u, 0x3f312b34u}, {0x4b800000u, 0xbf47917cu}, {0x5a800000u, 0x3f65b7bbu},
        {0x7f7fffffu, 0xbf0599b3u}, {0xff7fffffu, 0x3f0599b3u},
        // Next to pi: a result far below the argument's scale.
        {0x40490fdbu, 0xb3bbbd2eu},
        // The float nearest a multiple of pi/2 (2^-29.2 away): the deepest cancellation.
        {0x6f79be45u, 0x3f800000u}, {0xef79be45u, 0xbf800000u},
        // Nearest a rounding boundary among all floats (distance in float ulps).
        {0x73243f06u, 0x3e943a84u}, // 4.69e-10 ulp
        {0x46199998u, 0xbeb1fa5du}, // 6.56e-10 ulp
        {0x55cafb2au, 0xbf7e7a17u}, // 1.27e-09 ulp
        {0x67a9242bu, 0xbf7fab81u}, // 1.4e-09 ulp
        {0x4371ade3u, 0x3e62da56u}, // 2.07e-09 ulp
        {0x5f208d82u, 0x3f2c7688u}, // 2.32e-09 ulp
        {0x7a5aacdbu, 0x3eda83bbu}, // 2.93e-09 ulp
        {0x6446cec0u, 0xbf6995bdu}, // 3.01e-09 ulp
        {0x79d1f6d3u, 0xbf7a88eeu}, // 3.12e-09 ulp
        {0x61dfc847u, 0xbf0094dfu}, // 3.57e-09 ulp
        {0x5dadd689u, 0xbf74fc9eu}, // 3.72e-09 ulp
        {0x4fb56937u, 0xbf7ffcb7u}, // 3.81e-09 ulp
        {0x653cee8fu, 0x3f30df39u}, // 4.06e-09 ulp
        {0x7a817b08u, 0x3e1b493eu}, // 4.14e-09 ulp
        {0x6d734599u, 0xbf5b5135u}, // 4.38e-09 ulp
        {0x3ef3830fu, 0x3eea6f45u}, // 4.49e-09 ulp
    }, Orvix::Math::Sin);
}

TEST(CorrectlyRounded, Cos)
{
    ExpectUnary("cos", Orvix::detail::CrCos, {
        {0x00000000u, kOne}, {kNegZero, kOne}, {0x00000001u, kOne},
        {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x397fffffu, kOne}, {0x39800000u, kOne},
        {0x48ffffffu, 0x3f7d987bu}, {0x49000000u, 0x3f7c60ccu},
        {0x4b800000u, 0x3f2056b4u}, {0x5a800000u, 0xbee1f8b4u},
        {0x7f7fffffu, 0x3f5a5f96u}, {0xff7fffffu, 0x3f5a5f96u},
        {0x3fc90fdbu, 0xb33bbd2eu}, // next to pi/2
        {0x6f79be45u, 0xb0ddeea9u}, // the float nearest a multiple of pi/2
        // Nearest a rounding boundary among all floats (distance in float ulps).
        {0x6115cb11u, 0x3f78142fu}, // 2.43e-10 ulp
        {0x59443c0au, 0x3f425f62u}, // 2.47e-10 ulp
        {0x5f18b878u, 0x3f7f14bbu}, // 3.13e-10 ulp
        {0x7a4b1a27u, 0x3f7c54dau}, // 6.03e-10 ulp
        {0x5922aa80u, 0x3f08aebfu}, // 1.29e-09 ulp
        {0x7908cd73u, 0x3f798bb5u}, // 1.38e-09 ulp
        {0x61703976u, 0x3edacc56u}, // 1.47e-09 ulp
        {0x3c107fe6u, 0x3f7ffd74u}, // 1.69e-09 ulp
        {0x55e5235du, 0xbe83c11au}, // 2.07e-09 ulp
        {0x39800000u, 0x3f800000u}, // 2.48e-09 ulp
        {0x424790ceu, 0x3f6e4c01u}, // 3.63e-09 ulp
        {0x3a544395u, 0x3f7ffffbu}, // 3.73e-09 ulp
        {0x4a01dca4u, 0x3f30b318u}, // 5.75e-09 ulp
        {0x7a38ab34u, 0x3f7b3195u}, // 5.96e-09 ulp
        {0x52d9d3feu, 0xbf5e187bu}, // 6.04e-09 ulp
        {0x42378db8u, 0xbea87a07u}, // 6.26e-09 ulp
    }, Orvix::Math::Cos);
}

// CrSinCos shares the reduction of the pair and must give CrSin and CrCos exactly (both
// are fixed by the tables above): special values, the edges of the paths, the hardest
// cases of both functions with either sign, and a sweep through the moderate range,
// where the shared fast path is taken.
TEST(CorrectlyRounded, SinCosEqualsSinAndCos)
{
    std::vector<std::uint32_t> inputs = {
        0x00000000u, kNegZero, kInf, kNegInf, kNaN, 0xffc00001u, 0x00000001u, 0x00800000u,
        0x397fffffu, 0x39800000u, kQuarterPi, 0x3f490fdau, kHalfPi, kThreeQuarterPi, kPi,
        0x48ffffffu, 0x49000000u, 0x4b800000u, 0x7f7fffffu, 0x6f79be45u,
        // Hardest sine cases, then hardest cosine cases.
        0x73243f06u, 0x46199998u, 0x55cafb2au, 0x4371ade3u, 0x4fb56937u, 0x3ef3830fu,
        0x6115cb11u, 0x59443c0au, 0x3c107fe6u, 0x424790ceu, 0x3a544395u, 0x4a01dca4u,
        0x42378db8u};
    const std::size_t listed = inputs.size();
    for (std::size_t i = 0; i < listed; ++i) {
        inputs.push_back(inputs[i] ^ kNeg);
    }
    for (std::uint32_t bits = 0x39800000u; bits < 0x49000000u; bits += 4093u) {
        inputs.push_back(bits);
        inputs.push_back(bits ^ kNeg);
    }
    for (std::uint32_t bits : inputs) {
        const float x = FromBits(bits);
        float s = 0.0f;
        float c = 0.0f;
        Orvix::detail::CrSinCos(x, &s, &c);
        EXPECT_BITS(s, Orvix::detail::CrSin(x)) << "sine of the pair at " << Describe(x);
        EXPECT_BITS(c, Orvix::detail::CrCos(x)) << "cosine of the pair at " << Describe(x);
    }
}

TEST(CorrectlyRounded, Tan)
{
    ExpectUnary("tan", Orvix::detail::CrTan, {
        {0x00000000u, 0x00000000u}, {kNegZero, kNegZero},
        {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x00000001u, 0x00000001u}, {0x397fffffu, 0x397fffffu}, {0x39800000u, 0x39800000u},
        // The floats on either side of pi/2: the largest results.
        {0x3fc90fdau, 0x4b4a1bdau}, {0x3fc90fdbu, 0xcbae8a4au},
        {0x40490fdbu, 0x33bbbd2eu},
        {0x4b800000u, 0xbf9f5141u}, {0x7f7fffffu, 0xbf1c9ecau}, {0xff7fffffu, 0x3f1c9ecau},
        {0x6f79be45u, 0xce13a60eu}, // the float nearest a multiple of pi/2
        // Nearest a rounding boundary among all floats (distance in float ulps).
        {0x5ffd33a4u, 0x3fd06c8cu}, // 5.33e-10 ulp
        {0x5d5873aeu, 0x3ea6bfedu}, // 2.15e-09 ulp
        {0x408174ddu, 0x3fa29b31u}, // 3.23e-09 ulp
        {0x7dae7426u, 0x3f4ac6dbu}, // 3.88e-09 ulp
        {0x7714b423u, 0x3fe83698u}, // 3.9e-09 ulp
        {0x453c5846u, 0x3f64fa0eu}, // 3.99e-09 ulp
        {0x575852f8u, 0xbfc0e1dau}, // 4.39e-09 ulp
        {0x77cda26bu, 0x3f882b34u}, // 5.13e-09 ulp
        {0x3e19205eu, 0x3e1a4733u}, // 5.47e-09 ulp
        {0x40e67f59u, 0x3fa80c88u}, // 5.51e-09 ulp
        {0x76eb0bdcu, 0x4019eb75u}, // 7.48e-09 ulp
        {0x79c42c65u, 0x3fa2e336u}, // 8.18e-09 ulp
        {0x451e0885u, 0xbef714d6u}, // 8.46e-09 ulp
        {0x7a98d2c2u, 0x3f4aef73u}, // 8.66e-09 ulp
        {0x39b89ba2u, 0x39b89ba2u}, // 1.03e-08 ulp
        {0x68058f5du, 0x3e9076c9u}, // 1.05e-08 ulp
    }, Orvix::Math::Tan);
}

TEST(CorrectlyRounded, Asin)
{
    ExpectUnary("asin", Orvix::detail::CrAsin, {
        {0x00000000u, 0x00000000u}, {kNegZero, kNegZero}, {0x00000001u, 0x00000001u},
        {kOne, kHalfPi}, {kNeg | kOne, kNeg | kHalfPi},
        // Outside [-1, 1]: NaN.
        {0x3f800001u, kNaN}, {0xbf800001u, kNaN}, {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x39800000u, 0x39800000u},
        // Either side of 1/2, where the evaluation changes form, and next to 1.
        {0x3effffffu, 0x3f060a91u}, {0x3f000000u, 0x3f060a92u}, {0x3f000001u, 0x3f060a93u},
        {0x3f7fffffu, 0x3fc9048au}, {0xbf7fffffu, 0xbfc9048au},
        // Nearest a rounding boundary among all floats (distance in float ulps).
        {0x3f083a1au, 0x3f0fa5b2u}, // 6.93e-10 ulp
        {0x3de5fa1eu, 0x3de6768eu}, // 2.47e-09 ulp
        {0x3d07959cu, 0x3d079bf3u}, // 6.18e-09 ulp
        {0x3d09bf86u, 0x3d09c62du}, // 1.03e-08 ulp
        {0x39e89768u, 0x39e89769u}, // 1.06e-08 ulp
        {0x3d17817cu, 0x3d178a55u}, // 1.26e-08 ulp
        {0x3eb7f139u, 0x3ebc25fau}, // 1.4e-08 ulp
        {0x3ecdbda0u, 0x3ed3b937u}, // 3.18e-08 ulp
        {0x3dd870c6u, 0x3dd8d870u}, // 3.52e-08 ulp
        {0x3eb89b64u, 0x3ebcdc5eu}, // 4.32e-08 ulp
        {0x3abffffcu, 0x3ac00001u}, // 5.36e-08 ulp
        {0x3a9dd669u, 0x3a9dd66cu}, // 5.93e-08 ulp
        {0x3d1561aeu, 0x3d156a2au}, // 6.03e-08 ulp
        {0x3a1285ffu, 0x3a128600u}, // 6.2e-08 ulp
        {0x3b1b2966u, 0x3b1b2970u}, // 6.65e-08 ulp
        {0x3e9f4c6bu, 0x3ea1fcc8u}, // 6.76e-08 ulp
    }, Orvix::Math::Asin);
}

TEST(CorrectlyRounded, Acos)
{
    ExpectUnary("acos", Orvix::detail::CrAcos, {
        {0x00000000u, kHalfPi}, {kNegZero, kHalfPi}, {kOne, 0x00000000u}, {kNeg | kOne, kPi},
        {0x3f800001u, kNaN}, {0xbf800001u, kNaN}, {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x33800000u, 0x3fc90fdau}, {0xb3800000u, 0x3fc90fdbu},
        {0x3f000000u, 0x3f860a92u}, {0xbf000000u, 0x40060a92u},
        {0x3f7fffffu, 0x39b504f3u}, {0xbf7fffffu, 0x40490a32u},
        // Nearest a rounding boundary among all floats (distance in float ulps).
        {0x39826222u, 0x3fc907b5u}, // 8.37e-11 ulp
        {0x328885a3u, 0x3fc90fdbu}, // 5.14e-10 ulp
        {0xbc406ccdu, 0x3fca90b6u}, // 1e-09 ulp
        {0x3c8a2f9bu, 0x3fc6e716u}, // 3.76e-09 ulp
        {0xba9d5f75u, 0x3fc93733u}, // 4.46e-09 ulp
        {0x3b7d281bu, 0x3fc89147u}, // 5.94e-09 ulp
        {0xbe668cd1u, 0x3fe62141u}, // 9.57e-09 ulp
        {0xba66deedu, 0x3fc92cb6u}, // 9.67e-09 ulp
        {0x3a6a490fu, 0x3fc8f292u}, // 1e-08 ulp
        {0xbe6dff37u, 0x3fe7160bu}, // 1.03e-08 ulp
        {0xb3ddde97u, 0x3fc90fdbu}, // 1.44e-08 ulp
        {0x328885a4u, 0x3fc90fdau}, // 1.44e-08 ulp
        {0x328885a2u, 0x3fc90fdbu}, // 1.54e-08 ulp
        {0x3bc1dfd8u, 0x3fc84dfau}, // 1.69e-08 ulp
        {0xbf006330u, 0x40062738u}, // 1.71e-08 ulp
        {0xbd56bd25u, 0x3fcfc68du}, // 1.83e-08 ulp
    }, Orvix::Math::Acos);
}

TEST(CorrectlyRounded, Atan2)
{
    const BinaryCase cases[] = {
        // Signed zeros: +-0 towards x >= +0, +-pi towards x <= -0.
        {0x00000000u, 0x00000000u, 0x00000000u}, {kNegZero, 0x00000000u, kNegZero},
        {0x00000000u, kNegZero, kPi}, {kNegZero, kNegZero, kNeg | kPi},
        {0x00000000u, kOne, 0x00000000u}, {kNegZero, kOne, kNegZero},
        {0x00000000u, kNeg | kOne, kPi}, {kNegZero, kNeg | kOne, kNeg | kPi},
        {kOne, 0x00000000u, kHalfPi}, {kOne, kNegZero, kHalfPi},
        {kNeg | kOne, 0x00000000u, kNeg | kHalfPi}, {kNeg | kOne, kNegZero, kNeg | kHalfPi},
        // Infinities.
        {kOne, kInf, 0x00000000u}, {kNeg | kOne, kInf, kNegZero},
        {kOne, kNegInf, kPi}, {kNeg | kOne, kNegInf, kNeg | kPi},
        {kInf, kOne, kHalfPi}, {kNegInf, kNeg | kOne, kNeg | kHalfPi},
        {kInf, kInf, kQuarterPi}, {kNegInf, kInf, kNeg | kQuarterPi},
        {kInf, kNegInf, kThreeQuarterPi}, {kNegInf, kNegInf, kNeg | kThreeQuarterPi},
        {0x00000000u, kInf, 0x00000000u}, {kInf, 0x00000000u, kHalfPi},
        // NaN in either place.
        {kNaN, kOne, kNaN}, {kOne, kNaN, kNaN}, {kNaN, kInf, kNaN}, {kInf, kNaN, kNaN},
        {kNaN, 0x00000000u, kNaN},
        // Diagonals and extreme ratios.
        {kOne, kOne, kQuarterPi}, {kNeg | kOne, kNeg | kOne, kNeg | kThreeQuarterPi},
        {0x00000001u, 0x7f7fffffu, 0x00000000u}, {0x00000001u, 0xff7fffffu, kPi},
        {0x7f7fffffu, 0x00000001u, kHalfPi},
        // A quotient exactly halfway between two subnormals: atan t is just below t.
        {0x00000003u, 0x40000000u, 0x00000001u},
        // The hardest among orvix-crcheck's pairs: quotients exactly halfway between two
        // subnormals, with atan t just below t...
        {0x079f567fu, 0x4c60a000u, 0x00000b59u},
        {0x12966717u, 0x54780000u, 0x00026d04u},
        {0x0a151852u, 0x4e718000u, 0x000013c1u},
        {0x2112db94u, 0x62e00000u, 0x00029f59u},
        {0x8ab6089bu, 0x4fd6b000u, 0x800006c8u},
        {0x04334795u, 0x48e0e000u, 0x00000cc1u},
        {0x137d4755u, 0x52800000u, 0x007ea3aau},
        {0x2a6905e3u, 0x6aa00000u, 0x00174d63u},
        {0x9b98c493u, 0x60fd7000u, 0x800004d2u},
        {0xaa1e72f1u, 0x6cca0000u, 0x8000c8ceu},
        {0x966a1851u, 0x596f0000u, 0x80007d5fu},
        {0x8a3150a4u, 0x4d140000u, 0x8000995au},
        {0x91ed1191u, 0x51c00000u, 0x802782edu},
        {0xab130f10u, 0x6c800000u, 0x80049878u},
        {0x25fb26b3u, 0x69ccc000u, 0x00002740u},
        {0x283e8a7eu, 0x68000000u, 0x002fa29fu},
        // ... and the hardest of the others (distance from a boundary in float ulps).
        {0x4fb98bd8u, 0x4fb98bc1u, 0x3f490febu}, // 8.96e-09 ulp
        {0x3dc05ab5u, 0x43c35b96u, 0x397c1073u}, // 1.58e-08 ulp
        {0x286cc0c4u, 0xa4b8a1fau, 0x3fc9d77fu}, // 2.36e-08 ulp
        {0x25a3a069u, 0x36570839u, 0x2ec2ccfcu}, // 3.55e-08 ulp
        {0xc02eaa40u, 0xc3fa92a5u, 0xc048b6a1u}, // 3.82e-08 ulp
        {0xbf0ef1c0u, 0x3ef6dec1u, 0xbf5bc712u}, // 4.42e-08 ulp
        {0xbd55764eu, 0x4266691eu, 0xba6d2b4eu}, // 5.06e-08 ulp
        {0x8061c955u, 0x8042281bu, 0xc00a9945u}, // 5.54e-08 ulp
        {0x0064bb68u, 0x80396859u, 0x4005aec6u}, // 5.9e-08 ulp
        {0xbdf1a948u, 0x49ae57f6u, 0xb3b16c67u}, // 6.11e-08 ulp
        {0x5af61299u, 0x60a3611fu, 0x39c0c947u}, // 6.27e-08 ulp
        {0xfe2fc730u, 0xff4c8e19u, 0xc03b84c7u}, // 6.74e-08 ulp
    };
    for (const BinaryCase& c : cases) {
        const float y = FromBits(c.y);
        const float x = FromBits(c.x);
        EXPECT_BITS(Orvix::detail::CrAtan2(y, x), FromBits(c.expected))
            << "atan2(" << Describe(y) << ", " << Describe(x) << ")";
    }
#if ORVIX_MATH_PORTABLE_MATH
    // Through the array form at every position of a block, and in place of y.
    for (std::size_t lead = 0; lead < kBlockPositions; ++lead) {
        std::vector<float> y(lead, 0.5f);
        std::vector<float> x(lead, 2.0f);
        for (const BinaryCase& c : cases) {
            y.push_back(FromBits(c.y));
            x.push_back(FromBits(c.x));
        }
        std::vector<float> out(y.size());
        Orvix::Math::Atan2(out.data(), y.data(), x.data(), y.size());
        Orvix::Math::Atan2(y.data(), y.data(), x.data(), y.size());
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const BinaryCase& c = cases[i];
            EXPECT_BITS(out[lead + i], FromBits(c.expected))
                << "atan2(" << Describe(FromBits(c.y)) << ", " << Describe(FromBits(c.x))
                << ") through the array form at " << lead;
            EXPECT_BITS(y[lead + i], FromBits(c.expected))
                << "atan2(" << Describe(FromBits(c.y)) << ", " << Describe(FromBits(c.x))
                << ") through the array form in place at " << lead;
        }
    }
#endif
}

// Quotients y/x exactly halfway between two subnormal floats (the only exact midpoints a
// quotient of floats can hit: a normal midpoint needs 25 significant bits): atan t =
// t - t^3/3 + ... lies just below t, so the result is the float below the midpoint in
// magnitude. A double evaluation rounded to float gets the midpoint itself and then
// rounds ties to even, the wrong way for half of these.
TEST(CorrectlyRounded, Atan2QuotientsHalfwayBetweenFloats)
{
    const std::uint32_t odd[] = {1u, 3u, 5u, 0x1fffu, 0x12345u, 0xffffffu};
    const int scales[] = {1, 7, 40, 100, 127};
    for (std::uint32_t k : odd) {
        for (int e : scales) {
            // y/x = k * 2^-150 with x = 2^e.
            const float x = std::ldexp(1.0f, e);
            const float y = std::ldexp(static_cast<float>(k), e - 150);
            const float below = FromBits((k - 1u) / 2u);
            EXPECT_BITS(Orvix::detail::CrAtan2(y, x), below) << Describe(y) << " / " << Describe(x);
            EXPECT_BITS(Orvix::detail::CrAtan2(-y, x), -below) << Describe(-y) << " / " << Describe(x);
        }
    }
}
