#!/usr/bin/env bash
# Installs what is missing, builds the browser edition and serves it on http://127.0.0.1:8080/
# (a port of your own: WEFTORA_PORT). Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web_build.sh
port="${WEFTORA_PORT:-8080}"
echo "Weftora in the browser: http://127.0.0.1:${port}/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory web
