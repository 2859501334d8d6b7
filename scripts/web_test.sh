#!/usr/bin/env bash
# The browser edition's tests in Debian's chromium and firefox-esr, headless (web/tests/): the page
# against the desktop's own pictures and files, so the desktop's weftora is built too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web_build.sh
if [[ -z "${WEFTORA_BINARY:-}" ]]; then
    if [[ ! -x build/default/app/weftora ]]; then
        cmake --preset app >/dev/null
        cmake --build --preset app --target weftora
        export WEFTORA_BINARY="$PWD/build/app/app/weftora"
    fi
fi
cd web
npm ci --no-audit --no-fund --loglevel=error
node --test tests/
