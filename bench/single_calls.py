#!/usr/bin/env python3
"""Minimum times of the single-call and chained rows, against the fastest peer.

Runs orvix-bench (and, with --before, a second build of it, say one of the previous
commit) on the Single<Op> and Chained<Op> rows of bench/SingleCalls.cpp, alternating the
builds for several rounds in one session, and prints per row OrvixMath's minimum time per
call, the fastest peer's (GLM or Eigen) and the ratio OrvixMath / fastest peer. Minimum
times, because the machine is shared: other work only ever adds time.

    bench/single_calls.py                                   # build/bench/bench/orvix-bench
    bench/single_calls.py --before OLD/orvix-bench --rounds 5
    bench/single_calls.py --filter '^SingleInverse' --cpu 3 # pinned to one core
    bench/single_calls.py --counts [--before-counts OLD/orvix-bench-counts]

--counts runs orvix-bench-counts (bench/CallCounts.cpp) under valgrind's callgrind
instead, on the sse2 and avx2 paths (ORVIX_MATH_ISA; callgrind has no AVX-512), and prints
the instructions per call of every single-call loop, the loop included: unlike times,
these do not depend on the machine's load.

Standard library only (taskset for --cpu).
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

LIBRARIES = ("OrvixMath", "GLM", "Eigen")


def default_bench():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, os.pardir, "build", "bench", "bench", "orvix-bench")


def run(path, pattern, repetitions, cpu, min_time):
    command = [path, "--skip_checks", "--benchmark_format=json",
               "--benchmark_filter=" + pattern,
               "--benchmark_repetitions=%d" % repetitions,
               "--benchmark_min_time=%g" % min_time]
    if cpu is not None:
        command = ["taskset", "-c", str(cpu)] + command
    print("running: " + " ".join(command), file=sys.stderr)
    out = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    times = {}
    for entry in json.loads(out.decode("utf-8"))["benchmarks"]:
        if entry.get("run_type") == "aggregate" or "items_per_second" not in entry:
            continue
        name = entry["run_name"] if "run_name" in entry else entry["name"]
        operation, _, library = name.partition("/")
        ns = 1e9 / entry["items_per_second"]
        key = (operation, library)
        times[key] = min(times.get(key, ns), ns)
    return times


def counts(path, isa):
    """{(row, library): instructions per call} of orvix-bench-counts on one path."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import instructions  # the callgrind output parser
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, path]
        print("running: ORVIX_MATH_ISA=%s %s" % (isa, " ".join(command)), file=sys.stderr)
        env = dict(os.environ, ORVIX_MATH_ISA=isa)
        printed = subprocess.run(command, check=True, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL).stdout.decode("utf-8")
        match = re.search(r"(\d+) rounds of (\d+) calls", printed)
        per_function = int(match.group(1)) * int(match.group(2))
        totals = instructions.parse(out)
    result = {}
    for name, (calls, cost) in totals.items():
        found = re.search(r"Count_(\w+?)_(OrvixMath|GLM|Eigen)\b", name)
        if found and calls > 0:
            result[(found.group(1), found.group(2))] = cost / calls / per_function
    return result


def print_counts(args):
    here = os.path.dirname(os.path.abspath(__file__))
    after = args.counts_bench or os.path.join(here, os.pardir, "build", "bench", "bench",
                                              "orvix-bench-counts")
    builds = [("before", args.before_counts)] if args.before_counts else []
    builds.append(("after" if args.before_counts else "this", after))
    table = {}
    for isa in ("sse2", "avx2"):
        for label, path in builds:
            for key, value in counts(path, isa).items():
                table.setdefault(key[0], {})[(label, isa, key[1])] = value
    header = ["row"]
    for isa in ("sse2", "avx2"):
        for label, _ in builds:
            header.append("%s %s" % (label, isa))
    header += ["GLM", "Eigen"]
    rows = [header]
    for op in sorted(table):
        row = [op]
        for isa in ("sse2", "avx2"):
            for label, _ in builds:
                value = table[op].get((label, isa, "OrvixMath"))
                row.append("%.1f" % value if value is not None else "-")
        for peer in ("GLM", "Eigen"):
            value = table[op].get((builds[-1][0], "sse2", peer))
            row.append("%.1f" % value if value is not None else "-")
        rows.append(row)
    widths = [max(len(r[i]) for r in rows) for i in range(len(header))]
    for i, r in enumerate(rows):
        print("| " + " | ".join(c.ljust(w) if j == 0 else c.rjust(w) for j, (c, w) in enumerate(zip(r, widths))) + " |")
        if i == 0:
            print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    print("(callgrind instructions per call, the caller's loop included; OrvixMath per path)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bench", default=default_bench(), help="orvix-bench to measure")
    parser.add_argument("--before", help="a second orvix-bench, run alternately with the first")
    parser.add_argument("--filter", default="^(Single|Chained)", help="benchmark filter")
    parser.add_argument("--rounds", type=int, default=3, help="runs of each build")
    parser.add_argument("--repetitions", type=int, default=5, help="repetitions per run")
    parser.add_argument("--cpu", type=int, help="pin the runs to this core")
    parser.add_argument("--min-time", type=float, default=0.1, help="seconds per repetition")
    parser.add_argument("--counts", action="store_true", help="callgrind instruction counts instead")
    parser.add_argument("--counts-bench", help="orvix-bench-counts to count")
    parser.add_argument("--before-counts", help="a second orvix-bench-counts")
    args = parser.parse_args()
    if args.counts:
        print_counts(args)
        return

    builds = [("before", args.before)] if args.before else []
    builds.append(("after" if args.before else "this", args.bench))
    best = {label: {} for label, _ in builds}
    for _ in range(args.rounds):
        for label, path in builds:
            for key, ns in run(path, args.filter, args.repetitions, args.cpu, args.min_time).items():
                best[label][key] = min(best[label].get(key, ns), ns)

    operations = sorted({op for times in best.values() for op, _ in times})
    header = ["operation"]
    for label, _ in builds:
        header += ["%s ns" % label, "%s ratio" % label]
    header += ["fastest peer", "peer ns"]
    rows = [header]
    for op in operations:
        row = [op]
        peers = {}
        for label, _ in builds:
            for lib in LIBRARIES[1:]:
                ns = best[label].get((op, lib))
                if ns is not None:
                    peers[lib] = min(peers.get(lib, ns), ns)
        fastest = min(peers, key=peers.get) if peers else None
        for label, _ in builds:
            ours = best[label].get((op, "OrvixMath"))
            row.append("%.2f" % ours if ours is not None else "-")
            row.append("%.2f" % (ours / peers[fastest]) if ours is not None and fastest else "-")
        row += [fastest or "-", "%.2f" % peers[fastest] if fastest else "-"]
        rows.append(row)
    widths = [max(len(r[i]) for r in rows) for i in range(len(header))]
    for i, r in enumerate(rows):
        print("| " + " | ".join(c.ljust(w) if j == 0 else c.rjust(w) for j, (c, w) in enumerate(zip(r, widths))) + " |")
        if i == 0:
            print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    print("(minimum ns per call over %d rounds x %d repetitions; the peers' minimum over all"
          " runs; ratio = OrvixMath / fastest peer)" % (args.rounds, args.repetitions))


if __name__ == "__main__":
    main()
