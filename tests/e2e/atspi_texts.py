"""Prints every named node of one program that AT-SPI shows: its windows, menus and their items,
labels, sliders, tables with their cells and the chart, one tab-separated line each (role, name, description).
Usage: /usr/bin/python3 atspi_texts.py APPLICATION-NAME. Exits 3 when the program does not
appear within 20 seconds."""

import sys
import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def walk(node, depth=0):
    if depth > 12:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        if child.name:
            print("%s\t%s\t%s" % (child.getRoleName(), child.name, child.description or ""))
        walk(child, depth + 1)


def main():
    deadline = time.monotonic() + 20
    application = None
    while application is None or application.childCount == 0:
        if time.monotonic() > deadline:
            print("application %r not found" % sys.argv[1])
            return 3
        time.sleep(0.2)
        application = find_application(sys.argv[1])
    walk(application)
    return 0


if __name__ == "__main__":
    sys.exit(main())
