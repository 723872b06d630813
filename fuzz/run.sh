#!/usr/bin/env bash
# Runs each fuzz target of the fuzz preset for the given number of seconds (default 30),
# with a fixed seed, growing its corpus in build/fuzz/corpus/<target>. A finding stops
# the run with the target's report; the input that caused it is written to
# build/fuzz/artifacts/.
#   fuzz/run.sh [SECONDS [extra libFuzzer options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
bin=build/fuzz/fuzz
if [ ! -x "$bin/members_fuzzer" ] || [ ! -x "$bin/print_format_fuzzer" ] ||
   [ ! -x "$bin/kernel_tables_fuzzer" ]; then
    echo "fuzz/run.sh: build the targets first: cmake --workflow --preset fuzz" >&2
    exit 2
fi
mkdir -p build/fuzz/artifacts build/fuzz/corpus/members build/fuzz/corpus/print_format \
    build/fuzz/corpus/kernel_tables
common=(-seed=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix=build/fuzz/artifacts/)
"$bin/print_format_fuzzer" "${common[@]}" -dict=fuzz/print_format.dict "$@" \
    build/fuzz/corpus/print_format fuzz/corpus/print_format
"$bin/members_fuzzer" "${common[@]}" "$@" build/fuzz/corpus/members
"$bin/kernel_tables_fuzzer" "${common[@]}" "$@" build/fuzz/corpus/kernel_tables \
    fuzz/corpus/kernel_tables
