#!/bin/sh
# Times reading answer files of 1, 100 and 10,000 persons with the program's
# own reader (each run a whole process) side by side with xmllint --noout on
# the same files and against a bare scan of their tokens by Qt's own parser
# (goal: at most 1.25 times), measures peak memory, and times writing one
# person.
#   bench/answerfile/run.sh [build-folder]
# Needs the bench group of scripts/setup.sh (xmllint, GNU time).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-"$root/build"}
bench="$build/bench/answerfile/answerfile-bench"
runs=${RUNS:-5}
for tool in "$bench" /usr/bin/time xmllint; do
    command -v "$tool" >/dev/null 2>&1 || { echo "run.sh: $tool is missing (scripts/build.sh, scripts/setup.sh bench)" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/answerfile-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Best wall time of $runs runs in milliseconds, and the peak memory of the
# last run in kilobytes: "MS KB".
measure() {
    best=""
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best $(cat "$work/time")"
}

for count in 1 100 10000; do
    "$bench" generate "$count" "$work/persons-$count.xml"
done
xmllint --noout "$work/persons-10000.xml"
"$bench" read "$work/persons-10000.xml" | grep -q '^10000 persons'

base=""
printf '%-9s %11s %13s %13s %9s %16s %13s\n' persons "file bytes" "program ms" "xmllint ms" ratio "program peak KB" "xmllint KB"
for count in 1 100 10000; do
    file="$work/persons-$count.xml"
    size=$(stat -c %s "$file")
    set -- $(measure "$bench" read "$file")
    program_ms=$1 program_kb=$2
    set -- $(measure xmllint --noout "$file")
    xmllint_ms=$1 xmllint_kb=$2
    [ -z "$base" ] && base=$program_kb
    ratio=$(awk -v a="$program_ms" -v b="$xmllint_ms" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    printf '%-9s %11s %13s %13s %9s %16s %13s\n' "$count" "$size" "$program_ms" "$xmllint_ms" "$ratio" "$program_kb" "$xmllint_kb"
    last_size=$size last_kb=$program_kb last_ratio=$ratio
done

growth=$(( (last_kb - base) * 1024 ))
echo "peak memory growth from 1 to 10,000 persons: $growth bytes, $(awk -v g="$growth" -v s="$last_size" 'BEGIN { printf "%.2f", g / s }') times the file size"
echo "reading 10,000 persons takes $last_ratio times as long as xmllint --noout"

# The reader against the least any reader on Qt's parser does (every token
# scanned), in one process by turns; exits 3 when the goal is missed.
scan_status=0
"$bench" versus-scan "$work/persons-10000.xml" "${SCAN_RUNS:-21}" || scan_status=$?

set -- $(measure "$bench" write "$work/one.xml")
echo "writing one person as a whole process: $1 ms, peak $2 KB"
"$bench" write "$work/one.xml" 1000
[ "$scan_status" -eq 0 ] || { [ "$scan_status" -eq 3 ] && echo "reading goal missed"; exit 1; }
