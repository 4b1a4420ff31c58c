"""Prints what a screen reader finds of one program through AT-SPI: its top-level windows
(role and name), its sliders (name with position, and description) and its tables (name), one
tab-separated line each.
Usage: /usr/bin/python3 atspi_tree.py APPLICATION-NAME. Exits 3 when the program does not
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


def descendants(node, role):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        if child.getRole() == role:
            yield child
        # A table's cells are no place for what is looked for.
        if child.getRole() != pyatspi.ROLE_TABLE:
            yield from descendants(child, role)


def sliders(node):
    return (child for child in descendants(node, pyatspi.ROLE_SCROLL_BAR) if child.name)


def main():
    deadline = time.monotonic() + 20
    application = None
    # The program registers once its window is up; until then the desktop does not list it.
    while application is None or application.childCount == 0:
        if time.monotonic() > deadline:
            print("application %r not found" % sys.argv[1])
            return 3
        time.sleep(0.2)
        application = find_application(sys.argv[1])
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        print("window\t%s\t%s" % (window.getRoleName(), window.name))
        for slider in sliders(window):
            # What a screen reader speaks: the name, then the position from the value interface.
            value = int(round(slider.queryValue().currentValue))
            print("slider\t%s: %d\t%s" % (slider.name, value, slider.description))
        for table in descendants(window, pyatspi.ROLE_TABLE):
            print("table\t%s" % table.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
