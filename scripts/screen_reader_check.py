"""The reading half of scripts/screen-reader-check: walks hoopsy's accessible tree on the
AT-SPI bus and listens for what the scoring screen announces."""
import subprocess
import time

import pyatspi
from gi.repository import GLib


def find_app(name="hoopsy", tries=40):
    for _ in range(tries):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and name in (app.name or "").lower() or (
                    app is not None and "hoopsheet" in (app.name or "").lower()):
                return app
        time.sleep(0.5)
    raise SystemExit("hoopsy is not on the accessibility bus")


def window_named(app, prefix, tries=40):
    for _ in range(tries):
        for window in app:
            if window is not None and (window.name or "").startswith(prefix):
                return window
        time.sleep(0.5)
    raise SystemExit("no window " + prefix)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "200", *names], check=True)
    time.sleep(1.0)


def focus(title):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title],
                         capture_output=True, text=True).stdout.split()
    if ids:
        if subprocess.run(["xdotool", "windowactivate", "--sync", ids[-1]],
                          capture_output=True).returncode != 0:
            subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], capture_output=True)
        time.sleep(0.5)


def dump(node, depth=0, limit=60, out=None):
    out = [] if out is None else out
    if node is None or len(out) >= limit:
        return out
    role = node.getRoleName()
    text = node.name or ""
    description = node.description or ""
    if text or description or role in ("table", "radio button", "grouping"):
        line = "  " * depth + f"[{role}] {text}".replace("\n", " / ")
        if description:
            line += f" -- {description[:400]}"
        out.append(line)
    if role == "table":
        table = node.queryTable()
        out.append("  " * (depth + 1) + f"{table.nRows} rows x {table.nColumns} columns; "
                   f"row 1: " + ", ".join(
                       f"{table.getColumnDescription(c)}={table.getAccessibleAt(0, c).name}"
                       for c in range(min(6, table.nColumns))))
        return out
    for child in node:
        dump(child, depth + 1, limit, out)
    return out


def main():
    app = find_app()
    print("application:", app.name)
    setup = window_named(app, "Edit Game Information")
    print("\n".join(dump(setup, limit=40)))
    focus("Edit Game Information")
    keys("alt+a")
    court = window_named(app, "Corvane Basketball Hoopsheet")
    print("\n".join(dump(court, limit=80)))
    main_window = window_named(app, "Basketball Hoopsheet")
    tables = pyatspi.findAllDescendants(main_window, lambda n: n.getRoleName() == "table")
    for table in tables:
        print("\n".join(dump(table, limit=5)))

    heard = []

    def listen(event):
        try:
            if event.source is not None and event.source.getRoleName() == "dialog":
                heard.append(f"{event.type}: {event.source.description or event.source.name}")
        except GLib.GError:
            pass  # a dialog closed since, such as the Event dialog

    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-description",
        "object:property-change:accessible-name")
    focus("Corvane Basketball Hoopsheet")
    keys("1")    # the first home player's button: the Event dialog
    keys("2")    # "&2-Pointer"
    keys("Escape")  # no shot location
    loop = GLib.MainLoop()
    GLib.timeout_add(1500, loop.quit)
    loop.run()
    print("announced:")
    for line in heard:
        print("  " + line)


main()
