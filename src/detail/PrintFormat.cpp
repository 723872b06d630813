/*
 * Prints floats through a printf-style format without handing that format to the C library.
 * PrintComponents checks a caller's format with IsSafeFormat, then FormatComponents copies the
 * literal text and parses and renders each conversion. For the decimal types a float is expanded
 * to all its exact digits, rounded once in decimal and then laid out; the hexadecimal type works
 * on the bits. The parser does no checking of its own, so it depends on the format having the
 * accepted grammar.
 */
#include "detail/FloatGuard.h"
#include "detail/PrintFormat.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace Orvix::detail {

namespace {

// Caps width and precision at 9999, which keeps ReadConversion's int sums from overflowing and
// bounds the padding.
constexpr int MaxDigits = 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips up to MaxDigits digits; false when more follow.
bool SkipNumber(const char*& p)
{
    int digits = 0;
    while (IsDigit(*p)) {
        // The count rises before the test, so "9999" passes and "10000" fails at its fifth digit.
        if (++digits > MaxDigits) {
            return false;
        }
        ++p;
    }
    return true;
}

} // namespace

// Accepts flags, width, precision, one optional 'l' and a floating-point letter, with at most
// count conversions; fewer are fine. Anything else, such as '*', 's' or 'n', fails at the letter
// test. The format must not be null.
bool IsSafeFormat(const char* format, int count)
{
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        ++p;
        if (*p == '%') {
            continue;
        }
        // strchr also finds the terminator of its string, so the end of the format has to be ruled
        // out first.
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) {
            ++p;
        }
        if (!SkipNumber(p)) {
            return false;
        }
        if (*p == '.') {
            ++p;
            if (!SkipNumber(p)) {
                return false;
            }
        }
        if (*p == 'l') {
            ++p;
        }
        // Returning on a format that ends inside a conversion also keeps the outer loop's ++p from
        // stepping past the terminator.
        if (*p == '\0' || std::strchr("fFeEgGaA", *p) == nullptr) {
            return false;
        }
        if (++conversions > count) {
            return false;
        }
    }
    return true;
}

namespace {

// One conversion of an accepted format.
struct Conversion {
    bool left = false;      // '-'
    bool plus = false;      // '+'
    bool space = false;     // ' '
    bool alternate = false; // '#'
    bool zero = false;      // '0'
    int width = 0;
    int precision = -1; // -1: none given
    char type = 'f';
};

// Reads the conversion after a '%' (not "%%") of an accepted format; p ends past it.
Conversion ReadConversion(const char*& p)
{
    // Zeros ahead of the width are taken as flags: "08.3f" gives zero set, width 8 and precision
    // 3.
    Conversion c;
    for (;; ++p) {
        if (*p == '-') {
            c.left = true;
        } else if (*p == '+') {
            c.plus = true;
        } else if (*p == ' ') {
            c.space = true;
        } else if (*p == '#') {
            c.alternate = true;
        } else if (*p == '0') {
            c.zero = true;
        } else {
            break;
        }
    }
    while (IsDigit(*p)) {
        c.width = c.width * 10 + (*p++ - '0');
    }
    if (*p == '.') {
        ++p;
        // A point without digits means precision 0, unlike no point at all, which leaves -1.
        c.precision = 0;
        while (IsDigit(*p)) {
            c.precision = c.precision * 10 + (*p++ - '0');
        }
    }
    if (*p == 'l') {
        ++p;
    }
    c.type = *p++;
    return c;
}

// The exact decimal value of a finite float: digits[0].digits[1]... times 10^exponent,
// with no leading or trailing zero digit; length 0 for zero. A float is an integer
// m < 2^24 times 2^e with -149 <= e <= 104, so its expansion is finite: at most 112
// significant digits.
struct Decimal {
    char digits[128];
    int length = 0;
    int exponent = 0;

