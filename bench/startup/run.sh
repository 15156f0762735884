#!/bin/sh
# Start-up benchmark, on an Xvfb display of its own:
#  1. the time from launch until the first paint of the window has gone to
#     the display, for the program (its splash, as reported by the program
#     built with ATTESTATION_REPORT_FIRST_PAINT) and for bench/startup's bare
#     Qt window with one line of text, run by turns; median and quartiles of
#     many runs each; the goal is a median at most 1.1 times the bare
#     window's. Both run with a D-Bus session bus of their own, as on a
#     real desktop (the toolkit asks it for the accessibility bus at
#     start-up);
#  2. the peak memory (VmHWM) of the program with a testing under way,
#     reached through the splash, the main window and "Начать тестирование"
#     with xdotool, against the bare window's; the goal is at most 1.3 times
#     the bare window's plus 20 MB.
#   bench/startup/run.sh [runs]        (default 25 runs each)
# Both programs run with a fresh HOME and TMPDIR, so no real desktop folder
# or auto-save file is touched. They are built in Release in a folder of
# their own (STARTUP_BUILD=folder to build elsewhere). Exits non-zero when a
# goal is missed.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
# A session bus of the benchmark's own, as a desktop has one.
if [ -z "${STARTUP_BENCH_BUS:-}" ]; then
    "$root/scripts/setup.sh" bench
    STARTUP_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
build=${STARTUP_BUILD:-"$root/build-startup"}
runs=${1:-25}
program="$build/src/app/attestation"
bare="$build/bench/startup/bare-window"

"$root/scripts/setup.sh" bench
# The configuration startup of CMakePresets.json.
(cd "$root" && cmake --preset startup -B "$build" >/dev/null)
cmake --build "$build" --parallel 4 --target attestation bare-window >/dev/null

sandbox=$(mktemp -d "${TMPDIR:-/tmp}/startup-bench.XXXXXX")
xvfb_pid=""
running=""
cleanup() {
    set +e
    if [ -n "$running" ]; then kill "$running" 2>/dev/null; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi
    rm -rf "$sandbox"
}
trap cleanup EXIT INT TERM

# A display number nobody uses.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
# -noreset: by default the server resets whenever its last client leaves,
# and a program starting at that moment cannot connect.
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$sandbox/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
tries=0
until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -gt 200 ] && { echo "run.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done

mkdir -p "$sandbox/home" "$sandbox/tmp" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home" TMPDIR="$sandbox/tmp" XDG_RUNTIME_DIR="$sandbox/runtime"
unset QT_QPA_PLATFORM

now_us() { echo $(($(date +%s%N) / 1000)); }

# Starts a program in the background; its pid goes to $running.
launch() {
    "$1" >>"$sandbox/program.log" 2>&1 &
    running=$!
}

# Waits until a window of $running is mapped (viewable).
wait_mapped() {
    tries=0
    until xdotool search --onlyvisible --pid "$running" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 20000 ] || ! kill -0 "$running" 2>/dev/null; then
            status=0
            kill -0 "$running" 2>/dev/null || wait "$running" || status=$?
            echo "run.sh: no window of $1 came up (exit status $status); its output:" >&2
            tail -n 20 "$sandbox/program.log" >&2
            exit 1
        fi
    done
}

stop() {
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
    running=""
    rm -f "$TMPDIR/Evaluation.tmp"
}

# The programs' reports come through a pipe held open here, so that the
# benchmark waits for them without polling: on two busy cores a loop that
# looks at a file every few milliseconds takes a share of the very
# processors being measured, and more of it the longer a program takes.
mkfifo "$sandbox/paint.fifo"
exec 3<>"$sandbox/paint.fifo"

# Microseconds from launch to the first paint the program reports, and the
# processor time it had used by then.
time_to_paint() {
    start=$(date +%s%N)
    "$1" >"$sandbox/paint.fifo" 2>>"$sandbox/program.log" &
    running=$!
    report=$(timeout 30 head -n 1 <&3) || report=""
    case $report in
    "first-paint "*) ;;
    *)
        echo "run.sh: $1 reported no first paint; its output:" >&2
        tail -n 20 "$sandbox/program.log" >&2
        exit 1
        ;;
    esac
    stop
    set -- $report
    echo "$((($2 - start) / 1000)) $4"
}

