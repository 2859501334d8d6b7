#!/usr/bin/env bash
# Makes the README's pictures from the real program: the main window with a design (by default
# docs/sunset.dmd), its Fabric plan and its drift preview, into docs/. Runs the program on a
# 1024 x 768 Xvfb display with openbox when they are there (installing them otherwise), else on
# the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
design=${1:-docs/sunset.dmd}
bash scripts/setup.sh
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null || ! command -v import >/dev/null; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        xvfb openbox imagemagick >/dev/null || echo "No Xvfb or openbox: the pictures come from the offscreen platform."
fi
cmake --preset default >/dev/null
cmake --build --preset default --target weftora
program=$root/build/default/app/weftora
mkdir -p docs

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
cp "$design" "$work/"
# State and settings folders of its own: no unsaved design of the user's is offered in the
# pictures, and the user's list of recent designs is left alone.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
file=$work/$(basename "$design")

if command -v Xvfb >/dev/null && command -v openbox >/dev/null; then
    display=${WEFTORA_SCREENSHOT_DISPLAY:-:$((90 + RANDOM % 100))}
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
    DISPLAY=$display openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    platform=(env DISPLAY="$display" QT_QPA_PLATFORM=xcb)
else
    platform=(env QT_QPA_PLATFORM=offscreen)
fi

shoot() { # shoot OUTPUT [MENU-COMMAND]
    (cd "$work" && "${platform[@]}" WEFTORA_SCREENSHOT="$root/$1" \
        WEFTORA_SCREENSHOT_ACTION="${2:-}" timeout 60 "$program" "$file")
    echo "wrote $1"
}
shoot docs/main-window.png
shoot docs/fabric-plan.png menu9
shoot docs/drift-preview.png driftPreview

# Each window beside the designed one as the weaver sees it, above the main window on the whole
# screen: at 1024x768 with the light theme and at 1920x1080 under qt6ct's "darker".
screen_of_windows() { # screen_of_windows SIZE THEME
    local size=$1 theme=$2 display=:$((200 + RANDOM % 100)) env_theme=()
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    pids+=("$xvfb")
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
    DISPLAY=$display openbox >/dev/null 2>&1 &
    local wm=$!
    pids+=("$wm")
    sleep 1
    if [[ $theme == darker ]]; then
        mkdir -p "$work/config/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
            > "$work/config/qt6ct/qt6ct.conf"
        env_theme=(QT_QPA_PLATFORMTHEME=qt6ct)
    fi
    local name command
    while IFS='|' read -r name command; do
        (cd "$work" && env DISPLAY="$display" QT_QPA_PLATFORM=xcb "${env_theme[@]}" \
            WEFTORA_OPEN_COMMAND="$command" timeout 30 "$program" "$file" >/dev/null 2>&1) &
        local app=$!
        sleep 4
        DISPLAY=$display import -window root "docs/windows/$name-$size-$theme.png"
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        echo "wrote docs/windows/$name-$size-$theme.png"
    done <<'LIST'
drift-preview|driftPreview
explore-ratios|exploreRatios
weaving-guide|weavingGuide
cutting-list|Cutting list...
colour-check|Colour check...
keyboard-shortcuts|Keyboard shortcuts
LIST
    kill "$wm" "$xvfb" 2>/dev/null || true
    rm -f "$work/config/qt6ct/qt6ct.conf"
}
if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v import >/dev/null; then
    mkdir -p docs/windows
    screen_of_windows 1024x768 light
    screen_of_windows 1920x1080 darker
fi

# The command line's own picture, cutting diagrams and cutting list of the same design, with no
# display at all; the list goes into the README between its markers.
(cd "$work" && env -u DISPLAY -u QT_QPA_PLATFORM "$program" export "$file" "$root/docs/exported-rug.png")
echo "wrote docs/exported-rug.png"
(cd "$work" && env -u DISPLAY -u QT_QPA_PLATFORM "$program" plan "$file" \
    --diagram "$root/docs/cutting-diagram.png" >/dev/null)
echo "wrote docs/cutting-diagram.png"
list=$(cd "$work" && env -u DISPLAY -u QT_QPA_PLATFORM "$program" plan "$file")
awk -v list="$list" '
    /<!-- cutting-list:start -->/ { print; print "```text"; print list; print "```"; skip = 1; next }
    /<!-- cutting-list:end -->/ { skip = 0 }
    !skip { print }
' README.md > "$work/README.md" && cp "$work/README.md" README.md
echo "wrote the cutting list into README.md"
