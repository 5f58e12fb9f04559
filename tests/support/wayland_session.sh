#!/usr/bin/env bash
# Runs a command under a Wayland compositor of its own (weston's headless
# backend, with its desktop shell, on a socket it names itself so that
# parallel runs do not meet), with Qt on its Wayland platform.
# Usage: wayland_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail

# How long the compositor may take to come up, in tenths of a second.
readonly kStartTenths=100

scratch=$(mktemp -d)
compositor=
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null; rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
export XDG_RUNTIME_DIR="$scratch"
readonly socket=nibblecrypt-test
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 --idle-time=0 \
  >"$scratch/weston.log" 2>&1 &
compositor=$!
for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
  [ -S "$scratch/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$scratch/weston.log" && break
  sleep 0.1
done
if [ ! -S "$scratch/$socket" ]; then
  echo "wayland_session.sh: weston did not start:" >&2
  cat "$scratch/weston.log" >&2
  exit 1
fi
export WAYLAND_DISPLAY="$socket"
export QT_QPA_PLATFORM=wayland
# The headless compositor has no input devices, and Qt 6.4's
# Wayland text input takes one for granted (it crashes painting a
# line edit's cursor); a desktop always has one. The compose input method
# reads the keys as X11's does.
export QT_IM_MODULE=compose
unset DISPLAY
"$@"
