#!/usr/bin/env bash
# Builds the Debian package with CPack, checks the dependencies dpkg-shlibdeps found and that
# lintian finds no error or warning, installs it, reads its manual page, runs bash's completion
# and the AppStream and desktop-entry validators on the installed files, opens a design with the installed program on the offscreen platform and checks from the
# window's picture that it shows that design's rug and Fabric plan, prints with no printer to be
# found (the page must come out as a PDF beside the design); then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh --test
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
command -v python3 >/dev/null ||
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq python3-minimal

passed=0
failed=0
check() { # check "what" command...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWEFTORA_BUILD_TESTS=OFF \
    -DWEFTORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target weftora weftora_docs
rm -f "$build"/weftora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/weftora_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "FAIL: cpack made no package"; exit 1; }
echo "== $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_on() { tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$1"; }
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    qt6-qpa-plugins; do
    check "depends on $lib" depends_on "$lib"
done
# A distribution takes no package lintian finds an error or a warning in.
lintian_status=0
lintian --fail-on error,warning "$deb" >"$build/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$build/lintian.log" || true
check "lintian finds no error or warning" test "$lintian_status" -eq 0
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/weftora ./usr/share/applications/org.weftora.weftora.desktop \
    ./usr/share/metainfo/org.weftora.weftora.metainfo.xml \
    ./usr/share/mime/packages/org.weftora.weftora.xml \
    ./usr/share/icons/hicolor/48x48/apps/org.weftora.weftora.png \
    ./usr/share/man/man1/weftora.1.gz ./usr/share/doc/weftora/copyright \
    ./usr/share/doc/weftora/changelog.gz ./usr/share/bash-completion/completions/weftora \
    ./usr/share/zsh/vendor-completions/_weftora \
    ./usr/share/fish/vendor_completions.d/weftora.fish; do
    check "package holds $f" grep -qx -- "$f" <<<"$contents"
done

work=$(mktemp -d)
cleanup() {
    if dpkg-query -W -f='${Status}' weftora 2>/dev/null | grep -q "install ok installed"; then
        $sudo dpkg -r weftora >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

cp "$deb" "$work/"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "$work/$(basename "$deb")" >/dev/null
check "installed program at /usr/bin/weftora" test -x /usr/bin/weftora
check "the system's file types know *.dmd" \
    grep -qx '[0-9]*:application/x-weftora-design:\*\.dmd' /usr/share/mime/globs2
check "man weftora shows the manual page" \
    bash -c "MANPAGER=cat MANWIDTH=200 man weftora 2>/dev/null | grep -q 'design rag rugs woven'"
mandb -q 2>/dev/null || true
check "man -k weftora lists it" bash -c "man -k weftora 2>/dev/null | grep -q '^weftora (1)'"
check "bash completes the installed program's commands and options" \
    bash "$root/tests/install/check_completion.sh" /usr/share/bash-completion/completions/weftora \
    /usr/bin/weftora /usr/share/zsh/vendor-completions/_weftora \
    /usr/share/fish/vendor_completions.d/weftora.fish
metainfo=/usr/share/metainfo/org.weftora.weftora.metainfo.xml
check "appstreamcli validate --pedantic" appstreamcli validate --no-net --pedantic "$metainfo"
check "appstream-util validate-relax" appstream-util validate-relax --nonet "$metainfo"
check "desktop-file-validate" desktop-file-validate /usr/share/applications/org.weftora.weftora.desktop
status=0
no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/weftora 2>&1) || status=$?
check "with no display the window says so in one line and ends with 1 ($status: $no_display)" \
    test "$status" -eq 1 -a "$(wc -l <<<"$no_display")" -eq 1

# The installed program, started the way the installed desktop entry starts it, with a design
# to open: once for the window as it opens, once after the Fabric command.
fixture=$root/tests/fixtures/three_colour_diamond.dmd
cp "$fixture" "$work/"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.weftora.weftora.desktop)
read -r -a launch <<<"$exec_line"
for i in "${!launch[@]}"; do
    if [[ ${launch[$i]} == %f ]]; then launch[$i]=$work/three_colour_diamond.dmd; fi
done
echo "desktop entry runs: ${launch[*]}"
check "the desktop entry names the installed program" \
    test "$(command -v "${launch[0]}")" = /usr/bin/weftora

# The design's segments: sizes 50, 30, 20 in colours 62, 65 and 48, so the rug's pixels and the
# banner's panels divide in those shares. The start-up design's colours 46, 39 and 9 must not be
# there (its 6 is the red of the window's titles). The summary's colour bar is far smaller than
# the rug or the banner, hence the least count of pixels.
colours=(--min-pixels 20000 --expect 166,42,42:50 --expect 218,165,32:30 --expect 0,127,255:20
         --absent 50,50,205 --absent 50,205,50 --absent 255,255,0)
for view in rug:woven: fabric:panels:menu9; do
    IFS=: read -r name layout action <<<"$view"
    status=0
    (cd "$work" && QT_QPA_PLATFORM=offscreen WEFTORA_SCREENSHOT="$work/$name.ppm" \
        WEFTORA_SCREENSHOT_ACTION="$action" timeout 60 "${launch[@]}") || status=$?
    check "the installed program showed the $name and ended on its own (exit $status)" \
        test "$status" -eq 0
    if [[ -f $work/$name.ppm ]]; then
        check "the window shows the design's $name" \
            python3 "$root/packaging/tests/check_rug_colours.py" "$work/$name.ppm" \
            "${colours[@]}" --layout "$layout"
    else
        check "the program wrote the picture of the $name" false
    fi
done

# Print with no printer to be found: the page is written as a PDF beside the design.
status=0
(cd "$work" && QT_QPA_PLATFORM=offscreen CUPS_SERVER=/nonexistent \
    WEFTORA_SCREENSHOT="$work/print.ppm" WEFTORA_SCREENSHOT_ACTION=menu14 \
    timeout 60 "${launch[@]}") || status=$?
check "the installed program printed and ended on its own (exit $status)" test "$status" -eq 0
check "without a printer the page is a PDF beside the design" \
    bash -c "file -b '$work/three_colour_diamond-rug.pdf' | grep -q '^PDF document'"

$sudo dpkg -r weftora >/dev/null
check "removing the package removes the program" test ! -e /usr/bin/weftora
check "removing the package removes the manual page and the completion" \
    test ! -e /usr/share/man/man1/weftora.1.gz -a ! -e /usr/share/bash-completion/completions/weftora
check "removing the package removes the desktop entry" \
    test ! -e /usr/share/applications/org.weftora.weftora.desktop
check "removing the package takes *.dmd out of the system's file types" \
    bash -c "! grep -q application/x-weftora-design /usr/share/mime/globs2"

echo "package test: $passed passed, $failed failed"
((failed == 0))
