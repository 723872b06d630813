/*
 * Prints a fixed table of values through the Print of six math classes, with 1584 conversions and
 * a null format, and reduces the text to one hash. PrintTextHash owns a temporary file; PrintAll
 * fills it, taking numbers from Value and formats from Conversions and Repeat. The order of
 * printing is part of the result: a value, flag or call that is added or moved changes the hash.
 */
#include "PrintText.h"

#include <OrvixMath/OrvixMath.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace OrvixScenario {

namespace {

float FromBits(std::uint32_t bits)
{
    // Copying the bytes gives the exact pattern, which a decimal literal cannot do for a NaN with
    // a payload.
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

const std::vector<float>& Values()
{
    // clang-format off
    static const std::vector<float> values = {
        0.0f, FromBits(0x80000000u), 1.0f, -1.5f, 0.1f, 2.5f, 99.5f, 999999.5f,
        123456.789f, 3.14159265f, 1e-5f, 1e10f,
        FromBits(0x00000001u), FromBits(0x007fffffu), FromBits(0x00800000u),
        FromBits(0x7f7fffffu), FromBits(0xff7fffffu), FromBits(0x3fffffffu),
        FromBits(0x3fc00000u), FromBits(0x7f800000u), FromBits(0xff800000u),
        FromBits(0x7fc00000u), FromBits(0xffc00000u), FromBits(0x7fa12345u)};
    // clang-format on
    return values;
}

// One conversion for each of count components, in brackets.
std::string Repeat(const std::string& conversion, int count)
{
    // Conversion "%9.3f" with count 2 gives "[%9.3f][%9.3f]" and a newline. PrintAll passes the
    // number of components of the object printed.
    std::string format;
    for (int i = 0; i < count; ++i) {
        format += "[" + conversion + "]";
    }
    return format + "\n";
}

std::vector<std::string> Conversions()
{
    const char* const flags[] = {"", "-", "+", " ", "#", "0", "-0", "+0", "#0", "- #", "+ #0"};
    const char* const widths[] = {"", "9", "28"};
    const char* const precisions[] = {"", ".", ".0", ".3", ".13", ".20"};
    const char types[] = "fFeEgGaA";
    std::vector<std::string> conversions;
    for (const char* flag : flags) {
        for (const char* width : widths) {
            for (const char* precision : precisions) {
                for (int t = 0; types[t] != '\0'; ++t) {
                    conversions.push_back(std::string("%") + flag + width + precision + types[t]);
                }
            }
        }
    }
    return conversions;
}

// Component i of the object printed at step s: the value table read from an offset.
float Value(int s, int i)
{
    const std::vector<float>& v = Values();
    // The table has 24 entries and the index wraps: the last matrix element of step 3 is i = 32,
    // so 3 * 7 + 32 = 53 reads entry 5.
    return v[static_cast<std::size_t>(s * 7 + i) % v.size()];
}

void PrintAll(std::FILE* file)
{
    const std::vector<std::string> conversions = Conversions();
    for (int s = 0; s < 4; ++s) {
        const Orvix::Vector2 v2(Value(s, 0), Value(s, 1));
        const Orvix::Vector3 v3(Value(s, 2), Value(s, 3), Value(s, 4));
        // clang-format off
        const Orvix::Vector4 v4(Value(s, 5), Value(s, 6), Value(s, 7), Value(s, 8));
        const Orvix::Quaternion q(Value(s, 9), Value(s, 10), Value(s, 11), Value(s, 12));
        const Orvix::Plane p(Value(s, 13), Value(s, 14), Value(s, 15), Value(s, 16));
        // clang-format on
        float m[16];
        for (int i = 0; i < 16; ++i) {
            m[i] = Value(s, 17 + i);
        }
        const Orvix::Matrix matrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12],
                                   m[13], m[14], m[15]);
        v2.Print(nullptr, file);
        v3.Print(nullptr, file);
        v4.Print(nullptr, file);
        q.Print(nullptr, file);
        p.Print(nullptr, file);
        matrix.Print(nullptr, file);
        for (const std::string& c : conversions) {
            v2.Print(Repeat(c, 2).c_str(), file);
            v3.Print(Repeat(c, 3).c_str(), file);
            v4.Print(Repeat(c, 4).c_str(), file);
            q.Print(Repeat(c, 4).c_str(), file);
            p.Print(Repeat(c, 4).c_str(), file);
            matrix.Print(Repeat(c, 16).c_str(), file);
        }
    }
}

} // namespace

std::uint64_t PrintTextHash()
{
    std::FILE* file = std::tmpfile();
    if (file == nullptr) {
        return 0;
    }
    PrintAll(file);
    // The stream goes from writing to reading, and C requires a flush or a reposition between the
    // two.
    std::fflush(file);
    std::rewind(file);
    std::uint64_t hash = 14695981039346656037ull;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            // Without the cast, a byte above 0x7F would be sign-extended where char is signed and
            // would change the upper bits too. The hash carries over from one buffer to the next,
            // so the buffer size does not affect it.
            hash ^= static_cast<unsigned char>(buffer[i]);
            hash *= 1099511628211ull;
        }
    }
    std::fclose(file);
    return hash;
}

} // namespace OrvixScenario
