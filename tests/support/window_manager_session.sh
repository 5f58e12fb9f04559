#!/usr/bin/env bash
# Runs a command under a window manager (openbox) on the X server of
# DISPLAY, as on a desktop: windows get frames, a close by the window
# manager (wmctrl -c) reaches the program as a desktop's does, and the
# window manager decides moves, resizes, minimising and the stacking of
# windows.
# Usage: x11_session.sh window_manager_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

# How long the window manager may take to come up, in tenths of a second.
readonly kStartTenths=100

scratch=$(mktemp -d)
manager=
trap '[ -n "$manager" ] && kill "$manager" 2>/dev/null; rm -rf "$scratch"' EXIT
# Its own configuration folder: no user's openbox settings, no autostart.
XDG_CONFIG_HOME="$scratch" openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# A window manager that runs names itself on the root window.
for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
if ! wmctrl -m >/dev/null 2>&1; then
  echo "window_manager_session.sh: openbox did not start:" >&2
  cat "$scratch/openbox.log" >&2
  exit 1
fi
"$@"
