// The library's own sine, cosine, tangent and arc functions, bit for bit: the special
// values of C99 Annex F, arguments at the edges of each evaluation path (tiny arguments,
// the ends of the reductions, FLT_MAX, arguments next to multiples of pi/2), and the
// results nearest a rounding boundary that orvix-crcheck found over all floats (over
// its seeded sample for the arc tangent), where an evaluation that is merely very
// accurate rounds the wrong way: those are in tests/data/hardest-cases.txt, which
// orvix-crcheck writes and checks too. Expected values are MPFR's, rounded to float.

#include "crmath/CorrectlyRounded.h"

#include <OrvixMath/Math.h>

#include "TestSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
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

// A line of tests/data/hardest-cases.txt: function, input(s), expected result (hex bits).
struct HardCase {
    std::string function;
    std::uint32_t a;
    std::uint32_t b;
    std::uint32_t expected;
};

const std::vector<HardCase>& HardestCases()
{
    static const std::vector<HardCase> cases = [] {
        std::vector<HardCase> list;
        std::ifstream file(ORVIX_HARDEST_CASES_FILE);
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::istringstream fields(line);
            HardCase c{};
            fields >> c.function >> std::hex >> c.a;
            if (c.function == "atan2") {
                fields >> c.b;
            }
            fields >> c.expected;
            if (fields) {
                list.push_back(c);
            }
        }
        return list;
    }();
    return cases;
}

} // namespace

// Every case of the data file through the scalar function and, at every position of a
// block and in place, through Math's array form (the ISA path the suite runs on).
TEST(CorrectlyRounded, HardestCases)
{
    const std::vector<HardCase>& all = HardestCases();
    ASSERT_GE(all.size(), 50u) << "cannot read " << ORVIX_HARDEST_CASES_FILE;
    const struct {
        const char* name;
        float (*scalar)(float);
        UnaryArray array;
    } unary[] = {
        // clang-format off
        {"sin", Orvix::detail::CrSin, Orvix::Math::Sin},    {"cos", Orvix::detail::CrCos, Orvix::Math::Cos},
        {"tan", Orvix::detail::CrTan, Orvix::Math::Tan},    {"asin", Orvix::detail::CrAsin, Orvix::Math::Asin},
        {"acos", Orvix::detail::CrAcos, Orvix::Math::Acos},
        // clang-format on
    };
    std::size_t checked = 0;
    for (const auto& f : unary) {
        std::vector<UnaryCase> cases;
        for (const HardCase& c : all) {
            if (c.function == f.name) {
                cases.push_back(UnaryCase{c.a, c.expected});
            }
        }
        EXPECT_FALSE(cases.empty()) << "no " << f.name << " cases in " << ORVIX_HARDEST_CASES_FILE;
        ExpectUnary(f.name, f.scalar, cases, f.array);
        checked += cases.size();
    }
    std::vector<float> y;
    std::vector<float> x;
    std::vector<std::uint32_t> expected;
    for (const HardCase& c : all) {
        if (c.function == "atan2") {
            y.push_back(FromBits(c.a));
            x.push_back(FromBits(c.b));
            expected.push_back(c.expected);
        }
    }
    EXPECT_FALSE(y.empty());
    std::vector<float> out(y.size());
#if ORVIX_MATH_PORTABLE_MATH
    Orvix::Math::Atan2(out.data(), y.data(), x.data(), y.size());
#endif
    for (std::size_t i = 0; i < y.size(); ++i) {
        EXPECT_BITS(Orvix::detail::CrAtan2(y[i], x[i]), FromBits(expected[i]))
            << "atan2(" << Describe(y[i]) << ", " << Describe(x[i]) << ")";
#if ORVIX_MATH_PORTABLE_MATH
        EXPECT_BITS(out[i], FromBits(expected[i]))
            << "atan2(" << Describe(y[i]) << ", " << Describe(x[i]) << ") through the array form";
#endif
    }
    EXPECT_EQ(checked + y.size(), all.size()) << "a line of an unknown function";
}

TEST(CorrectlyRounded, Sin)
{
    ExpectUnary("sin", Orvix::detail::CrSin,
                {
                    // Zeros keep their sign; infinities and NaN give NaN.
                    {0x00000000u, 0x00000000u},
                    {kNegZero, kNegZero},
                    {kInf, kNaN},
                    {kNegInf, kNaN},
                    {kNaN, kNaN},
                    {0xffc00001u, kNaN},
                    // Subnormal and tiny arguments: sin x rounds to x below 2^-12.
                    {0x00000001u, 0x00000001u},
                    {0x80000001u, 0x80000001u},
                    {0x00800000u, 0x00800000u},
                    {0x397fffffu, 0x397fffffu},
                    {0x39800000u, 0x39800000u},
                    // Around pi/4, the end of the moderate reduction (2^19) and beyond.
                    {0x3f490fdau, 0x3f3504f3u},
                    {0x3f490fdbu, 0x3f3504f3u},
                    {0x48ffffffu, 0x3e0c03d2u},
                    {0x49000000u, 0x3e2ba40fu},
                    {0x47800000u, 0x3f312b34u},
                    {0x4b800000u, 0xbf47917cu},
                    {0x5a800000u, 0x3f65b7bbu},
                    {0x7f7fffffu, 0xbf0599b3u},
                    {0xff7fffffu, 0x3f0599b3u},
                    // Next to pi: a result far below the argument's scale.
                    {0x40490fdbu, 0xb3bbbd2eu},
                    // The float nearest a multiple of pi/2 (2^-29.2 away): the deepest cancellation.
                    {0x6f79be45u, 0x3f800000u},
                    {0xef79be45u, 0xbf800000u},
                },
                Orvix::Math::Sin);
}

