#!/usr/bin/env bash
# Builds the page: the catalogue, nomenclature and exercise libraries and the
# page's binding compiled by Debian's emscripten (preset web) into
# build-web/page/, a plain folder of files ready to serve or publish.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
ensure_web_packages
cd "$root"
# Debian's emscripten finds its optimiser's node modules (acorn) there; the
# preset sets it for its own runs, this for emscripten's configure checks.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
folder="$root/build-web"
# A folder another generator made is configured afresh.
if [ -f "$folder/CMakeCache.txt" ] &&
    ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt"; then
    rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
fi
cmake --preset web >/dev/null
cmake --build --preset web -j "$(build_jobs)"
echo "The page is in $folder/page"
