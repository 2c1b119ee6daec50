#!/usr/bin/env bash
# The manual pages agree with the programs: every command of
# `saltwise-cli --help` has a section in saltwise-cli(1), with exactly the
# options and exit statuses that `saltwise-cli COMMAND --help` gives, and both
# pages name the data folder the build installs to. The pages render without
# a warning, and their compressed copies, the ones installed, hold the same
# text without a file name or time in their headers.
# Usage: check_man_pages.sh SALTWISE_CLI CLI_PAGE WINDOW_PAGE DATA_FOLDER
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
cli=$1 cli_page=$2 window_page=$3 data_folder=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The roff source as plain words: \- is a minus, font changes and the named
# quote characters are dropped.
plain() {
    sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\(dq/"/g' -e 's/\\(aq/'"'"'/g' \
        -e 's/\\(lq/"/g' -e 's/\\(rq/"/g' "$1"
}

# The lines of one .SS section of the page's COMMANDS section.
man_section() {
    awk -v name="$2" '
        /^\.SH / { commands = ($0 == ".SH COMMANDS"); inside = 0; next }
        commands && /^\.SS / { inside = ($2 == name); next }
        inside { print }' "$1"
}

# The long options on the .TP tags of a section: the line after each .TP.
man_options() {
    awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' | { grep -oE -- '--[a-z][a-z-]*' || true; } |
        sort -u
}

# The long options a help text lists under "Options:".
help_options() {
    awk '/^Options:/ { inside = 1; next } inside && /^$/ { inside = 0 } inside' |
        { grep -oE -- '^ +--[a-z][a-z-]*' || true; } | tr -d ' ' | sort -u
}

# The statuses of an "Exit status:" paragraph, up to its empty line (or, in a
# page, up to the next request).
exit_statuses() {
    awk '/^Exit status:/ { inside = 1 } inside && (/^$/ || /^\./) { inside = 0 } inside' |
        { grep -oE '\<[0-9]+\>' || true; } | sort -u
}

page_for() {
    [ -f "$1" ] || fail "no manual page $1"
    plain "$1" >"$tmp/$(basename "$1")"
    echo "$tmp/$(basename "$1")"
}
cli_text=$(page_for "$cli_page")
window_text=$(page_for "$window_page")

"$cli" --help >"$tmp/help" || fail "saltwise-cli --help failed"
commands=$(awk '/^Commands:/ { inside = 1; next } inside && /^$/ { inside = 0 }
                inside { print $1 }' "$tmp/help")
[ -n "$commands" ] || fail "saltwise-cli --help lists no command"

# Each page section is a command of --help, and each command has its section.
sections=$(awk '/^\.SH / { commands = ($0 == ".SH COMMANDS") } commands && /^\.SS / { print $2 }' \
    "$cli_text" | sort)
[ "$sections" = "$(sort <<<"$commands")" ] ||
    fail "saltwise-cli(1) describes the commands '$(echo $sections)'; --help lists '$(echo $commands)'"

for command in $commands; do
    "$cli" "$command" --help >"$tmp/$command.help" || fail "saltwise-cli $command --help failed"
    man_section "$cli_text" "$command" >"$tmp/$command.man"
    grep -q "^\.B saltwise-cli $command\$" "$cli_text" ||
        fail "the synopsis of saltwise-cli(1) lacks saltwise-cli $command"

    wanted=$(help_options <"$tmp/$command.help")
    [ -n "$wanted" ] || fail "saltwise-cli $command --help lists no option"
    described=$(man_options <"$tmp/$command.man")
    [ "$described" = "$wanted" ] ||
        fail "saltwise-cli(1) gives $command the options '$(echo $described)'; --help '$(echo $wanted)'"

    wanted=$(exit_statuses <"$tmp/$command.help")
    [ -n "$wanted" ] || fail "saltwise-cli $command --help gives no exit status"
    described=$(exit_statuses <"$tmp/$command.man")
    [ "$described" = "$wanted" ] ||
        fail "saltwise-cli(1) gives $command the exit statuses '$(echo $described)'; --help '$(echo $wanted)'"
done

# What the program does without a command, and where it falls back to.
for status in $(exit_statuses <"$tmp/help"); do
    awk '/^\.SH / { inside = ($0 == ".SH EXIT STATUS"); next } inside' "$cli_text" |
        grep -qw "$status" || fail "the EXIT STATUS of saltwise-cli(1) lacks $status of --help"
done
grep -qF -- "--help" <(awk '/^\.SH / { inside = ($0 == ".SH OPTIONS"); next } inside' "$cli_text") ||
    fail "the OPTIONS of saltwise-cli(1) lack --help"
grep -qF "$data_folder" "$tmp/help" || fail "saltwise-cli --help does not name $data_folder"
for page in "$cli_text" "$window_text"; do
    grep -qF "$data_folder" "$page" || fail "$(basename "$page") does not name $data_folder"
done

# The window's page: the working-folder rule and the error at start.
grep -q '^\.SH THE WORKING FOLDER$' "$window_text" || fail "saltwise(1) has no THE WORKING FOLDER"
grep -q '^\.B The ion catalogues anions.txt and cations.txt were found neither in the current folder' \
    "$window_text" || fail "saltwise(1) does not explain catalogues not found at start"
grep -q '^\.B --version$' "$window_text" || fail "saltwise(1) does not describe --version"

# man renders each page without a warning, as lintian runs it; the installed
# copies hold the same text, compressed without a name or time.
for page in "$cli_page" "$window_page"; do
    if command -v man >/dev/null; then
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
            man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
        [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
    else
        echo "NOTE: man is not installed (Debian package man-db); rendering not checked" >&2
    fi
    [ -f "$page.gz" ] || fail "no compressed copy $page.gz"
    gzip -dc "$page.gz" | cmp -s - "$page" || fail "$page.gz does not hold $page"
    # Flags (byte 3) without FNAME, modification time (bytes 4 to 7) zero.
    header=$(od -An -tx1 -j3 -N5 "$page.gz" | tr -d ' \n')
    [ "$header" = 0000000000 ] || fail "$page.gz carries a file name or a time"
done
echo "ok: the manual pages agree with saltwise-cli --help"
