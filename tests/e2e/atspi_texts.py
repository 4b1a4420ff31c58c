"""Prints every named node of one program that AT-SPI shows: its windows, menus and their items,
labels, sliders, tables with their cells and the chart, one tab-separated line each (role, name, description).
Usage: /usr/bin/python3 atspi_texts.py APPLICATION-NAME. Exits 3 when the program does not
appear within 20 seconds."""

import sys

# The shared module sits beside this script, in the source tree: no bytecode is written there.
sys.dont_write_bytecode = True
from atspi_program import wait_for_application  # noqa: E402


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
    application = wait_for_application(sys.argv[1])
    if application is None:
        print("application %r not found" % sys.argv[1])
        return 3
    walk(application)
    return 0


if __name__ == "__main__":
    sys.exit(main())
