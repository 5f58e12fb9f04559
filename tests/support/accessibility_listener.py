#!/usr/bin/env python3
"""Listens on the AT-SPI bus as a screen reader would, for one process.

Usage: accessibility_listener.py PID

Prints one JSON object a line on standard output:
  {"ready": true}                       once its listeners are registered
  {"event": "insert"|"delete", "role": ..., "name": ..., "text": ...}
                                        for each object:text-changed event of PID
  {"texts": [{"role": ..., "name": ..., "text": ...}, ...]}
                                        for each line "texts" read on standard input:
                                        the text of every object of PID that has one
  {"texts_error": ...}                  in its place when that reading failed
It ends when standard input closes.
"""
import json
import sys

import pyatspi
from gi.repository import Atspi, GLib

pid = int(sys.argv[1])
# libatspi gives up on a call after 800 ms by default, less than a sanitized
# program on a loaded machine may take to answer; this bounds a hang only.
CALL_MILLISECONDS = 20_000
Atspi.set_timeout(CALL_MILLISECONDS, CALL_MILLISECONDS)


def say(value):
    print(json.dumps(value), flush=True)


def describe(accessible):
    return {"role": accessible.getRoleName(), "name": accessible.name}


def on_text_changed(event):
    try:
        if event.source.get_process_id() != pid:
            return
        kind = "insert" if event.type.minor == "insert" else "delete"
        say(dict(describe(event.source), event=kind, text=str(event.any_data)))
    except Exception as error:  # an object that went away meanwhile
        say({"error": str(error)})


def texts_of(accessible, found):
    try:
        text = accessible.queryText()
        found.append(dict(describe(accessible), text=text.getText(0, -1)))
    except NotImplementedError:
        pass
    for child in accessible:
        if child is not None:
            texts_of(child, found)


def on_input(source, condition):
    line = sys.stdin.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    if line.strip() == "texts":
        # A reading that fails is told as such, never as a shorter list.
        try:
            found = []
            for application in pyatspi.Registry.getDesktop(0):
                if application is not None and application.get_process_id() == pid:
                    texts_of(application, found)
            say({"texts": found})
        except Exception as error:
            say({"texts_error": str(error)})
    return True  # the next line, unless standard input closed


pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed:insert", "object:text-changed:delete")
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_input)
GLib.idle_add(lambda: say({"ready": True}))
pyatspi.Registry.start()
