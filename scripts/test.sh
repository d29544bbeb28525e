#!/usr/bin/env bash
# Set up, build, and run every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/setup.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
