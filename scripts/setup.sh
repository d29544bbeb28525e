#!/usr/bin/env bash
# Installs whatever the build needs that this Debian machine lacks, then
# configures and builds the program, its tests and its benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh cmake g++ ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools libjpeg62-turbo-dev libpng-dev libgtest-dev libbenchmark-dev libxtst-dev

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} ${CMAKE_EXTRA_ARGS:-}
cmake --build "$build_dir" --parallel "$(nproc)"
