#!/usr/bin/env bash
# Builds the Debian package of Saltwise: an optimised build under /usr in
# build-deb/, packed by CPack. Prints the path of the .deb it made.
# Arguments go to the configure step, e.g.
#   packaging/build-deb.sh -DSALTWISE_DEB_MAINTAINER="Name <address>"
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" >&2

# A package without its catalogues and help text would start to an error.
for file in anions.txt cations.txt readme.txt; do
    [ -f "$root/data/$file" ] || { echo "build-deb.sh: data/$file is missing" >&2; exit 1; }
done

# The project's usual optimised build; CPack strips the debug information.
build="$root/build-deb"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DSALTWISE_WITH_QT=ON -DSALTWISE_TESTS=OFF "$@" >&2
cmake --build "$build" -j "$(build_jobs)" >&2
(cd "$build" && cpack -G DEB -B "$build/package" >&2)
deb="$build/package/saltwise_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "build-deb.sh: cpack made no $deb" >&2; exit 1; }
echo "$deb"
