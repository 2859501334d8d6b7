#!/usr/bin/env bash
# Builds Weftora and starts it; any arguments go to the program (a design file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset app >/dev/null
cmake --build --preset app --target weftora
exec ./build/app/app/weftora "$@"
