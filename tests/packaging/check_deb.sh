#!/usr/bin/env bash
# CPack builds the Debian package from the built tree; it holds the whole
# installation under the configured prefix and depends on the Qt 6 runtime.
# Usage: check_deb.sh CPACK BUILD_DIR SOURCE_DIR WITH_QT PREFIX
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
cpack=$1 build_dir=$2 source_dir=$3 with_qt=$4 prefix=$5
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; fail "cpack failed"; }
# The project's version, which the changelog's latest entry names.
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
deb=$tmp/saltwise_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$tmp/cpack.log"; fail "cpack made no $(basename "$deb")"; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = saltwise ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package version is '$(field Version)', not $version"
[ "$(field Section)" = education ] || fail "the package section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "the package has no maintainer"
# The description is debian/control's, so that both ways of packaging describe
# the program alike.
described=$(sed -n '/^Description:/,/^$/p' "$source_dir/debian/control" | sed 's/^Description: //')
[ "$(field Description)" = "$described" ] ||
    fail "the package's description is not debian/control's: $(diff <(field Description) <(echo "$described"))"
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' \
    "$source_dir/packaging/$app_id.metainfo.xml")
[ -n "$homepage" ] && [ "$(field Homepage)" = "$homepage" ] ||
    fail "the package's Homepage '$(field Homepage)' is not the metainfo's '$homepage'"

# Every file of the installation, and nothing else, under the prefix.
root=${prefix#/}
listed=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
outside=$(grep -v "^$root/" <<<"$listed" || true)
[ -z "$outside" ] || fail "the package holds files outside $prefix: $outside"
wanted=$({ expected_files "$with_qt"; shipped_data_files "$source_dir"; } | sed "s|^|$root/|" | sort)
missing=$(comm -23 <(echo "$wanted") <(echo "$listed"))
[ -z "$missing" ] || fail "the package lacks: $missing"
extra=$(comm -13 <(echo "$wanted") <(echo "$listed"))
[ -z "$extra" ] || fail "the package holds unexpected files: $extra"

dpkg-deb --extract "$deb" "$tmp/root"

# Depends names the package of every library the programs load directly, and
# the window the Qt 6 Widgets runtime.
need_tool readelf binutils
depends=", $(field Depends),"
echo "Depends: $(field Depends)"
# The package that installed a library; with merged /usr, dpkg may know it
# under /lib or /usr/lib.
package_of() {
    local path candidate
    path=$(readlink -f "$1")
    for candidate in "$1" "$path" "${path#/usr}" "/usr$path"; do
        dpkg -S "$candidate" 2>/dev/null | awk -F: 'NR == 1 {print $1}' && return 0
    done
    fail "no Debian package holds $1"
}
wanted_depends=()
[ "$with_qt" = 1 ] && wanted_depends+=(libqt6widgets6 libqt6core6)
for program in "$tmp/root/$root"/bin/*; do
    for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        library=$(ldconfig -p | awk -v so="$soname" '$1 == so && !found {print $NF; found = 1}')
        [ -n "$library" ] || fail "$(basename "$program") needs $soname, which is not installed here"
        wanted_depends+=("$(package_of "$library")")
    done
done
for package in "${wanted_depends[@]}"; do
    [[ $depends == *", $package "* || $depends == *", $package,"* ]] ||
        fail "the package does not depend on $package"
done

# The packaged desktop entry starts the program where the package puts the data.
check_desktop_entry "$tmp/root/$root/share/applications/$app_id.desktop" "$prefix/share/saltwise"
echo "ok: $(basename "$deb") holds the installation"
