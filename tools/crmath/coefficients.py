#!/usr/bin/python3
"""The constants, tables and polynomials of the correctly rounded functions (src/crmath/).

Regenerates every constant, table and fitted polynomial of the functions' sources from its
definition with mpmath (Debian: python3-mpmath), bit for bit: trig.py (FastPathConstants.h,
Precise.h, Trigonometric.cpp, Atan.cpp), explog.py (ExpLogKernels.h, ExpLog.cpp) and fit.py
(the minimax polynomials of FastPathConstants.h, by Remez exchange). Bounds that are found
by a search (the least float whose exponential overflows, the power of two below which the
sine rounds to its argument, ...) are found by that search in mpmath.

  coefficients.py              prints the regenerated definitions (file, name, values)
  coefficients.py --check      compares each with its definition in its file, and each
                               polynomial's error with the bound FastPathConstants.h
                               documents; exit status 1 on any difference
  coefficients.py --fit NAME   the fit of polynomial NAME (kTrigPoly0, kTrigPoly1, kAsinPoly,
                               kAtanPoly) and its error

A changed polynomial or table changes the fast paths' errors, whose rounding tests were
proved over all inputs with tools/crcheck: run its full check again after a change.

Run from the repository's root, or give --root=DIR.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import explog  # noqa: E402
import fit  # noqa: E402
import trig  # noqa: E402
from sources import Sources  # noqa: E402


def show(values):
    return " ".join(float.hex(v) if isinstance(v, float) else "0x%08x" % v for v in values)


def main(argv):
    root = "."
    for a in argv:
        if a.startswith("--root="):
            root = a[len("--root="):]
    if "--fit" in argv:
        name = argv[argv.index("--fit") + 1]
        if name not in fit.POLYNOMIALS:
            print("unknown polynomial %s (%s)" % (name, ", ".join(fit.POLYNOMIALS)), file=sys.stderr)
            return 2
        c, error = fit.fitted(name)
        print(name, ", ".join(float.hex(v) for v in c))
        print("  error 2^%.2f, documented 2^%.1f" % (error, fit.POLYNOMIALS[name][3]))
        return 0
    polynomials, errors = fit.entries()
    generated = trig.entries() + explog.entries() + polynomials
    if "--check" not in argv:
        for path, name, values, within in generated:
            print("%s %s%s: %s" % (path, name, " (in %s)" % within if within else "", show(values)))
        return 0
    sources = Sources(root)
    failures = 0
    for path, name, values, within in generated:
        have = sources.definition(path, name, within)
        ok = have is not None and len(have) == len(values) and all(h == v for h, v in zip(have, values))
        label = "%s %s%s" % (path, name, " (in %s)" % within if within else "")
        print("%-44s %s" % (label, "as generated" if ok else "DIFFERS"))
        if not ok and have is not None:
            for i, (h, v) in enumerate(zip(have, values)):
                if h != v:
                    print("    [%d] committed %s, generated %s" % (i, show([h]), show([v])))
                    break
            if len(have) != len(values):
                print("    %d values committed, %d generated" % (len(have), len(values)))
        failures += 0 if ok else 1
    for name, error, bound in errors:
        ok = error <= bound
        print("%-44s error 2^%.2f, documented 2^%.1f: %s" % (name, error, bound, "ok" if ok else "ABOVE"))
        failures += 0 if ok else 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
