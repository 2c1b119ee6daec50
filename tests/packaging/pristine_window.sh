#!/usr/bin/env bash
# Runs inside the fresh Debian root that check_pristine_root.sh prepares, as
# root: starts the installed window from /root under an X server of its own
# (Xvfb), as a user would after `apt install ./saltwise_*.deb`. It opens on the
# installed catalogues with no error box, Start draws a question (no "Ionic
# compounds" box saying there is nothing to ask), and Help, with no xdg-open
# on the system, opens the program's own help window. Leaves screenshots (XWD)
# and the window tree in OUTPUT_FOLDER.
# Usage: pristine_window.sh OUTPUT_FOLDER
set -uo pipefail
. "$(dirname "$0")/common.sh"
out=$1
mkdir -p "$out"

for tool in saltwise Xvfb xdotool xwininfo xwd; do
    command -v "$tool" >/dev/null || fail "$tool is not installed in the fresh root"
done
! command -v xdg-open >/dev/null ||
    fail "xdg-open is installed in the fresh root; Help's own window would not be tested"

tmp=$(mktemp -d)
xvfb_pid="" program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
export DISPLAY

# The id of the shown window of a title, or nothing. (Qt keeps a hidden
# window named after the program, the error box's caption, as well.)
window_named() {
    { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1
}
# Waits up to 10 s for a window of a title and prints its id.
wait_for() {
    local id=""
    for _ in $(seq 100); do
        id=$(window_named "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# Saves the whole screen as OUTPUT_FOLDER/NAME.xwd.
screenshot() {
    xwd -root -silent >"$out/$1.xwd" || fail "xwd could not take the screenshot $1"
}

# As root in root's home, with the environment of a login shell.
(cd /root && exec saltwise) >"$out/program.log" 2>&1 &
program_pid=$!

# The error box, captioned with the program's name, comes before the window
# shows, and the window only once it is closed.
main=""
for _ in $(seq 150); do
    if [ -n "$(window_named saltwise)" ]; then
        screenshot error-box
        fail "an error box came up in /root with the catalogues installed in /usr/share/saltwise"
    fi
    main=$(window_named "Mineral chemistry")
    [ -n "$main" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$main" ] || { cat "$out/program.log"; fail "no main window appeared"; }
sleep 1
[ -z "$(window_named saltwise)" ] || fail "an error box came up beside the main window"
xwininfo -root -tree >"$out/window-tree.txt"
xwd -id "$main" -silent >"$tmp/before.xwd"
screenshot started

xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key --window "$main" Return
sleep 1
[ -z "$(window_named "Ionic compounds")" ] ||
    { screenshot nothing-to-ask; fail "Start found nothing to ask"; }
# A question fills the formula or the name box: the window looks different.
xwd -id "$main" -silent >"$tmp/after.xwd"
! cmp -s "$tmp/before.xwd" "$tmp/after.xwd" || fail "Start changed nothing in the window"
screenshot question

xdotool key --window "$main" alt+h
sleep 0.3
xdotool key Return
wait_for "Saltwise help" >/dev/null ||
    { cat "$out/program.log"; fail "Help opened no window of its own without xdg-open"; }
sleep 0.5
xwininfo -root -tree >"$out/window-tree-help.txt"
screenshot help
echo "ok: the installed window started in /root on /usr/share/saltwise, asked a question," \
    "and Help showed its own window"
