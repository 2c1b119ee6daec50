#!/usr/bin/env bash
# No program of a build or an installation looks for shared libraries in a
# folder that its user may control. An empty entry in RUNPATH or RPATH means the
# current folder, and the programs are started inside catalogue folders that
# teachers hand around; a relative entry or $ORIGIN depends on where the
# program or its caller stands. Every ELF executable under the given folders is
# read with readelf -d; only absolute entries are accepted, and none of a
# folder that anybody may write to.
# Usage: check_runpath.sh FOLDER...
set -euo pipefail

command -v readelf >/dev/null || {
    echo "SKIP: readelf is not installed (Debian package binutils)"
    exit 77
}
[ $# -gt 0 ] || { echo "usage: check_runpath.sh FOLDER..." >&2; exit 2; }

# Prints each search-path entry of an ELF file, one a line, as "KIND ENTRY";
# an empty list and a leading, trailing or doubled ":" give empty entries.
search_entries() {
    readelf -d "$1" 2>/dev/null |
        sed -n 's/.*(\(RUNPATH\|RPATH\)).*: \[\(.*\)\]$/\1 \2/p' |
        awk '{ kind = $1; list = substr($0, length(kind) + 2)
               n = split(list, entries, ":"); if (n == 0) { n = 1; entries[1] = "" }
               for (i = 1; i <= n; i++) print kind " " entries[i] }' |
        sort -u
}

failures=0
checked=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    while IFS= read -r line; do
        kind=${line%% *}
        entry=${line#* }
        problem=
        if [ -z "$entry" ]; then
            problem="an empty entry (the current folder)"
        elif [ "${entry:0:1}" != / ]; then
            problem="the relative entry '$entry'"
        elif [ -d "$entry" ] && [ -n "$(find "$entry" -maxdepth 0 -perm -o+w)" ]; then
            problem="the entry '$entry', a folder anybody may write to"
        fi
        if [ -n "$problem" ]; then
            echo "FAIL: $file: $kind holds $problem" >&2
            failures=$((failures + 1))
        fi
    done < <(search_entries "$file")
done < <(find "$@" -type f -perm -u+x -print0)

[ "$checked" -gt 0 ] || { echo "FAIL: no ELF executable under $*" >&2; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "ok: $checked programs search no folder a user controls"
