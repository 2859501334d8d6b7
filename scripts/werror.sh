#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) once with GCC and once with clang, every warning
# an error, so that code that only one compiler complains about cannot land. Builds only; the
# suite runs in scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
for compiler in gcc clang; do
    echo "== -Werror build with $compiler"
    cmake --preset "werror-$compiler" >/dev/null
    cmake --build --preset "werror-$compiler" ${WEFTORA_BUILD_JOBS:+-j "$WEFTORA_BUILD_JOBS"}
done
