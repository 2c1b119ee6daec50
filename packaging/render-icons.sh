#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the hicolor icons, packaging/icons/org.saltwise.Saltwise-SIZE.png,
# from the scalable icon. The PNGs are kept in the tree, so that a build needs
# no SVG renderer and every build installs the same pictures; run this after
# changing the SVG and commit the result.
# Usage: packaging/render-icons.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../scripts/deps.sh"
ensure_packages librsvg2-bin
app_id=org.saltwise.Saltwise
# The sizes also listed in packaging/CMakeLists.txt and tests/packaging/common.sh.
for size in 16 22 24 32 48 64 128 256 512; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        "$here/$app_id.svg" --output "$here/icons/$app_id-$size.png"
done
