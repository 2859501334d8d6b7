#!/usr/bin/env bash
# Fails on any difference between the tree's C++ files and what the repository's .clang-format
# makes of them; names each file that differs. `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/setup.sh)"; exit 1; }
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Formatting differs from .clang-format in the files above: run clang-format -i on them"
    exit 1
fi
echo "Formatting: ${#files[@]} files as .clang-format wants them"