    // Positions outside the stored digits read as '0', which lets the layout code ask for places
    // left of the first digit, right of the last one, or of a zero value.
    char At(int i) const { return i >= 0 && i < length ? digits[i] : '0'; }
};

// An unsigned integer in base 10^9, least significant limb first, large enough for
// 2^24 * 5^149 and 2^128.
class BigInteger {
public:
    // The upper limb may be 0; Digits skips it.
    explicit BigInteger(std::uint32_t value) : limbs_{value % Base, value / Base}, size_(2) {}

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            // A limb below 10^9 times a 32-bit factor plus the carry stays below 2^64.
            const std::uint64_t t = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(t % Base);
            carry = t / Base;
        }
        while (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry % Base);
            carry /= Base;
        }
    }

    // The decimal digits, most significant first, without leading zeros; returns the count.
    int Digits(char* out) const
    {
        int top = size_ - 1;
        while (top > 0 && limbs_[top] == 0) {
            --top;
        }
        char buffer[10];
        int n = 0;
        std::uint32_t v = limbs_[top];
        int k = 0;
        do {
            buffer[k++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        while (k > 0) {
            out[n++] = buffer[--k];
        }
        // Lower limbs keep their leading zeros, nine digits each, filled from the right: limbs 5
        // and 1 give 1000000005.
        for (int i = top - 1; i >= 0; --i) {
            v = limbs_[i];
            for (int j = 8; j >= 0; --j) {
                out[n + j] = static_cast<char>('0' + v % 10);
                v /= 10;
            }
            n += 9;
        }
        return n;
    }

private:
    static constexpr std::uint32_t Base = 1000000000u;
    std::uint32_t limbs_[16];
    int size_;
};

// Takes a finite value and ignores its sign. For 0.5, m is 2^23 and e is -24; 2^23 * 5^24 is a 5
// followed by 23 zeros, so exponent is 24 - 1 - 24 = -1 and trimming leaves the single digit 5.
Decimal ExactDecimal(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint32_t field = (bits >> 23) & 0xffu;
    std::uint32_t m = bits & 0x7fffffu;
    int e = -149;
    // Normal floats have an implicit leading bit. Subnormals lack it but share the scale of field
    // 1, since 1 - 150 = -149.
    if (field != 0) {
        m |= 0x800000u;
        e = static_cast<int>(field) - 150;
    }
    Decimal d;
    if (m == 0) {
        return d;
    }
    BigInteger n(m);
    // m * 2^e = m * 2^e (e >= 0), or m * 5^-e / 10^-e.
    const std::uint32_t factor = e >= 0 ? 2u : 5u;
    // The largest powers used here fit in 32 bits and save passes: e = -149 takes eleven
    // multiplications by 5^13 and six by 5.
    const std::uint32_t step = e >= 0 ? (1u << 29) : 1220703125u; // 2^29, 5^13
    const int stepCount = e >= 0 ? 29 : 13;
    int remaining = e >= 0 ? e : -e;
    for (; remaining >= stepCount; remaining -= stepCount) {
        n.Multiply(step);
    }
    for (; remaining > 0; --remaining) {
        n.Multiply(factor);
    }
    d.length = n.Digits(d.digits);
    // Set before trimming, because it depends on the full digit count.
    d.exponent = d.length - 1 + (e >= 0 ? 0 : e);
    while (d.length > 0 && d.digits[d.length - 1] == '0') {
        --d.length;
    }
    return d;
}

// d rounded to count significant digits (none when count <= 0), to nearest with ties to
// even, as glibc rounds in the default rounding mode.
Decimal RoundDigits(const Decimal& d, int count)
{
    if (count >= d.length) {
        return d;
    }
    Decimal r = d;
    // Here even the first digit lies below the place that decides the rounding, so the result is
    // zero. A count of 0 goes on, as the first digit can still round up: 0.75 becomes 1, while the
    // tie 0.5 becomes 0.
    if (count < 0) {
        r.length = 0;
        return r;
    }
    const char next = d.digits[count];
    const bool more = count + 1 < d.length; // the digits are trimmed: any of them is nonzero
    const bool odd = count > 0 && ((d.digits[count - 1] - '0') & 1) != 0;
    const bool up = next > '5' || (next == '5' && (more || odd));
    r.length = count;
    if (up) {
        int i = count - 1;
        // A carry passes over trailing nines, which become zeros and are dropped by shortening. If
        // all are nines the value gains a place: 99.75 kept to two digits becomes digit 1 with
        // exponent 2.
        while (i >= 0 && r.digits[i] == '9') {
            --i;
        }
        if (i < 0) {
            r.digits[0] = '1';
            r.length = 1;
            r.exponent = d.exponent + 1;
        } else {
            ++r.digits[i];
            r.length = i + 1;
        }
    }
    while (r.length > 0 && r.digits[r.length - 1] == '0') {
        --r.length;
    }
    return r;
}

// The digits to keep are those before the point, exponent + 1, plus precision. For 12.375 and
// precision 1 that is 3, giving 12.4.
void AppendFixed(std::string& out, const Decimal& value, int precision, bool alternate)
{
    const Decimal d = value.length == 0 ? value : RoundDigits(value, value.exponent + 1 + precision);
    if (d.length == 0 || d.exponent < 0) {
        out += '0';
    } else {
        for (int i = 0; i <= d.exponent; ++i) {
            out += d.At(i);
        }
    }
    if (precision > 0 || alternate) {
        out += '.';
    }
    // Digit j after the point is at exponent + j. For 0.0625 the exponent is -2, so j = 1 reads
    // index -1, a '0', and j = 2 reads the 6.
    for (int j = 1; j <= precision; ++j) {
        out += d.length == 0 ? '0' : d.At(d.exponent + j);
    }
}

void AppendExponent(std::string& out, char letter, int exponent)
{
    out += letter;
    out += exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    char digits[8];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // A decimal exponent has at least two digits, a binary one only as many as it needs: e+05 but
    // p+5.
    if (letter != 'p' && letter != 'P' && n < 2) {
        out += '0';
    }
    while (n > 0) {
        out += digits[--n];
    }
}

void AppendScientific(std::string& out, const Decimal& value, int precision, bool alternate, bool upper)
{
    const Decimal d = value.length == 0 ? value : RoundDigits(value, precision + 1);
    out += d.At(0);
    if (precision > 0 || alternate) {
        out += '.';
    }
    for (int j = 1; j <= precision; ++j) {
        out += d.At(j);
    }
    // Uses the exponent after rounding: 9.75 at precision 0 prints as 1e+01.
    AppendExponent(out, upper ? 'E' : 'e', d.length == 0 ? 0 : d.exponent);
}

void AppendGeneral(std::string& out, const Decimal& value, int precision, bool alternate, bool upper)
{
    const int p = precision < 0 ? 6 : (precision == 0 ? 1 : precision);
    // The style is chosen by the exponent after rounding. With p = 6, 999999.5 rounds to 10^6, so
    // x is 6 and the scientific form gives 1e+06.
    const int x = value.length == 0 ? 0 : RoundDigits(value, p).exponent;
    // glibc's one departure from the rule: with '#', a value with p digits before the
    // point that rounds up to 10^p prints as "1.e+p", without the fraction's zeros.
    if (alternate && x == p && value.exponent == p - 1) {
        out += "1.";
        AppendExponent(out, upper ? 'E' : 'e', x);
        return;
    }
    // Marks where this number begins, so that a point in text already in out is not found.
    const std::size_t start = out.size();
    if (p > x && x >= -4) {
        AppendFixed(out, value, p - 1 - x, alternate);
    } else {
        AppendScientific(out, value, p - 1, alternate, upper);
    }
    if (alternate) {
        return;
    }
    // Trailing zeros of the fraction go, and the point with them when nothing is left.
    const std::size_t point = out.find('.', start);
    // Without a point, trailing zeros belong to the integer, as in 100, and must stay.
    if (point == std::string::npos) {
        return;
    }
    // Trimming stops at the exponent letter, so the zeros of an exponent such as e+10 survive.
    const std::size_t e = out.find_first_of("eE", point);
    const std::size_t end = e == std::string::npos ? out.size() : e;
    std::size_t last = end;
    while (last > point + 1 && out[last - 1] == '0') {
        --last;
    }
    if (last == point + 1) {
        last = point;
    }
    out.erase(last, end - last);
}

// %a of the float as the double it widens to (normal or zero): a leading 1 (0 for zero),
// the 52 fraction bits as 13 hexadecimal digits without trailing zeros, or rounded to
// the precision (ties to even; a carry makes the leading digit 2, as glibc prints it).
void AppendHex(std::string& out, float value, int precision, bool alternate, bool upper)
{
    // Widening is exact and turns subnormal floats into normal doubles, so a zero exponent field
    // below means the value is zero.
    const double widened = static_cast<double>(value);
    std::uint64_t bits;
    std::memcpy(&bits, &widened, sizeof bits);
    const int field = static_cast<int>((bits >> 52) & 0x7ffu);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    std::uint64_t leading = field == 0 ? 0 : 1;
    const int exponent = field == 0 ? 0 : field - 1023;
    int digits = 13;
    if (precision < 0) {
        while (digits > 0 && (fraction & 0xfu) == 0) {
            fraction >>= 4;
            --digits;
        }
    } else if (precision < 13) {
        const int shift = 4 * (13 - precision);
        // The leading digit is kept above the fraction so that a rounding carry reaches it. For
        // 1.96875, hexadecimal 1.f8, at precision 1, kept is 0x1f and the rest is a tie; odd
        // rounds up to 0x20, which prints as 0x2.0p+0.
        const std::uint64_t whole = (leading << 52) | fraction;
        std::uint64_t kept = whole >> shift;
        const std::uint64_t rest = whole & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (kept & 1u) != 0)) {
            ++kept;
        }
        leading = kept >> (4 * precision);
        fraction = kept & ((std::uint64_t{1} << (4 * precision)) - 1);
        digits = precision;
    }
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    out += static_cast<char>('0' + leading);
    if (digits > 0 || alternate || precision > 0) {
        out += '.';
    }
    for (int i = digits - 1; i >= 0; --i) {
        out += hex[(fraction >> (4 * i)) & 0xfu];
    }
    // A double has 13 fraction digits; a larger precision is filled with zeros.
    for (int i = digits; i < precision; ++i) {
        out += '0';
    }
    AppendExponent(out, upper ? 'P' : 'p', exponent);
}

