#!/bin/sh
# Builds the Debian package of the program (CPack, from the install rules)
# into the given folder, by default the build folder:
#   scripts/package.sh [output-folder]
# It is installed with `sudo apt install ./attestation_<version>_amd64.deb`.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-"$root/build"}
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
mkdir -p "$output"
output=$(cd "$output" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/attestation-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack --config "$root/build/CPackConfig.cmake" -B "$work" >/dev/null
for deb in "$work"/*.deb; do
    mv "$deb" "$output/"
    echo "$output/$(basename "$deb")"
done
