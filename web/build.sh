#!/usr/bin/env bash
# Builds the page: the catalogue, nomenclature and exercise libraries and the
# page's binding compiled by Debian's emscripten into BUILD_DIR/page (default
# build-web/page), a plain folder of files ready to serve or publish.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-web}"
. "$root/scripts/deps.sh"
ensure_web_packages
# Debian's emscripten finds its optimiser's node modules (acorn) there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(build_jobs)" --target saltwise_page
echo "The page is in $build/page"
