#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy on the program's own sources (model/, io/,
# render/, ui/, app/; not the tests), from the default build's compile commands. Every finding
# fails. WEFTORA_BUILD_JOBS sets how many files are checked at once.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cmake --preset default >/dev/null
# The Qt sources need their generated headers (moc, resources) before they can be read.
cmake --build --preset default ${WEFTORA_BUILD_JOBS:+-j "$WEFTORA_BUILD_JOBS"}
files=$(git ls-files 'model/*.cpp' 'io/*.cpp' 'render/*.cpp' 'ui/*.cpp' 'app/*.cpp' |
    sed "s|^|$root/|")
# shellcheck disable=SC2086
run-clang-tidy -quiet -p build/default -j "${WEFTORA_BUILD_JOBS:-$(nproc)}" $files
echo "clang-tidy: no findings"
