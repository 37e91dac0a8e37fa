#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds an element of a running program the way a screen reader does: over the AT-SPI bus.

Connects to the session's accessibility bus, looks for the application (default "quillmere",
case-insensitive), walks its accessible tree and looks for an element whose name is the one asked
for (default "Pfad 18"), or starts with it followed by a space, "(", "," or ":": "Pfad 18" finds
"Pfad 18 (Cheth)" but not "Pfad 180". Prints the path from the application to the element and exits
0; otherwise prints what it found and exits 1.

Needs python3-pyatspi and a running program whose accessibility is on (for Qt:
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). docs/accessibility.md has the whole sequence.
"""

import argparse
import sys
import time

import pyatspi

# Deep enough for any window of the game; guards against a cycle in a broken tree.
MAX_DEPTH = 40


def describe(accessible):
    name = accessible.name or ""
    return f'"{name}" ({accessible.getRoleName()})'


def name_matches(name, wanted):
    if name == wanted:
        return True
    return name.startswith(wanted) and name[len(wanted)] in " (,:"


def find_applications(wanted):
    desktop = pyatspi.Registry.getDesktop(0)
    found, names = [], []
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None:
            continue
        names.append(app.name or "")
        if (app.name or "").lower() == wanted.lower():
            found.append(app)
    return found, names


def walk(accessible, wanted, path, seen_names, depth=0):
    """The path to the first element named as wanted, depth first; None when there is none."""
    name = accessible.name or ""
    if depth > 0:
        seen_names.append(name)
    if depth > 0 and name_matches(name, wanted):
        return path + [accessible]
    if depth >= MAX_DEPTH:
        return None
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        hit = walk(child, wanted, path + [accessible], seen_names, depth + 1)
        if hit:
            return hit
    return None


def report_element(path):
    print(" / ".join(describe(step) for step in path))
    element = path[-1]
    states = [pyatspi.stateToString(state) for state in element.getState().getStates()]
    print("states:", ", ".join(states))
    try:
        extents = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"on screen: x {extents.x}, y {extents.y}, {extents.width} x {extents.height}")
    except NotImplementedError:
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("name", nargs="?", default="Pfad 18", help='element name (default "Pfad 18")')
    parser.add_argument("--app", default="quillmere", help='application name (default "quillmere")')
    parser.add_argument("--wait", type=float, default=10.0,
                        help="seconds to wait for the application and the element (default 10)")
    args = parser.parse_args()

    deadline = time.monotonic() + args.wait
    while True:
        apps, app_names = find_applications(args.app)
        seen_names = []
        for app in apps:
            path = walk(app, args.name, [], seen_names)
            if path:
                report_element(path)
                return 0
        if time.monotonic() >= deadline:
            break
        time.sleep(0.5)

    if not apps:
        print(f'no application "{args.app}" on the accessibility bus; there are: '
              + ", ".join(f'"{name}"' for name in app_names), file=sys.stderr)
    else:
        print(f'"{args.app}" has no element named "{args.name}"; its {len(seen_names)} elements are named: '
              + ", ".join(f'"{name}"' for name in seen_names[:80])
              + (" ..." if len(seen_names) > 80 else ""), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
