#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) with GCC (RelWithDebInfo and the -O3 Release,
# whose optimiser warns of its own) and with clang, every warning an error, so that code that only
# one compiler or level complains about cannot land. Builds only; the
# suite runs in scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in werror-gcc werror-gcc-release werror-clang; do
    echo "== -Werror build: $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${WEFTORA_BUILD_JOBS:+-j "$WEFTORA_BUILD_JOBS"}
done
