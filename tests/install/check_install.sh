#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file the desktop needs is in its
# place, that the icons have the sizes their folders promise, and that the desktop entry, the
# catalogue entry and the file type pass their validators.
# Usage: check_install.sh BUILD_DIR ICON_SIZE...
set -uo pipefail
build=$1
shift
sizes=("$@")
id=org.weftora.weftora
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
    cat "$prefix.log"; rm -f "$prefix.log"
    echo "FAIL: cmake --install"; exit 1
fi
rm -f "$prefix.log"

expected=(
    bin/weftora
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/mime/packages/$id.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/weftora.1.gz
    share/doc/weftora/copyright
    share/doc/weftora/changelog.gz
    share/bash-completion/completions/weftora
    share/zsh/vendor-completions/_weftora
    share/fish/vendor_completions.d/weftora.fish
)
for size in "${sizes[@]}"; do
    expected+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
done

for f in "${expected[@]}"; do
    [[ -f $prefix/$f ]] || fail "missing $f"
done
[[ -x $prefix/bin/weftora ]] || fail "bin/weftora is not executable"

# Nothing installed that the list above does not know of: a stray file would go into the package.
while IFS= read -r f; do
    known=0
    for e in "${expected[@]}"; do [[ $f == "$e" ]] && known=1; done
    ((known)) || fail "unexpected file $f"
done < <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)

for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $png ]] || continue
    file -b "$png" | grep -q "PNG image data, $size x $size," ||
        fail "$png is not a ${size} x ${size} PNG: $(file -b "$png")"
done

desktop=$prefix/share/applications/$id.desktop
if [[ -f $desktop ]]; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    grep -qx 'Exec=weftora %f' "$desktop" || fail "the desktop entry does not open the file it is given"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
    grep -qx "StartupWMClass=weftora" "$desktop" ||
        fail "the desktop entry does not name the window's class, so docks cannot group it"
    grep -q '^MimeType=.*application/x-weftora-design;' "$desktop" ||
        fail "the desktop entry does not offer to open designs"
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [[ -f $metainfo ]]; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the catalogue entry does not point at the installed desktop entry"
    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
        fail "appstreamcli validate --pedantic: $out"
    if command -v appstream-util >/dev/null; then
        out=$(appstream-util validate-relax --nonet "$metainfo" 2>&1) ||
            fail "appstream-util validate-relax: $out"
    fi
    # The newest release is the version built, so a software centre shows what is installed.
    version=$("$prefix/bin/weftora" --version | sed 's/^weftora //')
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "the catalogue entry has no release $version"
    for shot in main-window fabric-plan; do
        grep -q "/$shot.png</image>" "$metainfo" || fail "the catalogue entry does not show docs/$shot.png"
    done
fi

# The file type: build a MIME database from the installed package file alone and look in it.
mimexml=$prefix/share/mime/packages/$id.xml
if [[ -f $mimexml ]]; then
    out=$(update-mime-database "$prefix/share/mime" 2>&1 | grep -v -e 'search path' \
        -e XDG_DATA -e 'environment variables' -e 'may not be able' -e 'set them' \
        -e 'directories currently' -e '^- ' -e '^$')
    [[ -z $out ]] || fail "update-mime-database complained: $out"
    grep -qx '50:application/x-weftora-design:\*\.dmd' "$prefix/share/mime/globs2" ||
        fail "*.dmd is not a Weftora design in the built database"
    grep -qa 'Width of rug (inches)' "$prefix/share/mime/magic" ||
        fail "the first line of a design is not in the built magic"
    grep -qx 'application/x-weftora-design text/plain' "$prefix/share/mime/subclasses" ||
        fail "a design is not known as text"
fi

# The Debian changelog's newest entry is the version built.
version=$("$prefix/bin/weftora" --version | sed 's/^weftora //')
changelog=$prefix/share/doc/weftora/changelog.gz
if [[ -f $changelog ]]; then
    zcat "$changelog" | head -1 | grep -q "^weftora ($version)" ||
        fail "the changelog's newest entry is not $version: $(zcat "$changelog" | head -1)"
fi
man=$prefix/share/man/man1/weftora.1.gz
if [[ -f $man ]]; then
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)
    [[ -z $out ]] || fail "the manual page has faults: $out"
    zcat "$man" | head -1 | grep -q "\"weftora $version\"" ||
        fail "the manual page is not of version $version: $(zcat "$man" | head -1)"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "install tree complete: ${#expected[@]} files, validators pass"
