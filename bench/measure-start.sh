#!/usr/bin/env bash
# Program start: times Saltwise from exec to its window's first show, and an
# empty Qt main window the same way, alternately, several times each; prints
# the medians, the ratios of the times and the differences of the peak
# memory, each beside its target. A main window with one line of text is timed
# too: unlike the empty window it sets up the font system before its first
# show, which every window that shows text must do.
#   bench/measure-start.sh BUILD_FOLDER DATA_FOLDER [RUNS [PLATFORM]]
# PLATFORM is offscreen (Qt's offscreen platform, the default) or xvfb: a real
# X server of its own (Xvfb, QT_QPA_PLATFORM=xcb), with the program's icons
# installed in a hicolor theme on XDG_DATA_DIRS as the package installs them,
# so that the window reads its icon from the theme.
set -euo pipefail
build="$(cd "$1" && pwd)"
data="$2"
runs="${3:-15}"
platform="${4:-offscreen}"
root="$(cd "$(dirname "$0")/.." && pwd)"
launch="$build/bench/saltwise-bench-launch"
saltwise="$build/bench/saltwise-start-probe"
empty="$build/bench/empty-window-start-probe"
text="$build/bench/text-window-start-probe"
timeout_seconds=30

samples="$(mktemp)"
log="$(mktemp)"
scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$samples" "$log" "$scratch"
}
trap cleanup EXIT

case "$platform" in
offscreen)
    export QT_QPA_PLATFORM=offscreen
    ;;
xvfb)
    command -v Xvfb >/dev/null || { echo "measure-start.sh: Xvfb is not installed (xvfb)" >&2; exit 1; }
    # Xvfb picks a free display itself and writes its number to descriptor 3.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || { echo "Xvfb did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(tr -d '[:space:]' <"$scratch/display")"
    export QT_QPA_PLATFORM=xcb
    # The icons as the package installs them (packaging/CMakeLists.txt).
    icons="$scratch/share/icons/hicolor"
    mkdir -p "$icons/scalable/apps"
    cp "$root/packaging/org.saltwise.Saltwise.svg" "$icons/scalable/apps/"
    for png in "$root"/packaging/icons/org.saltwise.Saltwise-*.png; do
        size=${png##*-}
        size=${size%.png}
        mkdir -p "$icons/${size}x$size/apps"
        cp "$png" "$icons/${size}x$size/apps/org.saltwise.Saltwise.png"
    done
    export XDG_DATA_DIRS="$scratch/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    ;;
*)
    echo "measure-start.sh: unknown platform $platform (offscreen or xvfb)" >&2
    exit 2
    ;;
esac

# The program reads anions.txt and cations.txt from its working folder.
cd "$data"
echo "Program start ($platform), $runs runs each, catalogues of $data:"
for file in anions.txt cations.txt; do
    if [ -f "$file" ]; then
        echo "  $file: $(grep -cv '^[[:space:]]*$' "$file") non-blank lines"
    else
        echo "  $file: missing"
    fi
done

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

# The targets are set against the window with text, whose start every window
# that shows text pays (the font system), with the margin a shared machine
# needs (bench/README.md says how they were measured):
#   offscreen: start at most 1.5x, peak memory at most +4 MB;
#   xvfb: start at most 2.5x, peak memory at most +8 MB, for under X the window
#   also reads its icon from the theme and hands every size of it to the X
#   server.
case "$platform" in
offscreen) start_target=1.5 memory_target=4 ;;
xvfb) start_target=2.5 memory_target=8 ;;
esac

awk -v sms="$saltwise_ms" -v ems="$empty_ms" -v tms="$text_ms" -v skb="$saltwise_kb" \
    -v ekb="$empty_kb" -v tkb="$text_kb" -v platform="$platform" \
    -v start_target="$start_target" -v memory_target="$memory_target" 'BEGIN {
    printf "  median start: Saltwise %.2f ms, empty window %.2f ms, window with text %.2f ms\n",
        sms, ems, tms
    printf "  median peak memory: Saltwise %.1f MB, empty window %.1f MB, window with text %.1f MB\n",
        skb / 1024, ekb / 1024, tkb / 1024
    print ""
    print "Program start (" platform "), against a QMainWindow with one line of text"
    ratio = sms / tms
    figures = sprintf("(%.2f ms / %.2f ms)", sms, tms)
    printf "  %-48s %7.2fx  %-26s target <= %.1fx  %s\n", "start / window with text (" platform ")",
        ratio, figures, start_target, ratio <= start_target ? "PASS" : "MISS"
    extra = (skb - tkb) / 1024
    figures = sprintf("(%.1f MB / %.1f MB)", skb / 1024, tkb / 1024)
    printf "  %-48s %+5.1f MB  %-26s target <= +%d MB  %s\n", "peak memory - window with text (" platform ")",
        extra, figures, memory_target, extra <= memory_target ? "PASS" : "MISS"
    figures = sprintf("(%.2f ms / %.2f ms)", sms, ems)
    printf "  %-48s %7.2fx  %-26s (no target)\n", "start / empty window (" platform ")", sms / ems,
        figures
    figures = sprintf("(%.2f ms / %.2f ms)", tms, ems)
    printf "  %-48s %7.2fx  %-26s (no target)\n", "window with text / empty window (" platform ")",
        tms / ems, figures
    figures = sprintf("(%.1f MB / %.1f MB)", skb / 1024, ekb / 1024)
    printf "  %-48s %+5.1f MB  %-26s (no target)\n", "peak memory - empty window (" platform ")",
        (skb - ekb) / 1024, figures
}'
