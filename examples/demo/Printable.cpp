#include "Printable.h"

#include <cstdio>
#include <cstring>

namespace OrvixDemo {

namespace {

// The length of the UTF-8 sequence at p (at most n bytes) when it is well-formed and
// encodes a character other than a C1 control (U+0080 to U+009F, which terminals obey
// like ESC sequences); 0 otherwise.
std::size_t PrintableUtf8Length(const unsigned char* p, std::size_t n)
{
    std::size_t length = 0;
    unsigned long code = 0;
    if (p[0] >= 0xc2 && p[0] <= 0xdf) {
        length = 2;
        code = p[0] & 0x1fu;
    } else if (p[0] >= 0xe0 && p[0] <= 0xef) {
        length = 3;
        code = p[0] & 0x0fu;
    } else if (p[0] >= 0xf0 && p[0] <= 0xf4) {
        length = 4;
        code = p[0] & 0x07u;
    } else {
        return 0;
    }
    if (length > n) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xc0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (p[i] & 0x3fu);
    }
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
        (code >= 0x80 && code <= 0x9f)) {
        return 0;
    }
    return length;
}

} // namespace

std::string Printable(const char* text)
{
    std::string s;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    std::size_t n = std::strlen(text);
    while (n > 0) {
        std::size_t take = 1;
        if (*p >= 0x20 && *p < 0x7f) {
            s += static_cast<char>(*p);
        } else if ((take = PrintableUtf8Length(p, n)) != 0) {
            s.append(reinterpret_cast<const char*>(p), take);
        } else {
            take = 1;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(*p));
            s += escaped;
        }
        p += take;
        n -= take;
    }
    return s;
}

} // namespace OrvixDemo
