#!/usr/bin/env bash
# A notice reaches a screen reader: nibblecrypt with accessibility on, a real
# AT-SPI bus, and a listener that presses Decrypt through the accessible
# action (the lower box holds "Memo2") and waits for the notice to show as an
# alert that names the "M". Run inside accessibility_session.sh (an X server,
# a session bus and an accessibility bus of its own).
# Usage: notice_accessibility_test.sh NIBBLECRYPT DEFAULTS_DIR
set -euo pipefail
program=${1:?usage: notice_accessibility_test.sh NIBBLECRYPT DEFAULTS_DIR}
defaults=${2:?usage: notice_accessibility_test.sh NIBBLECRYPT DEFAULTS_DIR}
here=$(dirname "$0")

# How long the listener may take to register, in seconds: bounds a hang only.
readonly kReadySeconds=60

app=
cleanup() {
  local pid
  for pid in $app ${listener_PID:-}; do
    kill "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The program hears of the listeners on the bus as it joins it, and of later
# ones only some time after they come: the listener comes first, so that the
# press cannot come before the program would send the alert.
coproc listener { exec /usr/bin/python3 "$here/notice_accessibility_listener.py" Decrypt "“M” (U+004D) at line 1, column 1"; }
ready=
read -r -t "$kReadySeconds" ready <&"${listener[0]}" || true
if [ "$ready" != ready ]; then
  echo "notice_accessibility_test.sh: the listener did not register within $kReadySeconds s" >&2
  exit 1
fi
XDG_CONFIG_DIRS=$defaults "$program" &
app=$!
echo "$app" >&"${listener[1]}"
status=0
wait -n "$listener_PID" "$app" || status=$?
if ! kill -0 "$app" 2>/dev/null; then
  echo "notice_accessibility_test.sh: nibblecrypt ended (status $status) before the alert showed" >&2
  exit 1
fi
exit $status
