#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb on a display it picks
# itself, so that parallel runs do not meet), with Qt on its X11 platform.
# Usage: x11_session.sh COMMAND [ARGUMENTS...]
# The screen is NIBBLECRYPT_TEST_SCREEN pixels (WIDTHxHEIGHT), 1280x1024 by
# default.
set -euo pipefail

# How long the X server may take to come up, in tenths of a second.
readonly kStartTenths=100

scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
# Xvfb writes the number of the display it picked to descriptor 5. Without
# -noreset the server resets whenever its last client leaves (the readiness
# check below is one), and a client that connects during that reset, such as
# a window manager started next, fails to open the display.
Xvfb -displayfd 5 -noreset -screen 0 "${NIBBLECRYPT_TEST_SCREEN:-1280x1024}x24" -nolisten tcp 5>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
  echo "x11_session.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$(head -n1 "$scratch/display")
# Xvfb names its display once it listens; a loaded machine may still keep a
# first client waiting, so the command starts once one has been let in.
for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  echo "x11_session.sh: no client could connect to $DISPLAY:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
"$@"
