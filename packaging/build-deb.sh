#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Saltwise: an optimised build under /usr with
# Debian's hardening flags, packed by CPack. Prints the path of the .deb it
# made. Two runs on the same commit make byte-identical packages, whatever
# the build folder, the time of the build or the umask.
# Usage: packaging/build-deb.sh [--build-dir DIR] [CMAKE_ARGUMENT...]
# DIR is build-deb/ in the source tree unless given; the other arguments go to
# the configure step, e.g.
#   packaging/build-deb.sh -DSALTWISE_DEB_MAINTAINER="Name <address>"
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-deb"
if [ "${1:-}" = --build-dir ]; then
    [ $# -ge 2 ] || { echo "build-deb.sh: --build-dir needs a folder" >&2; exit 2; }
    mkdir -p "$2"
    build="$(cd "$2" && pwd)"
    shift 2
fi
. "$root/scripts/deps.sh"
ensure_packages "${DEB_BUILD_PACKAGES[@]}" >&2

# A package without its catalogues and help text would start to an error.
for file in anions.txt cations.txt exclusions.txt readme.txt; do
    [ -f "$root/data/$file" ] || { echo "build-deb.sh: data/$file is missing" >&2; exit 1; }
done

# Nothing of the build's surroundings may reach the package: every time in it
# is SOURCE_DATE_EPOCH (when not given, the time of the last commit, else of
# the latest changelog entry), files are made with the usual modes, and tools
# speak in one locale and time zone.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null ||
        dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
fi
export SOURCE_DATE_EPOCH
umask 022
export LC_ALL=C.UTF-8 TZ=UTC

# Debian's flags: optimisation and debug information (stripped by CPack),
# fortified functions, stack protection, read-only relocations bound at start.
# dpkg-buildflags maps the source folder, where it runs, to "." in file names
# compiled into the programs; the build folder, whose sources (forms, resources)
# are generated, is mapped to one fixed name after it, so that it wins there.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(cd "$root" && dpkg-buildflags --get CPPFLAGS) $(cd "$root" && dpkg-buildflags --get CXXFLAGS)"
cxxflags="$cxxflags -ffile-prefix-map=$build=build"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The build type None adds no flags of its own to Debian's.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DSALTWISE_WITH_QT=ON -DSALTWISE_TESTS=OFF "$@" >&2
cmake --build "$build" -j "$(build_jobs)" >&2
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >&2)
# The package's version is the project's, which the changelog's latest entry names.
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
deb="$build/package/saltwise_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "build-deb.sh: cpack made no $deb" >&2; exit 1; }
echo "$deb"