void AppendConversion(std::string& out, const Conversion& c, float value)
{
    const bool upper = c.type == 'F' || c.type == 'E' || c.type == 'G' || c.type == 'A';
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::string sign;
    // Reading the sign bit gives -0.0 and a NaN with that bit set their '-', which a comparison
    // with zero would miss. '+' takes precedence over ' '.
    if ((bits >> 31) != 0) {
        sign = "-";
    } else if (c.plus) {
        sign = "+";
    } else if (c.space) {
        sign = " ";
    }
    std::string prefix = sign;
    std::string body;
    const bool finite = (bits & 0x7f800000u) != 0x7f800000u;
    if (!finite) {
        body = (bits & 0x7fffffu) != 0 ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
    } else if (c.type == 'a' || c.type == 'A') {
        prefix += upper ? "0X" : "0x";
        AppendHex(body, value, c.precision, c.alternate, upper);
    } else {
        const Decimal d = ExactDecimal(value);
        const int precision = c.precision < 0 ? 6 : c.precision;
        if (c.type == 'f' || c.type == 'F') {
            AppendFixed(body, d, precision, c.alternate);
        } else if (c.type == 'e' || c.type == 'E') {
            AppendScientific(body, d, precision, c.alternate, upper);
        } else {
            // Gets the raw precision, because AppendGeneral applies its own default and treats 0
            // as 1.
            AppendGeneral(body, d, c.precision, c.alternate, upper);
        }
    }
    const std::size_t length = prefix.size() + body.size();
    const std::size_t padding =
        static_cast<std::size_t>(c.width) > length ? static_cast<std::size_t>(c.width) - length : 0;
    if (c.left) {
        out += prefix;
        out += body;
        // '-' is tested first and so overrides '0'. Zero padding goes between prefix and digits:
        // "%08.2f" of -1.5 gives -0001.50. Infinity and NaN are padded with spaces instead.
        out.append(padding, ' ');
    } else if (c.zero && finite) {
        out += prefix;
        out.append(padding, '0');
        out += body;
    } else {
        out.append(padding, ' ');
        out += prefix;
        out += body;
    }
}

} // namespace

// The format must have the grammar IsSafeFormat accepts. Values are used in order; surplus ones
// are ignored, and conversions beyond count print 0.
std::string FormatComponents(const char* format, const float* values, int count)
{
    std::string out;
    int next = 0;
    for (const char* p = format; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        const Conversion c = ReadConversion(p);
        AppendConversion(out, c, next < count ? values[next] : 0.0f);
        ++next;
    }
    return out;
}

// A rejected format prints nothing at all, not even its literal text. Only a caller's format is
// checked, so defaultFormat must itself be non-null and keep to the accepted grammar. A null
// stream means stdout.
void PrintComponents(const char* format, const char* defaultFormat, std::FILE* stream, const float* values, int count)
{
    if (format == nullptr) {
        format = defaultFormat;
    } else if (!IsSafeFormat(format, count)) {
        return;
    }
    if (stream == nullptr) {
        stream = stdout;
    }
    const std::string text = FormatComponents(format, values, count);
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stream));
}

} // namespace Orvix::detail
