#!/usr/bin/python3
"""The constants, tables and polynomials of the correctly rounded functions.

Regenerates every constant and table of the functions' sources (src/crmath/*.cpp,
FastPathConstants.h, Precise.h) from their definitions with mpmath (Debian:
python3-mpmath), bit for bit, and measures the error of each committed polynomial
against the bound its comment documents.

  coefficients.py              prints the regenerated definitions
  coefficients.py --check      compares them with the committed sources, and the
                               polynomials' errors with their bounds; exit 1 on any
                               difference
  coefficients.py --fit NAME   a fresh fit of polynomial NAME (kTrigPoly0, kTrigPoly1,
                               kAsinPoly, kAtanPoly): interpolation at Chebyshev nodes,
                               rounded to double. It is not bit for bit the committed one
                               (those were fitted once and proved over all inputs with
                               orvix-crcheck; a new fit needs that proof again), but
                               shows how one is made and what error it reaches.

Run from the repository's root, or give --root=DIR.
"""
import os
import re
import sys

import mpmath as mp

mp.mp.prec = 400


def rnd(v):
    return float(mp.mpf(v))  # to nearest


def top_bits(v, bits):
    """v truncated to its top `bits` significant bits."""
    m, e = mp.frexp(v)
    return mp.ldexp(mp.floor(m * 2 ** bits), e - bits)


def nearest_bits(v, bits):
    m, e = mp.frexp(v)
    return mp.ldexp(mp.nint(m * 2 ** bits), e - bits)


def dd(v):
    hi = rnd(v)
    return [hi, rnd(v - hi)]


def factorial(n):
    return mp.factorial(n)


def constants():
    """name -> list of numbers (doubles, or integers for bit words), in source order."""
    c = {}
    pi = mp.pi
    c["kPiOver2"] = dd(pi / 2)
    c["kPi"] = dd(pi)
    c["kPiOver4"] = dd(pi / 4)
    c["kThreePiOver4"] = dd(3 * pi / 4)
    c["kTwoOverPi"] = [rnd(2 / pi)]
    c["kTanPiOver8"] = [rnd(mp.tan(pi / 8))]
    p1 = top_bits(pi / 2, 31)
    p2 = top_bits(pi / 2 - p1, 33)
    c["kPiOver2C1"] = [float(p1)]
    c["kPiOver2C2"] = [float(p2)]
    c["kPiOver2C3"] = [rnd(pi / 2 - p1 - p2)]
    # 2/pi's bits after the point, 32 to a word, after one zero word.
    frac = 2 / pi
    words = [0]
    for _ in range(12):
        frac *= 2 ** 32
        w = int(mp.floor(frac))
        words.append(w)
        frac -= w
    c["kTwoOverPiBits"] = words
    c["kSinTaylor"] = sum((dd(mp.mpf(-1) ** k / factorial(2 * k + 1)) for k in range(1, 14)), [])
    c["kCosTaylor"] = sum((dd(mp.mpf(-1) ** k / factorial(2 * k)) for k in range(1, 14)), [])
    # The table-driven sine and cosine.
    c["kSinTable"] = [rnd(mp.sinpi(mp.mpf(i) / 128)) for i in range(256)]
    q1 = nearest_bits(pi / 128, 27)
    q2 = nearest_bits(pi / 128 - q1, 27)
    c["kPiOver128C1"] = [float(q1)]
    c["kPiOver128C2"] = [float(q2)]
    c["kPiOver128C3"] = [rnd(pi / 128 - q1 - q2)]
    c["k128OverPi"] = [rnd(128 / pi)]
    c["kTableSin1"] = [rnd(mp.mpf(-1) / 6)]
    c["kTableSin2"] = [rnd(mp.mpf(1) / 120)]
    c["kTableCos1"] = [rnd(mp.mpf(-1) / 2)]
    c["kTableCos2"] = [rnd(mp.mpf(1) / 24)]
    return c


# The polynomials: the function each approximates, its variable's interval, and the
# absolute error bound (log2) documented in FastPathConstants.h.
def _s(z):
    r = mp.sqrt(z)
    return (mp.sin(r) / r - 1) / z if z else mp.mpf(-1) / 6


def _c(z):
    r = mp.sqrt(z)
    return (mp.cos(r) - 1) / z if z else mp.mpf(-1) / 2


