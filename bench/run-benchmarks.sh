#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (Release) and runs them all: loading,
# drawing, start-up with exclusions, rules naming ions one by one, checking,
# the engine, the first question and program start (offscreen and under Xvfb). Keeps the summary in build-bench/summary.txt.
# Prints every ratio beside its target and ends with a summary of them. Exit
# status 0 when every target is met, 1 when one is missed, 2 when a benchmark
# could not be built or run.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" || exit 2
build="$root/build-bench"
output="$(mktemp)"
trap 'rm -f "$output"' EXIT

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSALTWISE_BENCH=ON \
    -DSALTWISE_TESTS=OFF >/dev/null &&
    cmake --build "$build" -j "$(build_jobs)" --target saltwise-bench-loading saltwise-bench-drawing \
        saltwise-bench-exclusions saltwise-bench-named-rules saltwise-bench-check \
        saltwise-bench-engine saltwise-bench-reading saltwise-bench-worksheet \
        saltwise-bench-first-question \
        saltwise-bench-launch saltwise-start-probe \
        empty-window-start-probe text-window-start-probe || { echo "benchmark build failed"; exit 2; }

echo "Machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- |
    sed 's/^ *//'), $(awk '/MemTotal/ { printf "%.1f GB", $2 / 1048576 }' /proc/meminfo) memory"

failed=0
for benchmark in loading drawing exclusions named-rules check engine reading worksheet \
    first-question; do
    echo
    echo "=== $benchmark ==="
    "$build/bench/saltwise-bench-$benchmark" 2>&1 | tee -a "$output"
    [ "${PIPESTATUS[0]}" -ge 2 ] && failed=1
done
# Program start under Qt's offscreen platform, then under a real X server.
for platform in offscreen xvfb; do
    echo
    echo "=== program start ($platform) ==="
    "$root/bench/measure-start.sh" "$build" "$root/data" 15 "$platform" | tee -a "$output"
    [ "${PIPESTATUS[0]}" -ne 0 ] && failed=1
done

echo
echo "=== summary ==="
grep -E '(PASS|MISS|\(no target\))$' "$output" | tee "$build/summary.txt"
echo "The summary is kept in $build/summary.txt; bench/write-tables.py writes bench/README.md's"
echo "table from the summaries of several runs."
if [ "$failed" -ne 0 ]; then
    echo "A benchmark failed to run."
    exit 2
fi
if grep -qE 'MISS$' "$output"; then
    exit 1
fi
exit 0
