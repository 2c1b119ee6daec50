#!/usr/bin/env bash
# An installed saltwise-cli, started in a folder without catalogues, reads the
# catalogues of its installed data folder; a folder with catalogues of its own
# comes first. The installation is the one check_install.sh lays out (ctest
# fixture saltwise_installation); its saltwise-cli must have been configured
# for that prefix, since the data folder is compiled in.
# Usage: check_cli_data_folder.sh INSTALLATION CONFIGURED_DATA_FOLDER
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
installation=$1 configured=$2
data=$installation/share/saltwise
cli=$installation/bin/saltwise-cli
if [ "$configured" != "$data" ]; then
    echo "SKIP: saltwise-cli looks for its catalogues in $configured, not in the tested" \
        "installation; configure with -DCMAKE_INSTALL_PREFIX=$installation (as the presets do)"
    exit 77
fi
if [ ! -x "$cli" ]; then
    echo "SKIP: no installed saltwise-cli at $cli (the install test did not run)"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Small stand-ins for catalogues the installation lacks, so that the fallback
# is tested whatever data/ holds.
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
