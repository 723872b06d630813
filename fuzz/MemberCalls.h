#pragma once

#include "FuzzSupport.h"

// Runs the public members named by the bytes and records every result in sink. It is
// compiled twice, against the library as built (SIMD paths where the target has them)
// and against a scalar-only copy of it (namespace OrvixScalar); members_fuzzer.cpp
// compares the two records bit for bit. Each build checks on its own that in-place and
// static forms, overloads and aliased arguments agree bit for bit.
namespace Orvix::fuzz {
void RunMembers(const std::uint8_t* data, std::size_t size, OrvixFuzz::Sink& sink);
}
namespace OrvixScalar::fuzz {
void RunMembers(const std::uint8_t* data, std::size_t size, OrvixFuzz::Sink& sink);
}
