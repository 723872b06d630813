/*
 * Prints up to sixteen floats through fprintf, with a format the caller may supply. A supplied
 * format is scanned first and must hold only floating-point conversions, no more of them than
 * there are values; otherwise nothing is written and the caller gets no signal. A null format
 * selects the default, which skips the scan.
 */
#include "detail/FloatGuard.h"
#include "PrintFormat.h"

#include <cstring>

namespace Orvix::detail {

namespace {

constexpr int MaxComponents = 16;
constexpr int MaxDigits = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips up to MaxDigits digits; false when more follow.
bool SkipNumber(const char*& p)
{
    int digits = 0;
    while (IsDigit(*p)) {
        // %1234f passes; %12345f fails at its fifth digit.
        if (++digits > MaxDigits) {
            return false;
        }
        ++p;
    }
    return true;
}

} // namespace

// Fewer conversions than count pass. A * width or precision is refused, since it would read an int
// where a double is passed.
bool IsSafeFormat(const char* format, int count)
{
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        // strchr also matches the terminator, so without the '\0' test this loop would run past
        // the end.
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) {
            ++p;
        }
        if (!SkipNumber(p)) {
            return false;
        }
        if (*p == '.') {
            ++p;
            if (!SkipNumber(p)) {
                return false;
            }
        }
        if (*p == 'l') {
            ++p;
        }
        if (*p == '\0' || std::strchr("fFeEgGaA", *p) == nullptr) {
            return false;
        }
        if (++conversions > count) {
            return false;
        }
    }
    return true;
}

void PrintComponents(const char* format, const char* defaultFormat, std::FILE* stream,
                     const float* values, int count)
{
    if (format == nullptr) {
        format = defaultFormat;
    } else if (!IsSafeFormat(format, count)) {
        return;
    }
    if (stream == nullptr) {
        stream = stdout;
    }
    // Sixteen arguments are always passed; fprintf ignores those past the format's
    // conversions, and the check above keeps the conversions within the first count.
    double v[MaxComponents] = {};
    for (int i = 0; i < count && i < MaxComponents; ++i) {
        v[i] = static_cast<double>(values[i]);
    }
#if defined(__GNUC__) || defined(__clang__)
#  pragma GCC diagnostic push
#  pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
    // The indices are written out, so changing MaxComponents means changing this list too.
    static_cast<void>(std::fprintf(stream, format, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                   v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                                   v[15]));
#if defined(__GNUC__) || defined(__clang__)
#  pragma GCC diagnostic pop
#endif
}

} // namespace Orvix::detail
