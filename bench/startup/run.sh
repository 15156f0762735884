#!/bin/sh
# Start-up benchmark, on an Xvfb display of its own:
#  1. the time from launch until the window is mapped, for the program (its
#     splash) and for bench/startup's bare Qt window, run by turns, median
#     of many runs each; the goal is at most 1.3 times the bare window's;
#  2. the peak memory (VmHWM) of the program with a testing under way,
#     reached through the splash, the main window and "Начать тестирование"
#     with xdotool, against the bare window's; the goal is at most 1.3 times
#     the bare window's plus 20 MB.
#   bench/startup/run.sh [runs]        (default 25 runs each)
# Both programs run with a fresh HOME and TMPDIR, so no real desktop folder
# or auto-save file is touched. Exits non-zero when a goal is missed.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build"
runs=${1:-25}
program="$build/src/app/attestation"
bare="$build/bench/startup/bare-window"

"$root/scripts/setup.sh" bench
"$root/scripts/build.sh" "$build" >/dev/null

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

# Microseconds from launch to the first mapped window.
time_to_window() {
    start=$(now_us)
    launch "$1"
    wait_mapped "$1"
    end=$(now_us)
    stop
    echo $((end - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# One untimed run each fills the file caches.
time_to_window "$bare" >/dev/null
time_to_window "$program" >/dev/null
: >"$sandbox/bare.times"
: >"$sandbox/program.times"
i=0
while [ "$i" -lt "$runs" ]; do
    time_to_window "$bare" >>"$sandbox/bare.times"
    time_to_window "$program" >>"$sandbox/program.times"
    i=$((i + 1))
done
bare_us=$(median <"$sandbox/bare.times")
program_us=$(median <"$sandbox/program.times")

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

awk -v runs="$runs" -v p="$program_us" -v b="$bare_us" -v pk="$program_kb" -v bk="$bare_kb" 'BEGIN {
    ratio = p / b
    limit = 1.3 * bk + 20 * 1024
    printf "start-up to the first window, median of %d runs:\n", runs
    printf "  program %.1f ms, bare window %.1f ms, ratio %.2f (goal at most 1.30)\n", p / 1000, b / 1000, ratio
    printf "peak memory (VmHWM):\n"
    printf "  program with a testing under way %.1f MB, bare window %.1f MB, limit %.1f MB\n", pk / 1024, bk / 1024, limit / 1024
    failed = 0
    if (ratio > 1.3) { print "start-up goal missed"; failed = 1 }
    if (pk > limit) { print "memory goal missed"; failed = 1 }
    exit failed
}'
