#pragma once

// Shared by the fuzz targets: reading fuzzer bytes as floats, ints and selectors, and
// recording results as bit patterns. Nothing here names the library's namespace, so it
// serves both builds of the member calls (see CMakeLists.txt).

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace OrvixFuzz {

// The values where the library's formulas change behaviour, picked by one input byte
// so that the fuzzer reaches them without guessing 32 bits.
inline float SpecialFloat(unsigned index)
{
    static const float values[] = {
        0.0f,
        -0.0f,
        1.0f,
        -1.0f,
        0.5f,
        -0.5f,
        2.0f,
        1e-3f,
        std::numeric_limits<float>::quiet_NaN(),
        -std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        FLT_MAX,
        -FLT_MAX,
        FLT_MIN,
        -FLT_MIN,
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        1e-20f,
        1e-23f,
        2e19f,
        1e30f,
        7e12f,
        1e-13f,
        1.5708f,
        1.57079637f,
        3.14159274f,
        0.99999994f,
        1.00000012f,
        0.9999f,
        1e-7f,
        100.0f,
    };
    return values[index % (sizeof values / sizeof values[0])];
}

inline int SpecialInt(unsigned index)
{
    static const int values[] = {0,        1,      -1, 2, 3, -3, INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1,
                                 88675123, 1 << 30};
    return values[index % (sizeof values / sizeof values[0])];
}

// Reads the fuzzer's bytes; past the end every read gives 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}

    bool Empty() const { return n_ == 0; }
    std::uint8_t Byte()
    {
        if (n_ == 0) {
            return 0;
        }
        --n_;
        return *p_++;
    }
    std::uint32_t Word()
    {
        std::uint32_t w = 0;
        for (unsigned i = 0; i < 4; ++i) {
            w |= static_cast<std::uint32_t>(Byte()) << (8u * i);
        }
        return w;
    }
    // One tag byte: a special value, a small multiple of 1/8, or 32 raw bits.
    float Float()
    {
        const std::uint8_t tag = Byte();
        if (tag < 64) {
            return SpecialFloat(tag);
        }
        if (tag < 128) {
            return static_cast<float>(static_cast<int>(tag) - 96) * 0.125f;
        }
        const std::uint32_t bits = Word();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    int Int()
    {
        const std::uint8_t tag = Byte();
        if (tag < 32) {
            return SpecialInt(tag);
        }
        if (tag < 128) {
            return static_cast<int>(tag) - 80;
        }
        return static_cast<int>(Word());
    }
    // Any int, so out-of-range enumeration values are reached too.
    int OrderValue()
    {
        const std::uint8_t tag = Byte();
        return tag < 250 ? tag % 4 : Int();
    }

private:
    const std::uint8_t* p_;
    std::size_t n_;
};

// Same bits, except that any NaN matches any NaN (which NaN a formula produces is not
// part of the library's promise).
inline bool SameFloatBits(std::uint32_t a, std::uint32_t b)
{
    const auto isNaN = [](std::uint32_t w) { return (w & 0x7f800000u) == 0x7f800000u && (w & 0x007fffffu) != 0; };
    return a == b || (isNaN(a) && isNaN(b));
}

// Results as 32-bit words, each marked as a float (1) or not (0).
struct Sink {
    std::vector<std::uint32_t> words;
    std::vector<std::uint8_t> isFloat;

    void AddWord(std::uint32_t w, bool f)
    {
        words.push_back(w);
        isFloat.push_back(f ? 1u : 0u);
    }
    void Add(bool b) { AddWord(b ? 1u : 0u, false); }
    void Add(int i) { AddWord(static_cast<std::uint32_t>(i), false); }
    void Add(unsigned u) { AddWord(u, false); }
    void Add(float f)
    {
        std::uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        AddWord(w, true);
    }
    // A record of floats (every class of the library except Randomizer).
    template <class T>
    void AddRecord(const T& value)
    {
        static_assert(std::is_trivially_copyable<T>::value && sizeof(T) % 4 == 0, "floats");
        float f[sizeof(T) / 4];
        std::memcpy(f, &value, sizeof(T));
        for (const float x : f) {
            Add(x);
        }
    }
};

// Aborts (a crash the fuzzer reports, with its input) unless a and b hold the same
// float bits, NaN matching NaN.
template <class T>
void RequireSame(const T& a, const T& b, const char* what, int line)
{
    static_assert(std::is_trivially_copyable<T>::value && sizeof(T) % 4 == 0, "floats");
    std::uint32_t wa[sizeof(T) / 4];
    std::uint32_t wb[sizeof(T) / 4];
    std::memcpy(wa, &a, sizeof(T));
    std::memcpy(wb, &b, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / 4; ++i) {
        if (!SameFloatBits(wa[i], wb[i])) {
            std::fprintf(stderr, "line %d: %s differ in float %zu: 0x%08x vs 0x%08x\n", line, what, i,
                         static_cast<unsigned>(wa[i]), static_cast<unsigned>(wb[i]));
            std::abort();
        }
    }
}

} // namespace OrvixFuzz

#define ORVIX_FUZZ_REQUIRE(condition)                                                                                  \
  ((condition) ? static_cast<void>(0)                                                                                  \
               : (std::fprintf(stderr, "line %d: %s is false\n", __LINE__, #condition), std::abort()))
#define ORVIX_FUZZ_SAME(a, b) ::OrvixFuzz::RequireSame((a), (b), #a " and " #b, __LINE__)
