#!/bin/sh
# Takes the screenshots of docs/ from the real program: starts it on an X
# server of its own (Xvfb, 1366x768, no window manager, so the pictures show
# the windows alone), fills in a person with the keyboard and the mouse as a
# user would, starts the testing and photographs the main window, the
# testing window and a question frame. Run it again after a change of the
# windows to refresh the pictures:
#   scripts/screenshots.sh [output-folder]     (docs/ by default)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--on-display" ]; then
    output=${1:-"$root/docs"}
    "$root/scripts/setup.sh" shots
    "$root/scripts/build.sh" "$root/build" >/dev/null
    mkdir -p "$output"
    output=$(cd "$output" && pwd)
    # A home and temporary folder of its own: no auto-save file or answer
    # folder of the real user is read or written.
    sandbox=$(mktemp -d "${TMPDIR:-/tmp}/attestation-shots.XXXXXX")
    trap 'rm -rf "$sandbox"' EXIT
    mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/runtime"
    chmod 700 "$sandbox/runtime"
    HOME="$sandbox/home" TMPDIR="$sandbox/tmp" XDG_RUNTIME_DIR="$sandbox/runtime" \
        XDG_CONFIG_HOME="$sandbox/home/.config" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1366x768x24" "$0" --on-display "$output"
    exit
fi
output=$2
program=$root/build/src/app/attestation

# Russian keys, so that xdotool types the Cyrillic letters as key presses.
setxkbmap -layout ru

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fail() {
    echo "screenshots.sh: $*" >&2
    exit 1
}

# The program's one visible window, once it is on screen.
shown_window() {
    tries=0
    while [ $tries -lt 100 ]; do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    fail "no window came on screen"
}

# A click at a place of a window (its designed coordinates), then a pause
# for the program to handle it.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

type_text() {
    xdotool type --delay 60 "$1"
    sleep 0.2
}

# A picture of a window, or of the part given as WxH+X+Y of it.
shoot() {
    xdotool mousemove 1360 760
    sleep 0.5
    if [ $# -gt 2 ]; then
        import -window "$1" -crop "$3" +repage "$output/$2"
    else
        import -window "$1" "$output/$2"
    fi
    echo "$output/$2"
}

splash=$(shown_window)
sleep 0.5
xdotool key shift
sleep 1
main=$(shown_window)
[ "$main" != "$splash" ] || fail "the splash did not hand over"

# Places of the main window's edits and buttons (src/main/MainUnit.ui).
click "$main" 316 51 && type_text "Соколова"
click "$main" 675 50 && type_text "Елена"
click "$main" 316 81 && type_text "Викторовна"
click "$main" 496 175 && type_text "МБОУ «Средняя общеобразовательная школа № 12» г. Вологды"
click "$main" 200 205 && type_text "0412"
# A teacher of general subjects: the second position of the list.
click "$main" 496 145 && xdotool key Down Return && sleep 0.3
# The start balloon goes away by itself a few seconds after the window opens.
sleep 5
shoot "$main" main-window.png

click "$main" 454 247
sleep 1
testing=$(shown_window)
[ "$testing" != "$main" ] || fail "the testing window did not open"
# The knowledge test of the first tab, three possible answers, the second
# one picked.
click "$testing" 60 424
shoot "$testing" testing-window.png

# The second tab opens on the computer-literacy tasks; its last test is the
# pedagogical situations with their six actions.
click "$testing" 488 19
click "$testing" 297 48 && xdotool key End Return && sleep 0.5
click "$testing" 60 478
# The frame alone: the testing window without its tabs, selectors and buttons.
shoot "$testing" question-frame.png 912x565+30+92
