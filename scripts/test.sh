#!/usr/bin/env bash
# Set up, build, and run every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/setup.sh
# The install test validates the launcher entry and the metadata with the
# first two; the crash test runs the program in Xvfb and types with xdotool.
bash scripts/install-packages.sh desktop-file-utils appstream xvfb xdotool
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
