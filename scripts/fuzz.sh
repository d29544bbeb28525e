#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, then runs each for a while.
#   bash scripts/fuzz.sh                  # every target, 60 s each
#   FUZZ_SECONDS=600 bash scripts/fuzz.sh picture_reader
#   FUZZ_RUNS=2000 bash scripts/fuzz.sh   # the seeds, then 2000 new inputs each
# New inputs go to build-fuzz/corpus/<target>; the checked-in seeds in
# fuzz/corpus/<target> are only read. A fault stops the run and leaves the
# input as crash-* (or leak-*, timeout-*) in the current folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh cmake ninja-build qt6-base-dev libjpeg62-turbo-dev libpng-dev clang libclang-rt-14-dev

build_dir=${BUILD_DIR:-build-fuzz}
targets=("$@")
((${#targets[@]})) || targets=(picture_reader swatch_parser recovery_reader)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DPM_FUZZ=ON -DPM_BUILD_TESTS=OFF -DPM_BUILD_BENCH=OFF
cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Options of one target. Unless told, libFuzzer grows no input past its
# longest seed, and drops the seeds that reach no code of ours a smaller one
# has not reached. The picture reader's codecs are Qt's image plugins, built
# without the fuzzer's coverage hooks, so its photo seeds would be dropped:
# they are kept, and its inputs grow to 64 KiB, the size of real pictures,
# or to the longest seed, which would otherwise be cut short.
target_options() {
  case $1 in
    picture_reader)
      local seed
      seed=$(find fuzz/corpus/picture_reader -type f -printf '%s\n' | sort -n | tail -1)
      echo "-keep_seed=1 -max_len=$((seed > 65536 ? seed : 65536))"
      ;;
  esac
}

for t in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$t"
  read -ra bounds <<<"$(target_options "$t")"
  bounds+=(-max_total_time="${FUZZ_SECONDS:-60}")
  [[ -n ${FUZZ_RUNS:-} ]] && bounds+=(-runs="$FUZZ_RUNS")
  QT_QPA_PLATFORM=offscreen "$build_dir/fuzz/fuzz_$t" "$build_dir/corpus/$t" "fuzz/corpus/$t" \
    "${bounds[@]}" -rss_limit_mb=2048 -print_final_stats=1
done
