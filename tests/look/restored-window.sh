#!/bin/sh
# The main window as a window manager treats it: started on an X server of
# its own under openbox, maximised at first; restored, it keeps the
# maximise action (a window manager drops it for good from a window whose
# minimum and maximum size are one), maximises again, and a size forced on
# it while restored is undone.
#   restored-window.sh <program>      (run through xvfb-run)
set -u
program=$1
. "$(dirname "$0")/../support/window-manager.sh"
start_window_manager
"$program" &
pid=$!
until_true 'xdotool search --onlyvisible --pid $pid' || fail "no window of the program came on screen"
splash=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
# Any key hands over from the splash to the main window, which bears the
# same title.
main_window() { wmctrl -l | grep "$title" | cut -d' ' -f1 | while read -r id; do
    [ $((id)) -ne $((splash)) ] && echo "$id"; done | head -n 1; }
xdotool key shift
until_true '[ -n "$(main_window)" ]' || fail "the main window did not come"
window=$(main_window)
state() { xprop -id "$window" _NET_WM_STATE; }
size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
until_true 'state | grep -q MAXIMIZED_HORZ' || fail "the main window did not open maximised"

wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
until_true '[ "$(size)" = 873x329 ]' || fail "restored, the window is $(size), not 873x329"
xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MAXIMIZE_HORZ ||
    fail "restored, the window manager offers no maximise: $(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"

# A border dragged (here: a size asked of the window manager) is undone.
wmctrl -i -r "$window" -e 0,-1,-1,1100,600
sleep 1
[ "$(size)" = 873x329 ] || fail "restored, the window took the size $(size)"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
until_true 'state | grep -q MAXIMIZED_HORZ' || fail "the restored window could not be maximised again"
until_true '[ "$(size)" != 873x329 ]' || fail "maximised again, the window kept its restored size"
sleep 0.5
[ "$(size)" != 873x329 ] || fail "maximised again, the window went back to its restored size"
echo "restored $(size) window maximised again under openbox"
kill "$pid" "$wm" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
