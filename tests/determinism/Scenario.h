#pragma once

#include <cstdint>

namespace OrvixScenario {

// Runs a long fixed scenario through every class of the library and returns a 64-bit
// FNV-1a hash of the bit patterns of all results (every NaN hashed as one value, since
// platforms differ in the NaN payloads their hardware produces).
std::uint64_t Run();

} // namespace OrvixScenario
