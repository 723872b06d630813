#pragma once

// IEEE "less than" computed on the bit patterns, for the selects of the clamps and of
// Min/Max. A float comparison whose operands are also the values it selects between
// (value < 0 ? 0 : value) may be compiled into a min or max instruction whose rules for
// signed zeros and NaN differ from the comparison's: Clang's WebAssembly back end turns
// such a clamp into f32.max, which gives +0 for -0 and the canonical NaN for a NaN. An
// integer comparison cannot be turned into one, so every target keeps the select.

#include <cstdint>
#include <cstring>

namespace Orvix::detail {

// The position of a non-NaN float in IEEE order: -0 and +0 both map to 0.
inline std::int32_t OrderKey(std::uint32_t bits)
{
    const std::int32_t magnitude = static_cast<std::int32_t>(bits & 0x7FFFFFFFu);
    return (bits >> 31) != 0u ? -magnitude : magnitude;
}

inline bool IsNaNBits(std::uint32_t bits)
{
    return (bits & 0x7FFFFFFFu) > 0x7F800000u;
}

// a < b exactly as the IEEE comparison: false when either is NaN, -0 < +0 false.
inline bool Less(float a, float b)
{
    std::uint32_t ua;
    std::uint32_t ub;
    std::memcpy(&ua, &a, sizeof ua);
    std::memcpy(&ub, &b, sizeof ub);
    return !IsNaNBits(ua) && !IsNaNBits(ub) && OrderKey(ua) < OrderKey(ub);
}

// a < b ? a : b.
inline float SelectLess(float a, float b)
{
    return Less(a, b) ? a : b;
}

// a > b ? a : b.
inline float SelectGreater(float a, float b)
{
    return Less(b, a) ? a : b;
}

} // namespace Orvix::detail
