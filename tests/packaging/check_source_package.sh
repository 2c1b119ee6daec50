#!/usr/bin/env bash
# The Debian source package (debian/): from a copy of the source tree,
# dpkg-source makes the source package and dpkg-buildpackage -us -uc -b the
# binary one, which holds the same files as the CPack package and is named
# and versioned alike, built with the same hardening (every compile command,
# then the programs, checked by hardening-check and by their notes); lintian
# finds no error and no warning in either.
# The build runs with nocheck: the tests it would run are the unit tests,
# which ctest runs in the development build.
# Usage: check_source_package.sh SOURCE_DIR WORK_DIR
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
source_dir=$1 work=$2
need_tool dpkg-buildpackage dpkg-dev
need_tool dh debhelper
need_tool lintian lintian
need_tool hardening-check devscripts
need_tool objdump binutils
rm -rf "$work"
mkdir -p "$work/saltwise"
trap 'rm -rf "$work"' EXIT

# The tree as a source archive holds it: no build folders, no git, no modules
# that the page's tests install.
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude=node_modules \
    --exclude=./.cache -cf - . | tar -C "$work/saltwise" -xf -
version=$(dpkg-parsechangelog -l "$work/saltwise/debian/changelog" -S Version)

(cd "$work" && dpkg-source --build saltwise >"$work/source.log" 2>&1) ||
    { cat "$work/source.log"; fail "dpkg-source could not make the source package"; }
dsc=$work/saltwise_$version.dsc
[ -f "$dsc" ] || { cat "$work/source.log"; fail "dpkg-source made no $(basename "$dsc")"; }

export DEB_BUILD_OPTIONS="parallel=4 nocheck"
(cd "$work/saltwise" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
    { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage -us -uc -b failed"; }
deb=$work/saltwise_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { tail -n 30 "$work/build.log"; fail "dpkg-buildpackage made no $(basename "$deb")"; }
[ "$(dpkg-deb --field "$deb" Package)" = saltwise ] || fail "the package is not named saltwise"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

# The files of the installation under /usr, as in the CPack package.
listed=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
wanted=$({ expected_files 1; shipped_data_files "$work/saltwise"; } | sed 's|^|usr/|' | sort)
missing=$(comm -23 <(echo "$wanted") <(echo "$listed"))
[ -z "$missing" ] || fail "the package lacks: $missing"
extra=$(comm -13 <(echo "$wanted") <(echo "$listed"))
[ -z "$extra" ] || fail "the package holds unexpected files: $extra"
dpkg-deb --extract "$deb" "$work/root"
check_desktop_entry "$work/root/usr/share/applications/$app_id.desktop" /usr/share/saltwise

# The compile commands debhelper's verbose build logs, and the programs built.
grep -E '(^|[ /])(c|g|clang)\+\+ .* -c [^ ]+\.cpp$' "$work/build.log" >"$work/commands" || true
check_compile_flags "$work/commands" -D_FORTIFY_SOURCE=2 -fstack-protector-strong \
    -fstack-clash-protection -fcf-protection
for program in saltwise saltwise-cli; do
    check_hardening "$work/root/usr/bin/$program"
done

changes=$work/saltwise_${version}_$(dpkg --print-architecture).changes
for judged in "$dsc" "$changes"; do
    lintian --fail-on error,warning "$judged" >"$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log"; fail "lintian reports errors or warnings in $(basename "$judged")"; }
    cat "$work/lintian.log"
done
echo "ok: dpkg-buildpackage made $(basename "$deb"), which lintian accepts with its source"
