#!/usr/bin/env bash
# Builds CMake's Release type (the one most users choose) without running its tests, so
# that it stays free of warnings too; then builds and runs every test in both
# configurations: the normal build and the AddressSanitizer + UndefinedBehaviorSanitizer
# build; then the engine's tests, where the threads that draw and decode pictures are, under
# ThreadSanitizer (only they are built for it). Fails when any build or any test fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$here/scripts/setup.sh" optimized
for config in release asan; do
  "$here/scripts/setup.sh" "$config"
  echo "== tests: $config"
  ctest --test-dir "$here/build/$config" --output-on-failure -j "$(nproc)" --timeout 600
done
# The engine's tests (the drawing bands and the picture decoding workers among them)
# under ThreadSanitizer: about 3 minutes to build on 3 cores, 2 seconds to run.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$here/scripts/tsan.supp"
"$here/scripts/setup.sh" tsan engine_tests
echo "== tests: tsan (engine)"
"$here/build/tsan/tests/engine_tests" --gtest_brief=1
