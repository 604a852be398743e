#!/usr/bin/env python3
"""Lists what a program shows on the accessibility bus, as a screen reader finds it.

Usage: accessible_items.py PID [ROLE]. Prints one line for each item of the program with process
id PID that is showing (of this role only, when given, as the bus names roles: "label", "list
item", "filler" ...), in the order of the tree, depth first. Each line holds, separated by tabs:
the role, the name, the description and the item's extents "x y width height" in screen pixels.
Exits 0 after listing, even when nothing was found, and 2 if the bus cannot be asked.

The program must serve the accessibility bus (see accessible_place.py). Unlike that script this
one does not wait: a test that waits for an item to show or go asks again (wait_until).
A label that is hidden stays on the bus but is no longer showing, so it is not listed.
"""
import sys

from accessible_place import applications, items, pyatspi


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    pid = int(sys.argv[1])
    role = sys.argv[2] if len(sys.argv) == 3 else None
    for application in applications(pid):
        for item in items(application):
            try:
                if role is not None and item.getRoleName() != role:
                    continue
                if not item.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                fields = (item.getRoleName(), item.name, item.description,
                          f"{box.x} {box.y} {box.width} {box.height}")
            except Exception:  # an item that went away while the tree was walked
                continue
            print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields))
    return 0


if __name__ == "__main__":
    sys.exit(main())