# "median first-quartile third-quartile" of column $1 of standard input.
quartiles() {
    awk -v c="$1" '{ print $c }' | sort -n | awk '
        function at(q,   i, f) { i = 1 + q * (NR - 1); f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        { v[NR] = $1 }
        END { v[NR + 1] = v[NR]; printf "%d %d %d\n", at(0.5), at(0.25), at(0.75) }'
}

# One untimed run each fills the file caches; then the two take turns.
time_to_paint "$bare" >/dev/null
time_to_paint "$program" >/dev/null
: >"$sandbox/bare.times"
: >"$sandbox/program.times"
i=0
while [ "$i" -lt "$runs" ]; do
    time_to_paint "$bare" >>"$sandbox/bare.times"
    time_to_paint "$program" >>"$sandbox/program.times"
    i=$((i + 1))
done
set -- $(quartiles 1 <"$sandbox/bare.times")
bare_us=$1 bare_q1=$2 bare_q3=$3
set -- $(quartiles 1 <"$sandbox/program.times")
program_us=$1 program_q1=$2 program_q3=$3
bare_cpu=$(quartiles 2 <"$sandbox/bare.times" | cut -d' ' -f1)
program_cpu=$(quartiles 2 <"$sandbox/program.times" | cut -d' ' -f1)
# Each run of the program set against the bare window's run just before it:
# the speed of a virtual machine moves in steps that last a few runs, and
# medians taken of each side apart may come from different steps, while the
# two runs of a pair share theirs. In thousandths.
set -- $(paste -d' ' "$sandbox/program.times" "$sandbox/bare.times" |
    awk '{ printf "%d\n", 1000 * $1 / $3 }' | quartiles 1)
ratio_milli=$1 ratio_q1=$2 ratio_q3=$3

vmhwm_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Peak memory of the bare window, once it is up.
launch "$bare"
wait_mapped "$bare"
sleep 0.5
bare_kb=$(vmhwm_kb "$running")
stop

# Peak memory of the program with a testing under way.
launch "$program"
wait_mapped "$program"
"$root/bench/startup/start-testing.sh" "$running"
sleep 0.5
program_kb=$(vmhwm_kb "$running")
stop

awk -v runs="$runs" -v p="$program_us" -v b="$bare_us" -v r="$ratio_milli" -v r1="$ratio_q1" -v r3="$ratio_q3" -v pc="$program_cpu" -v bc="$bare_cpu" -v pk="$program_kb" -v bk="$bare_kb" \
    -v p1="$program_q1" -v p3="$program_q3" -v b1="$bare_q1" -v b3="$bare_q3" 'BEGIN {
    ratio = r / 1000
    limit = 1.3 * bk + 20 * 1024
    printf "start-up to the first paint, %d interleaved runs each, median (quartiles):\n", runs
    printf "  program %.1f ms (%.1f-%.1f), bare window with one line %.1f ms (%.1f-%.1f)\n", p / 1000, p1 / 1000, p3 / 1000, b / 1000, b1 / 1000, b3 / 1000
    printf "  ratio %.2f, median of the %d pairs of runs (quartiles %.2f-%.2f; goal at most 1.10)\n", ratio, runs, r1 / 1000, r3 / 1000
    printf "  processor time of all threads to the first paint, median: program %.1f ms, bare window %.1f ms (%.2f)\n", pc / 1000, bc / 1000, pc / bc
    printf "peak memory (VmHWM):\n"
    printf "  program with a testing under way %.1f MB, bare window %.1f MB, limit %.1f MB\n", pk / 1024, bk / 1024, limit / 1024
    failed = 0
    if (ratio > 1.1) { print "start-up goal missed"; failed = 1 }
    if (pk > limit) { print "memory goal missed"; failed = 1 }
    exit failed
}'
