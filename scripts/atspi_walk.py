#!/usr/bin/python3
"""Walks the running Tallowby window as a screen reader sees it, through AT-SPI:
presses Tab as a user would and reads the name and role of each control that
gets the keyboard focus, until the focus comes back round. Fails (exit 1) when
a control has no name, or when Tab never reaches a cell of the comment grid.
Run by scripts/atspi_check.sh, which starts the program with the bus it needs."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TAB = 23  # the X keycode of Tab


def find_application(name, seconds=20):
    desktop = Atspi.get_desktop(0)
    deadline = time.time() + seconds
    while time.time() < deadline:
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name().lower() == name:
                return app
        time.sleep(0.2)
    return None


def focused(node, depth=0):
    """The object of the tree under node whose state says it has the focus."""
    if node is None or depth > 40:
        return None
    try:
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
        count = node.get_child_count()
    except Exception:
        return None
    for i in range(count):
        found = focused(node.get_child_at_index(i), depth + 1)
        if found is not None:
            return found
    return None


def main():
    app = find_application("tallowby")
    if app is None:
        print("Tallowby did not appear on the accessibility bus", file=sys.stderr)
        return 1
    seen, problems, grid_cell = [], [], None
    first = None
    for _ in range(120):
        obj = None
        for _ in range(25):
            obj = focused(app)
            if obj is not None:
                break
            time.sleep(0.1)
        if obj is None:
            problems.append("nothing has the focus")
            break
        name, role = obj.get_name(), obj.get_role_name()
        if first is not None and (name, role) == first:
            break
        if first is None:
            first = (name, role)
        seen.append((role, name))
        if not name.strip():
            problems.append("a %s without a name" % role)
        if "column" in name and role == "push button":
            grid_cell = name
        Atspi.generate_keyboard_event(TAB, None, Atspi.KeySynthType.PRESSRELEASE)
        time.sleep(0.3)
    for role, name in seen:
        print("%-14s %s" % (role, name))
    if grid_cell is None:
        problems.append("Tab never reached a cell of the grid")
    for problem in problems:
        print("PROBLEM:", problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
