// Math::CheckFloatEnvironment and Math::FloatEnvironmentGuard: the query names what
// differs from the environment the results assume (rounding mode, flush-to-zero,
// denormals-are-zero), and inside the guard the fixed scenario (tests/determinism) gives
// the committed hashes again, while outside it the changed environment changes them.

#include <OrvixMath/Math.h>

#include "../determinism/Scenario.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#  include <xmmintrin.h>
#  define ORVIX_TEST_MXCSR 1
#elif defined(__aarch64__) && (defined(__GNUC__) || defined(__clang__))
#  define ORVIX_TEST_FPCR 1
#endif

using Orvix::Math;

namespace {

// The committed "name hash" lines of this build mode's expected-hash file.
std::map<std::string, std::uint64_t> ExpectedHashes()
{
    std::map<std::string, std::uint64_t> hashes;
    std::ifstream file(ORVIX_TEST_EXPECTED_HASHES);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string hex;
        if (line.empty() || line[0] == '#' || !(fields >> name >> hex)) {
            continue;
        }
        hashes[name] = std::stoull(hex, nullptr, 16);
    }
    return hashes;
}

// The names of the sections whose hashes differ from the committed ones ("overall" too).
std::string Differences(const OrvixScenario::Hashes& hashes)
{
    const std::map<std::string, std::uint64_t> expected = ExpectedHashes();
    std::string differ;
    const auto check = [&](const std::string& name, std::uint64_t got) {
        const auto found = expected.find(name);
        if (found == expected.end() || found->second != got) {
            differ += " " + name;
        }
    };
    check("overall", hashes.overall);
    for (int i = 0; i < OrvixScenario::kSectionCount; ++i) {
        check(OrvixScenario::SectionName(i), hashes.sections[i]);
    }
    return differ;
}

// Flush-to-zero (and on x86 denormals-are-zero) on or off for this thread, as the start-up
// code of a program linked with -ffast-math sets them. False where there is no such control.
bool SetFlushToZero(bool on)
{
#if defined(ORVIX_TEST_MXCSR)
    const unsigned int bits = 0x8040u; // FZ and DAZ
    _mm_setcsr(on ? (_mm_getcsr() | bits) : (_mm_getcsr() & ~bits));
    return true;
#elif defined(ORVIX_TEST_FPCR)
    unsigned long long fpcr;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(fpcr));
    fpcr = on ? (fpcr | (1ull << 24)) : (fpcr & ~(1ull << 24));
    __asm__ __volatile__("msr fpcr, %0" : : "r"(fpcr));
    return true;
#else
    (void)on;
    return false;
#endif
}

class FloatEnvironment : public ::testing::Test {
protected:
    void TearDown() override
    {
        std::fesetround(FE_TONEAREST);
        SetFlushToZero(false);
    }
};

} // namespace

TEST_F(FloatEnvironment, DefaultEnvironmentGivesTheCommittedHashes)
{
    EXPECT_TRUE(Math::CheckFloatEnvironment().IsDefault());
    EXPECT_EQ(Differences(OrvixScenario::Run()), "");
}

// Whether this target applies another rounding mode: QEMU's MIPS emulation, for one,
// accepts the mode and keeps rounding to nearest.
static bool RoundingModesApply()
{
    // 1 + 2^-30 is 1 to nearest and the next float above 1 rounded upward.
    volatile float one = 1.0f;
    volatile float tiny = 0x1p-30f;
    // Volatile results, so that no sum moves across the mode changes.
    volatile float nearest = one + tiny;
    if (std::fesetround(FE_UPWARD) != 0) {
        return false;
    }
    volatile float upward = one + tiny;
    const bool applied = upward != nearest && std::fegetround() == FE_UPWARD;
    std::fesetround(FE_TONEAREST);
    return applied;
}

TEST_F(FloatEnvironment, RoundingUpwardIsReportedAndUndoneByTheGuard)
{
    if (!RoundingModesApply()) {
        GTEST_SKIP() << "this target (or its emulator) does not apply the rounding mode";
    }
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const Math::FloatEnvironment upward = Math::CheckFloatEnvironment();
    EXPECT_TRUE(upward.roundingNotToNearest);
    EXPECT_FALSE(upward.flushToZero);
    EXPECT_FALSE(upward.IsDefault());
    EXPECT_NE(Differences(OrvixScenario::Run()), "") << "rounding upward changed no result";
    {
        const Math::FloatEnvironmentGuard guard;
        EXPECT_TRUE(Math::CheckFloatEnvironment().IsDefault());
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        EXPECT_EQ(Differences(OrvixScenario::Run()), "");
    }
    // The caller's mode is back.
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_TRUE(Math::CheckFloatEnvironment().roundingNotToNearest);
}

TEST_F(FloatEnvironment, FlushToZeroIsReportedAndUndoneByTheGuard)
{
    if (!SetFlushToZero(true)) {
        GTEST_SKIP() << "no flush-to-zero control on this target";
    }
    const Math::FloatEnvironment flushing = Math::CheckFloatEnvironment();
    EXPECT_TRUE(flushing.flushToZero);
    EXPECT_FALSE(flushing.roundingNotToNearest);
    EXPECT_FALSE(flushing.IsDefault());
    EXPECT_NE(Differences(OrvixScenario::Run()), "") << "flush-to-zero changed no result";
    {
        const Math::FloatEnvironmentGuard guard;
        EXPECT_TRUE(Math::CheckFloatEnvironment().IsDefault());
        EXPECT_EQ(Differences(OrvixScenario::Run()), "");
    }
    EXPECT_TRUE(Math::CheckFloatEnvironment().flushToZero);
}

TEST_F(FloatEnvironment, GuardsNestAndRestoreInOrder)
{
    if (!RoundingModesApply()) {
        GTEST_SKIP() << "this target (or its emulator) does not apply the rounding mode";
    }
    ASSERT_EQ(std::fesetround(FE_DOWNWARD), 0);
    {
        const Math::FloatEnvironmentGuard outer;
        ASSERT_EQ(std::fesetround(FE_TOWARDZERO), 0);
        {
            const Math::FloatEnvironmentGuard inner;
            EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        }
        EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
    }
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
}

TEST_F(FloatEnvironment, GuardKeepsExceptionFlagsRaisedInside)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    {
        const Math::FloatEnvironmentGuard guard;
        volatile float big = 3.0e38f;
        volatile float product = big * 10.0f; // overflow
        (void)product;
    }
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}
