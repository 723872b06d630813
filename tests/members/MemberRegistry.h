#pragma once

// What the member table (MemberTable.h) reads its arguments from and writes its results
// to. The determinism scenario and the member fuzzer each adapt to these: the scenario
// draws arguments from a seeded generator and hashes the results, the fuzzer reads them
// from its bytes and compares the records of two builds. Nothing here names the library's
// namespace, so it serves both builds of the fuzzer (see fuzz/CMakeLists.txt).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace OrvixMembers {

// The arguments of a call, read one at a time in a fixed order.
class Arguments {
public:
    // Any float: special values (signed zeros, infinities, NaN, subnormals, huge and tiny
    // magnitudes) among ordinary ones.
    virtual float Float() = 0;
    // Any int: small ones and the extremes among them.
    virtual int Int() = 0;
    // A choice among count cases (count > 0): 0 to count - 1.
    virtual unsigned Pick(unsigned count) = 0;

protected:
    ~Arguments() = default;
};

// Where a call's results go.
class Results {
public:
    virtual void Float(float value) = 0;
    // Ints, bools, counts and enumeration values.
    virtual void Word(std::uint32_t value) = 0;
    // Two forms of one member that must give the same bits did not: what names them,
    // index is the float that differs and a and b its bit patterns.
    virtual void Differ(const char* what, std::size_t index, std::uint32_t a, std::uint32_t b) = 0;

    void Add(float value) { Float(value); }
    void Add(bool value) { Word(value ? 1u : 0u); }
    void Add(int value) { Word(static_cast<std::uint32_t>(value)); }
    void Add(unsigned value) { Word(value); }
    // A record of floats (a vector, quaternion, matrix, plane, volume...), every float.
    template <class T>
    void AddRecord(const T& record)
    {
        static_assert(std::is_trivially_copyable<T>::value && sizeof(T) % sizeof(float) == 0, "a record of floats");
        float values[sizeof(T) / sizeof(float)];
        std::memcpy(values, &record, sizeof(T));
        for (const float v : values) {
            Float(v);
        }
    }

protected:
    ~Results() = default;
};

// Same bits, except that any NaN matches any NaN (which NaN a formula produces is not part
// of the library's promise).
inline bool SameBits(std::uint32_t a, std::uint32_t b)
{
    const auto isNaN = [](std::uint32_t w) { return (w & 0x7f800000u) == 0x7f800000u && (w & 0x007fffffu) != 0; };
    return a == b || (isNaN(a) && isNaN(b));
}

// Reports to out.Differ unless a and b hold the same float bits.
template <class T>
void RequireSame(Results& out, const T& a, const T& b, const char* what)
{
    static_assert(std::is_trivially_copyable<T>::value && sizeof(T) % sizeof(float) == 0, "a record of floats");
    std::uint32_t wa[sizeof(T) / sizeof(float)];
    std::uint32_t wb[sizeof(T) / sizeof(float)];
    std::memcpy(wa, &a, sizeof(T));
    std::memcpy(wb, &b, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        if (!SameBits(wa[i], wb[i])) {
            out.Differ(what, i, wa[i], wb[i]);
            return;
        }
    }
}

} // namespace OrvixMembers

// Two forms of a member (in-place and static, an operator and its compound assignment, an
// argument aliasing the object...) give the same bits.
#define ORVIX_MEMBER_SAME(out, a, b) ::OrvixMembers::RequireSame((out), (a), (b), #a " and " #b)
