"""What the AT-SPI scripts share: finding one program on the desktop's accessibility bus."""

import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def wait_for_application(name, seconds=20):
    """The program's node once it shows a window, or None after seconds."""
    deadline = time.monotonic() + seconds
    application = None
    # The program registers once its window is up; until then the desktop does not list it.
    while application is None or application.childCount == 0:
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)
        application = find_application(name)
    return application
