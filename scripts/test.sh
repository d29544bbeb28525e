#!/usr/bin/env bash
# Set up, build, and run every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/setup.sh
# The install test validates the launcher entry and the metadata with these.
bash scripts/install-packages.sh desktop-file-utils appstream
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
