// The format check and output helper behind every class's Print.
#include "detail/PrintFormat.h"

#include "TestSupport.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Orvix::detail::FormatComponents;
using Orvix::detail::IsSafeFormat;
using Orvix::detail::PrintComponents;

namespace {

std::string Printed(const char* format, const char* defaultFormat, const float* values, int count)
{
    return OrvixTest::CapturePrint([&](std::FILE* f) { PrintComponents(format, defaultFormat, f, values, count); });
}

} // namespace

TEST(PrintFormat, AcceptedAndRefusedFormats)
{
    struct Case {
        const char* format;
        int count;
        bool safe;
    } const cases[] = {
        // clang-format off
        {"", 3, true},
        {"plain text\n", 3, true},
        {"100%% sure", 0, true},
        {"%f, %f, %f\n", 3, true},
        // clang-format on
        {"%f %f", 3, true}, // fewer conversions than components
        {"%-+ #012.4lf|%e|%G|%a|%A|%F|%E|%g", 8, true},
        {"%.f %9999.9999f", 2, true},
        {"%f %f %f %f", 3, false}, // more conversions than components
        // clang-format off
        {"%n", 4, false},
        {"%s", 4, false},
        {"%d", 4, false},
        {"%x", 4, false},
        {"%p", 4, false},
        {"%c", 4, false},
        {"%*f", 4, false},
        {"%.*f", 4, false},
        {"%Lf", 4, false},
        {"%llf", 4, false},
        {"%hf", 4, false},
        {"%1$f", 4, false},
        {"%'f", 4, false},
        // clang-format on
        {"%10000f", 4, false}, // width of five digits
        {"%.10000f", 4, false},
        {"%f%", 4, false}, // trailing lone '%'
        // clang-format off
        {"%", 4, false},
        {"%-", 4, false},
        {"%5.", 4, false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(IsSafeFormat(c.format, c.count), c.safe);
    }
}

TEST(PrintFormat, WritesComponentsWidenedToDouble)
{
    const float v[] = {1.0f, 2.0f, 3.0f, 0.1f};
    EXPECT_EQ(Printed(nullptr, "%f, %f, %f\n", v, 3), "1.000000, 2.000000, 3.000000\n");
    EXPECT_EQ(Printed("%g|%g", "%f\n", v, 3), "1|2");
    // Each float is widened exactly: 0.1f prints its own value, not 0.1.
    EXPECT_EQ(Printed("%.12f", "%f\n", v + 3, 1), "0.100000001490");
    // A caller's format may use fewer conversions than there are components.
    EXPECT_EQ(Printed("%f, %f, %f\n", "", v, 4), "1.000000, 2.000000, 3.000000\n");
}

TEST(PrintFormat, RefusedFormatWritesNothing)
{
    const float v[] = {1.0f, 2.0f};
    EXPECT_EQ(Printed("%s %n", "%f\n", v, 2), "");
    EXPECT_EQ(Printed("%f %f %f", "%f\n", v, 2), "");
}

TEST(PrintFormat, NullStreamMeansStandardOutput)
{
    const float v[] = {1.0f, 2.0f, 3.0f};
    testing::internal::CaptureStdout();
    PrintComponents(nullptr, "%f, %f, %f\n", nullptr, v, 3);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.000000, 2.000000, 3.000000\n");
}

// The library formats the numbers itself; on glibc its text must be snprintf's, for
// every shape of accepted conversion (each flag set, width, precision, conversion, the
// optional 'l') and the values where formatting goes wrong: signed zeros, infinities,
// NaN of either sign, subnormals, the extremes, exact decimal ties, carries.
#if defined(__GLIBC__)
namespace {

#  if defined(__GNUC__) || defined(__clang__)
#    pragma GCC diagnostic push
#    pragma GCC diagnostic ignored "-Wformat-nonliteral"
#  endif
// The double that glibc is given: the float widened, except that a NaN is built from the
// float's sign bit (widening a NaN may change it: MIPS with the legacy NaN encoding turns
// a negative quiet NaN into the positive default NaN), since the library prints the
// float's own sign.
double Widened(float value)
{
    if (value == value) {
        return static_cast<double>(value);
    }
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t wide = (std::uint64_t{bits >> 31} << 63) | 0x7ff8000000000000ull;
    double d;
    std::memcpy(&d, &wide, sizeof d);
    return d;
}

std::string Snprintf(const std::string& format, float value)
{
    std::string text(40000, '\0');
    const int n = std::snprintf(&text[0], text.size(), format.c_str(), Widened(value));
    text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return text;
}
#  if defined(__GNUC__) || defined(__clang__)
#    pragma GCC diagnostic pop
#  endif

using OrvixTest::FromBits;

std::vector<float> SpecialValues()
{
    std::vector<float> v = {
        0.0f,
        -0.0f,
        1.0f,
        -1.0f,
        0.5f,
        1.5f,
        2.5f,
        -2.5f,
        0.125f,
        0.1f,
        0.05f,
        0.95f,
        9.5f,
        99.5f,
        999999.5f,
        9999999.0f,
        0.0009765625f,
        1e-5f,
        123456.789f,
        3.14159265f,
        65536.0f,
        16777216.0f,
        1e10f,
        1e-10f,
        0.000099999997f,
        0.00001f,
        FromBits(0x00000001u), // smallest subnormal
        FromBits(0x007fffffu), // largest subnormal
        FromBits(0x00400000u),
        FromBits(0x00800000u), // smallest normal
        FromBits(0x7f7fffffu), // largest
        FromBits(0xff7fffffu),
        FromBits(0x3fffffffu), // hex digits that carry into the leading one
        FromBits(0x3fc00000u), // 1.5: a hex tie
        FromBits(0x3f880000u), // 1.0625: a hex tie at one digit
        FromBits(0x3f980000u),
        FromBits(0x7f800000u),
        FromBits(0xff800000u), // infinities
        FromBits(0x7fc00000u),
        FromBits(0xffc00000u), // quiet NaN of either sign
        FromBits(0x7fa12345u),
        FromBits(0xff812345u), // NaN with payloads
    };
    return v;
}

} // namespace

TEST(PrintFormat, TextIsGlibcSnprintfForEveryFormatShape)
{
    const std::vector<float> values = SpecialValues();
    const char* const widths[] = {"", "1", "7", "14", "40"};
    const char* const precisions[] = {"", ".", ".0", ".1", ".2", ".3", ".6", ".9", ".13", ".17", ".45"};
    const char conversions[] = "fFeEgGaA";
    int checked = 0;
    int mismatches = 0;
    for (unsigned flags = 0; flags < 32; ++flags) {
        std::string flagText;
        for (int i = 0; i < 5; ++i) {
            if ((flags >> i) & 1u) {
                flagText += "-+ #0"[i];
            }
        }
        for (const char* width : widths) {
            for (const char* precision : precisions) {
                for (int k = 0; conversions[k] != '\0'; ++k) {
                    const std::string length = (flags + static_cast<unsigned>(k)) % 3 == 0 ? "l" : "";
                    const std::string format = "[%" + flagText + width + precision + length + conversions[k] + "]";
                    for (float value : values) {
                        ++checked;
                        const std::string ours = FormatComponents(format.c_str(), &value, 1);
                        const std::string glibc = Snprintf(format, value);
                        if (ours != glibc && ++mismatches <= 20) {
                            ADD_FAILURE() << "format " << format << ", value bits " << OrvixTest::Describe(value)
                                          << ": " << ours << " instead of glibc's " << glibc;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << checked;
}

TEST(PrintFormat, TextIsGlibcSnprintfOnSeededValues)
{
    // Floats of every magnitude, with formats that print all of their digits.
    const char* const formats[] = {"%f",   "%.3f",   "%.60f", "%e",   "%.0e", "%.8e", "%.120e", "%g",    "%.1g",
                                   "%.9g", "%#.12g", "%a",    "%.0a", "%.2a", "%.5a", "%#A",    "%+.4f", "% 012.3e"};
    std::uint32_t state = 12345u;
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1664525u + 1013904223u;
        const float value = FromBits(state);
        for (const char* format : formats) {
            const std::string ours = FormatComponents(format, &value, 1);
            const std::string glibc = Snprintf(format, value);
            if (ours != glibc && ++mismatches <= 20) {
                ADD_FAILURE() << "format " << format << ", value bits " << OrvixTest::Describe(value) << ": " << ours
                              << " instead of glibc's " << glibc;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}
#endif
