// Print of every class with any format. The bytes give the class, its values (any
// float) and the format. Checks, besides the sanitizers' own:
// - the library accepts exactly the formats of the documented rule, read here
//   independently as a regular expression plus a count of conversions;
// - an accepted format takes only double arguments, at most the class's count of
//   them, as glibc's own format parser reads it;
// - Print writes what glibc's snprintf writes for the same format and values (the
//   documented default format when the format is null), and nothing for a refused
//   format: the library formats the numbers itself, so this is a differential test of
//   its formatter against glibc's.
#include "FuzzSupport.h"
#include "detail/PrintFormat.h"

#include <OrvixMath/OrvixMath.h>

#include <regex.h>
#if defined(__GLIBC__)
#  include <printf.h>
#endif

#include <string>

using namespace Orvix;

namespace {

// The documented rule: plain text, "%%", and conversions of flags from "-+ #0", a width
// and a precision of at most four digits each, an optional 'l' and one of f F e E g G a A.
const regex_t& Rule()
{
    static regex_t rule;
    static const bool compiled =
        regcomp(&rule, "^([^%]|%%|%[-+ #0]*[0-9]{0,4}([.][0-9]{0,4})?l?[fFeEgGaA])*$", REG_EXTENDED | REG_NOSUB) == 0;
    if (!compiled) {
        std::abort();
    }
    return rule;
}

// Conversions in a format that matches the rule: its '%' not part of a "%%".
int Conversions(const std::string& format)
{
    int n = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%') {
            if (i + 1 < format.size() && format[i + 1] == '%') {
                ++i;
            } else {
                ++n;
            }
        }
    }
    return n;
}

bool Accepted(const std::string& format, int count)
{
    return regexec(&Rule(), format.c_str(), 0, nullptr, 0) == 0 && Conversions(format) <= count;
}

#if defined(__clang__) || defined(__GNUC__)
#  pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif

// snprintf with exactly count arguments, so that a format asking for more would read
// past them (and be caught).
std::string Expected(const char* format, const double* v, int count)
{
    static std::vector<char> buffer(1 << 20);
    int n = -1;
    switch (count) {
    case 2:
        n = std::snprintf(buffer.data(), buffer.size(), format, v[0], v[1]);
        break;
    case 3:
        n = std::snprintf(buffer.data(), buffer.size(), format, v[0], v[1], v[2]);
        break;
    case 4:
        n = std::snprintf(buffer.data(), buffer.size(), format, v[0], v[1], v[2], v[3]);
        break;
    case 16:
        n = std::snprintf(buffer.data(), buffer.size(), format, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                          v[9], v[10], v[11], v[12], v[13], v[14], v[15]);
        break;
    default:
        std::abort();
    }
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) {
        std::abort(); // at most 16 conversions of at most 9999 + 9999 characters fit
    }
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

template <class T>
std::string Printed(const T& object, const char* format)
{
    char* data = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&data, &size);
    if (stream == nullptr) {
        std::abort();
    }
    object.Print(format, stream);
    std::fclose(stream);
    std::string s(data, size);
    std::free(data);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrvixFuzz::Input in(data, size);
    const std::uint8_t selector = in.Byte();
    float f[16];
    for (float& x : f) {
        x = in.Float();
    }
    // The rest, up to a NUL, is the format.
    std::string format;
    while (!in.Empty()) {
        const char c = static_cast<char>(in.Byte());
        if (c == '\0') {
            break;
        }
        format += c;
    }
    const bool nullFormat = (selector & 0x80u) != 0;
    const char* fmt = nullFormat ? nullptr : format.c_str();

    int count = 0;
    const char* defaultFormat = "%f, %f, %f, %f\n";
    std::string printed;
    switch (selector % 6) {
    case 0:
        count = 2;
        defaultFormat = "%f, %f\n";
        printed = Printed(Vector2(f[0], f[1]), fmt);
        break;
    case 1:
        count = 3;
        defaultFormat = "%f, %f, %f\n";
        printed = Printed(Vector3(f[0], f[1], f[2]), fmt);
        break;
    case 2:
        count = 4;
        printed = Printed(Vector4(f[0], f[1], f[2], f[3]), fmt);
        break;
    case 3:
        count = 4;
        printed = Printed(Quaternion(f[0], f[1], f[2], f[3]), fmt);
        break;
    case 4:
        count = 4;
        printed = Printed(Plane(f[0], f[1], f[2], f[3]), fmt);
        break;
    default:
        count = 16;
        defaultFormat = "%f, %f, %f, %f,\n%f, %f, %f, %f,\n%f, %f, %f, %f,\n%f, %f, %f, %f\n";
        printed = Printed(Matrix(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13],
                                 f[14], f[15]),
                          fmt);
        break;
    }
    double v[16];
    for (int i = 0; i < 16; ++i) {
        v[i] = static_cast<double>(f[i]);
    }

    if (nullFormat) {
        if (printed != Expected(defaultFormat, v, count)) {
            std::fprintf(stderr, "the default format printed [%s]\n", printed.c_str());
            std::abort();
        }
        return 0;
    }

    const bool accepted = Accepted(format, count);
    if (Orvix::detail::IsSafeFormat(format.c_str(), count) != accepted) {
        std::fprintf(stderr, "format [%s], %d values: the library %s it, the rule %s it\n", format.c_str(), count,
                     accepted ? "refuses" : "accepts", accepted ? "accepts" : "refuses");
        std::abort();
    }
    if (!accepted) {
        if (!printed.empty()) {
            std::fprintf(stderr, "refused format [%s] printed [%s]\n", format.c_str(), printed.c_str());
            std::abort();
        }
        return 0;
    }
#if defined(__GLIBC__)
    int types[64];
    const std::size_t wanted = parse_printf_format(format.c_str(), 64, types);
    if (wanted > static_cast<std::size_t>(count)) {
        std::fprintf(stderr, "accepted format [%s] takes %zu arguments\n", format.c_str(), wanted);
        std::abort();
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        if (types[i] != PA_DOUBLE) {
            std::fprintf(stderr, "accepted format [%s] takes argument %zu of type %d\n", format.c_str(), i, types[i]);
            std::abort();
        }
    }
#endif
    if (printed != Expected(format.c_str(), v, count)) {
        std::fprintf(stderr, "format [%s] printed [%s]\n", format.c_str(), printed.c_str());
        std::abort();
    }
    return 0;
}
