#!/bin/sh
# Builds the benchmarks in Release in a build folder of their own and runs
# every benchmark of the project, each beside the reference it is measured
# against, then prints one table with a line per benchmark followed by the
# full figures of each. A benchmark that is not there (yet) is skipped with
# a note; one that fails is marked so and the others still run.
#   bench/run-all.sh            (BENCH_BUILD=folder to build elsewhere)
# Exits non-zero when a benchmark failed or missed its goal.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-"$root/build-bench"}
"$root/scripts/setup.sh" bench || exit 1
# The configuration bench of CMakePresets.json.
(cd "$root" && cmake --preset bench -B "$build" >/dev/null) || exit 1
cmake --build "$build" --parallel "${ATTESTATION_JOBS:-$(nproc)}" >/dev/null || exit 1

logs=$(mktemp -d "${TMPDIR:-/tmp}/bench-all.XXXXXX")
trap 'rm -rf "$logs"' EXIT
rows="$logs/rows"
: >"$rows"
failed=0

# The headline of a benchmark's report: its comparisons with the reference
# ("... times as long as ...", "ratio", "limit"), else how many of its goals it met, else Qt
# Test's RESULT lines (the slowest, when there are many), else its last line.
headline() {
    awk '
        / times | ratio [0-9]| limit [0-9]/ { line = $0; sub(/^ +/, "", line); ratios = ratios sep1 line; sep1 = "; " }
        / goal / { goals++; if ($NF == "met") met++ }
        /^RESULT/ {
            name = $0; sub(/^RESULT : [^:]*::/, "", name); sub(/:$/, "", name)
            getline; value = $1; unit = $2
            results++; list = list sep2 name ": " value " " unit; sep2 = "; "
            if (value + 0 > slowest + 0) { slowest = value; slowestName = name; slowestUnit = unit }
        }
        NF { last = $0 }
        END {
            if (ratios != "") print ratios
            else if (goals > 0) printf "%d of %d goals met\n", met, goals
            else if (results > 0 && results <= 4) print list
            else if (results > 0) printf "%d results, slowest %s: %s %s\n", results, slowestName, slowest, slowestUnit
            else print last
        }' "$1"
}

# run NAME REFERENCE COMMAND...: runs one benchmark and notes its row.
run() {
    name=$1 reference=$2
    shift 2
    echo "== $name" >&2
    start=$(date +%s%N)
    if (cd "$root" && "$@") >"$logs/$name.log" 2>&1; then
        status=ok
    else
        status=FAILED
        failed=1
    fi
    seconds=$(awk -v ns="$(( $(date +%s%N) - start ))" 'BEGIN { printf "%.1f", ns / 1e9 }')
    printf '%s\t%s\t%s\t%s\t%s\n' "$name" "$reference" "$status" "$seconds" "$(headline "$logs/$name.log")" >>"$rows"
}

# skip NAME REFERENCE WHY
skip() {
    printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" skipped - "$3" >>"$rows"
}

# executable NAME: the path of a benchmark executable, empty when not built.
executable() {
    found=$(find "$build/bench" -type f -perm -u+x -name "$1" 2>/dev/null | head -n 1)
    echo "$found"
}

if [ -f "$root/bench/answerfile/run.sh" ]; then
    run answerfile "xmllint --noout" sh bench/answerfile/run.sh "$build"
else
    skip answerfile "xmllint --noout" "bench/answerfile/run.sh is not there yet"
fi

for pair in "catalogue catalogue-bench" "frames frames-bench" "testing testform-bench"; do
    set -- $pair
    case "$1" in
    catalogue) reference="Qt's JSON parser on the banks" ;;
    frames) reference="one screen frame, 16.7 ms" ;;
    testing) reference="100 ms to build, 16.7 ms a move" ;;
    esac
    program=$(executable "$2")
    if [ ! -d "$root/bench/$1" ]; then
        skip "$1" "$reference" "bench/$1 is not there yet"
    elif [ -z "$program" ]; then
        skip "$1" "$reference" "$2 was not built"
    else
        run "$1" "$reference" env QT_QPA_PLATFORM=offscreen "$program"
    fi
done

# The testing window while an auto-save waits for a slow disk: the shim
# beside the benchmark makes every fsync of its process wait 1.5 s.
reference="no auto-save under way; 16.7 ms"
program=$(executable autosave-bench)
shim=$(find "$build/bench" -type f -name 'libslow_fsync.so' 2>/dev/null | head -n 1)
if [ ! -d "$root/bench/autosave" ]; then
    skip autosave "$reference" "bench/autosave is not there yet"
elif [ -z "$program" ] || [ -z "$shim" ]; then
    skip autosave "$reference" "autosave-bench or its fsync shim was not built"
else
    run autosave "$reference" env QT_QPA_PLATFORM=offscreen LD_PRELOAD="$shim" SLOW_FSYNC_MS=1500 "$program"
fi

if [ -f "$root/bench/startup/run.sh" ]; then
    # It builds and uses build/ itself, and runs on an Xvfb display.
    run startup "a bare Qt window with one line, to the first paint" sh bench/startup/run.sh
else
    skip startup "a bare Qt window with one line, to the first paint" "bench/startup/run.sh is not there yet"
fi

# Any further benchmark folder this script does not know yet.
for folder in "$root"/bench/*/; do
    name=$(basename "$folder")
    case "$name" in answerfile | catalogue | frames | testing | autosave | startup) continue ;; esac
    if [ -f "$folder/run.sh" ]; then
        run "$name" "(see its run.sh)" sh "bench/$name/run.sh"
    else
        skip "$name" "?" "no run.sh; not known to bench/run-all.sh"
    fi
done

echo
awk -F '\t' 'BEGIN { printf "%-11s %-33s %-8s %8s  %s\n", "benchmark", "measured against", "status", "seconds", "figures";
                     printf "%-11s %-33s %-8s %8s  %s\n", "---------", "----------------", "------", "-------", "-------" }
             { printf "%-11s %-33s %-8s %8s  %s\n", $1, $2, $3, $4, $5 }' "$rows"
for log in "$logs"/*.log; do
    [ -f "$log" ] || continue
    echo
    echo "---- $(basename "$log" .log)"
    cat "$log"
done
exit $failed
