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
runs=${RUNS:-9}
for tool in "$bench" /usr/bin/time xmllint; do
    command -v "$tool" >/dev/null 2>&1 || { echo "run.sh: $tool is missing (scripts/build.sh, scripts/setup.sh bench)" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/answerfile-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One timed run of a command: "MS KB", its wall time in milliseconds and its
# peak memory in kilobytes.
timed() {
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 )) $(cat "$work/time")"
}

# The median and range of a list of numbers: "MEDIAN MIN MAX".
median_range() {
    tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { printf "%d %d %d", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# Wall time of a whole-process run, best of $runs; used for writing.
measure() {
    best="" kb=""
    for _ in $(seq "$runs"); do
        result=$(timed "$@")
        ms=${result%% *} kb=${result#* }
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best $kb"
}

for count in 1 100 10000; do
    "$bench" generate "$count" "$work/persons-$count.xml"
done
xmllint --noout "$work/persons-10000.xml"
"$bench" read "$work/persons-10000.xml" | grep -q '^10000 persons'

base=""
# The program and xmllint by turns, $runs times each, so that both meet the
# same moments of a busy machine; medians and their ranges.
printf '%-9s %11s %22s %22s %7s %16s %11s\n' persons "file bytes" "program ms (range)" "xmllint ms (range)" ratio "program peak KB" "xmllint KB"
for count in 1 100 10000; do
    file="$work/persons-$count.xml"
    size=$(stat -c %s "$file")
    program_times="" xmllint_times="" ratios=""
    for _ in $(seq "$runs"); do
        set -- $(timed "$bench" read "$file")
        program_times="$program_times $1" program_kb=$2 program_ms=$1
        set -- $(timed xmllint --noout "$file")
        xmllint_times="$xmllint_times $1" xmllint_kb=$2
        # Each run against the one beside it, which met the same moment of
        # the machine; in thousandths.
        ratios="$ratios $(awk -v a="$program_ms" -v b="$1" 'BEGIN { printf "%d", (b > 0 ? 1000 * a / b : 0) }')"
    done
    set -- $(echo $program_times | median_range)
    program_ms=$1 program_range="$2-$3"
    set -- $(echo $xmllint_times | median_range)
    xmllint_ms=$1 xmllint_range="$2-$3"
    [ -z "$base" ] && base=$program_kb
    ratio=$(echo $ratios | median_range | awk '{ printf "%.2f", $1 / 1000 }')
    printf '%-9s %11s %22s %22s %7s %16s %11s\n' "$count" "$size" "$program_ms ($program_range)" "$xmllint_ms ($xmllint_range)" "$ratio" "$program_kb" "$xmllint_kb"
    last_size=$size last_kb=$program_kb last_ratio=$ratio
done

growth=$(( (last_kb - base) * 1024 ))
echo "peak memory growth from 1 to 10,000 persons: $growth bytes, $(awk -v g="$growth" -v s="$last_size" 'BEGIN { printf "%.2f", g / s }') times the file size"
echo "reading 10,000 persons takes $last_ratio times as long as xmllint --noout (median of $runs pairs of runs by turns)"

# The reader against the least any reader on Qt's parser does (every token
# scanned), in one process by turns; exits 3 when the goal is missed.
scan_status=0
"$bench" versus-scan "$work/persons-10000.xml" "${SCAN_RUNS:-21}" || scan_status=$?

set -- $(measure "$bench" write "$work/one.xml")
echo "writing one person as a whole process: $1 ms, peak $2 KB"
"$bench" write "$work/one.xml" 1000
[ "$scan_status" -eq 0 ] || { [ "$scan_status" -eq 3 ] && echo "reading goal missed"; exit 1; }
