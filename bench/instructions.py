#!/usr/bin/env python3
"""Instructions per call of OrvixMath members, counted by valgrind's callgrind.

Runs orvix-bench under callgrind (briefly: the count per call does not depend on the
time spent) and prints, for every library function whose name matches the pattern,
the number of calls and the instructions per call including its callees. Instruction
counts do not vary with the machine's load, unlike times.

    bench/instructions.py 'Quaternion::Slerp|Matrix::RotationX' -- --benchmark_filter=Modes/

Standard library only; needs valgrind.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile


def default_bench():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, os.pardir, "build", "bench", "bench", "orvix-bench")


def parse(path):
    """{function: [calls, inclusive instructions]} over every call site."""
    names = {}
    totals = {}
    callee = None
    pending = None
    with open(path, encoding="utf-8", errors="replace") as stream:
        for line in stream:
            line = line.rstrip("\n")
            if line.startswith("cfn="):
                match = re.match(r"cfn=\((\d+)\)(?: (.*))?", line)
                if match:
                    if match.group(2):
                        names[match.group(1)] = match.group(2)
                    callee = names.get(match.group(1), match.group(1))
                else:
                    callee = line[4:]
            elif line.startswith("fn="):
                match = re.match(r"fn=\((\d+)\)(?: (.*))?", line)
                if match and match.group(2):
                    names[match.group(1)] = match.group(2)
            elif line.startswith("calls="):
                pending = int(line[6:].split()[0])
            elif pending is not None:
                fields = line.split()
                cost = int(fields[1]) if len(fields) > 1 else 0
                entry = totals.setdefault(callee, [0, 0])
                entry[0] += pending
                entry[1] += cost
                pending = None
    return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pattern", help="regular expression for the function names")
    parser.add_argument("--bench", default=default_bench(), help="path of orvix-bench")
    parser.add_argument("extra", nargs="*", help="further arguments for orvix-bench")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                   args.bench, "--skip_checks", "--benchmark_min_time=0.01"] + args.extra
        print("running: " + " ".join(command), file=sys.stderr)
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["callgrind_annotate", out], check=True, stdout=subprocess.DEVNULL)
        totals = parse(out)

    pattern = re.compile(args.pattern)
    rows = []
    for name, (calls, cost) in totals.items():
        if pattern.search(name) and calls > 0:
            rows.append((name, calls, cost / calls))
    if not rows:
        sys.exit("no function matches " + args.pattern)
    width = max(len(row[0]) for row in rows)
    print("%s  %10s  %14s" % ("function".ljust(width), "calls", "instr/call"))
    for name, calls, per_call in sorted(rows):
        print("%s  %10d  %14.1f" % (name.ljust(width), calls, per_call))


if __name__ == "__main__":
    main()
