#!/bin/sh
# A test killed with the script that isolates it (as a timeout ends both at
# once) leaves no file system it mounted behind: such a mount outlived its
# test and kept its folder from ever being removed. Mounting needs root.
set -u
runner=$1
[ "$(id -u)" -eq 0 ] || { echo "mounting a file system needs root"; exit 77; }
work=$(mktemp -d) || exit 1
record="$work/record"
# The "test" mounts a tmpfs in its TMPDIR, says where, and is then killed
# together with the script that runs it.
TMPDIR="$work" "$runner" sh -c 'mkdir "$TMPDIR/small" && mount -t tmpfs -o size=64k tmpfs "$TMPDIR/small" &&
    echo "$TMPDIR/small" >"$1" && kill -9 "$PPID" "$$"' sh "$record"
folder=$(cat "$record" 2>/dev/null)
status=0
if [ -z "$folder" ]; then
    echo "the test did not mount its file system"
    status=1
elif awk -v folder="$folder" '$2 == folder { found = 1 } END { exit !found }' /proc/self/mounts; then
    umount -l "$folder"
    echo "still mounted after its test was killed: $folder"
    status=1
fi
rm -rf "$work"
exit $status
