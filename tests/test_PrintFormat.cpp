// The format check and output helper behind every class's Print.
#include "detail/PrintFormat.h"

#include "TestSupport.h"

#include <string>

using Orvix::detail::IsSafeFormat;
using Orvix::detail::PrintComponents;

namespace {

std::string Printed(const char* format, const char* defaultFormat, const float* values, int count)
{
    return OrvixTest::CapturePrint(
        [&](std::FILE* f) { PrintComponents(format, defaultFormat, f, values, count); });
}

} // namespace

TEST(PrintFormat, AcceptedAndRefusedFormats)
{
    struct Case {
        const char* format;
        int count;
        bool safe;
    } const cases[] = {
        {"", 3, true},
        {"plain text\n", 3, true},
        {"100%% sure", 0, true},
        {"%f, %f, %f\n", 3, true},
        {"%f %f", 3, true},          // fewer conversions than components
        {"%-+ #012.4lf|%e|%G|%a|%A|%F|%E|%g", 8, true},
        {"%.f %9999.9999f", 2, true},
        {"%f %f %f %f", 3, false},   // more conversions than components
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
        {"%10000f", 4, false},       // width of five digits
        {"%.10000f", 4, false},
        {"%f%", 4, false},           // trailing lone '%'
        {"%", 4, false},
        {"%-", 4, false},
        {"%5.", 4, false},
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
