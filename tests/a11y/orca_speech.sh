#!/usr/bin/env bash
# By hand, not in the suite: Orca (apt-get install orca speech-dispatcher espeak-ng) listens
# while orca_speech.py drives the program in a private Xvfb with openbox and a session bus; the
# speech goes to a null sound card and what Orca said is printed from its debug log.
# Usage: tests/a11y/orca_speech.sh build/default/app/weftora
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/state \
       XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_STATE_HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cp -r /etc/speech-dispatcher/* "$XDG_CONFIG_HOME/speech-dispatcher/"
printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
unset QT_QPA_PLATFORM SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
cd "$work"
dbus-run-session -- bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    sleep 1
    orca --replace --debug-file="$PWD/orca.log" >/dev/null 2>&1 &
    sleep 8
    PYTHONPATH=$1 /usr/bin/python3 "$1/orca_speech.py" "$2"
    sleep 2
    kill %2 %1 2>/dev/null' _ "$here" "$binary" || true
grep "SPEECH OUTPUT" "$work/orca.log" | cut -c17-
