#!/usr/bin/env bash
# The Debian package on a fresh Debian 12 as a new user meets it: a minimal
# bookworm root (debootstrap --variant=minbase) gets the package installed by
# apt as root, with its dependencies and nothing recommended, no xdg-utils;
# then pristine_window.sh starts the window from /root under Xvfb: no error
# box, a question on Start, and Help's own window.
#
# The debootstrapped root is kept as a tarball in CACHE (and the packages apt
# fetched, in CACHE/archives), so that a second run needs no download; each
# run unpacks a fresh copy of the root and removes it afterwards. The package
# is DEB, else the one packaging/build-deb.sh makes in WORK/build-deb. The
# screenshots (PNG when ImageMagick's convert is at hand, else XWD) and the
# window tree are left in WORK/screenshots.
#
# Runs only when SALTWISE_PRISTINE_ROOT=1 is set: it downloads a Debian root
# and the package's dependencies, which a CI run on a machine of its own
# should not depend on. Skips (exit 77) without it, when not run as root, or
# when debootstrap or Debian's mirror (the bookworm one this machine's apt
# sources name) cannot be had.
# Usage: check_pristine_root.sh SOURCE_DIR WORK [DEB]
# Environment: SALTWISE_PRISTINE_CACHE (CACHE, default
# /tmp/saltwise-pristine-cache), SALTWISE_DEBIAN_MIRROR (the mirror).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
source_dir=$1 work=$2 deb=${3:-}
cache=${SALTWISE_PRISTINE_CACHE:-/tmp/saltwise-pristine-cache}
suite=bookworm
started=$SECONDS

[ "${SALTWISE_PRISTINE_ROOT:-}" = 1 ] ||
    { echo "SKIP: set SALTWISE_PRISTINE_ROOT=1 to build and enter a fresh Debian root"; exit 77; }
[ "$(id -u)" = 0 ] || { echo "SKIP: a Debian root is made and entered only as root"; exit 77; }
for tool in chroot mount umount tar; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# A container may forbid root to mount, which debootstrap and the root need.
probe=$(mktemp -d)
if ! mount -t tmpfs tmpfs "$probe" 2>/dev/null; then
    rmdir "$probe"
    echo "SKIP: root may not mount file systems here (a container?)"
    exit 77
fi
umount "$probe" && rmdir "$probe"
if ! command -v debootstrap >/dev/null; then
    command -v apt-get >/dev/null && apt-get install -y debootstrap >/dev/null 2>&1
    command -v debootstrap >/dev/null ||
        { echo "SKIP: debootstrap is not installed and apt-get could not install it"; exit 77; }
fi

