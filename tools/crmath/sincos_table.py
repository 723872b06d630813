#!/usr/bin/python3
"""The table and constants of the sine and cosine fast path (src/crmath/CorrectlyRounded.cpp).

  kSinTable[i] = sin(i pi/128), i = 0..255, each the double nearest to the exact value;
  pi/128 in three parts for the Cody-Waite reduction (27, 27 and 53 bits);
  128/pi rounded to double;
  the Taylor coefficients -1/6, 1/120 (sine) and -1/2, 1/24 (cosine) rounded to double.

Usage: sincos_table.py            prints the C++ definitions
       sincos_table.py --check F  compares them with those in source file F (exit 1 if
                                  any differs)
Needs mpmath (Debian: python3-mpmath).
"""
import re
import sys

import mpmath

mpmath.mp.prec = 300


def to_double(v):
    return float(mpmath.mpf(v))  # mpmath rounds to nearest


def hexd(v):
    return float.hex(v).replace("0x1.0000000000000p", "0x1p") if v != 0 else "0.0"


def rounded_bits(v, bits):
    """v rounded to nearest with the given number of significant bits."""
    m, e = mpmath.frexp(v)
    scale = mpmath.mpf(2) ** bits
    return mpmath.ldexp(mpmath.nint(m * scale), e - bits)


def definitions():
    lines = []
    table = [to_double(mpmath.sinpi(mpmath.mpf(i) / 128)) for i in range(256)]
    lines.append("constexpr double kSinTable[256] = {")
    for row in range(0, 256, 4):
        lines.append("    " + ", ".join(float.hex(v) for v in table[row:row + 4]) + ",")
    lines.append("};")
    p = mpmath.pi / 128
    c1 = rounded_bits(p, 27)
    c2 = rounded_bits(p - c1, 27)
    c3 = to_double(p - c1 - c2)
    lines.append("constexpr double kPiOver128C1 = %s;" % float.hex(float(c1)))
    lines.append("constexpr double kPiOver128C2 = %s;" % float.hex(float(c2)))
    lines.append("constexpr double kPiOver128C3 = %s;" % float.hex(c3))
    lines.append("constexpr double k128OverPi = %s;" % float.hex(to_double(128 / mpmath.pi)))
    coefficients = [("kTableSin1", -mpmath.mpf(1) / 6), ("kTableSin2", mpmath.mpf(1) / 120),
                    ("kTableCos1", -mpmath.mpf(1) / 2), ("kTableCos2", mpmath.mpf(1) / 24)]
    for name, value in coefficients:
        lines.append("constexpr double %s = %s;" % (name, float.hex(to_double(value))))
    return lines


def numbers(text):
    return [float.fromhex(t) for t in re.findall(r"-?0x[0-9a-f.]+p[+-]?\d+", text)]


def main():
    lines = definitions()
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        source = open(sys.argv[2]).read()
        start = source.index("constexpr double kSinTable[256]")
        end = source.index("constexpr double kTableCos2")
        end = source.index(";", end) + 1
        if numbers(source[start:end]) != numbers("\n".join(lines)):
            print("the sine and cosine table in %s differs from the generated one" % sys.argv[2])
            return 1
        print("sine and cosine table and constants: as generated")
        return 0
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
