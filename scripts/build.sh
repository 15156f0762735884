#!/bin/sh
# Builds one of the configurations of CMakePresets.json in the folder it
# names, so that each configuration is written in one place and a second run
# only rebuilds what changed.
#   scripts/build.sh [configuration [extra cmake arguments...]]
# The configuration is default (build/), asan (build-asan/) or fuzz
# (build-fuzz/); the folder itself may be named instead ("build").
# ATTESTATION_JOBS caps the parallel jobs where several builds share a machine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
configuration=${1:-default}
[ $# -gt 0 ] && shift
case "$configuration" in
build | "$root/build") configuration=default ;;
build-asan | "$root/build-asan") configuration=asan ;;
build-fuzz | "$root/build-fuzz") configuration=fuzz ;;
default | asan | fuzz) ;;
*)
    echo "build.sh: no configuration '$configuration' (default, asan or fuzz)" >&2
    exit 2
    ;;
esac
cd "$root"
# Configured on every run (half a second), so that a folder first made some
# other way still gets the configuration's settings.
cmake --preset "$configuration" "$@" >/dev/null
cmake --build --preset "$configuration" --parallel "${ATTESTATION_JOBS:-$(nproc)}"
