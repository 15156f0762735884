#!/bin/sh
# Starts a program on the X display given in DISPLAY and waits until one of
# its windows of the given WM_CLASS class is on screen; then ends it.
#   first-window.sh <program> <window-class>
set -u
program=$1
wm_class=$2
"$program" &
pid=$!
status=0
# Polls for 30 seconds at most, and stops early when the program ends.
window=""
tries=0
while [ -z "$window" ] && [ $tries -lt 150 ] && kill -0 "$pid" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.2
    tries=$((tries + 1))
done
if [ -z "$window" ]; then
    echo "FAIL: no window of the program came on screen" >&2
    status=1
elif ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program ended after showing its window" >&2
    status=1
else
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
    if [ "$class" != "$wm_class" ]; then
        echo "FAIL: the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'" >&2
        status=1
    else
        echo "first window $window of class $class on screen"
    fi
fi
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
