# Helpers shared by the installation checks; sourced, not run.

app_id=org.saltwise.Saltwise
data_files=(anions.txt cations.txt exclusions.txt names.txt readme.txt)
# The sizes of the hicolor PNG icons (packaging/render-icons.sh).
icon_sizes=(16 22 24 32 48 64 128 256 512)

# A command that fails outside a check still says where.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Skips the test (ctest SKIP_RETURN_CODE 77) when a tool is not installed.
need_tool() {
    command -v "$1" >/dev/null || {
        echo "SKIP: $1 is not installed (Debian package $2)"
        exit 77
    }
}

# Prints, one a line, the files every installation holds relative to its
# prefix, apart from the data files; with_qt=1 adds the window.
expected_files() {
    local with_qt=$1
    echo bin/saltwise-cli
    echo share/man/man1/saltwise-cli.1.gz
    if [ "$with_qt" = 1 ]; then
        echo bin/saltwise
        echo share/man/man1/saltwise.1.gz
    fi
    echo share/doc/saltwise/copyright
    echo share/doc/saltwise/changelog.gz
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/icons/hicolor/scalable/apps/$app_id.svg"
    local size
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x$size/apps/$app_id.png"
    done
}

# Prints the data files the source tree ships; the installation must hold each
# of them under share/saltwise.
shipped_data_files() {
    local source_dir=$1 file
    for file in "${data_files[@]}"; do
        if [ -f "$source_dir/data/$file" ]; then
            echo "share/saltwise/$file"
        else
            echo "NOTE: data/$file is not in the source tree; not checked" >&2
        fi
    done
}

# Prints the value of key in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^$2=//p}" "$1"
}

# Fails unless the desktop entry starts saltwise in data_folder, with the
# program's icon, its window class and the categories Education, Science and
# Chemistry.
check_desktop_entry() {
    local file=$1 data_folder=$2
    [ "$(desktop_value "$file" Exec)" = saltwise ] || fail "$file: Exec is not saltwise"
    [ "$(desktop_value "$file" Path)" = "$data_folder" ] ||
        fail "$file: Path is '$(desktop_value "$file" Path)', not '$data_folder'"
    [ "$(desktop_value "$file" Icon)" = "$app_id" ] || fail "$file: Icon is not $app_id"
    [ "$(desktop_value "$file" Name)" = Saltwise ] || fail "$file: Name is not Saltwise"
    [ "$(desktop_value "$file" Terminal)" = false ] || fail "$file: Terminal is not false"
    [ "$(desktop_value "$file" StartupWMClass)" = saltwise ] ||
        fail "$file: StartupWMClass is not saltwise, the class of the window"
    local categories
    categories=";$(desktop_value "$file" Categories)"
    [[ $categories == *";Education;"* ]] || fail "$file: Categories lack Education"
    [[ $categories == *";Science;"* ]] || fail "$file: Categories lack Science"
    [[ $categories == *";Chemistry;"* ]] || fail "$file: Categories lack Chemistry"
}

# Fails unless the PNG file is size x size pixels.
check_png_size() {
    local file=$1 size=$2 header
    header=$(od -An -tx1 -j12 -N12 "$file" | tr -d ' \n')
    [ "${header:0:8}" = 49484452 ] || fail "$file is not a PNG image"
    [ $((16#${header:8:8})) = "$size" ] && [ $((16#${header:16:8})) = "$size" ] ||
        fail "$file is not ${size}x$size"
}

# Fails unless the tree under prefix holds exactly the files of an
# installation: the expected files, the shipped data files (identical to the
# source's), nothing else; the programs executable, the icons of their sizes.
check_tree() {
    local prefix=$1 source_dir=$2 with_qt=$3 file
    local wanted
    wanted=$({ expected_files "$with_qt"; shipped_data_files "$source_dir"; } | sort)
    for file in $wanted; do
        [ -f "$prefix/$file" ] || fail "the installation lacks $file"
    done
    local found
    found=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
    local extra
    extra=$(comm -13 <(echo "$wanted") <(echo "$found"))
    [ -z "$extra" ] || fail "the installation holds unexpected files: $extra"
    for file in bin/saltwise-cli bin/saltwise; do
        [ "$file" = bin/saltwise ] && [ "$with_qt" != 1 ] && continue
        [ -x "$prefix/$file" ] || fail "$file is not executable"
    done
    for file in "${data_files[@]}"; do
        [ -f "$source_dir/data/$file" ] || continue
        cmp -s "$source_dir/data/$file" "$prefix/share/saltwise/$file" ||
            fail "share/saltwise/$file differs from data/$file"
    done
    local size
    for size in "${icon_sizes[@]}"; do
        check_png_size "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" "$size"
    done
    grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ||
        fail "the scalable icon is not an SVG image"
}

# Fails unless every compile command of a list (one command a line) carries
# every flag given.
check_compile_flags() {
    local commands=$1 flag
    shift
    grep -q . "$commands" || fail "no compile command in $commands"
    for flag in "$@"; do
        if grep -qvF -- " $flag" "$commands"; then
            fail "a file was compiled without $flag: $(grep -vF -- " $flag" "$commands" | head -n 1)"
        fi
    done
}

# Checks the hardening of a packaged program with hardening-check (devscripts):
# a position-independent program, stack protection, fortified functions,
# read-only relocations bound at start. On amd64 also the property notes of
# indirect branch tracking and shadow stacks (-fcf-protection; older
# hardening-checks do not look for them) and the stack probes of
# -fstack-clash-protection (hardening-check looks only for the probing loop of
# frames whose size is not known when compiling, and says "unknown" without
# one; the probes before large fixed frames show the flag as well).
check_hardening() {
    local program=$1 name report check
    name=$(basename "$program")
    report=$(hardening-check "$program") ||
        { echo "$report"; fail "hardening-check finds $name not hardened"; }
    echo "$report"
    for check in "Position Independent Executable" "Stack protected" "Read-only relocations" \
        "Immediate binding"; do
        grep -q "^ $check: yes" <<<"$report" || fail "hardening-check: $name: $check is not yes"
    done
    # "unknown" when the program calls none of the C library's functions that
    # have a checked version: there is nothing to fortify, and hardening-check
    # passes it as its own --nofortify would.
    grep -Eq '^ Fortify Source functions: (yes|unknown, no protectable libc functions used)' \
        <<<"$report" || fail "hardening-check: $name calls unfortified functions only"
    [ "$(dpkg --print-architecture)" = amd64 ] || return 0
    # Whole outputs, for grep -q would end readelf and objdump early and fail the pipe.
    readelf -n -W "$program" >"$program.notes"
    grep -Eq 'Properties: x86 feature: IBT, SHSTK(,|$)' "$program.notes" ||
        fail "$name has no IBT and SHSTK property notes"
    objdump -d --no-show-raw-insn -M intel "$program" >"$program.asm"
    grep -A1 -E '\ssub +rsp,0x1000$' "$program.asm" | grep -Eq '\sor +QWORD PTR \[rsp\],0x0$' ||
        fail "$name has no stack clash probes"
    rm -f "$program.notes" "$program.asm"
}
