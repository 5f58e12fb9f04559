#!/usr/bin/env bash
# Closing the window while a command or the key dialog waits for a keyring
# daemon that does not answer (stopped with SIGSTOP by its process ID): the
# program ends within two seconds with status 0, and the keyring holds what
# it held. The real program under a window manager (openbox), closed as the
# desktop closes it (wmctrl -c). Run inside keyring_session.sh running,
# x11_session.sh and window_manager_session.sh.
# Usage: keyring_wait_close_test.sh NIBBLECRYPT DEFAULTS_DIR
set -euo pipefail
program=${1:?usage: keyring_wait_close_test.sh NIBBLECRYPT DEFAULTS_DIR}
export XDG_CONFIG_DIRS=${2:?usage: keyring_wait_close_test.sh NIBBLECRYPT DEFAULTS_DIR}

# How long the program may take to end once closed, in tenths of a second.
readonly kCloseTenths=20
# How long a window may take to come, in seconds: bounds a hang only.
readonly kStartSeconds=20

daemon=
app=
cleanup() {
  [ -n "$daemon" ] && kill -CONT "$daemon" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
}
trap cleanup EXIT

# A key remembered as nibblecrypt remembers it, and the record of it.
printf %s closekey1 | secret-tool store --label=test user CipherKey server nibblecrypt type plaintext
mkdir -p "$XDG_STATE_HOME/nibblecrypt"
: >"$XDG_STATE_HOME/nibblecrypt/key-remembered"

daemon_pid() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets | awk '{print $2}'
}

# Starts the program, makes it wait with `$1` (crypt, dialog or remember),
# closes it, and checks how it ended.
close_while_waiting() {
  local how=$1 window status tenth
  "$program" &
  app=$!
  window=$(timeout "$kStartSeconds" xdotool search --sync --name '^Form1$' | head -n1)
  xdotool windowactivate --sync "$window"
  case $how in
    crypt)
      daemon=$(daemon_pid)
      kill -STOP "$daemon"
      xdotool key space  # Crypt has the focus
      ;;
    dialog)
      daemon=$(daemon_pid)
      kill -STOP "$daemon"
      xdotool key ctrl+k
      ;;
    remember)
      xdotool key ctrl+k
      timeout "$kStartSeconds" xdotool search --sync --name '^Key and Code Page$' >/dev/null
      sleep 1  # the keyring's first answer
      daemon=$(daemon_pid)
      kill -STOP "$daemon"
      xdotool type --delay 20 another2
      xdotool key Tab
      xdotool type --delay 20 another2
      xdotool key Return
      ;;
  esac
  sleep 1
  if ! kill -0 "$app" 2>/dev/null; then
    echo "$how: the program ended before it was closed" >&2
    exit 1
  fi
  # The desktop closes the dialog first where one is open, then the window.
  wmctrl -c 'Key and Code Page' 2>/dev/null || true
  sleep 0.2
  wmctrl -c Form1
  for ((tenth = 0; tenth < kCloseTenths; ++tenth)); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app" 2>/dev/null; then
    echo "$how: the program still runs $((kCloseTenths / 10)) s after the close" >&2
    exit 1
  fi
  status=0
  wait "$app" || status=$?
  app=
  kill -CONT "$daemon"
  daemon=
  if [ "$status" -ne 0 ]; then
    echo "$how: the program ended with status $status" >&2
    exit 1
  fi
  if [ "$(secret-tool lookup user CipherKey server nibblecrypt)" != closekey1 ]; then
    echo "$how: the keyring no longer holds the key it held" >&2
    exit 1
  fi
  echo "$how: closed cleanly"
}

close_while_waiting crypt
close_while_waiting dialog
close_while_waiting remember
echo "3 passed, 0 failed"
