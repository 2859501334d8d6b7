#!/usr/bin/env bash
# Builds Weftora and starts it; any arguments go to the program (a design file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target weftora
exec ./build/default/app/weftora "$@"
