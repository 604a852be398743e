#!/usr/bin/env python3
"""Asks the accessibility bus where a program shows an item, as a screen reader would.

Usage: accessible_place.py PID ROLE NAME [SECONDS]. Prints "x y", the middle of the item's
extents in screen pixels, for the first item of the program with process id PID whose role (as
the bus names it: "list item", "menu", "menu item", "push button" ...) and name are exactly
these. Exits 0 once it has found one that is showing and has a size, 1 if there is none after
SECONDS (default 10), 2 if the bus cannot be asked.

The program must serve the accessibility bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 under a session
bus with at-spi-bus-launcher running). An item is looked for anew on every try: a window that
has just opened, a menu just dropped down or a glyph just added takes a moment to reach the bus.
An item that is not showing (an entry of a closed menu, a glyph of a hidden window) has no place
on the screen to aim at, so it does not count.
"""
import sys
import time

try:
    import pyatspi
except ImportError as error:
    print(f"accessible_place.py: {error} (package python3-pyatspi)", file=sys.stderr)
    sys.exit(2)


def applications(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        try:
            if application is not None and application.get_process_id() == pid:
                yield application
        except Exception:  # an application that went away while the desktop was walked
            continue


def items(root):
    """Every item below root, depth first, skipping those that vanish while being walked."""
    stack = [root]
    while stack:
        item = stack.pop()
        try:
            children = [item.getChildAtIndex(i) for i in range(item.childCount)]
        except Exception:
            continue
        for child in reversed(children):
            if child is not None:
                yield child
                stack.append(child)


def place(item):
    """The middle of a showing item with a size, in screen pixels; None otherwise."""
    if not item.getState().contains(pyatspi.STATE_SHOWING):
        return None
    box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.width <= 0 or box.height <= 0:
        return None
    return box.x + box.width // 2, box.y + box.height // 2


def find(pid, role, name):
    for application in applications(pid):
        for item in items(application):
            try:
                if item.getRoleName() == role and item.name == name:
                    found = place(item)
                    if found:
                        return found
            except Exception:
                continue
    return None


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    seconds = float(sys.argv[4]) if len(sys.argv) == 5 else 10.0
    deadline = time.monotonic() + seconds
    while True:
        found = find(pid, role, name)
        if found:
            print(f"{found[0]} {found[1]}")
            return 0
        if time.monotonic() >= deadline:
            print(f"accessible_place.py: no {role} named {name!r} is showing", file=sys.stderr)
            return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
