#!/bin/sh
# The hand-over and the resume question as a window manager and a real
# keyboard meet them, on an X server of its own under openbox: Space held on
# the splash reaches no field; with an interrupted testing left behind, the
# question is closed by Escape, by Alt+F4 or by the window manager's close
# (the close box), and each time the interrupted testing stays, byte for
# byte, and the main window opens empty.
#   hand-over.sh <program>      (run through xvfb-run, in a fresh HOME)
set -u
program=$1
. "$(dirname "$0")/../support/window-manager.sh"
start_window_manager

# Space held on the splash past the keyboard's repeat delay hands over once;
# its repeats never reach «Фамилия», so no letter-check message comes.
"$program" &
pid=$!
until_true 'xdotool search --onlyvisible --pid $pid' || fail "no window of the program came on screen"
splash=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
xdotool keydown space
sleep 1.5
xdotool keyup space
until_true '[ "$(wmctrl -l | grep -c "$title")" -ge 1 ] && ! xdotool search --onlyvisible --pid $pid | grep -qx "$splash"' ||
    fail "held Space: the main window did not come"
sleep 0.5
for id in $(xdotool search --onlyvisible --pid "$pid"); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG && fail "held Space: a message box came (the key reached a field)"
done
kill "$pid"
wait "$pid" 2>/dev/null
pid=""
echo "held Space: handed over once, no field reached"

# A temporary folder that others may write to keeps the auto-save in the
# program's own folder, where this script plants it.
chmod 0775 "$TMPDIR"
folder=${XDG_DATA_HOME:-$HOME/.local/share}/attestation
mkdir -p "$folder"
chmod 0700 "$folder"
autosave=$folder/Evaluation.tmp
printf '%s\r\n' '<persons>' '<person><name><first>Мария</first><last>Иванова</last><patronymic>Ивановна</patronymic></name>' \
    '<position>Учитель</position><organization code="11">Школа1</organization><category>Первая</category>' \
    '<artifacts/></person>' '</persons>' >"$autosave"
before=$(sha256sum <"$autosave")

for way in escape alt-f4 close-box; do
    "$program" &
    pid=$!
    until_true 'xdotool search --onlyvisible --pid $pid' || fail "$way: no window of the program came on screen"
    splash=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
    xdotool key shift
    # The question is the one window then, other than the splash going.
    question() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r id; do
        [ "$id" -ne "$splash" ] && echo "$id"; done | head -n 1; }
    until_true '[ -n "$(question)" ]' || fail "$way: the resume question did not come"
    box=$(question)
    xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q DIALOG || fail "$way: window $box is no question box"
    xdotool windowactivate --sync "$box" 2>/dev/null
    case $way in
    escape) xdotool key --clearmodifiers Escape ;;
    alt-f4) xdotool key --clearmodifiers alt+F4 ;;
    close-box) wmctrl -i -c "$box" ;;
    esac
    main() { wmctrl -l | grep "$title" | cut -d' ' -f1 | while read -r id; do
        [ $((id)) -ne "$splash" ] && [ $((id)) -ne "$box" ] && echo "$id"; done | head -n 1; }
    until_true '[ -n "$(main)" ]' || fail "$way: the main window did not come after the question"
    [ -f "$autosave" ] || fail "$way: the interrupted testing was deleted"
    [ "$(sha256sum <"$autosave")" = "$before" ] || fail "$way: the interrupted testing was changed"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=""
    echo "$way: the question closed, the interrupted testing kept"
done
kill "$wm" 2>/dev/null
exit 0
