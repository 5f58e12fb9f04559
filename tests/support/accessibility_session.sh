#!/usr/bin/env bash
# Runs a test on an X display of its own (Xvfb), in a session bus of its own
# with an AT-SPI accessibility bus on it, as a desktop with a screen reader
# has: Qt's xcb platform with its accessibility bridge switched on.
# Usage: accessibility_session.sh COMMAND [ARGUMENTS...]
# Nothing else runs on the session bus: no keyring is started on demand.
set -euo pipefail
. "$(dirname "$0")/private_bus_config.sh"

# How long the accessibility bus may take to come up, in tenths of a second.
readonly kStartTenths=100

if [ "${1:-}" = --inside ]; then
  shift
  launcher=
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
  done
  if [ -z "$launcher" ]; then
    echo "accessibility_session.sh: at-spi-bus-launcher not found (package at-spi2-core)" >&2
    exit 1
  fi
  "$launcher" --launch-immediately &
  launcher_pid=$!
  trap 'kill "$launcher_pid" 2>/dev/null || true' EXIT
  for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      break
    fi
    sleep 0.1
  done
  if ((tenth == kStartTenths)); then
    echo "accessibility_session.sh: the accessibility bus did not come up within $((kStartTenths / 10)) s" >&2
    exit 1
  fi
  "$@"
  exit $?
fi

# The bus knows no services: the accessibility bus is started above by hand.
start_scratch_session
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The X server, and Qt's xcb platform, from x11_session.sh.
"$(dirname "$0")/x11_session.sh" dbus-run-session --config-file="$scratch/bus.conf" -- "$0" --inside "$@"
