#!/bin/sh
# The resume question as a window manager closes it: started on an X server
# of its own under openbox with an interrupted testing left behind, the
# question is closed by Escape, by Alt+F4 or by the window manager's close
# (the close box); each time the interrupted testing stays, byte for byte,
# and the main window opens empty.
#   resume-question.sh <program>      (run through xvfb-run, in a fresh HOME)
set -u
program=$1
pid=""
wm=""
fail() {
    echo "FAIL: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    exit 1
}
until_true() {
    tries=0
    while ! eval "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || return 1
        sleep 0.2
    done
}
openbox >/dev/null 2>&1 &
wm=$!
until_true 'wmctrl -m' || fail "openbox did not start"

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
title="Аттестация педагогических работников"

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
