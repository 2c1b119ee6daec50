#!/usr/bin/env bash
# packaging/build-deb.sh run twice on the same source makes byte-identical
# packages, although the two builds differ in folder, umask and time; lintian
# finds no error and no warning in the package; the programs are hardened as
# Debian's flags ask; the changelog names the package's version.
# The two builds run side by side, the second started a few seconds after the
# first, so that no file of one is made in the same second as its twin.
# Usage: check_reproducible.sh SOURCE_DIR WORK_DIR
set -eEuo pipefail
. "$(dirname "$0")/common.sh"
source_dir=$1 work=$2
need_tool lintian lintian
need_tool dpkg-buildflags dpkg-dev
need_tool readelf binutils
need_tool hardening-check devscripts
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

build() {
    local name=$1 mask=$2
    (umask "$mask" && bash "$source_dir/packaging/build-deb.sh" --build-dir "$work/$name" \
        >"$work/$name.deb-path" 2>"$work/$name.log")
}
build first 002 &
first=$!
sleep 3
build second 077 &
second=$!
status=0
wait "$first" || { cat "$work/first.log"; status=1; }
wait "$second" || { cat "$work/second.log"; status=1; }
[ "$status" = 0 ] || fail "packaging/build-deb.sh failed"
deb=$(cat "$work/first.deb-path")
twin=$(cat "$work/second.deb-path")
[ -f "$deb" ] && [ -f "$twin" ] || fail "build-deb.sh printed no package"

if ! cmp "$deb" "$twin"; then
    diff <(dpkg-deb --info "$deb") <(dpkg-deb --info "$twin") || true
    diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$twin") || true
    mkdir "$work/a" "$work/b"
    dpkg-deb --extract "$deb" "$work/a"
    dpkg-deb --extract "$twin" "$work/b"
    diff -r "$work/a" "$work/b" || true
    fail "two builds of the same source made different packages"
fi
echo "ok: two builds made the same package, $(stat -c %s "$deb") bytes"

# lintian at its default level, and the hardening tags from the level below
# but one. lintian gives hardening-no-fortify-functions, at the info level,
# when a program calls a function of its list unchecked and none checked: the
# programs call __memcpy_chk (they are fortified, as hardening-check finds),
# but memcpy is not on lintian's list, and read, which is, is called on
# buffers whose size is known only at run time, where fortification keeps the
# plain call. That -D_FORTIFY_SOURCE=2 reached every compile command is
# checked below, and __memcpy_chk in every program. The package carries no
# lintian override.
lintian --display-info --fail-on error,warning "$deb" 2>&1 | tee "$work/lintian.log" ||
    fail "lintian reports errors or warnings"
! grep -E ' hardening-' "$work/lintian.log" | grep -v ' hardening-no-fortify-functions ' ||
    fail "lintian reports missing hardening"

# Hardening as Debian's flags and the project's give it, seen in the programs
# themselves and in every compile command: fortified functions, stack
# protection, a position-independent program whose relocations are read-only
# and bound at start, stack clash protection and control-flow protection.
commands=$work/first/compile_commands.json
grep -q '"command"' "$commands" || fail "no compile command in $commands"
grep '"command"' "$commands" >"$work/commands"
check_compile_flags "$work/commands" -D_FORTIFY_SOURCE=2 -fstack-protector-strong \
    -fstack-clash-protection -fcf-protection
mkdir -p "$work/root"
dpkg-deb --extract "$deb" "$work/root"
for program in "$work/root/usr/bin/"*; do
    name=$(basename "$program")
    # Whole outputs, for grep -q would end readelf early and fail the pipe.
    readelf -h "$program" >"$work/header"
    readelf -l -d --dyn-syms -W "$program" >"$work/dynamic"
    grep -q 'Type: *DYN' "$work/header" || fail "$name is not position-independent"
    grep -q GNU_RELRO "$work/dynamic" || fail "$name has no read-only relocations"
    grep -q 'BIND_NOW' "$work/dynamic" || fail "$name does not bind at start"
    grep -q __stack_chk_fail "$work/dynamic" || fail "$name has no stack protection"
    grep -q __memcpy_chk "$work/dynamic" || fail "$name calls no fortified function"
    check_hardening "$program"
done

# The changelog is the package's, in Debian's format.
version=$(gzip -dc "$work/root/usr/share/doc/saltwise/changelog.gz" |
    dpkg-parsechangelog -l - -S Version)
[ "$version" = "$(dpkg-deb --field "$deb" Version)" ] ||
    fail "the changelog's latest version $version is not the package's"
head -n 1 "$work/root/usr/share/doc/saltwise/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable format"
echo "ok: lintian accepts $(basename "$deb"), its programs are hardened"
