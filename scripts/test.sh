#!/usr/bin/env bash
# Builds Weftora and runs the whole test suite, with a PDF print queue as the default printer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
bash scripts/print_queue.sh || echo "No print queue: the print-queue test will say why it skipped."
cmake --preset default
cmake --build --preset default
ctest --preset default --timeout 300 -j "$(nproc)"
