#!/usr/bin/env bash
# Builds and runs every test: a release build with the benchmarks compiled, then a second build
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
# Every area the README lists; each must have tests, so a lost test executable fails the run.
areas=(platform engine data rules storage adverts art display flow)
export CTEST_OUTPUT_ON_FAILURE=1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

./tools/check-includes.sh
# Every C++ file as .clang-format lays it out.
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
run_areas() {
  for area in "${areas[@]}"; do
    ctest --test-dir "$1" -j "$jobs" --timeout "$2" -L "^${area}\$" --no-tests=error
  done
}

run_areas build 600

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZORVATH_SANITIZE=ON -DZORVATH_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
run_areas build-sanitize 900
