#!/usr/bin/env bash
# Installs from Debian's packages whatever building (and, with --test, testing) needs.
# Uses sudo when not run as root; installs nothing that is already there.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-liberation
          libcups2-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format clang-tidy libclang-rt-14-dev
               poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf
               desktop-file-utils appstream shared-mime-info dpkg-dev file locales qt6ct
               lintian appstream-util man-db bash zsh fish
               xvfb xauth openbox dbus at-spi2-core python3-pyatspi)
fi

# The browser edition: emscripten to build it, the system's browsers to test it in, and node with
# npm for the test driver when the machine has none.
if [[ "${1:-}" == "--web" ]]; then
    packages=(cmake ninja-build emscripten chromium firefox-esr fonts-liberation python3)
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A decimal-comma locale, so the tests can show that numbers are read and written with a point
# whatever the desktop's language.
if [[ "${1:-}" == "--test" ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "Could not make the de_DE.UTF-8 locale."
fi