def _a(z):
    s = mp.sqrt(z)
    return (mp.asin(s) - s) / (s * z) if z else mp.mpf(1) / 6


def _t(z):
    t = mp.sqrt(z)
    return (mp.atan(t) - t) / (t * z) if z else mp.mpf(-1) / 3


POLYNOMIALS = {
    "kTrigPoly0": (_s, (mp.pi / 4) ** 2, -45.0),
    "kTrigPoly1": (_c, (mp.pi / 4) ** 2, -41.3),
    "kAsinPoly": (_a, mp.mpf(1) / 4, -40.0),
    "kAtanPoly": (_t, mp.tan(mp.pi / 8) ** 2, -40.4),
}


def poly_error(f, zmax, coefficients, samples=4000):
    """Largest |P(z) - f(z)| on a dense grid of [0, zmax] (Chebyshev-distributed)."""
    worst = mp.mpf(0)
    for k in range(samples + 1):
        z = zmax * (1 - mp.cos(mp.pi * k / samples)) / 2
        p = mp.mpf(0)
        for c in reversed(coefficients):
            p = p * z + mp.mpf(c)
        worst = max(worst, abs(p - f(z)))
    return worst


def fit(f, zmax, n):
    nodes = [zmax * (1 - mp.cos((2 * k + 1) * mp.pi / (2 * n))) / 2 for k in range(n)]
    a = mp.matrix([[x ** j for j in range(n)] for x in nodes])
    y = mp.matrix([f(x) for x in nodes])
    solution = mp.lu_solve(a, y)
    return [rnd(solution[j]) for j in range(n)]


NUMBER = re.compile(r"-?0x[0-9a-fA-F]+(?:\.[0-9a-fA-F]*)?p[+-]?\d+|0x[0-9a-fA-F]+u")


def committed(text, name):
    """The numbers of the definition of `name` in text (floats, or ints for words)."""
    m = re.search(r"constexpr\s+\w+(?:::\w+)?\s+" + name + r"\b[^=;{]*(?:=\s*)?(\{.*?\}\s*;|[^;]*;)", text, re.S)
    if not m:
        return None
    values = []
    for token in NUMBER.findall(m.group(1)):
        if token.endswith("u"):
            values.append(int(token[:-1], 16))
        else:
            values.append(float.fromhex(token))
    if not values and "0.0" in m.group(1):
        values = [0.0]
    return values


def main(argv):
    root = "."
    for a in argv:
        if a.startswith("--root="):
            root = a[len("--root="):]
    directory = os.path.join(root, "src", "crmath")
    sources = "".join(open(os.path.join(directory, p)).read() for p in sorted(os.listdir(directory))
                      if p.endswith((".cpp", ".h")))
    generated = constants()
    if "--fit" in argv:
        name = argv[argv.index("--fit") + 1]
        f, zmax, _ = POLYNOMIALS[name]
        size = len(committed(sources, name[:-1]) or []) // 2 if name.startswith("kTrigPoly") \
            else len(committed(sources, name))
        c = fit(f, zmax, size)
        print(name, ", ".join(float.hex(v) for v in c))
        print("  error 2^%.1f" % float(mp.log(poly_error(f, zmax, c), 2)))
        return 0
    if "--check" not in argv:
        for name, values in generated.items():
            print(name, " ".join(float.hex(v) if isinstance(v, float) else "0x%08x" % v for v in values))
        return 0
    failures = 0
    for name, values in generated.items():
        have = committed(sources, name)
        # Zero entries are written 0.0 or 0x0.0p+0.
        ok = have is not None and len(have) == len(values) and all(
            (h == v) for h, v in zip(have, values))
        print("%-16s %s" % (name, "as generated" if ok else "DIFFERS"))
        failures += 0 if ok else 1
    trig = committed(sources, "kTrigPoly")
    committed_polys = {"kTrigPoly0": trig[:5], "kTrigPoly1": trig[5:],
                       "kAsinPoly": committed(sources, "kAsinPoly"),
                       "kAtanPoly": committed(sources, "kAtanPoly")}
    for name, (f, zmax, bound) in POLYNOMIALS.items():
        error = float(mp.log(poly_error(f, zmax, committed_polys[name]), 2))
        ok = error <= bound + 0.05
        print("%-16s error 2^%.2f, documented 2^%.1f: %s" % (name, error, bound, "ok" if ok else "ABOVE"))
        failures += 0 if ok else 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
