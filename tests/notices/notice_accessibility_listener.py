#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does: presses a button
of nibblecrypt's window through its accessible action, and waits for a notice
to show as an alert whose name holds the expected text.

Usage: notice_accessibility_listener.py BUTTON EXPECTED
Prints "ready" on standard output once the accessibility registry holds its
listener, then reads the process id of nibblecrypt on standard input: a
program started after "ready" learns of the listener as it joins the bus, so
that it sends the alert, where one that ran before may learn of it only after
the press. Exits 0 once such an alert shows, 1 when none shows within the time.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, Gio, GLib

BUTTON, EXPECTED = sys.argv[1], sys.argv[2]
EVENT = "object:state-changed:showing"
# These bound a hang only: a loaded machine or a sanitized build may take
# seconds to start the program and answer.
SECONDS = 60
CALL_MILLISECONDS = 20_000
outcome = {"alert": None, "pressed": False}

# libatspi gives up on a call after 800 ms by default, less than a sanitized
# program on a loaded machine may take to answer.
Atspi.set_timeout(CALL_MILLISECONDS, CALL_MILLISECONDS)


def fail(message):
    print(f"notice_accessibility_listener.py: {message}", file=sys.stderr)
    sys.exit(1)


def event_key(name):
    # The registry lists "Object:StateChanged:Showing" for "object:state-changed:showing".
    return name.lower().replace("-", "")


def registered_events():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, CALL_MILLISECONDS).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                          "GetRegisteredEvents", None, None, Gio.DBusCallFlags.NONE, CALL_MILLISECONDS)
    bus.close_sync(None)
    return [event_key(event) for _, event in reply.unpack()[0]]


def find(accessible, role, name):
    if accessible is None:
        return None
    if accessible.getRole() == role and accessible.name == name:
        return accessible
    for child in accessible:
        found = find(child, role, name)
        if found:
            return found
    return None


def on_showing(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_ALERT:
            outcome["alert"] = event.source.name
            if EXPECTED in event.source.name:
                pyatspi.Registry.stop()
    except GLib.Error as error:  # an object that went away meanwhile
        print(f"notice_accessibility_listener.py: {error}", file=sys.stderr)


def press_when_there(pid):
    try:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == pid:
                button = find(application, pyatspi.ROLE_PUSH_BUTTON, BUTTON)
                if button is not None:
                    outcome["pressed"] = button.queryAction().doAction(0)
                    return not outcome["pressed"]
    except Exception:  # the desktop or the window still being built: again at the next tick
        pass
    return True  # not there yet: again at the next tick


def register():
    """Registers the listener; true once the registry lists it. A registry
    that ends (as one that could not reach the X server does) is started
    anew on the next call, without the listeners it held."""
    pyatspi.Registry.deregisterEventListener(on_showing, EVENT)
    pyatspi.Registry.registerEventListener(on_showing, EVENT)
    return event_key(EVENT) in registered_events()


deadline = time.monotonic() + SECONDS
while not register():
    if time.monotonic() > deadline:
        fail(f"the accessibility registry did not list {EVENT} within {SECONDS} s")
    time.sleep(0.2)
print("ready", flush=True)
line = sys.stdin.readline()
if not line.strip().isdigit():
    fail(f"expected the process id of nibblecrypt on standard input, read {line!r}")
GLib.timeout_add(100, press_when_there, int(line))
GLib.timeout_add_seconds(SECONDS, pyatspi.Registry.stop)
pyatspi.Registry.start()
if not outcome["pressed"]:
    fail(f"found no {BUTTON} button to press within {SECONDS} s")
if outcome["alert"] is None or EXPECTED not in outcome["alert"]:
    fail(f"no alert holding {EXPECTED!r} showed within {SECONDS} s; last alert: {outcome['alert']!r}")
sys.exit(0)
