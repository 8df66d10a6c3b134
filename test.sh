#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and short runs of the fuzzers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
jobs=2

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j$jobs
ctest --test-dir build -j$jobs --output-on-failure

echo "== sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMOOR_SANITIZE=ON -DQUILLMOOR_BENCH=OFF \
    -DQUILLMOOR_CONTENT_FROM="$PWD/build" > /dev/null
cmake --build build-sanitize -j$jobs
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize -j$jobs --output-on-failure

echo "== fuzzers"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_FUZZ=ON > /dev/null
cmake --build build-fuzz -j$jobs
ctest --test-dir build-fuzz --output-on-failure
