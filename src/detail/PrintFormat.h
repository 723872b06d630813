#pragma once

#include <cstdio>

namespace Orvix::detail {

// True when format is safe to hand to fprintf with count double arguments: plain
// text, "%%", and at most count conversions of the form %[flags][width][.precision][l]C
// with flags from "-+ #0", width and precision as at most four digits each and C one
// of f F e E g G a A. Anything else (%n, %s, %d, '*', L, a trailing lone '%') is refused.
bool IsSafeFormat(const char* format, int count);

// The Print convention of every class: format (or defaultFormat when null) applied by
// fprintf to the count values widened to double, on stream (or stdout when null).
// A caller's format that IsSafeFormat refuses writes nothing. Output errors are ignored.
void PrintComponents(const char* format, const char* defaultFormat, std::FILE* stream,
                     const float* values, int count);

} // namespace Orvix::detail
