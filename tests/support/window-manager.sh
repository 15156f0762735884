# What the scripts that meet the program under a real window manager share;
# sourced by a script that sets program. They run on an X server of their
# own (xvfb-run, add_window_manager_test in cmake/ProgramTest.cmake).

# The title the splash and the main window bear.
title="Аттестация педагогических работников"
pid=""
wm=""

# Ends the script as failed, with the program and the window manager.
fail() {
    echo "FAIL: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    exit 1
}

# Polls up to 10 seconds for a condition given as a shell command.
until_true() {
    tries=0
    while ! eval "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 50 ] || return 1
        sleep 0.2
    done
}

# Starts openbox and waits until it manages the screen.
start_window_manager() {
    openbox >/dev/null 2>&1 &
    wm=$!
    until_true 'wmctrl -m' || fail "openbox did not start"
}
