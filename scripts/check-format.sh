#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (with the
# repository's .clang-format) makes of it, and names those files; changes no
# file. `clang-format -i FILE...` formats them.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
ensure_packages "${FORMAT_PACKAGES[@]}" || exit 2
cd "$root" || exit 1

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no tracked C++ files (is $root a git checkout?)" >&2
    exit 2
fi

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
if clang-format --dry-run --Werror "${files[@]}" >"$report" 2>&1; then
    echo "check-format: ${#files[@]} files formatted ($(clang-format --version))"
    exit 0
fi
cat "$report"
unformatted="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' "$report" | sort -u)"
echo "check-format: $(grep -c . <<<"$unformatted") of ${#files[@]} files are not formatted:" >&2
sed 's/^/  /' <<<"$unformatted" >&2
echo "check-format: clang-format -i FILE... formats them" >&2
exit 1
