#!/usr/bin/env bash
# Starts the real program on an X server of its own (Xvfb) in the given
# working folder, waits for its window and saves a picture of it. With a
# desktop entry, also checks that the window carries an icon and the class
# that the entry's StartupWMClass names, by which a shell ties the two.
# Usage: screenshot.sh SALTWISE WORKING_FOLDER OUTPUT.png [DESKTOP_ENTRY]
# Exits 77 (skipped) when Xvfb, xwininfo, xprop or ImageMagick's import is
# missing.
set -u
program=$1
folder=$2
output=$3
desktop_entry=${4:-}

for tool in Xvfb xwininfo xprop import; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if ! [ -s "$scratch/display" ]; then
    echo "Xvfb did not start:"
    cat "$scratch/xvfb.log"
    exit 1
fi
display=":$(tr -d '[:space:]' <"$scratch/display")"

(cd "$folder" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec "$program") >"$scratch/program.log" 2>&1 &
program_pid=$!

window=""
for _ in $(seq 150); do
    window=$(xwininfo -display "$display" -name "Mineral chemistry" 2>/dev/null |
        awk '/Window id:/ {print $4}')
    [ -n "$window" ] && break
    if ! kill -0 "$program_pid" 2>/dev/null; then
        echo "the program ended before its window showed:"
        cat "$scratch/program.log"
        exit 1
    fi
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "no window \"Mineral chemistry\" appeared; open windows:"
    xwininfo -display "$display" -root -tree | grep '"' 
    import -display "$display" -window root "$output"
    echo "screen saved to $output"
    exit 1
fi

# Give the window a moment to paint, then take it with its menu bar.
sleep 1
# Without metadata (times of taking), so that the picture can be kept as it is.
if ! import -display "$display" -window "$window" -strip "$output"; then
    echo "could not take the picture"
    exit 1
fi
echo "window $window saved to $output"

if [ -n "$desktop_entry" ]; then
    wanted=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^StartupWMClass=//p}' "$desktop_entry")
    if [ -z "$wanted" ]; then
        echo "$desktop_entry has no StartupWMClass"
        exit 1
    fi
    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -display "$display" -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
    if [ "$class" != "$wanted" ]; then
        echo "the window's class is '$class'; the desktop entry names '$wanted'"
        exit 1
    fi
    if ! xprop -display "$display" -id "$window" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; then
        echo "the window has no icon"
        exit 1
    fi
    echo "window class $class and icon match $desktop_entry"
fi
