#!/usr/bin/env bash
# Fails when a C++ file of the source differs from what clang-format (with the
# repository's .clang-format) makes of it, and names those files; changes no
# file. `clang-format -i FILE...` formats them.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
ensure_packages "${FORMAT_PACKAGES[@]}" || exit 2
cd "$root" || exit 1

# The tracked files of a git checkout; in a source archive, or where git is
# not installed, the C++ files under the tree, without the build folders and
# node_modules (which hold generated and fetched code).
source_files() {
    if command -v git >/dev/null 2>&1 &&
        [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
        git ls-files -z -- '*.cpp' '*.h'
        return
    fi
    find . \( -name .git -o -name node_modules -o -path './build' -o -path './build-*' \) -prune \
        -o -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0' | sort -z
}

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(source_files)
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: no C++ files under $root" >&2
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
