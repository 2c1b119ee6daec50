# Installs the Debian packages given as arguments when any of them is missing.
# Sourced by ./run and ./test.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the program needs (the presets build with Ninja, the other
# scripts with make); the window needs a font.
BUILD_PACKAGES=(cmake ninja-build make g++ qt6-base-dev fonts-dejavu-core)

# What the installation tests and packaging/build-deb.sh need: the validators
# of desktop entries and AppStream metainfo, and dpkg-shlibdeps for CPack.
# lintian judges the Debian packages; man renders the manual pages; debhelper
# builds the package from debian/ (dpkg-buildpackage); hardening-check
# (devscripts) checks the hardening of the packaged programs.
PACKAGING_PACKAGES=(desktop-file-utils appstream dpkg-dev file lintian man-db debhelper devscripts)

# What packaging/build-deb.sh installs: the programs' build without the tests
# (no GoogleTest, no fonts), dpkg-buildflags and dpkg-shlibdeps (dpkg-dev),
# and file, which CPack uses to find the programs it strips.
DEB_BUILD_PACKAGES=(cmake make g++ qt6-base-dev dpkg-dev file)

# What the tests need beyond the build: GoogleTest; an X server, its tools and
# ImageMagick for the screenshot of the real window; Python's HTML parser reads
# the HTML worksheet back, and poppler's pdftotext the printed one.
TEST_PACKAGES=(libgtest-dev xvfb xauth x11-utils imagemagick python3 poppler-utils)

# What bench/run-benchmarks.sh needs beyond the build: Google Benchmark, an X
# server for the program start under X, and Python for bench/write-tables.py.
BENCH_PACKAGES=(libbenchmark-dev xvfb xauth python3)

# What the fuzz targets and the sanitizer build need: clang with libFuzzer and
# the sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# What scripts/check-format.sh needs.
FORMAT_PACKAGES=(clang-format)

# What the page (web/) and its tests need: Debian's emscripten (whose optimiser
# runs on node with Debian's node modules), node for the tests, and chromium
# for puppeteer-core to drive. npm comes with some builds of nodejs and as a
# package of its own with Debian's.
WEB_PACKAGES=(emscripten nodejs chromium)

# Installs WEB_PACKAGES, and npm when no npm command is there.
ensure_web_packages() {
    ensure_packages "${WEB_PACKAGES[@]}" || return 1
    command -v npm >/dev/null 2>&1 || ensure_packages npm
}

# What ./test needs, with the format check that CI runs before it, so that a
# CI run installs once.
TEST_RUN_PACKAGES=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}"
    "${FUZZ_PACKAGES[@]}" "${FORMAT_PACKAGES[@]}" "${WEB_PACKAGES[@]}")

# How many compile jobs to run at once.
build_jobs() {
    nproc 2>/dev/null || echo 2
}
