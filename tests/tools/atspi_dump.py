#!/usr/bin/python3
"""Prints what a screen reader finds in a running zym: the accessible tree
of its windows, one object a line (role, name, states), and the events it
sends while the script waits. Run under the same D-Bus session as zym with
the accessibility bus up, for example:

    dbus-run-session -- sh -c '
      /usr/libexec/at-spi-bus-launcher --launch-immediately & sleep 1
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 zym three.zym & sleep 3
      python3 tests/tools/atspi_dump.py --events 5'
"""
import argparse
import sys
import threading

import pyatspi

STATES = {pyatspi.STATE_SELECTED: "selected", pyatspi.STATE_FOCUSED: "focused"}


def describe(obj):
    states = obj.getState()
    marks = [word for state, word in STATES.items() if states.contains(state)]
    text = f"{obj.getRoleName()} '{obj.name}'"
    if obj.description:
        text += f" ({obj.description})"
    return text + (" [" + ", ".join(marks) + "]" if marks else "")


def dump(obj, depth, limit):
    print("  " * depth + describe(obj))
    if depth >= limit:
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1, limit)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default="zym")
    parser.add_argument("--depth", type=int, default=12)
    parser.add_argument("--events", type=float, default=0, help="seconds to listen for events after the dump")
    args = parser.parse_args()
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [a for a in desktop if a is not None and a.name == args.app]
    if not apps:
        print(f"no application named {args.app}", file=sys.stderr)
        return 1
    for app in apps:
        dump(app, 0, args.depth)
    if args.events > 0:
        def show(event):
            print(f"event {event.type}: {describe(event.source)} {event.any_data!r}")
        for kind in ("object:state-changed:selected", "object:state-changed:focused", "focus:",
                     "object:property-change:accessible-name", "object:children-changed"):
            pyatspi.Registry.registerEventListener(show, kind)
        threading.Timer(args.events, pyatspi.Registry.stop).start()
        pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
