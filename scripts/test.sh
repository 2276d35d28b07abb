#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and an
# AddressSanitizer + UndefinedBehaviorSanitizer build (clang) that also runs the fuzzers briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== normal build =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DPALOMIR_SANITIZE=ON -DPALOMIR_FUZZ=ON -DPALOMIR_BENCH=OFF
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
