#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time on its seed corpus; a finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
bash scripts/setup.sh --test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
shopt -s nullglob
for src in fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    work=$(mktemp -d)
    seeds=()
    [[ -d fuzz/corpus/$name ]] && seeds=(fuzz/corpus/"$name")
    echo "== fuzzing $name for ${seconds}s"
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$OLDPWD/build/fuzz/fuzz/$name" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=4096 "$work" "${seeds[@]/#/$OLDPWD/}" 2>&1 | tail -n 5)
    rm -rf "$work"
done
