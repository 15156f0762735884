#!/bin/sh
# Installs what is missing, builds, and runs every test headless, twice: the
# normal build in build/ and the build under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included) in build-asan/, which leaves
# out the benchmarks. Each test gets a fresh HOME and TMPDIR
# (tests/run-isolated.sh). Then the Windows build (scripts/windows.sh
# --test): its tests under wine, each in a wine prefix of its own, and the
# installer installed, started and uninstalled under wine. Qt for Windows is
# built once into a cache outside the repository (about 30 minutes on two
# cores the first time).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

echo "== normal build (build/)"
"$root/scripts/build.sh" "$root/build" -DATTESTATION_WERROR=ON
(cd "$root/build" && ctest --output-on-failure --parallel "${ATTESTATION_JOBS:-$(nproc)}")

echo "== sanitizer build (build-asan/)"
"$root/scripts/build.sh" "$root/build-asan" -DATTESTATION_SANITIZE=ON -DATTESTATION_BUILD_BENCH=OFF -DATTESTATION_WERROR=ON
(cd "$root/build-asan" && ctest --output-on-failure --parallel "${ATTESTATION_JOBS:-$(nproc)}")

echo "== Windows build under wine (build-windows/)"
"$root/scripts/windows.sh" --test
