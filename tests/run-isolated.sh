#!/bin/sh
# Runs one test executable with a fresh HOME and TMPDIR and no display, so
# that no test ever touches a real desktop, temporary folder or screen. In a
# sanitizer build, leaks and undefined behaviour fail the test (the options
# only matter there).
set -u
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/attestation-test.XXXXXX") || exit 1
mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
# As root, the test has a mount namespace of its own: the small file systems
# some tests mount end with it however it ends, a timeout's kill of this
# script included, and are never seen outside it.
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null; then
    set -- unshare --mount --propagation private "$@"
fi
HOME="$sandbox/home" TMPDIR="$sandbox/tmp" XDG_RUNTIME_DIR="$sandbox/runtime" \
XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share" \
XDG_CACHE_HOME="$sandbox/home/.cache" QT_QPA_PLATFORM=offscreen \
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
    "$@"
status=$?
# Without a namespace of its own: a test that mounts a small file system
# unmounts it itself; one that crashed cannot, and its mount would keep the
# sandbox from being removed.
if [ "$(id -u)" -eq 0 ] && [ -r /proc/self/mounts ]; then
    awk -v prefix="$sandbox/" 'index($2, prefix) == 1 { print $2 }' /proc/self/mounts | sort -r |
        while read -r mounted; do umount -l "$mounted" 2>/dev/null; done
fi
rm -rf "$sandbox"
exit $status
