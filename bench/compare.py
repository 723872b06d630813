#!/usr/bin/env python3
"""Table of OrvixMath's benchmark times against GLM and Eigen.

Runs orvix-bench with JSON output (or reads a JSON file it wrote) and prints, per
operation, OrvixMath's time per element, the fastest peer's (GLM or Eigen, in any of the
builds the run has: GLM, GLM-O2, GLM-native, ...), their ratio (below 1: OrvixMath is
faster) and cycles per element at the nominal clock. For the array rows it also shows a
loop of the single calls and the fastest peer behind a non-inlined call. A second table
compares the members that use sines, cosines, tangents and arc functions, and those
functions, with the library's own correctly rounded functions (the default) and with
the C library's (ORVIX_MATH_PORTABLE_MATH=OFF). With repetitions the medians are used.

    bench/compare.py                          # run build/bench/bench/orvix-bench once
    bench/compare.py --repetitions 5          # five runs per benchmark, medians
    bench/compare.py --json results.json      # read a saved run
    bench/compare.py -- --benchmark_filter=Matrix   # further arguments for orvix-bench

Standard library only.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys

LIBRARIES = ("OrvixMath", "GLM", "Eigen")
# Modes/<operation>/<setting>: OrvixMath with ORVIX_MATH_PORTABLE_MATH on and off.
MODES = ("portable", "c_library")
SLOW_RATIO = 1.5
TIME_UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def default_bench():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, os.pardir, "build", "bench", "bench", "orvix-bench")


def run_bench(path, repetitions, extra):
    command = [path, "--benchmark_format=json"]
    if repetitions > 1:
        command += ["--benchmark_repetitions=%d" % repetitions,
                    "--benchmark_report_aggregates_only=true"]
    command += extra
    print("running: " + " ".join(command), file=sys.stderr)
    # The benchmark's own checks and progress go to stderr, which is passed through.
    result = subprocess.run(command, stdout=subprocess.PIPE, check=True)
    return json.loads(result.stdout.decode("utf-8"))


def ns_per_element(entry):
    """Time per element: each iteration runs a whole batch and counts its items."""
    items = entry.get("items_per_second")
    if items:
        return 1e9 / items
    return entry["real_time"] * TIME_UNITS.get(entry.get("time_unit", "ns"), 1.0)


def collect(report):
    """{operation: {library: ns}}, from medians when the run has repetitions."""
    samples = {}
    medians = {}
    for entry in report.get("benchmarks", []):
        name = entry.get("run_name", entry["name"])
        if "/" not in name:
            continue
        operation, library = name.rsplit("/", 1)
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median":
                medians.setdefault(operation, {})[library] = ns_per_element(entry)
        elif "error_occurred" not in entry:
            samples.setdefault(operation, {}).setdefault(library, []).append(
                ns_per_element(entry))
    table = {}
    for operation, libraries in samples.items():
        for library, values in libraries.items():
            table.setdefault(operation, {})[library] = statistics.median(values)
    for operation, libraries in medians.items():
        table.setdefault(operation, {}).update(libraries)
    return table


def sizes(report):
    """{type: {library: "sizeof/alignof"}} from the run's context."""
    out = {}
    for key, value in report.get("context", {}).items():
        match = re.fullmatch(r"sizeof:(\w+):(\w+)", key)
        if not match:
            continue
        size = re.search(r"sizeof=(\d+)", str(value))
        align = re.search(r"alignof=(\d+)", str(value))
        text = size.group(1) if size else str(value)
        if align:
            text += " (align %s)" % align.group(1)
        out.setdefault(match.group(1), {})[match.group(2)] = text
    return out