# Prints the first mirror this machine's apt sources name for bookworm itself
# (neither its updates nor its security suite), one-line or deb822 style.
sources_mirror() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '$1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while (i < NF && $i !~ /\]$/) i++; i++ }
            if ($(i + 1) == suite) { print $i; exit }
        }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" 'BEGIN { RS = ""; FS = "\n" } {
            uri = ""; deb = 0; named = 0
            for (n = 1; n <= NF; n++) {
                split($n, word, /[ \t]+/)
                if (word[1] == "Types:") for (w = 2; w in word; w++) if (word[w] == "deb") deb = 1
                if (word[1] == "URIs:") uri = word[2]
                if (word[1] == "Suites:") for (w = 2; w in word; w++) if (word[w] == suite) named = 1
            }
            if (uri != "" && deb && named) { print uri; exit }
        }' "$file"
    done
}
mirror=${SALTWISE_DEBIAN_MIRROR:-$(sources_mirror | head -1)}
mirror=${mirror:-http://deb.debian.org/debian}
mirror=${mirror%/}
arch=$(dpkg --print-architecture 2>/dev/null || echo amd64)
tarball=$cache/$suite-minbase-$arch.tar.gz

# Reaching the mirror is only needed for a root not yet cached and for apt.
if ! timeout 30 bash -c 'exec 3<>"/dev/tcp/$1/$2"' _ \
    "$(echo "$mirror" | sed -E 's|^[a-z]+://([^/:]+).*|\1|')" \
    "$(case $mirror in https:*) echo 443 ;; *) echo 80 ;; esac)" 2>/dev/null; then
    echo "SKIP: the Debian mirror $mirror cannot be reached"
    exit 77
fi

mkdir -p "$cache/archives/partial" "$work"
# The package.
if [ -z "$deb" ]; then
    echo "== building the package (packaging/build-deb.sh)"
    deb=$(OMP_NUM_THREADS=${OMP_NUM_THREADS:-4} "$source_dir/packaging/build-deb.sh" \
        --build-dir "$work/build-deb" 2>"$work/build-deb.log" | tail -1)
    [ -f "$deb" ] || { tail -20 "$work/build-deb.log"; fail "packaging/build-deb.sh made no package"; }
fi
[ -f "$deb" ] || fail "no package $deb"
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")
echo "package: $deb ($(stat -c %s "$deb") bytes)"

# The fresh root, debootstrapped once.
if [ ! -f "$tarball" ]; then
    echo "== debootstrap --variant=minbase $suite from $mirror"
    t=$SECONDS
    fresh=$(mktemp -d "$cache/debootstrap.XXXXXX")
    # apt in the root fetches from an https mirror only with the certificates.
    include=()
    [[ $mirror == https:* ]] && include=(--include=ca-certificates)
    if ! debootstrap --variant=minbase "${include[@]}" "$suite" "$fresh/root" "$mirror" \
        >"$work/debootstrap.log" 2>&1; then
        tail -20 "$work/debootstrap.log"
        rm -rf --one-file-system "$fresh"
        fail "debootstrap of $suite from $mirror failed; its log is $work/debootstrap.log"
    fi
    rm -f "$fresh/root/var/cache/apt/archives/"*.deb
    tar -C "$fresh/root" --numeric-owner -czf "$fresh/root.tar.gz" . || fail "could not pack the root"
    mv "$fresh/root.tar.gz" "$tarball"
    rm -rf --one-file-system "$fresh"
    echo "debootstrap: $((SECONDS - t)) s"
fi
echo "cached root: $tarball ($(du -h "$tarball" | cut -f1))"

root=$(mktemp -d /tmp/saltwise-pristine-root.XXXXXX)
mounted=()
# Unmounts what was mounted, innermost first, and removes the root only once
# nothing of the host is mounted in it any more.
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null ||
            echo "WARNING: could not unmount ${mounted[i]}" >&2
    done
    if grep -q " $root/" /proc/mounts; then
        echo "WARNING: $root still holds mounts; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
# Mounts (mount ARGUMENT... TARGET) and remembers the target for cleanup.
mount_in_root() {
    local target=${*: -1}
    mount "$@" || fail "could not mount $target"
    mounted+=("$target")
}

t=$SECONDS
tar -C "$root" --numeric-owner -xzf "$tarball" || fail "could not unpack $tarball"
echo "root unpacked: $((SECONDS - t)) s, $(du -sh "$root" | cut -f1)"
mount_in_root -t proc proc "$root/proc"
mount_in_root -t sysfs sysfs "$root/sys"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"
mount_in_root --bind /dev/shm "$root/dev/shm"
mount_in_root --bind "$cache/archives" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mkdir -p "$root/opt/check"
cp "$deb" "$root/opt/check/"
cp "$here/common.sh" "$here/pristine_window.sh" "$root/opt/check/"

# Runs a command in the root as root, with a login shell's environment.
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

echo "== apt-get install ./$(basename "$deb") xvfb xauth x11-utils xdotool x11-apps"
t=$SECONDS
in_root apt-get update >"$work/apt.log" 2>&1 ||
    { tail -20 "$work/apt.log"; fail "apt-get update failed in the fresh root"; }
in_root apt-get install -y --no-install-recommends "/opt/check/$(basename "$deb")" \
    xvfb xauth x11-utils xdotool x11-apps >>"$work/apt.log" 2>&1 ||
    { tail -20 "$work/apt.log"; fail "apt-get could not install the package in the fresh root"; }
in_root dpkg-query -W saltwise || fail "the package is not installed"
! in_root dpkg-query -W -f '${Status}\n' xdg-utils 2>/dev/null | grep -q "ok installed" ||
    fail "xdg-utils came in with the package"
echo "apt: $((SECONDS - t)) s, $(grep -c '^Setting up' "$work/apt.log") packages set up," \
    "root now $(du -sh --one-file-system --exclude="$root/var/cache/apt/archives" "$root" | cut -f1)"

echo "== the window, started from /root"
rm -rf "$work/screenshots"
in_root bash /opt/check/pristine_window.sh /opt/check/out
status=$?
cp -r "$root/opt/check/out" "$work/screenshots" 2>/dev/null
if command -v convert >/dev/null; then
    for shot in "$work/screenshots/"*.xwd; do
        [ -f "$shot" ] || continue
        convert "xwd:$shot" "${shot%.xwd}.png" 2>/dev/null && rm -f "$shot"
    done
fi
echo "screenshots: $work/screenshots"
[ "$status" = 0 ] || fail "the installed window failed in the fresh root (see above)"
echo "ok: installed on a fresh Debian $suite root and checked in $((SECONDS - started)) s"
