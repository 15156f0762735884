#!/bin/sh
# Installs what is missing, builds, and runs every test headless, twice: the
# normal build in build/ and the build under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included) in build-asan/, which leaves
# out the benchmarks. Each test gets a fresh HOME and TMPDIR
# (tests/run-isolated.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

echo "== normal build (build/)"
"$root/scripts/build.sh" "$root/build" -DATTESTATION_WERROR=ON
(cd "$root/build" && ctest --output-on-failure --parallel "${ATTESTATION_JOBS:-$(nproc)}")

echo "== sanitizer build (build-asan/)"
"$root/scripts/build.sh" "$root/build-asan" -DATTESTATION_SANITIZE=ON -DATTESTATION_BUILD_BENCH=OFF -DATTESTATION_WERROR=ON
(cd "$root/build-asan" && ctest --output-on-failure --parallel "${ATTESTATION_JOBS:-$(nproc)}")
