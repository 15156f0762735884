#!/bin/sh
# Until the splash's first paint, the program loads the image plugin of its
# emblem's format (JPEG) and no other: its pictures' formats are known, so
# no plugin is loaded only to be asked whether it reads them. The socket
# module, loaded right after that paint, marks the moment in the dynamic
# loader's trace.
#   splash-plugins.sh <program>      (run through xvfb-run, in a fresh HOME)
set -u
program=$1
log=$(mktemp "${TMPDIR:-/tmp}/splash-plugins.XXXXXX")
LD_DEBUG=files "$program" 2>"$log" >/dev/null &
pid=$!
fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null
    exit 1
}
tries=0
until grep -q 'attestation-localchannel' "$log"; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] || fail "the program never loaded its socket module"
    sleep 0.2
done
kill "$pid"
plugins=$(sed '/attestation-localchannel/,$d' "$log" | grep 'dynamically loaded' |
    grep -o 'imageformats/[^ /]*' | sort -u | tr '\n' ' ')
case "$plugins" in
*libqjpeg*) ;;
*) fail "the emblem's plugin was not loaded before the first paint (loaded: $plugins)" ;;
esac
for plugin in $plugins; do
    case "$plugin" in
    *libqjpeg*) ;;
    *) fail "an image plugin for no picture of the program was loaded before the first paint: $plugin" ;;
    esac
done
echo "PASS: image plugins loaded before the first paint: $plugins"
