#pragma once

#include <cstdio>
#include <string>

namespace Orvix::detail {

// True when format is safe to apply to count values: plain text, "%%", and at most
// count conversions of the form %[flags][width][.precision][l]C with flags from "-+ #0",
// width and precision as at most four digits each and C one of f F e E g G a A.
// Anything else (%n, %s, %d, '*', L, a trailing lone '%') is refused.
bool IsSafeFormat(const char* format, int count);

// The text of a format IsSafeFormat accepts, its conversions applied in order to the
// values widened to double: the very text glibc's printf writes for them (flags, width,
// precision, "-nan", %a's rounding and all), formatted by the library itself, so that it
// is the same on every platform and in every locale (the decimal point is always '.').
std::string FormatComponents(const char* format, const float* values, int count);

// The Print convention of every class: format (or defaultFormat when null) applied to
// the count values, as FormatComponents writes them, on stream (or stdout when null).
// A caller's format that IsSafeFormat refuses writes nothing. Output errors are ignored.
void PrintComponents(const char* format, const char* defaultFormat, std::FILE* stream, const float* values, int count);

} // namespace Orvix::detail
