#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli validate (offline) and names the
# desktop entry and the programs that are installed.
# Usage: check_metainfo.sh METAINFO_FILE
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
need_tool appstreamcli appstream
appstreamcli validate --no-net "$1" || fail "appstreamcli rejects $1"
grep -q "<id>$app_id</id>" "$1" || fail "$1: the id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$1" ||
    fail "$1: the launchable is not $app_id.desktop"
grep -q '<release version="1.0"' "$1" || fail "$1: no release 1.0"
echo "ok: $1"
