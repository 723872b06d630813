// Every public member on fuzzer bytes (see MemberCalls.cpp), with two builds of the
// library: as built, with its SIMD paths, and scalar-only. Beyond the sanitizers' own
// reports and the per-build checks of in-place against static forms, the two builds
// must record the same results bit for bit (any NaN matching any NaN).
#include "MemberCalls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrvixFuzz::Sink simd;
    OrvixFuzz::Sink scalar;
    Orvix::fuzz::RunMembers(data, size, simd);
    OrvixScalar::fuzz::RunMembers(data, size, scalar);
    if (simd.words.size() != scalar.words.size()) {
        std::fprintf(stderr, "the builds recorded %zu and %zu results\n", simd.words.size(), scalar.words.size());
        std::abort();
    }
    for (std::size_t i = 0; i < simd.words.size(); ++i) {
        const bool same = simd.isFloat[i] ? OrvixFuzz::SameFloatBits(simd.words[i], scalar.words[i])
                                          : simd.words[i] == scalar.words[i];
        if (!same) {
            std::fprintf(stderr, "result %zu: SIMD build 0x%08x, scalar build 0x%08x\n", i,
                         static_cast<unsigned>(simd.words[i]), static_cast<unsigned>(scalar.words[i]));
            std::abort();
        }
    }
    return 0;
}
