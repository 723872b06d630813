#pragma once

#include <cstdint>

namespace OrvixScenario {

// The 64-bit FNV-1a hash of the text every class's Print writes for a table of formats
// (each conversion with flags, widths and precisions, and the default format) and of
// values where formatting differs between C libraries (signed zeros, infinities, NaN of
// either sign, subnormals, the extremes). The values are constants, so the text is the
// same in both modes of ORVIX_MATH_PORTABLE_MATH. Returns 0 when no temporary file
// could be opened.
std::uint64_t PrintTextHash();

} // namespace OrvixScenario
