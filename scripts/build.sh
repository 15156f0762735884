#!/bin/sh
# Configures (once) and builds the program and its tests in a folder that the
# scripts own, so a second run only rebuilds what changed.
#   scripts/build.sh [build-folder [extra cmake arguments...]]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
[ $# -gt 0 ] && shift
# Extra arguments are applied on every run, so a folder first made without
# them (by the run command, say) still gets them.
if [ ! -f "$build/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
# ATTESTATION_JOBS caps the parallel jobs where several builds share a machine.
cmake --build "$build" --parallel "${ATTESTATION_JOBS:-$(nproc)}"
