#!/usr/bin/env bash
# The running window names its desktop entry, so that docks, task bars and
# the compositor show it with the entry's name and icon: on X11 its window
# class is the entry's StartupWMClass, on Wayland its application id is the
# entry's name. The program runs as installed would, until its window shows.
# Usage: desktop_identity_test.sh PROGRAM DESKTOP_ENTRY SUPPORT_DIR
set -euo pipefail
readonly program=$1 entry=$2 support=$3
readonly id=$(basename "$entry" .desktop)
readonly wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus"
status=0

# X11: the class of the window titled Form1, while the program runs.
cat >"$scratch/x11.sh" <<'SCRIPT'
"$1" & program=$!
for ((tenth = 0; tenth < 100; ++tenth)); do
  window=$(xdotool search --name '^Form1$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] && xprop -id "$window" WM_CLASS
kill "$program"
SCRIPT
class=$("$support/x11_session.sh" bash "$scratch/x11.sh" "$program" 2>/dev/null)
if [ "$class" != "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ]; then
  echo "X11: the window's class is [$class], the entry's StartupWMClass [$wm_class]" >&2
  status=1
fi

# Wayland: the application id the program gives its window's surface.
cat >"$scratch/wayland.sh" <<'SCRIPT'
WAYLAND_DEBUG=client "$1" 2>"$2" & program=$!
for ((tenth = 0; tenth < 100; ++tenth)); do
  grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$2" && break
  sleep 0.1
done
kill "$program"
SCRIPT
"$support/wayland_session.sh" bash "$scratch/wayland.sh" "$program" "$scratch/wayland.log" || true
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)").*/\1/p' "$scratch/wayland.log" | head -n1)
if [ "$app_id" != "$id" ]; then
  echo "Wayland: the window's application id is [$app_id], the entry's name [$id]" >&2
  status=1
fi
exit $status
