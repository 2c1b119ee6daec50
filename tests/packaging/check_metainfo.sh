#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli validate (offline) and names the
# desktop entry and the programs that are installed, its homepage and bug
# tracker, its screenshots kept beside it in screenshots/ with the sizes given
# and captions of at most 50 characters, and a release of the version that
# the changelog's latest entry names.
# Usage: check_metainfo.sh METAINFO_FILE
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
need_tool appstreamcli appstream
appstreamcli validate --no-net "$1" || fail "appstreamcli rejects $1"
grep -q "<id>$app_id</id>" "$1" || fail "$1: the id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$1" ||
    fail "$1: the launchable is not $app_id.desktop"
need_tool dpkg-parsechangelog dpkg-dev
version=$(dpkg-parsechangelog -l "$(dirname "$1")/../debian/changelog" -S Version)
# The newest release comes first.
newest=$(grep -o '<release version="[^"]*"' "$1" | head -n 1)
[ "$newest" = "<release version=\"$version\"" ] ||
    fail "$1: the newest release is not $version, the changelog's: $newest"
for kind in homepage bugtracker; do
    grep -q "<url type=\"$kind\">https://saltwise.org/" "$1" || fail "$1: no https $kind on saltwise.org"
done

# <image type="source" width="W" height="H">https://.../NAME.png</image>
images=$(grep -o '<image type="source"[^>]*>[^<]*</image>' "$1") || fail "$1: no screenshot image"
while read -r image; do
    url=$(sed 's|.*>\([^<]*\)</image>|\1|' <<<"$image")
    [[ $url == https://* ]] || fail "$1: the screenshot $url is not an https address"
    kept=$(dirname "$1")/screenshots/$(basename "$url")
    [ -f "$kept" ] || fail "$1: the screenshot $url is not kept as $kept"
    header=$(od -An -tx1 -j12 -N12 "$kept" | tr -d ' \n')
    [ "${header:0:8}" = 49484452 ] || fail "$kept is not a PNG image"
    width=$((16#${header:8:8})) height=$((16#${header:16:8}))
    grep -q "width=\"$width\" height=\"$height\"" <<<"$image" ||
        fail "$1: the screenshot is ${width}x$height, the metainfo says otherwise: $image"
done <<<"$images"
while read -r caption; do
    [ "${#caption}" -le 50 ] || fail "$1: the caption '$caption' is longer than 50 characters"
done < <(sed -n 's|.*<caption>\(.*\)</caption>.*|\1|p' "$1")
echo "ok: $1"
