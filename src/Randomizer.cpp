#include "detail/FloatGuard.h"

#include <OrvixMath/Randomizer.h>

#include <cstring>
#include <ctime>

namespace Orvix {

namespace {

// Two's-complement reading of a 32-bit word, without relying on the
// implementation-defined unsigned-to-signed conversion.
int ToInt(std::uint32_t u)
{
    if (u <= 0x7FFFFFFFu) {
        return static_cast<int>(u);
    }
    return -static_cast<int>(~u) - 1;
}

std::uint32_t ToWord(int i)
{
    return static_cast<std::uint32_t>(i);
}

int Low31(std::uint32_t u)
{
    return static_cast<int>(u & 0x7FFFFFFFu);
}

float Unit(std::uint32_t u)
{
    const std::uint32_t bits = (u & 0x7FFFFFu) | 0x3F800000u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f - 1.0f;
}

// minValue + r31 % d with 32-bit wrap-around; d is never 0 here.
int Offset(int base, int r31, int d)
{
    return ToInt(ToWord(base) + ToWord(r31 % d));
}

} // namespace

Randomizer::Randomizer()
{
    const std::time_t now = std::time(nullptr);
    SetSeed(ToInt(static_cast<std::uint32_t>(static_cast<unsigned long long>(now))));
}

Randomizer::Randomizer(int seed)
{
    SetSeed(seed);
}

void Randomizer::SetSeed(int seed)
{
    s0 = 123456789u;
    s1 = 362436069u;
    s2 = 521288629u;
    s3 = seed > 0 ? static_cast<std::uint32_t>(seed) : 88675123u;
}

namespace {

// A word of the state as its own load (see Next).
inline std::uint32_t Apart(std::uint32_t word)
{
#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
    __asm__("" : "+r"(word));
#endif
    return word;
}

} // namespace

std::uint32_t Randomizer::Next()
{
    // Each word read on its own: Clang would read s1 and s2 as one 8-byte load, which spans
    // two of the previous call's stores and waits for both.
    const std::uint32_t w0 = Apart(s0);
    const std::uint32_t w1 = Apart(s1);
    const std::uint32_t w2 = Apart(s2);
    const std::uint32_t w3 = Apart(s3);
    const std::uint32_t t = w0 ^ (w0 << 11u);
    s0 = w1;
    s1 = w2;
    s2 = w3;
    s3 = w3 ^ (w3 >> 19u) ^ t ^ (t >> 8u);
    return s3;
}

int Randomizer::GetInt()
{
    return Low31(Next());
}

int Randomizer::GetInt(int maxValue)
{
    if (maxValue == 0) {
        return 0;
    }
    return Low31(Next()) % maxValue;
}

int Randomizer::GetIntRange(int minValue, int maxValue)
{
    const int d = ToInt(ToWord(maxValue) - ToWord(minValue));
    if (d == 0) {
        return 0;
    }
    return Offset(minValue, Low31(Next()), d);
}

int Randomizer::GetIntWidth(int center, int width)
{
    const std::uint32_t lo = ToWord(center) - ToWord(width);
    const std::uint32_t hi = ToWord(center) + ToWord(width);
    const int d = ToInt(hi - lo);
    if (d == 0) {
        return 0;
    }
    return Offset(ToInt(lo), Low31(Next()), d);
}

float Randomizer::GetFloat()
{
    return Unit(Next());
}

float Randomizer::GetFloat(float maxValue)
{
    return Unit(Next()) * maxValue;
}

float Randomizer::GetFloatRange(float minValue, float maxValue)
{
    const float d = maxValue - minValue;
    return d * Unit(Next()) + minValue;
}

float Randomizer::GetFloatWidth(float center, float width)
{
    const float hi = center + width;
    const float lo = center - width;
    const float d = hi - lo;
    return d * Unit(Next()) + lo;
}

} // namespace Orvix
