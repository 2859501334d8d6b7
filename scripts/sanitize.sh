#!/usr/bin/env bash
# The whole suite built with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and
# run; any report fails the run. SANITIZE_BUILD_DIR and JOBS choose the build folder and the
# parallelism (defaults: the asan preset's folder, every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test

build=${SANITIZE_BUILD_DIR:-build/asan}
jobs=${JOBS:-$(nproc)}

# The same options for the test discovery that runs at build time and for the tests themselves.
# Leaks are reported for our code only: the suppressions name third-party libraries.
export ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

cmake --preset asan -B "$build"
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$jobs"
