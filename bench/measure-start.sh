#!/usr/bin/env bash
# Program start: times Saltwise from exec to its window's first show, and an
# empty Qt main window the same way, alternately, several times each, under
# the offscreen platform; prints the medians, the ratio of the times and the
# difference of the peak memory, each beside its target. A main window with
# one line of text is timed too, for reference: unlike the empty window it
# sets up the font system before its first show.
#   bench/measure-start.sh BUILD_FOLDER DATA_FOLDER [RUNS]
set -euo pipefail
build="$1"
data="$2"
runs="${3:-15}"
launch="$build/bench/saltwise-bench-launch"
saltwise="$build/bench/saltwise-start-probe"
empty="$build/bench/empty-window-start-probe"
text="$build/bench/text-window-start-probe"
timeout_seconds=30
export QT_QPA_PLATFORM=offscreen

# The program reads anions.txt and cations.txt from its working folder.
cd "$data"
echo "Program start, $runs runs each, catalogues of $data:"
for file in anions.txt cations.txt; do
    if [ -f "$file" ]; then
        echo "  $file: $(grep -cv '^[[:space:]]*$' "$file") non-blank lines"
    else
        echo "  $file: missing"
    fi
done

samples="$(mktemp)"
log="$(mktemp)"
trap 'rm -f "$samples" "$log"' EXIT

# One timed start of a program; its standard error goes to the log, which is
# shown when the start fails.
start_once() {
    local result
    if ! result="$("$launch" "$timeout_seconds" "$2" 2>>"$log")"; then
        echo "Program start of $2 failed:" >&2
        tail -n 20 "$log" >&2
        exit 1
    fi
    echo "$1 $result" >>"$samples"
}

# One run of each first, not counted, so that both start from a warm disk cache.
start_once warm-up "$empty"
start_once warm-up "$text"
start_once warm-up "$saltwise"
for ((run = 1; run <= runs; run++)); do
    start_once empty "$empty"
    start_once text "$text"
    start_once saltwise "$saltwise"
done

# Median of one field (3 = start_ms, 5 = maxrss_kb) of one program's lines.
median() {
    awk -v program="$1" -v field="$2" '$1 == program { print $field }' "$samples" |
        sort -n | awk '{ value[NR] = $1 } END {
            if (NR % 2) print value[(NR + 1) / 2]; else print (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}
saltwise_ms="$(median saltwise 3)"
empty_ms="$(median empty 3)"
text_ms="$(median text 3)"
saltwise_kb="$(median saltwise 5)"
empty_kb="$(median empty 5)"
text_kb="$(median text 5)"

awk -v sms="$saltwise_ms" -v ems="$empty_ms" -v tms="$text_ms" -v skb="$saltwise_kb" \
    -v ekb="$empty_kb" -v tkb="$text_kb" 'BEGIN {
    printf "  median start: Saltwise %.2f ms, empty window %.2f ms, window with text %.2f ms\n",
        sms, ems, tms
    printf "  median peak memory: Saltwise %.1f MB, empty window %.1f MB, window with text %.1f MB\n",
        skb / 1024, ekb / 1024, tkb / 1024
    print ""
    print "Program start, against an empty QMainWindow"
    ratio = sms / ems
    figures = sprintf("(%.2f ms / %.2f ms)", sms, ems)
    printf "  %-48s %7.2fx  %-26s target <= 1.2x  %s\n", "start to first show / empty window", ratio,
        figures, ratio <= 1.2 ? "PASS" : "MISS"
    extra = (skb - ekb) / 1024
    figures = sprintf("(%.1f MB / %.1f MB)", skb / 1024, ekb / 1024)
    printf "  %-48s %+5.1f MB  %-26s target <= +5 MB  %s\n", "peak memory - empty window", extra,
        figures, extra <= 5 ? "PASS" : "MISS"
    figures = sprintf("(%.2f ms / %.2f ms)", tms, ems)
    printf "  %-48s %7.2fx  %-26s (no target)\n", "window with text: start / empty window", tms / ems,
        figures
    figures = sprintf("(%.2f ms / %.2f ms)", sms, tms)
    printf "  %-48s %7.2fx  %-26s (no target)\n", "start / window with text", sms / tms, figures
    figures = sprintf("(%.1f MB / %.1f MB)", tkb / 1024, ekb / 1024)
    printf "  %-48s %+5.1f MB  %-26s (no target)\n", "window with text: peak memory - empty window",
        (tkb - ekb) / 1024, figures
}'
