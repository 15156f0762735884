#!/bin/sh
# Installs what is missing, builds, and runs every test headless. Each test
# gets a fresh HOME and TMPDIR (tests/run-isolated.sh).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"
