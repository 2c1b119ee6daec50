#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds, all at once, each on
# a copy of its seed corpus, and fails when any target reports a finding.
#   fuzz/run-fuzzers.sh SECONDS [BUILD_DIR]
# BUILD_DIR (default build-fuzz/ at the top of the repository) is configured
# with the fuzz preset and built when needed. Findings are kept in
# BUILD_DIR/findings/.
set -uo pipefail

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
    echo "usage: $0 SECONDS [BUILD_DIR]" >&2
    exit 2
fi
seconds="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${2:-$root/build-fuzz}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"

targets=()
for source in "$root"/fuzz/*_fuzzer.cpp; do
    name="$(basename "$source" _fuzzer.cpp)"
    targets+=("$name")
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" --preset fuzz -B "$build" >/dev/null || exit 1
fi
if ! cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" \
    --target "${targets[@]/#/fuzz_}" >"$build/fuzz-build.log" 2>&1; then
    echo "fuzz: build failed; see $build/fuzz-build.log" >&2
    grep -E "error" "$build/fuzz-build.log" | head -20 >&2
    exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/saltwise-fuzz.XXXXXX")"
pids=()
for name in "${targets[@]}"; do
    # The target works on a scratch copy of its seeds, into which libFuzzer
    # writes the inputs it finds; the committed corpus is only read.
    mkdir -p "$work/$name/corpus"
    if [ -d "$root/fuzz/corpus/$name" ]; then
        cp -R "$root/fuzz/corpus/$name/." "$work/$name/corpus/"
    else
        echo "fuzz: $name has no seeds in fuzz/corpus/$name/" >&2
    fi
    (
        cd "$work/$name" &&
            exec "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
                -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$work/$name/" corpus
    ) >"$work/$name/log" 2>&1 &
    pids+=($!)
done

status=0
total=0
for i in "${!targets[@]}"; do
    name="${targets[$i]}"
    wait "${pids[$i]}"
    code=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -1)"
    runs="${runs:-0}"
    total=$((total + runs))
    cover="$(grep -o 'cov: [0-9]*' "$work/$name/log" | tail -1 | cut -d' ' -f2)"
    if [ "$code" -eq 0 ]; then
        printf 'fuzz: %-13s %12s executions, %6s edges, no finding\n' "$name" "$runs" "${cover:-?}"
    else
        status=1
        printf 'fuzz: %-13s %12s executions, FINDING (exit %s)\n' "$name" "$runs" "$code"
        grep -E "ERROR|property violated|runtime error|SUMMARY|Test unit written" "$work/$name/log" |
            head -10 | sed 's/^/    /'
        mkdir -p "$build/findings/$name"
        cp "$work/$name"/crash-* "$work/$name"/leak-* "$work/$name"/timeout-* \
            "$work/$name"/oom-* "$build/findings/$name/" 2>/dev/null
        cp "$work/$name/log" "$build/findings/$name/log"
    fi
done
printf 'fuzz: %s executions in all, %s s per target\n' "$total" "$seconds"
if [ "$status" -ne 0 ]; then
    echo "fuzz: findings kept in $build/findings/ (reproduce: $build/fuzz/fuzz_<target> <file>)"
fi
rm -rf "$work"
exit $status
