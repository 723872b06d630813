#!/usr/bin/env python3
"""Regenerates the language bindings' generated files from the C interface.

    bindings/generate.py            writes them
    bindings/generate.py --check    fails (exit 1) when a committed file is out of date
"""

import argparse
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import capi  # noqa: E402
import csharp_gen  # noqa: E402
import js_gen  # noqa: E402

HEADER = HERE.parent / "include" / "OrvixMath" / "orvix_math.h"


def outputs():
    functions = capi.read(HEADER)
    files = {HERE / "csharp" / "OrvixMath.g.cs": csharp_gen.generate(functions)}
    files.update({HERE / "js" / name: text for name, text in js_gen.generate(functions).items()})
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    if stale:
        for path in stale:
            print(f"out of date: {path.relative_to(HERE.parent)} (run bindings/generate.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
