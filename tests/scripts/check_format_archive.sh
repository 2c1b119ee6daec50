#!/usr/bin/env bash
# scripts/check-format.sh in a source archive (`git archive`), once with git
# installed and once without: it checks the same files as in the checkout,
# names a file that is not formatted, and leaves build folders and
# node_modules alone. Exits 77 (skipped) where the source is no git checkout
# and no archive can be made.
set -uo pipefail
root="$1"
fail() {
    echo "check_format_archive: $*" >&2
    exit 1
}
if ! command -v git >/dev/null 2>&1 ||
    [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" != "$root" ]; then
    echo "check_format_archive: $root is no git checkout; skipped"
    exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/source" "$tmp/nogit"
git -C "$root" archive HEAD | tar -x -C "$tmp/source" || fail "git archive failed"
# The script under test is the working tree's.
cp "$root/scripts/check-format.sh" "$tmp/source/scripts/check-format.sh"
# A PATH on which git fails as if it were not installed.
printf '#!/bin/sh\nexit 127\n' >"$tmp/nogit/git"
chmod +x "$tmp/nogit/git"
tracked="$(git -C "$root" ls-tree -r --name-only HEAD | grep -cE '\.(cpp|h)$')"

# Generated and fetched code that is not formatted, where the check must not look.
for ignored in build-dev/generated build/x node_modules/pkg web/tests/node_modules/pkg; do
    mkdir -p "$tmp/source/$ignored"
    printf 'int  f( ){return 1;}\n' >"$tmp/source/$ignored/ugly.cpp"
done

for path in "$PATH" "$tmp/nogit:$PATH"; do
    out="$(cd / && PATH="$path" bash "$tmp/source/scripts/check-format.sh" 2>&1)" ||
        fail "failed on the archive (PATH=$path): $out"
    grep -q "^check-format: $tracked files formatted" <<<"$out" ||
        fail "expected $tracked files (PATH=$path), got: $out"
done

printf 'int  f( ){return 1;}\n' >"$tmp/source/catalogue/ugly.cpp"
out="$(PATH="$tmp/nogit:$PATH" bash "$tmp/source/scripts/check-format.sh" 2>&1)" &&
    fail "an unformatted file passed: $out"
grep -q "^  catalogue/ugly.cpp$" <<<"$out" || fail "the unformatted file is not named: $out"
echo "check_format_archive: passed"
