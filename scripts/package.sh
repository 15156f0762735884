#!/bin/sh
# Builds the Debian package of the program as Debian builds its own, into
# the given folder (by default build/):
#   scripts/package.sh [output-folder [build-folder]]
# Only what the package holds is built (no tests, benchmarks or tools), in a
# folder of its own (by default build-package/), with Debian's hardening
# flags from dpkg-buildflags (stack protector, fortify, -z relro -z now);
# the debug symbols go into attestation-dbgsym_<version>_amd64.ddeb beside
# the package. The build is reproducible: the file times come from the
# changelog (SOURCE_DATE_EPOCH) and the build folders are mapped away, so
# two builds give the same bytes. It is installed with
# `sudo apt install ./attestation_<version>_amd64.deb`.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-"$root/build"}
build=${2:-"$root/build-package"}
"$root/scripts/setup.sh"
mkdir -p "$output" "$build"
output=$(cd "$output" && pwd)
build=$(cd "$build" && pwd)

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(cd "$root" && dpkg-buildflags --export=sh)"
# dpkg-buildflags maps the source folder to "."; the build folder gets a
# fixed name too, wherever it is.
cxxflags="$CPPFLAGS $CXXFLAGS -ffile-prefix-map=$build=build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DATTESTATION_BUILD_TESTS=OFF -DATTESTATION_BUILD_BENCH=OFF -DATTESTATION_WERROR=ON \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$build/dist/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
cmake --build "$build" --parallel "${ATTESTATION_JOBS:-$(nproc)}" --target attestation manual changelog

work=$(mktemp -d "${TMPDIR:-/tmp}/attestation-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
# CMake 3.25 writes the debug package's md5sums with the absolute paths of
# its own work folder (wrong for debsums, and different on every run); the
# package is rebuilt with the paths as dpkg has them.
for ddeb in "$work"/*.ddeb; do
    [ -f "$ddeb" ] || continue
    rm -rf "$work/ddeb"
    dpkg-deb -R "$ddeb" "$work/ddeb"
    sed -i 's|^\([0-9a-f]*\)  /.*/_CPack_Packages/[^/]*/DEB/[^/]*/|\1  |' "$work/ddeb/DEBIAN/md5sums"
    dpkg-deb --root-owner-group -Zxz --build "$work/ddeb" "$ddeb" >/dev/null
    rm -rf "$work/ddeb"
done
for deb in "$work"/*.deb "$work"/*.ddeb; do
    [ -f "$deb" ] || continue
    mv "$deb" "$output/"
    echo "$output/$(basename "$deb")"
done
