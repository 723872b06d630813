#pragma once

// Shared helpers of the test suites: bit-exact comparison of floats and of the
// library's float records, and capture of Print output.

#include <OrvixMath/Math.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

namespace OrvixTest {

inline std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float FromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The float next to value towards +inf (or -inf for NextDown).
inline float NextUp(float value)
{
    return std::nextafter(value, std::numeric_limits<float>::infinity());
}
inline float NextDown(float value)
{
    return std::nextafter(value, -std::numeric_limits<float>::infinity());
}

// The sine and cosine that members documented as "in double precision from the float
// argument, rounded once" use: the library's Math::Sin and Math::Cos (the exact value
// rounded once) by default, the C library's double functions rounded once with
// ORVIX_MATH_PORTABLE_MATH off. (Math::Sin and Math::Cos are then the float overloads.)
inline float SinD(float value)
{
#if ORVIX_MATH_PORTABLE_MATH
    return Orvix::Math::Sin(value);
#else
    return static_cast<float>(std::sin(static_cast<double>(value)));
#endif
}

inline float CosD(float value)
{
#if ORVIX_MATH_PORTABLE_MATH
    return Orvix::Math::Cos(value);
#else
    return static_cast<float>(std::cos(static_cast<double>(value)));
#endif
}

inline const float NaN = std::numeric_limits<float>::quiet_NaN();
inline const float Inf = std::numeric_limits<float>::infinity();

// Same bit pattern, except that any NaN matches any NaN.
inline bool SameBits(float a, float b)
{
    if (std::isnan(a) && std::isnan(b)) {
        return true;
    }
    return Bits(a) == Bits(b);
}

inline std::string Describe(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g (0x%08x)", static_cast<double>(value), static_cast<unsigned>(Bits(value)));
    return text;
}

// Number of floats in one of the library's records (Vector3, Matrix, ...), or 1 for float.
template <class T>
constexpr std::size_t FloatCount()
{
    static_assert(std::is_trivially_copyable<T>::value && sizeof(T) % sizeof(float) == 0, "a record of floats");
    return sizeof(T) / sizeof(float);
}

template <class T>
void ToFloats(const T& value, float* out)
{
    std::memcpy(out, &value, sizeof(T));
}

// The components of actual for which match(actual component, expected component) fails,
// one line each with both values; empty when every component matches.
template <class T, class Match>
std::string ComponentsThatDiffer(const T& actual, const T& expected, Match match)
{
    constexpr std::size_t n = FloatCount<T>();
    float a[n];
    float e[n];
    ToFloats(actual, a);
    ToFloats(expected, e);
    std::ostringstream message;
    for (std::size_t i = 0; i < n; ++i) {
        if (!match(a[i], e[i])) {
            message << "\n  component " << i << ": " << Describe(a[i]) << " expected " << Describe(e[i]);
        }
    }
    return message.str();
}

// EXPECT_PRED_FORMAT2 predicate: every component of actual has the bits of expected.
template <class T>
::testing::AssertionResult AssertSameBits(const char* actualExpr, const char* expectedExpr, const T& actual,
                                          const T& expected)
{
    const std::string differ = ComponentsThatDiffer(actual, expected, SameBits);
    if (differ.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actualExpr << " differs in bits from " << expectedExpr << differ;
}

// EXPECT_PRED_FORMAT3 predicate: every component within tolerance (NaN matches NaN).
template <class T>
::testing::AssertionResult AssertNear(const char* actualExpr, const char* expectedExpr, const char*, const T& actual,
                                      const T& expected, float tolerance)
{
    const std::string differ = ComponentsThatDiffer(actual, expected, [tolerance](float a, float e) {
        const bool bothNaN = std::isnan(a) && std::isnan(e);
        const bool equal = a == e; // also equal infinities
        return bothNaN || equal || std::fabs(a - e) <= tolerance;
    });
    if (differ.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actualExpr << " is not within " << tolerance << " of " << expectedExpr
                                         << differ;
}

// Runs print(FILE*) into a temporary file and returns what it wrote.
template <class PrintFn>
std::string CapturePrint(PrintFn print)
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        ADD_FAILURE() << "tmpfile() failed";
        return {};
    }
    print(file);
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[256];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

} // namespace OrvixTest

// Bit-exact comparison of a float or a record of floats; NaN matches NaN.
#define EXPECT_BITS(actual, expected) EXPECT_PRED_FORMAT2(::OrvixTest::AssertSameBits, actual, expected)
#define ASSERT_BITS(actual, expected) ASSERT_PRED_FORMAT2(::OrvixTest::AssertSameBits, actual, expected)
// Component-wise comparison within an absolute tolerance; NaN matches NaN.
#define EXPECT_NEAR_ALL(actual, expected, tolerance)                                                                   \
  EXPECT_PRED_FORMAT3(::OrvixTest::AssertNear, actual, expected, tolerance)
