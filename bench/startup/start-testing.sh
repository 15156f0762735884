#!/bin/sh
# Drives the program, already showing its splash on $DISPLAY, to a testing
# under way, the way a user does: a key on the splash, the personal data
# typed into the main window, "Начать тестирование", then "Далее" through
# the first test and into the next tab.
#   bench/startup/start-testing.sh <pid of the program>
set -eu
pid=$1

visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

# Waits for a visible window of the program other than $1 and prints it.
wait_other_window() {
    tries=0
    while :; do
        for window in $(visible_windows); do
            if [ "$window" != "$1" ]; then
                echo "$window"
                return
            fi
        done
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ]; then
            echo "start-testing.sh: $2 did not come up" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# Waits until window $1 is no longer visible.
wait_hidden() {
    tries=0
    while visible_windows | grep -qx "$1"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ]; then
            echo "start-testing.sh: $2 stayed on screen" >&2
            exit 1
        fi
        sleep 0.05
    done
}

splash=$(wait_other_window none "the splash")
xdotool mousemove --window "$splash" 300 200
xdotool key shift

wait_hidden "$splash" "the splash"
main=$(wait_other_window "$splash" "the main window")
sleep 0.3
# The designed panel stands centred in the main window, whatever its size.
eval "$(xdotool getwindowgeometry --shell "$main")"
panel_x=$(((WIDTH - 857) / 2))
panel_y=$(((HEIGHT - 313) / 2))
type_into() {
    xdotool mousemove --window "$main" $((panel_x + $1)) $((panel_y + $2)) click 1
    xdotool type --delay 20 "$3"
}
type_into 205 43 "Иванов"
type_into 562 42 "Иван"
type_into 205 73 "Иванович"
type_into 205 167 "Школа 5"
xdotool mousemove --window "$main" $((panel_x + 446)) $((panel_y + 239)) click 1

# The main window hides itself when the testing window opens.
wait_hidden "$main" "the main window"
testing=$(wait_other_window "$main" "the testing window")
sleep 0.3
# "Далее" is the default button of the testing window.
xdotool mousemove --window "$testing" 100 100
i=0
while [ "$i" -lt 45 ]; do
    xdotool key Return
    i=$((i + 1))
done
sleep 0.3
