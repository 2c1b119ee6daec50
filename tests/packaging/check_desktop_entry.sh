#!/usr/bin/env bash
# The configured desktop entry passes desktop-file-validate and starts the
# program in the installed data folder.
# Usage: check_desktop_entry.sh DESKTOP_FILE DATA_FOLDER
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
need_tool desktop-file-validate desktop-file-utils
[ -f "$1" ] || fail "no desktop entry at $1"
desktop-file-validate "$1" || fail "desktop-file-validate rejects $1"
[[ $2 == /* ]] || fail "the data folder '$2' is not absolute"
check_desktop_entry "$1" "$2"
echo "ok: $1"
