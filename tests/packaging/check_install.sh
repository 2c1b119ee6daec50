#!/usr/bin/env bash
# `cmake --install` into a temporary prefix lays out the whole installation.
# Usage: check_install.sh CMAKE BUILD_DIR SOURCE_DIR WITH_QT DATA_FOLDER
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
cmake=$1 build_dir=$2 source_dir=$3 with_qt=$4 data_folder=$5
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cmake" --install "$build_dir" --prefix "$tmp/prefix" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; fail "cmake --install failed"; }
check_tree "$tmp/prefix" "$source_dir" "$with_qt"

# The entry keeps the data folder the build was configured for, whatever the
# prefix of this particular installation.
desktop=$tmp/prefix/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the installed entry"
check_desktop_entry "$desktop" "$data_folder"
appstreamcli validate-tree --no-net "$tmp/prefix" || fail "appstreamcli rejects the installed tree"
echo "ok: the installation under $tmp/prefix is complete"
