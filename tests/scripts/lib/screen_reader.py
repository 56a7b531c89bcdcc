# What a screen reader reads of the running program over AT-SPI, for tests/scripts/screen_reader.sh.
#   screen_reader.py enable      the desktop's switch for screen readers, as a screen reader sets it
#   screen_reader.py status      the status bar's panels, one a line
#   screen_reader.py focus       the focused control on the screen: role, name and description, one
#                                a line (a table's cells are not looked into)
#   screen_reader.py label TEXT  exit 0 when a label showing TEXT is on the screen
#   screen_reader.py table       the shown table: its cells row by row (tab between cells), then
#                                its column headers
# Exits 2 while the program is not yet on the accessibility bus.
import sys


def enable():
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def program():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        # The application's name, which is also its windows' class on X11.
        if app is not None and app.name == "dugomer":
            return app
    sys.exit(2)


def nodes(node):
    """Every object under node, depth first, but not a table's cells."""
    import pyatspi
    yield node
    if node.getRole() == pyatspi.ROLE_TABLE:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def main():
    import pyatspi
    command = sys.argv[1]
    if command == "enable":
        enable()
        return 0
    app = program()
    if command == "status":
        for node in nodes(app):
            if node.getRole() == pyatspi.ROLE_STATUS_BAR and showing(node):
                for label in nodes(node):
                    if label.getRole() == pyatspi.ROLE_LABEL:
                        print(label.name)
                return 0
        return 1
    if command == "focus":
        for node in nodes(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED) and showing(node):
                print(node.getRoleName())
                print(node.name)
                print(node.description)
                return 0
        return 1
    if command == "label":
        for node in nodes(app):
            if node.getRole() == pyatspi.ROLE_LABEL and node.name == sys.argv[2] and showing(node):
                return 0
        return 1
    if command == "table":
        for node in nodes(app):
            if node.getRole() == pyatspi.ROLE_TABLE and showing(node):
                table = node.queryTable()
                for row in range(table.nRows):
                    cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
                    print("\t".join(cell.name if cell else "?" for cell in cells))
                headers = [table.getColumnHeader(column) for column in range(table.nColumns)]
                print("headers:\t" + "\t".join(h.name if h else "?" for h in headers))
                return 0
        return 1
    return 1


if __name__ == "__main__":
    sys.exit(main())
