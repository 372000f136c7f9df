#!/usr/bin/python3
"""Looks at a running program through AT-SPI, as a screen reader does.

Usage:
  atspi-probe.py PID sliders            prints "name|value|minimum|maximum" per
                                        scroll bar, top to bottom
  atspi-probe.py PID set NAME VALUE     sets the named scroll bar's value
  atspi-probe.py PID windows            prints "role|name|description" of
                                        the program's windows
  atspi-probe.py PID tooltip TEXT       waits for a shown tooltip reading TEXT

Waits up to 30 s for the program to appear on the accessibility bus. Needs
Debian's python3 (pyatspi is not in other Pythons).
"""

import sys
import time

import pyatspi


def find_app(pid, deadline):
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away meanwhile
                pass
        if time.time() > deadline:
            sys.exit(f"no application with pid {pid} on the accessibility bus")
        time.sleep(0.3)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def scroll_bars(app):
    bars = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_SCROLL_BAR]
    # Top to bottom, as on the panel.
    return sorted(bars, key=lambda b: b.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)


def wait_for(pid, what, deadline):
    while True:
        app = find_app(pid, deadline)
        found = what(app)
        if found:
            return found
        if time.time() > deadline:
            sys.exit("the program's accessible objects did not appear")
        time.sleep(0.3)


def main():
    pid, command, args = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    deadline = time.time() + 30
    if command == "sliders":
        for bar in wait_for(pid, lambda app: scroll_bars(app) or None, deadline):
            v = bar.queryValue()
            print(f"{bar.name}|{v.currentValue:g}|{v.minimumValue:g}|{v.maximumValue:g}")
    elif command == "set":
        name, value = args[0], float(args[1])
        bars = wait_for(pid, lambda app: [b for b in scroll_bars(app) if b.name == name] or None,
                        deadline)
        bars[0].queryValue().currentValue = value
    elif command == "windows":
        def windows(app):
            return [c for c in (app.getChildAtIndex(i) for i in range(app.childCount))
                    if c is not None] or None
        for w in wait_for(pid, windows, deadline):
            print(f"{w.getRoleName()}|{w.name}|{w.description}")
    elif command == "tooltip":
        seen = set()

        def tip(app):
            for c in (app.getChildAtIndex(i) for i in range(app.childCount)):
                if c is not None and c.getRole() == pyatspi.ROLE_TOOL_TIP and \
                        c.getState().contains(pyatspi.STATE_SHOWING):
                    seen.add(c.name)
                    if c.name == args[0]:
                        return c
            return None
        try:
            wait_for(pid, tip, deadline)
        except SystemExit:
            sys.exit(f"no tooltip reading '{args[0]}' (seen: {sorted(seen)})")
    else:
        sys.exit(f"unknown command {command}")


main()
