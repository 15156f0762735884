#!/bin/sh
# What the splash needs and other threads make ready while the GUI thread
# builds it: the emblem's image plugin is loaded, and the font
# configuration read, by a thread other than the program's first one (the
# GUI thread), from the launch until the splash is on screen.
#   splash-threads.sh <program>      (run through xvfb-run, in a fresh HOME)
set -u
program=$1
log=$(mktemp "${TMPDIR:-/tmp}/splash-threads.XXXXXX")
pid=""
fail() {
    echo "FAIL: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
strace -f -qq -e trace=openat -o "$log" "$program" &
tracer=$!
tries=0
until pid=$(xdotool search --onlyvisible --classname attestation getwindowpid 2>/dev/null); do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "no window of the program came on screen"
    sleep 0.2
done
kill "$pid"
wait "$tracer"
# strace names the thread first on each line; the GUI thread is the process.
for file in 'imageformats/libqjpeg[^"]*"' 'fonts/fonts.conf"'; do
    openers=$(grep -E "\"[^\"]*$file" "$log" | awk '{ print $1 }' | sort -u)
    [ -n "$openers" ] || fail "the program never opened $file"
    for opener in $openers; do
        [ "$opener" != "$pid" ] || fail "the GUI thread opened $file itself"
    done
done
echo "PASS: the emblem's plugin and the font configuration were read off the GUI thread"
