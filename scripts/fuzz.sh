#!/bin/sh
# Builds the libFuzzer target of the answer file reader with clang and the
# address and undefined-behaviour sanitizers in its own build folder, and
# fuzzes it for the given time. New inputs go to build-fuzz/corpus, faulty
# ones to build-fuzz/findings; copy a finding into tests/fuzz/regressions
# once it is fixed, so that the corpus test keeps reading it.
#   scripts/fuzz.sh [seconds]   (default 60; FUZZ_JOBS=N runs N processes)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${FUZZ_JOBS:-1}
build="$root/build-fuzz"
"$root/scripts/setup.sh" fuzz
# The configuration fuzz of CMakePresets.json: clang with both sanitizers.
"$root/scripts/build.sh" fuzz
mkdir -p "$build/corpus" "$build/findings"
set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=131072 \
    -dict="$root/tests/fuzz/answerfile.dict" -artifact_prefix="$build/findings/" -print_final_stats=1
if [ "$jobs" -gt 1 ]; then
    set -- "$@" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
fi
cd "$build"
# The first folder receives what the fuzzer learns; the seeds stay as they are.
exec "$build/tests/fuzz/answerfile_fuzzer" "$@" "$build/corpus" \
    "$root/tests/fuzz/corpus" "$root/tests/answerfile/fixtures" "$root/tests/fuzz/regressions"
