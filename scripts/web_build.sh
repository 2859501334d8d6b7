#!/usr/bin/env bash
# Builds the browser edition (the wasm preset) into web/app/core/, installing what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --web
# Debian's emscripten finds Debian's acorn only through NODE_PATH when node is not Debian's.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "${WEFTORA_JOBS:-$(nproc)}"
