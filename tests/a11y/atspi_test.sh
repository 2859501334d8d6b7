#!/usr/bin/env bash
# Runs atspi_walk.py against the program in a private X server (Xvfb) with a window manager
# (openbox) and a session bus of its own, so that the AT-SPI registry, the synthesised keys and
# the window focus are the test's alone. Needs no display; exits 77 (skipped) when the tools are
# missing (scripts/setup.sh --test installs them).
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "No $tool: skipped."; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "No python3-pyatspi: skipped."; exit 77; }

work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The program's settings, state and recent files stay in the test's own folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
       XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$work/display")

cd "$work"
dbus-run-session -- bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    sleep 0.5
    /usr/bin/python3 "$1" "$2"
    status=$?
    kill %1 2>/dev/null
    exit $status' _ "$here/atspi_walk.py" "$binary"
