#!/bin/sh
# Runs one test executable with a fresh HOME and TMPDIR and no display, so
# that no test ever touches a real desktop, temporary folder or screen.
set -u
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/attestation-test.XXXXXX") || exit 1
mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
HOME="$sandbox/home" TMPDIR="$sandbox/tmp" XDG_RUNTIME_DIR="$sandbox/runtime" \
XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share" \
XDG_CACHE_HOME="$sandbox/home/.cache" QT_QPA_PLATFORM=offscreen \
    "$@"
status=$?
rm -rf "$sandbox"
exit $status