TEST(CorrectlyRounded, Cos)
{
    // clang-format off
    ExpectUnary("cos", Orvix::detail::CrCos, {
        {0x00000000u, kOne}, {kNegZero, kOne}, {0x00000001u, kOne},
        {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x397fffffu, kOne}, {0x39800000u, kOne},
        {0x48ffffffu, 0x3f7d987bu}, {0x49000000u, 0x3f7c60ccu},
        {0x4b800000u, 0x3f2056b4u}, {0x5a800000u, 0xbee1f8b4u},
        {0x7f7fffffu, 0x3f5a5f96u}, {0xff7fffffu, 0x3f5a5f96u},
        {0x3fc90fdbu, 0xb33bbd2eu}, // next to pi/2
        {0x6f79be45u, 0xb0ddeea9u}, // the float nearest a multiple of pi/2
    }, Orvix::Math::Cos);
    // clang-format on
}

// CrSinCos shares the reduction of the pair and must give CrSin and CrCos exactly (both
// are fixed by the tables above): special values, the edges of the paths, the hardest
// cases of both functions with either sign, and a sweep through the moderate range,
// where the shared fast path is taken.
TEST(CorrectlyRounded, SinCosEqualsSinAndCos)
{
    // clang-format off
    std::vector<std::uint32_t> inputs = {
        0x00000000u, kNegZero, kInf, kNegInf, kNaN, 0xffc00001u, 0x00000001u, 0x00800000u,
        0x397fffffu, 0x39800000u, kQuarterPi, 0x3f490fdau, kHalfPi, kThreeQuarterPi, kPi,
        0x48ffffffu, 0x49000000u, 0x4b800000u, 0x7f7fffffu, 0x6f79be45u,
    };
    // clang-format on
    // The hardest sine and cosine cases.
    for (const HardCase& c : HardestCases()) {
        if (c.function == "sin" || c.function == "cos") {
            inputs.push_back(c.a);
        }
    }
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
    // clang-format off
    ExpectUnary("tan", Orvix::detail::CrTan, {
        {0x00000000u, 0x00000000u}, {kNegZero, kNegZero},
        {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x00000001u, 0x00000001u}, {0x397fffffu, 0x397fffffu}, {0x39800000u, 0x39800000u},
        // The floats on either side of pi/2: the largest results.
        {0x3fc90fdau, 0x4b4a1bdau}, {0x3fc90fdbu, 0xcbae8a4au},
        {0x40490fdbu, 0x33bbbd2eu},
        {0x4b800000u, 0xbf9f5141u}, {0x7f7fffffu, 0xbf1c9ecau}, {0xff7fffffu, 0x3f1c9ecau},
        {0x6f79be45u, 0xce13a60eu}, // the float nearest a multiple of pi/2
    }, Orvix::Math::Tan);
    // clang-format on
}

TEST(CorrectlyRounded, Asin)
{
    // clang-format off
    ExpectUnary("asin", Orvix::detail::CrAsin, {
        {0x00000000u, 0x00000000u}, {kNegZero, kNegZero}, {0x00000001u, 0x00000001u},
        {kOne, kHalfPi}, {kNeg | kOne, kNeg | kHalfPi},
        // Outside [-1, 1]: NaN.
        {0x3f800001u, kNaN}, {0xbf800001u, kNaN}, {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x39800000u, 0x39800000u},
        // Either side of 1/2, where the evaluation changes form, and next to 1.
        {0x3effffffu, 0x3f060a91u}, {0x3f000000u, 0x3f060a92u}, {0x3f000001u, 0x3f060a93u},
        {0x3f7fffffu, 0x3fc9048au}, {0xbf7fffffu, 0xbfc9048au},
    }, Orvix::Math::Asin);
    // clang-format on
}

TEST(CorrectlyRounded, Acos)
{
    // clang-format off
    ExpectUnary("acos", Orvix::detail::CrAcos, {
        {0x00000000u, kHalfPi}, {kNegZero, kHalfPi}, {kOne, 0x00000000u}, {kNeg | kOne, kPi},
        {0x3f800001u, kNaN}, {0xbf800001u, kNaN}, {kInf, kNaN}, {kNegInf, kNaN}, {kNaN, kNaN},
        {0x33800000u, 0x3fc90fdau}, {0xb3800000u, 0x3fc90fdbu},
        {0x3f000000u, 0x3f860a92u}, {0xbf000000u, 0x40060a92u},
        {0x3f7fffffu, 0x39b504f3u}, {0xbf7fffffu, 0x40490a32u},
    }, Orvix::Math::Acos);
    // clang-format on
}

TEST(CorrectlyRounded, Atan2)
{
    // clang-format off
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
    };
    // clang-format on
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
