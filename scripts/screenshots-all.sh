#!/bin/sh
# Photographs every window of the program and every question kind, plain and
# zoomed, on the screens teachers have: 1920x1080, 1366x768 at 125 %,
# 1024x768 and 3840x2160 at 200 %. Each screen is an X server of its own
# (Xvfb) with a window manager, so the windows open maximised as on a
# desktop. The pictures go to a folder for a reviewer to look through; they
# are not part of the repository (docs/ has the few that are, made by
# scripts/screenshots.sh).
#   scripts/screenshots-all.sh [output-folder]     (build/screenshots by default)
# ATTESTATION_SCREENS picks some of the screens by name ("1366x768@125"), and
# ATTESTATION_DISPLAY the first X display number to try.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--on-display" ]; then
    # Inside xvfb-run: the window manager, then the photographer.
    output=$2
    name=$3
    openbox >/dev/null 2>&1 &
    manager=$!
    trap 'kill $manager 2>/dev/null || true' EXIT
    sleep 1
    "$root/build/tools/screenshots/screenshots" "$output" "$name"
    exit
fi

output=${1:-"$root/build/screenshots"}
"$root/scripts/setup.sh" shots
"$root/scripts/build.sh" "$root/build" >/dev/null
mkdir -p "$output"
output=$(cd "$output" && pwd)
# A home and temporary folder of its own: no auto-save file, answer folder
# or zoom setting of the real user is read or written.
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/attestation-shots.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT

# name, screen size, scale of the screen
for screen in "1920x1080 1920x1080 1" "1366x768@125 1366x768 1.25" "1024x768 1024x768 1" \
    "3840x2160@200 3840x2160 2"; do
    set -- $screen
    case " ${ATTESTATION_SCREENS:-$1} " in *" $1 "*) ;; *) continue ;; esac
    rm -rf "$sandbox/home" "$sandbox/tmp" "$sandbox/runtime"
    mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/runtime"
    chmod 700 "$sandbox/runtime"
    HOME="$sandbox/home" TMPDIR="$sandbox/tmp" XDG_RUNTIME_DIR="$sandbox/runtime" \
        XDG_CONFIG_HOME="$sandbox/home/.config" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$3" \
        xvfb-run -a -n "${ATTESTATION_DISPLAY:-99}" -s "-screen 0 ${2}x24 -dpi 96" "$0" --on-display "$output" "$1"
done
echo "screenshots-all.sh: the pictures are in $output"
