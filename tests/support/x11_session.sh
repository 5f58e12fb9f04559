#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb on a display it picks
# itself, so that parallel runs do not meet), with Qt on its X11 platform.
# Usage: x11_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$scratch/display" 2>/dev/null &
server=$!
for ((tenth = 0; tenth < 100; ++tenth)); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "x11_session.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")
# Xvfb names its display once it listens; a loaded machine may still keep a
# first client waiting, so the test starts once one has been let in.
for ((tenth = 0; tenth < 100; ++tenth)); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "x11_session.sh: no client could connect to $DISPLAY" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit $status
