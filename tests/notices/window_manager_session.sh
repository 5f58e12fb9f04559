#!/usr/bin/env bash
# Runs a command under a window manager (openbox) on the X server of
# $DISPLAY (see x11_session.sh), for tests of what a window manager decides:
# moves, resizes, minimising, the stacking of windows.
# Usage: window_manager_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

# How long openbox may take to come up, in tenths of a second.
readonly kStartTenths=100

scratch=$(mktemp -d)
manager=
trap '[ -n "$manager" ] && kill "$manager" 2>/dev/null; rm -rf "$scratch"' EXIT
# A configuration folder of its own: no user's settings, no autostart.
XDG_CONFIG_HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# A window manager that runs names itself on the root window.
for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "window_manager_session.sh: openbox did not start:" >&2
  cat "$scratch/openbox.log" >&2
  exit 1
fi
"$@"
