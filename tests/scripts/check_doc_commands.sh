#!/usr/bin/env bash
# Runs the command blocks of README.md and CONTRIBUTING.md that are marked
# `<!-- test: headless -->` (the indented block after the mark), each as a
# bash script that stops at the first failing command, against this build:
# README.md's in a scratch folder holding copies of data/, with the built
# saltwise and saltwise-cli first on the PATH as an installed program would
# be; CONTRIBUTING.md's in a scratch folder where data/ and build-dev/ are
# the source's data/ and this build. Fails naming the block that failed.
# Usage: check_doc_commands.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
root=$1
build=$2
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The marked blocks of a file, each ended by a NUL: the lines indented by four
# blanks after the mark, with the indent taken off.
marked_blocks() {
    awk '
        /^<!-- test: headless -->$/ { marked = 1; inblock = 0; next }
        marked && /^    / { inblock = 1; print substr($0, 5); next }
        marked && inblock && !/^    / { printf "%c", 0; marked = 0; inblock = 0; next }
        marked && !/^$/ { marked = 0 }
        END { if (inblock) printf "%c", 0 }
    ' "$1"
}

# Runs each marked block of a document in a folder; counts the blocks run.
blocks=0
run_blocks() {
    local document=$1 folder=$2 path=$3 block out
    while IFS= read -r -d '' block; do
        blocks=$((blocks + 1))
        if ! out="$(cd "$folder" && PATH="$path" bash -euo pipefail -c "$block" 2>&1 </dev/null)"; then
            echo "check_doc_commands: this block of $document failed:" >&2
            sed 's/^/    /' <<<"$block" >&2
            echo "its output:" >&2
            tail -20 <<<"$out" >&2
            exit 1
        fi
        echo "ran the block of $document beginning: $(head -1 <<<"$block")"
    done < <(marked_blocks "$root/$document")
}

mkdir "$tmp/readme" "$tmp/contributing"
cp "$root"/data/*.txt "$tmp/readme/"
run_blocks README.md "$tmp/readme" "$build/window:$build/cli:$PATH"
readme_blocks=$blocks
[ "$readme_blocks" -gt 0 ] || { echo "check_doc_commands: README.md marks no block" >&2; exit 1; }

ln -s "$root/data" "$tmp/contributing/data"
ln -s "$build" "$tmp/contributing/build-dev"
run_blocks CONTRIBUTING.md "$tmp/contributing" "$PATH"
[ "$blocks" -gt "$readme_blocks" ] ||
    { echo "check_doc_commands: CONTRIBUTING.md marks no block" >&2; exit 1; }

# What the README's worksheet commands wrote.
grep -q "Class 3b" "$tmp/readme/class-3b.html" || { echo "class-3b.html has no title" >&2; exit 1; }
echo "check_doc_commands: $blocks blocks passed"
