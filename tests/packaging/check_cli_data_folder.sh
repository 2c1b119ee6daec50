#!/usr/bin/env bash
# An installed saltwise-cli, started in a folder without catalogues, reads the
# catalogues of its installed data folder; a folder with catalogues of its own
# comes first. The data folder is compiled in, so this builds and installs
# saltwise-cli into a temporary prefix of its own.
# Usage: check_cli_data_folder.sh CMAKE SOURCE_DIR GENERATOR CXX_COMPILER BUILD_TYPE
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
cmake=$1 source_dir=$2 generator=$3 cxx=$4 build_type=$5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
data=$prefix/share/saltwise

"$cmake" -S "$source_dir" -B "$tmp/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSALTWISE_WITH_QT=OFF -DSALTWISE_TESTS=OFF >"$tmp/log" 2>&1 &&
    "$cmake" --build "$tmp/build" --target saltwise-cli -j "$(nproc)" >>"$tmp/log" 2>&1 &&
    "$cmake" --install "$tmp/build" >>"$tmp/log" 2>&1 ||
    { cat "$tmp/log"; fail "building and installing saltwise-cli into $prefix failed"; }
cli=$prefix/bin/saltwise-cli

# Stand-ins for catalogues the source tree does not ship yet.
[ -f "$data/anions.txt" ] || printf '%s\n' '* M metals' \
    'Na        sodium         +1' 'Fe        iron           +2+3' >"$data/anions.txt"
[ -f "$data/cations.txt" ] || printf '%s\n' '* A' 'Cl        chlor_ine      -1' \
    '* B' 'SO4       sulfate        -2   1' >"$data/cations.txt"

"$cli" --help >"$tmp/help" || fail "saltwise-cli --help failed"
grep -qF "$data" "$tmp/help" || { cat "$tmp/help"; fail "--help does not name $data"; }

# A run in an empty folder reads the installed catalogues.
mkdir "$tmp/empty"
(cd "$tmp/empty" && "$cli" list >"$tmp/default" 2>&1) ||
    { cat "$tmp/default"; fail "saltwise-cli list in an empty folder failed"; }
"$cli" list --dir "$data" >"$tmp/installed" 2>&1 || fail "saltwise-cli list --dir $data failed"
cmp -s "$tmp/default" "$tmp/installed" ||
    fail "saltwise-cli list in an empty folder does not list the installed catalogues"
[ "$(wc -l <"$tmp/default")" -gt 1 ] || fail "saltwise-cli list listed no compound"

# Catalogues in the current folder come first.
mkdir "$tmp/own"
printf '%s\n' '* M' 'K         potassium      +1' >"$tmp/own/anions.txt"
printf '%s\n' '* A' 'Br        brom_ine       -1' >"$tmp/own/cations.txt"
(cd "$tmp/own" && "$cli" list >"$tmp/own.out" 2>&1) ||
    { cat "$tmp/own.out"; fail "saltwise-cli list in a folder with catalogues failed"; }
"$cli" list --dir "$tmp/own" >"$tmp/own.dir" 2>&1 || fail "saltwise-cli list --dir $tmp/own failed"
cmp -s "$tmp/own.out" "$tmp/own.dir" && grep -q potassium "$tmp/own.out" ||
    { cat "$tmp/own.out"; fail "saltwise-cli list did not read the current folder's catalogues"; }
echo "ok: saltwise-cli finds $data"
