// Math's array forms of the sine, cosine, tangent and arc functions against the single
// calls, bit for bit (NaN matches NaN), on the instruction-set path the suite runs on
// (ORVIX_MATH_ISA): a seeded sample of every kind of float, the specials and the edges of
// the lanes' ranges, every count up to a few blocks at every alignment, and in place.
// The hardest cases of the full check go through the array forms in test_CorrectlyRounded.

#include <OrvixMath/Math.h>

#include "TestSupport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using OrvixTest::Describe;
using OrvixTest::FromBits;

namespace {

using Orvix::Math;

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Specials and the edges of the evaluation paths: zeros, subnormals, the tiny limit
// (2^-12), pi/4, 1/2 and 1 (the arc forms), the end of the moderate reduction (2^19),
// FLT_MAX, infinities and NaNs of both signs.
// clang-format off
const std::uint32_t kEdges[] = {
    0x00000000u, 0x80000000u, 0x00000001u, 0x807fffffu, 0x00800000u, 0x397fffffu, 0x39800000u,
    0xb9800001u, 0x3f490fdau, 0x3f490fdbu, 0x3effffffu, 0x3f000000u, 0xbf000001u, 0x3f7fffffu,
    0x3f800000u, 0xbf800000u, 0x3f800001u, 0xbf800001u, 0x48ffffffu, 0x49000000u, 0xc9000001u,
    0x40490fdbu, 0x6f79be45u, 0x7f7fffffu, 0xff7fffffu, 0x7f800000u, 0xff800000u, 0x7fc00000u,
    0xffc00001u, 0x7f800001u,
};
// clang-format on

// A seeded sample: the edges, raw bit patterns (every exponent, NaNs included), angles
// within a few turns and values within [-1.25, 1.25], where the lanes do the work.
std::vector<float> Sample(std::uint64_t seed, std::size_t count)
{
    std::vector<float> values;
    for (std::uint32_t bits : kEdges) {
        values.push_back(FromBits(bits));
    }
    std::uint64_t state = seed;
    while (values.size() < count) {
        const std::uint64_t r = SplitMix(state);
        const float unit = static_cast<float>(r >> 40) * 0x1p-24f; // [0, 1)
        switch (r % 4) {
        case 0:
            values.push_back(FromBits(static_cast<std::uint32_t>(r >> 8)));
            break;
        case 1:
            values.push_back((unit - 0.5f) * 40.0f);
            break;
        case 2:
            values.push_back((unit - 0.5f) * 2.5f);
            break;
        default:
            values.push_back((unit - 0.5f) * 1.0e6f);
            break;
        }
    }
    return values;
}

struct Unary {
    const char* name;
    float (*single)(float);
    void (*array)(float*, const float*, std::size_t);
};

const Unary kUnary[] = {
    {"Sin", Math::Sin, Math::Sin},    {"Cos", Math::Cos, Math::Cos},    {"Tan", Math::Tan, Math::Tan},
    {"Asin", Math::Asin, Math::Asin}, {"Acos", Math::Acos, Math::Acos},
};

// Whether out[i] is single(in[i]) for every i; reports the first few that are not.
bool SameAsSingle(const Unary& f, const float* out, const float* in, std::size_t count, const char* how)
{
    int reported = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float expected = f.single(in[i]);
        if (!OrvixTest::SameBits(out[i], expected)) {
            if (reported++ < 5) {
                ADD_FAILURE() << f.name << "(" << Describe(in[i]) << ") " << how << " at " << i << " of " << count
                              << ": " << Describe(out[i]) << " expected " << Describe(expected);
            }
        }
    }
    return reported == 0;
}

} // namespace

TEST(MathArrays, UnaryFormsMatchSingleCalls)
{
    const std::vector<float> in = Sample(1, 20000);
    for (const Unary& f : kUnary) {
        std::vector<float> out(in.size());
        f.array(out.data(), in.data(), in.size());
        EXPECT_TRUE(SameAsSingle(f, out.data(), in.data(), in.size(), "through the array form"));
        std::vector<float> inPlace = in;
        f.array(inPlace.data(), inPlace.data(), inPlace.size());
        EXPECT_TRUE(SameAsSingle(f, inPlace.data(), in.data(), in.size(), "in place"));
    }
}

// Every count up to three blocks of the widest lanes, at every alignment: the blocks,
// the scalar tail and the redone lanes in every position.
TEST(MathArrays, EveryCountAndAlignment)
{
    const std::vector<float> sample = Sample(2, 4096);
    for (const Unary& f : kUnary) {
        for (std::size_t offset = 0; offset < 8; ++offset) {
            for (std::size_t count = 0; count <= 50; ++count) {
                const float* in = sample.data() + (offset * 97 + count * 13) % (sample.size() - 64);
                // Guard elements around the output catch a write past either end.
                std::vector<float> out(count + offset + 2, -7.0f);
                f.array(out.data() + offset + 1, in, count);
                EXPECT_TRUE(SameAsSingle(f, out.data() + offset + 1, in, count, "through the array form"));
                EXPECT_EQ(OrvixTest::Bits(out[offset]), OrvixTest::Bits(-7.0f)) << f.name << " wrote before out";
                EXPECT_EQ(OrvixTest::Bits(out[offset + 1 + count]), OrvixTest::Bits(-7.0f))
                    << f.name << " wrote past out[" << count << "]";
            }
        }
    }
}

TEST(MathArrays, Atan2MatchesSingleCall)
{
    // Pairs from the sample, each edge against each edge, y = +-x (the diagonals).
    const std::vector<float> a = Sample(3, 20000);
    const std::vector<float> b = Sample(4, 20000);
    std::vector<float> y = a;
    std::vector<float> x(b.rbegin(), b.rend());
    for (std::uint32_t ey : kEdges) {
        for (std::uint32_t ex : kEdges) {
            y.push_back(FromBits(ey));
            x.push_back(FromBits(ex));
        }
    }
    for (std::size_t i = 0; i < 1000; ++i) {
        y.push_back(a[i]);
        x.push_back((i & 1u) ? a[i] : -a[i]);
    }
    for (std::size_t offset = 0; offset < 3; ++offset) {
        const std::size_t count = y.size() - offset;
        std::vector<float> out(count);
        Math::Atan2(out.data(), y.data() + offset, x.data() + offset, count);
        std::vector<float> inPlace(y.begin() + static_cast<std::ptrdiff_t>(offset), y.end());
        Math::Atan2(inPlace.data(), inPlace.data(), x.data() + offset, count);
        int reported = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float expected = Math::Atan2(y[offset + i], x[offset + i]);
            if ((!OrvixTest::SameBits(out[i], expected) || !OrvixTest::SameBits(inPlace[i], expected)) &&
                reported++ < 5) {
                ADD_FAILURE() << "Atan2(" << Describe(y[offset + i]) << ", " << Describe(x[offset + i])
                              << "): " << Describe(out[i]) << " (in place " << Describe(inPlace[i]) << ") expected "
                              << Describe(expected);
            }
        }
    }
}

TEST(MathArrays, EmptyArraysTouchNothing)
{
    for (const Unary& f : kUnary) {
        f.array(nullptr, nullptr, 0);
    }
    Math::Atan2(nullptr, nullptr, nullptr, 0);
}
