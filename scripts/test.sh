#!/usr/bin/env bash
# Sets up, builds and runs every test, then makes and checks the Debian
# package. With --sanitize, also builds and runs
# the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (the
# fuzz corpora replayed with it), then builds every fuzz target with clang and
# runs each for a few seconds (FUZZ_SECONDS, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$(nproc)")
# The Debian package made from the same build, checked (skipped without the tools).
scripts/check_package.sh --if-tools
if [ "${1:-}" = "--sanitize" ]; then
  BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DTALLOWBY_SANITIZE=ON -DTALLOWBY_BENCH=OFF
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j"$(nproc)")
  scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
fi
