#!/usr/bin/env bash
# The installed window as a new user meets it: started under an X server of
# its own (Xvfb) in an empty folder, on a desktop without xdg-open, it opens
# on the installed catalogues with no error box, Start draws a question (no
# "Ionic compounds" box saying there is nothing to ask), and Help opens the
# program's own help window. The installation is the one check_install.sh
# lays out (ctest fixture saltwise_installation).
# Usage: check_window_data_folder.sh INSTALLATION CONFIGURED_DATA_FOLDER
set -uo pipefail
. "$(dirname "$0")/common.sh"
installation=$1 configured=$2
data=$installation/share/saltwise
program=$installation/bin/saltwise
if [ "$configured" != "$data" ]; then
    echo "SKIP: saltwise looks for its catalogues in $configured, not in the tested installation"
    exit 77
fi
if [ ! -x "$program" ] || [ ! -f "$data/anions.txt" ]; then
    echo "SKIP: no installed saltwise with its catalogues under $installation"
    exit 77
fi
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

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
display=":$(tr -d '[:space:]' <"$tmp/display")"

# The id of the shown window of a title, or nothing. (Qt keeps a hidden
# window named after the program, the error box's caption, as well.)
window_named() {
    DISPLAY=$display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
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

# An empty folder, a home of its own and a PATH without xdg-open.
mkdir "$tmp/empty" "$tmp/home" "$tmp/bin"
(cd "$tmp/empty" && exec env -i HOME="$tmp/home" PATH="$tmp/bin" DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb "$program") >"$tmp/program.log" 2>&1 &
program_pid=$!

# The error box, captioned with the program's name, comes before the window
# shows, and the window only once it is closed.
main=""
for _ in $(seq 100); do
    [ -z "$(window_named saltwise)" ] ||
        fail "an error box came up in an empty folder with the catalogues installed in $data"
    main=$(window_named "Mineral chemistry")
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { cat "$tmp/program.log"; fail "no main window appeared"; }
sleep 1

export DISPLAY=$display
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key --window "$main" Return
sleep 1
[ -z "$(window_named "Ionic compounds")" ] || fail "Start found nothing to ask"

xdotool key --window "$main" alt+h
sleep 0.3
xdotool key Return
wait_for "Saltwise help" >/dev/null ||
    { cat "$tmp/program.log"; fail "Help opened no window of its own without xdg-open"; }
echo "ok: the installed window reads $data from an empty folder, and Help shows its own window"
