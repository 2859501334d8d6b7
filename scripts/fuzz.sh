#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time on its seed corpus; a finding fails the run.
# FUZZ_SECONDS (default 60) is the time per target; FUZZ_BUILD_DIR and JOBS choose the build
# folder and the build's parallelism. Inputs that broke a target are kept in the build folder's
# fuzz-findings/ so that they can be replayed: <build>/fuzz/<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD_DIR:-build/fuzz}
jobs=${JOBS:-$(nproc)}
root=$PWD

bash scripts/setup.sh --test
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$jobs"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

findings=$root/$build/fuzz-findings
mkdir -p "$findings"
failed=()
shopt -s nullglob
for src in fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    work=$(mktemp -d)
    seeds=()
    [[ -d fuzz/corpus/$name ]] && seeds=("$root/fuzz/corpus/$name")
    echo "== fuzzing $name for ${seconds}s"
    # New inputs go to the scratch folder (the first one named); the seeds are only read.
    # Each target bounds its own calls; -timeout is the last guard against a hang.
    status=0
    (cd "$work" && "$root/$build/fuzz/$name" -max_total_time="$seconds" -timeout=60 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/$name-" \
        "$work" "${seeds[@]}" >"$work/log" 2>&1) || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)' \
        "$work/log" || true
    if ((status != 0)); then
        failed+=("$name")
        tail -n 60 "$work/log"
    fi
    rm -rf "$work"
done
if ((${#failed[@]})); then
    echo "Fuzzing found faults in: ${failed[*]} (inputs in $findings)"
    exit 1
fi
echo "Fuzzing found nothing."
