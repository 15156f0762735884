#!/usr/bin/python3
"""Prints the accessibility tree of the program as a screen reader sees it
over AT-SPI: one line per object, indented, with role, name, description
and states. With --check, prints only the containers below a window that
report a window role, and fails when there is one."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WINDOW_ROLES = {Atspi.Role.FRAME, Atspi.Role.WINDOW, Atspi.Role.DIALOG}


def states(node):
    names = []
    state_set = node.get_state_set()
    for state in (Atspi.StateType.FOCUSED, Atspi.StateType.FOCUSABLE, Atspi.StateType.CHECKED,
                  Atspi.StateType.SELECTED, Atspi.StateType.SHOWING, Atspi.StateType.ACTIVE):
        if state_set.contains(state):
            names.append(state.value_nick)
    return ",".join(names)


def walk(node, depth, lines, wrong, below_window):
    try:
        role = node.get_role()
        name = node.get_name() or ""
        description = node.get_description() or ""
    except Exception:  # an object gone while walking
        return
    if below_window and role in WINDOW_ROLES:
        wrong.append("%s '%s'" % (node.get_role_name(), name))
    lines.append("%s[%s | %s] %s {%s}" % ("  " * depth, node.get_role_name(), name,
                                          ("(" + description[:60] + ")") if description else "",
                                          states(node)))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, lines, wrong, below_window or role in WINDOW_ROLES)


def main():
    application = sys.argv[1]
    check = "--check" in sys.argv
    desktop = Atspi.get_desktop(0)
    found = False
    lines, wrong = [], []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != application:
            continue
        found = True
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None:
                walk(window, 0, lines, wrong, False)
    if not found:
        print("no application '%s' on the accessibility bus" % application)
        return 2
    if check:
        for item in wrong:
            print("window role inside a window: " + item)
        return 1 if wrong else 0
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
