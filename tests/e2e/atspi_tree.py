"""Prints what a screen reader finds of one program through AT-SPI: its top-level windows
(role and name), its sliders (name with position, and description) and its tables (name), one
tab-separated line each.
Usage: /usr/bin/python3 atspi_tree.py APPLICATION-NAME. Exits 3 when the program does not
appear within 20 seconds."""

import sys

import pyatspi

# The shared module sits beside this script, in the source tree: no bytecode is written there.
sys.dont_write_bytecode = True
from atspi_program import wait_for_application  # noqa: E402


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
    application = wait_for_application(sys.argv[1])
    if application is None:
        print("application %r not found" % sys.argv[1])
        return 3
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
