#!/bin/sh
# Draws the program's pictures into src/app/resources (each also as @2x for
# screens at 200 %) and the icon at the hicolor theme's sizes into
# dist/icons, with the project's own drawing program (tools/draw-artwork).
# The build of the program does not run this: the pictures are committed.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" >/dev/null
QT_QPA_PLATFORM=offscreen "$root/build/tools/draw-artwork/draw-artwork" "$root/src/app/resources" "$root/dist/icons"
