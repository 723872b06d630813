// The member table's own machinery (tests/members): the bit comparison behind
// ORVIX_MEMBER_SAME, and the reading order of the arguments, which keeps an entry's inputs
// (and so the scenario's "members" hash) the same with every compiler.
#include "members/MemberTable.h"

#include "TestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Orvix;
using OrvixTest::Bits;
using OrvixTest::FromBits;

namespace {

// Floats 1, 2, 3... in turn, ints -1, -2, ... and picks 0, 1, 2... modulo the count.
class Counting final : public OrvixMembers::Arguments {
public:
    float Float() override { return static_cast<float>(++floats_); }
    int Int() override { return -(++ints_); }
    unsigned Pick(unsigned count) override { return picks_++ % count; }

private:
    int floats_ = 0;
    int ints_ = 0;
    unsigned picks_ = 0;
};

// Records the results and the reported differences.
class Recording final : public OrvixMembers::Results {
public:
    void Float(float value) override { words.push_back(Bits(value)); }
    void Word(std::uint32_t value) override { words.push_back(value); }
    void Differ(const char* what, std::size_t index, std::uint32_t a, std::uint32_t b) override
    {
        differences.push_back(std::string(what) + " " + std::to_string(index) + " " + std::to_string(a) + " " +
                              std::to_string(b));
    }
    std::vector<std::uint32_t> words;
    std::vector<std::string> differences;
};

TEST(MemberTable, SameMeansSameBitsAnyNaNMatchingAnyNaN)
{
    struct Case {
        std::uint32_t a;
        std::uint32_t b;
        bool same;
    };
    // clang-format off
    const Case cases[] = {
        {0x00000000u, 0x00000000u, true},  // +0, +0
        {0x00000000u, 0x80000000u, false}, // +0, -0
        {0x7FC00000u, 0xFFC12345u, true},  // two NaNs, other sign and payload
        {0x7FC00000u, 0x7F800000u, false}, // NaN, +inf
        {0x3F800000u, 0x3F800001u, false}, // 1, the next float up
        {0x00000001u, 0x00000001u, true},  // the smallest subnormal
    };
    // clang-format on
    for (const Case& c : cases) {
        Recording out;
        const Vector2 a(1.0f, FromBits(c.a));
        const Vector2 b(1.0f, FromBits(c.b));
        ORVIX_MEMBER_SAME(out, a, b);
        if (c.same) {
            EXPECT_TRUE(out.differences.empty()) << std::hex << c.a << " " << c.b;
        } else {
            ASSERT_EQ(out.differences.size(), 1u) << std::hex << c.a << " " << c.b;
            EXPECT_EQ(out.differences[0], "a and b 1 " + std::to_string(c.a) + " " + std::to_string(c.b));
        }
    }
}

TEST(MemberTable, ArgumentsAreReadInTheOrderListed)
{
    Counting in;
    const auto [x, v, m, q, n] = members::ReadAll<float, Vector3, Matrix, Quaternion, int>(in);
    EXPECT_BITS(x, 1.0f);
    EXPECT_BITS(v, Vector3(2.0f, 3.0f, 4.0f));
    // Pick 0: sixteen free elements, 5 ... 20.
    EXPECT_BITS(m, Matrix(5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    // Pick 1: a rotation about the axis (21, 22, 23) by 24.
    EXPECT_BITS(q, Quaternion::RotationAxis(Vector3(21.0f, 22.0f, 23.0f), 24.0f));
    EXPECT_EQ(n, -1);
}

TEST(MemberTable, EveryEntryRecordsResultsAndItsFormsAgree)
{
    for (const members::Entry& entry : members::kEntries) {
        Counting in;
        Recording out;
        entry.call(in, out);
        EXPECT_FALSE(out.words.empty()) << entry.name;
        EXPECT_TRUE(out.differences.empty()) << entry.name << ": " << out.differences[0];
    }
}

} // namespace
