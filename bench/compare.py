#!/usr/bin/env python3
"""Table of OrvixMath's benchmark times against GLM and Eigen.

Runs orvix-bench with JSON output (or reads a JSON file it wrote) and prints, per
operation, OrvixMath's time per element, the fastest peer's (GLM or Eigen, in any of the
builds the run has: GLM, GLM-O2, GLM-native, ...), their ratio (below 1: OrvixMath is
faster) and cycles per element at the nominal clock. For the array rows it also shows a
loop of the single calls and the fastest peer behind a non-inlined call. A second table
compares the members that use sines, cosines, tangents and arc functions, and those
functions, with the library's own correctly rounded functions (the default) and with
the C library's (ORVIX_MATH_PORTABLE_MATH=OFF). With repetitions the medians are used,
or with --min the fastest of the repetitions (the least disturbed by a busy machine).
While the benchmarks run, a progress line per benchmark says how far the run is and
about how long it takes in all.

    bench/compare.py                          # run build/bench/bench/orvix-bench once
    bench/compare.py --repetitions 5          # five runs per benchmark, medians
    bench/compare.py --repetitions 5 --min    # five runs per benchmark, minimum times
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
import tempfile
import time

LIBRARIES = ("OrvixMath", "GLM", "Eigen")
# Modes/<operation>/<setting>: OrvixMath with ORVIX_MATH_PORTABLE_MATH on and off.
MODES = ("portable", "c_library")
SLOW_RATIO = 1.5
TIME_UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def default_bench():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, os.pardir, "build", "bench", "bench", "orvix-bench")


def list_benchmarks(path, extra):
    """The names of the benchmarks a run with these arguments runs, in order."""
    command = [path, "--benchmark_list_tests=true", "--skip_checks"] + extra
    result = subprocess.run(command, stdout=subprocess.PIPE, check=True)
    return [line.strip() for line in result.stdout.decode("utf-8").splitlines() if line.strip()]


def clock(seconds):
    seconds = int(round(seconds))
    return "%d:%02d" % (seconds // 60, seconds % 60)


def run_bench(path, repetitions, extra, keep_repetitions):
    names = list_benchmarks(path, extra)
    rows = []
    for name in names:
        row = name.rsplit("/", 1)[0]
        if row not in rows:
            rows.append(row)
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "report.json")
        command = [path, "--benchmark_out=" + out, "--benchmark_out_format=json",
                   "--benchmark_format=console", "--benchmark_color=false"]
        if repetitions > 1:
            command += ["--benchmark_repetitions=%d" % repetitions,
                        "--benchmark_display_aggregates_only=true"]
            if not keep_repetitions:
                command += ["--benchmark_report_aggregates_only=true"]
        command += extra
        print("running: " + " ".join(command), file=sys.stderr)
        print("%d benchmarks in %d rows" % (len(names), len(rows)), file=sys.stderr)
        # The console report (one line per benchmark, or its aggregates with repetitions)
        # tells when each benchmark is done; the benchmark's own checks go to stderr,
        # which is passed through.
        remaining = set(names)
        done = 0
        start = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.PIPE)
        for raw in process.stdout:
            fields = raw.decode("utf-8", errors="replace").split()
            if not fields:
                continue
            name = fields[0]
            if repetitions > 1:
                if not name.endswith("_median"):
                    continue
                name = name[:-len("_median")]
            if name not in remaining:
                continue
            remaining.discard(name)
            done += 1
            elapsed = time.monotonic() - start
            row = rows.index(name.rsplit("/", 1)[0]) + 1
            print("[%*d/%d] row %*d/%d %s: %s elapsed, about %s in all" % (
                len(str(len(names))), done, len(names), len(str(len(rows))), row, len(rows),
                name, clock(elapsed), clock(elapsed * len(names) / done)),
                file=sys.stderr, flush=True)
        if process.wait() != 0:
            sys.exit("orvix-bench failed with status %d" % process.returncode)
        with open(out, encoding="utf-8") as stream:
            return json.load(stream)


def ns_per_element(entry):
    """Time per element: each iteration runs a whole batch and counts its items."""
    items = entry.get("items_per_second")
    if items:
        return 1e9 / items
    return entry["real_time"] * TIME_UNITS.get(entry.get("time_unit", "ns"), 1.0)


def collect(report, fastest=False):
    """{operation: {library: ns}}, from medians when the run has repetitions (from the
    fastest repetition with fastest)."""
    samples = {}
    medians = {}
    for entry in report.get("benchmarks", []):
        name = entry.get("run_name", entry["name"])
        if "/" not in name:
            continue
        operation, library = name.rsplit("/", 1)
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") == "median" and not fastest:
                medians.setdefault(operation, {})[library] = ns_per_element(entry)
        elif "error_occurred" not in entry:
            samples.setdefault(operation, {}).setdefault(library, []).append(
                ns_per_element(entry))
    table = {}
    for operation, libraries in samples.items():
        for library, values in libraries.items():
            table.setdefault(operation, {})[library] = (
                min(values) if fastest else statistics.median(values))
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
    parser.add_argument("--min", action="store_true",
                        help="compare the fastest of the repetitions instead of the medians")
    parser.add_argument("--save", help="also write the JSON report to this file")
    parser.add_argument("extra", nargs="*", help="further arguments for orvix-bench")
    args = parser.parse_args()

    if args.json:
        with open(args.json, encoding="utf-8") as stream:
            report = json.load(stream)
    else:
        report = run_bench(args.bench, args.repetitions, args.extra, args.min)
    if args.save:
        with open(args.save, "w", encoding="utf-8") as stream:
            json.dump(report, stream, indent=2)

    table = collect(report, args.min)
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
