#!/usr/bin/env bash
# Set up, build, and run every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/setup.sh
# The install test updates the desktop's caches with the first two and
# validates the launcher entry and the metadata with the first and the third;
# the crash test runs the program in Xvfb and types with xdotool; the layout
# test sets a Russian keyboard layout there with setxkbmap.
bash scripts/install-packages.sh desktop-file-utils gtk-update-icon-cache appstream xvfb xdotool \
  x11-xkb-utils
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
