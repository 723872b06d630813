#pragma once

#include <OrvixMath/Export.h>

#include <cstdint>
#include <type_traits>

namespace Orvix {

/// Marsaglia's xorshift generator with 128 bits of state. Reproducible: the same seed
/// gives the same sequence on every platform. Every Get member draws exactly once,
/// except the integer members that return 0 early on an empty range without drawing.
/// Copies continue with the same sequence. Not thread-safe: each draw writes the state.
///
/// Draw in separate statements when the order matters: C++ leaves the order in which
/// the arguments of one call are evaluated unspecified, so
/// `Vector3(r.GetFloat(), r.GetFloat(), r.GetFloat())` gives different vectors with
/// different compilers (GCC and Clang differ). Write
/// `const float x = r.GetFloat(); const float y = r.GetFloat(); ...` instead.
class ORVIX_MATH_API Randomizer {
public:
    /// Seeds from the low 32 bits of the calendar time in seconds (std::time).
    Randomizer();
    /// Seeds with seed; every seed <= 0 behaves like 88675123.
    explicit Randomizer(int seed);
    /// @name Copying
    /// @{

    /// Copies carry the state, so they continue with the same sequence.
    Randomizer(const Randomizer&) = default;
    Randomizer(Randomizer&&) = default;
    Randomizer& operator=(const Randomizer&) = default;
    Randomizer& operator=(Randomizer&&) = default;
    /// @}

    /// Restarts the sequence exactly as Randomizer(seed) starts it.
    void SetSeed(int seed);

    /// The raw draw with its top bit cleared: 0 to 2147483647.
    int GetInt();
    /// GetInt() % maxValue (truncating): 0 to |maxValue| - 1. 0 without drawing for maxValue 0.
    int GetInt(int maxValue);
    /// minValue + GetInt() % (maxValue - minValue), all wrapping in 32 bits; 0 (not
    /// minValue) without drawing when the bounds are equal. A range wider than INT_MAX
    /// wraps and gives just those values, not the range: GetIntRange(INT_MIN, INT_MAX)
    /// is INT_MIN on every draw (the difference wraps to -1), and GetIntRange(0,
    /// INT_MIN) any value from 0 to INT_MAX.
    int GetIntRange(int minValue, int maxValue);
    /// (center - width) + GetInt() % (2 * width), wrapping in 32 bits; 0 (not center)
    /// without drawing when 2 * width wraps to 0 (width 0 or INT_MIN). A width above
    /// INT_MAX / 2 wraps the same way: GetIntWidth(0, INT_MAX) is -INT_MAX or
    /// -INT_MAX + 1.
    int GetIntWidth(int center, int width);

    /// A multiple of 2^-23 in [0, 1), from the low 23 bits of the draw.
    float GetFloat();
    /// GetFloat() * maxValue.
    float GetFloat(float maxValue);
    /// (maxValue - minValue) * GetFloat() + minValue; draws even for equal bounds. The
    /// difference is a float and may overflow: GetFloatRange(-FLT_MAX, FLT_MAX) is +inf,
    /// or NaN on a draw whose GetFloat() is 0 (inf * 0).
    float GetFloatRange(float minValue, float maxValue);
    /// ((center + width) - (center - width)) * GetFloat() + (center - width), in float,
    /// overflowing as GetFloatRange does for a width above FLT_MAX / 2.
    float GetFloatWidth(float center, float width);

private:
    std::uint32_t Next();

    std::uint32_t s0;
    std::uint32_t s1;
    std::uint32_t s2;
    std::uint32_t s3;
};

static_assert(std::is_standard_layout<Randomizer>::value, "Randomizer must stay standard-layout");
static_assert(std::is_trivially_copyable<Randomizer>::value, "Randomizer must stay trivially copyable");
static_assert(sizeof(Randomizer) == 4 * sizeof(std::uint32_t), "Randomizer is four state words");

} // namespace Orvix
