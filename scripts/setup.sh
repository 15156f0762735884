#!/bin/sh
# Installs the Debian packages the program needs to build, run and be
# tested, and only those that are missing. Extra package groups can be named:
#   scripts/setup.sh          building, running and testing (the install
#                             and package checks, and the window checks
#                             under a real window manager, included)
#   scripts/setup.sh shots    also what scripts/screenshots.sh draws with
#   scripts/setup.sh bench    also what the benchmarks measure against
#   scripts/setup.sh windows  also what scripts/windows.sh builds, packs and
#                             tests the Windows program with
set -eu

packages="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
qt6-translations-l10n fonts-liberation2 fonts-dejavu-core
g++-mingw-w64-x86-64 desktop-file-utils appstream lintian dpkg-dev file xvfb xauth xdotool x11-utils python3
openbox wmctrl clang-tools lld llvm
orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales at-spi2-core dbus python3-pyatspi gir1.2-atspi-2.0 x11-xkb-utils"
for group in "$@"; do
    case "$group" in
    bench) packages="$packages libxml2-utils xvfb xdotool x11-utils time dbus-daemon" ;;
    fuzz) packages="$packages clang libclang-rt-dev" ;;
    lint) packages="$packages clang-format clang-tidy" ;;
    shots) packages="$packages imagemagick x11-xkb-utils openbox" ;;
    windows) packages="$packages g++-mingw-w64-x86-64-posix dpkg-dev wine wine64 nsis imagemagick xvfb xauth xdotool x11-utils" ;;
    *) echo "setup.sh: unknown package group '$group'" >&2; exit 2 ;;
    esac
done

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
echo "Installing:$missing"
# Several scripts may install at once; wait for the package lock instead of failing.
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends $missing
