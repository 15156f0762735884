#!/bin/sh
# Installs what is missing, builds, and runs every test headless, twice: the
# configuration default in build/ and asan in build-asan/ (AddressSanitizer
# and UndefinedBehaviorSanitizer, leaks included, without the benchmarks),
# both of CMakePresets.json. Each test gets a fresh HOME and TMPDIR
# (tests/run-isolated.sh). ATTESTATION_JOBS caps the parallel jobs.
# Then the Windows build (scripts/windows.sh --test): its tests under wine,
# each in a wine prefix of its own, and the installer installed, started
# and uninstalled under wine. Qt for Windows is built once into a cache
# outside the repository (about 30 minutes on two cores the first time).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${ATTESTATION_JOBS:-$(nproc)}
"$root/scripts/setup.sh"
cd "$root"

# The three builds and their tests take about 5 GB here and in the temporary
# folder; short of that, the compiler fails half-way with no word of why.
free_kb=$(df -Pk "$root" | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt $((6 * 1024 * 1024)) ]; then
    echo "warning: $((free_kb / 1024)) MB free on the disk of $root; the builds and tests need about 5 GB" >&2
fi

echo "== normal build (build/)"
"$root/scripts/build.sh" default
ctest --preset default --parallel "$jobs"

echo "== sanitizer build (build-asan/)"
"$root/scripts/build.sh" asan
ctest --preset asan --parallel "$jobs"

echo "== Windows build under wine (build-windows/)"
"$root/scripts/windows.sh" --test
