#!/usr/bin/env bash
# `cmake --install` lays out the whole installation in INSTALLATION, a folder
# inside the build folder, and leaves it there for the tests of an installed
# program (ctest fixture saltwise_installation).
# Usage: check_install.sh CMAKE BUILD_DIR SOURCE_DIR WITH_QT DATA_FOLDER INSTALLATION
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
cmake=$1 build_dir=$2 source_dir=$3 with_qt=$4 data_folder=$5 installation=$6
# The folder is emptied first, so it must be one of the build folder's own.
[[ $installation == "$build_dir"/?* && $installation != *"/../"* ]] ||
    fail "the installation folder $installation is not inside the build folder $build_dir"
rm -rf "$installation"
need_tool desktop-file-validate desktop-file-utils
need_tool appstreamcli appstream
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cmake" --install "$build_dir" --prefix "$installation" >"$tmp/install.log" ||
    { cat "$tmp/install.log"; fail "cmake --install failed"; }
check_tree "$installation" "$source_dir" "$with_qt"
# The installed programs search no folder a user controls for libraries.
bash "$(dirname "$0")/check_runpath.sh" "$installation/bin" || fail "an installed program has an unsafe RUNPATH"

# The entry keeps the data folder the build was configured for, whatever the
# prefix of this particular installation.
desktop=$installation/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the installed entry"
check_desktop_entry "$desktop" "$data_folder"
appstreamcli validate-tree --no-net "$installation" || fail "appstreamcli rejects the installed tree"
echo "ok: the installation under $installation is complete"