def print_table(header, rows):
    widths = [max(len(str(row[i])) for row in [header] + rows) for i in range(len(header))]
    def line(row):
        cells = [str(row[0]).ljust(widths[0])]
        cells += [str(cell).rjust(width) for cell, width in zip(row[1:], widths[1:])]
        return "  ".join(cells).rstrip()
    print(line(header))
    print("  ".join("-" * width for width in widths))
    for row in rows:
        print(line(row))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default=default_bench(), help="path of orvix-bench")
    parser.add_argument("--json", help="read this JSON report instead of running")
    parser.add_argument("--repetitions", type=int, default=1,
                        help="runs per benchmark; the medians are compared")
    parser.add_argument("--save", help="also write the JSON report to this file")
    parser.add_argument("extra", nargs="*", help="further arguments for orvix-bench")
    args = parser.parse_args()

    if args.json:
        with open(args.json, encoding="utf-8") as stream:
            report = json.load(stream)
    else:
        report = run_bench(args.bench, args.repetitions, args.extra)
    if args.save:
        with open(args.save, "w", encoding="utf-8") as stream:
            json.dump(report, stream, indent=2)

    table = collect(report)
    if not table:
        sys.exit("no benchmark results found")

    context = report.get("context", {})
    print("%s, %s CPUs at %s MHz; %s; batches of %s elements" % (
        context.get("host_name", "?"), context.get("num_cpus", "?"),
        context.get("mhz_per_cpu", "?"), context.get("orvix_bench_config", "?"),
        context.get("orvix_bench_elements", "?")))
    try:
        mhz = float(context.get("mhz_per_cpu"))
    except (TypeError, ValueError):
        mhz = None
    print("time per element in ns; ratio = OrvixMath / fastest peer (below 1: faster);")
    print("calls = a loop of OrvixMath's single calls over the same elements; cycles at the")
    print("nominal clock; peer-call = the fastest peer with each element behind a call")
    print()
    modes = {op[len("Modes/"):]: times for op, times in table.items() if op.startswith("Modes/")}
    table = {op: times for op, times in table.items() if not op.startswith("Modes/")}
    rows = []
    slow = []
    for operation in sorted(table):
        times = table[operation]
        ours = times.get("OrvixMath")
        calls = times.get("OrvixMath-calls")
        peers = {lib: t for lib, t in times.items()
                 if not lib.startswith("OrvixMath") and not lib.endswith("-call")}
        called = {lib: t for lib, t in times.items() if lib.endswith("-call")}
        if not peers:
            continue
        best = min(peers, key=peers.get)
        ratio = ours / peers[best] if ours is not None else None
        mark = ""
        if ratio is not None and ratio > SLOW_RATIO:
            mark = "*"
            slow.append(operation)
        def fmt(value, digits=2):
            return ("%%.%df" % digits) % value if value is not None else "-"
        rows.append([operation, fmt(ours), fmt(calls), best, fmt(peers[best]),
                     fmt(ratio) + mark if ratio is not None else "-",
                     fmt(calls / peers[best]) if calls is not None else "-",
                     fmt(ours * mhz / 1000.0, 1) if ours is not None and mhz else "-",
                     fmt(peers[best] * mhz / 1000.0, 1) if mhz else "-",
                     fmt(min(called.values())) if called else "-"])
    print_table(["operation", "OrvixMath", "calls", "fastest peer", "peer ns", "ratio",
                 "calls ratio", "cycles", "peer cycles", "peer-call ns"], rows)
    if slow:
        print()
        print("* more than %.1fx the fastest peer: %s" % (SLOW_RATIO, ", ".join(slow)))

    if modes:
        print()
        print("own correctly rounded functions (portable, the default) against the C library's")
        print("(c_library: ORVIX_MATH_PORTABLE_MATH=OFF); ratio = portable / c_library")
        print()
        mode_rows = []
        for operation in sorted(modes):
            times = modes[operation]
            ratio = (times["portable"] / times["c_library"]
                     if "portable" in times and "c_library" in times else None)
            mode_rows.append([operation] +
                             ["%.2f" % times[m] if m in times else "-" for m in MODES] +
                             ["%.2f" % ratio if ratio is not None else "-"])
        print_table(["operation", "portable ns", "c_library ns", "ratio"], mode_rows)

    type_sizes = sizes(report)
    if type_sizes:
        print()
        print("sizeof in bytes (OrvixMath allocates nothing)")
        print_table(["type"] + list(LIBRARIES),
                    [[name] + [type_sizes[name].get(lib, "-") for lib in LIBRARIES]
                     for name in ("Vector3", "Vector4", "Quaternion", "Matrix")
                     if name in type_sizes])


if __name__ == "__main__":
    main()
