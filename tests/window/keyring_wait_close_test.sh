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
# How long a window may take to come, in seconds, and any other step the
# script waits for, in tenths of a second: bounds a hang only.
readonly kStartSeconds=20
readonly kStepTenths=200

daemon=
app=
cleanup() {
  [ -n "$daemon" ] && kill -CONT "$daemon" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
}
trap cleanup EXIT

# A key remembered as nibblecrypt remembers it, and the record of it; the
# key dialog's "Remember" ticked, as the user left it, so that OK there
# remembers the key typed.
printf %s closekey1 | secret-tool store --label=test user CipherKey server nibblecrypt type plaintext
mkdir -p "$XDG_STATE_HOME/nibblecrypt"
: >"$XDG_STATE_HOME/nibblecrypt/key-remembered"
: >"$XDG_STATE_HOME/nibblecrypt/remember-ticked"

daemon_pid() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets | awk '{print $2}'
}

# Polls until the command given succeeds, for up to kStepTenths; fails if
# it never does.
wait_until() {
  local tenth
  for ((tenth = 0; tenth < kStepTenths; ++tenth)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Whether the program asks the keyring now: each step of a keyring job runs
# in a thread of its own, which ends once the keyring has answered (or the
# wait has been stopped). Such a thread bears the program's name, as a new
# thread inherits it, while Qt's and GLib's threads are named after their
# tasks; the main thread is the one whose ID is the process's.
asks_keyring() {
  local task name
  name=$(cat "/proc/$app/comm") || return 1
  for task in /proc/"$app"/task/*; do
    [ "${task##*/}" = "$app" ] && continue
    [ "$(cat "$task/comm" 2>/dev/null)" = "$name" ] && return 0
  done
  return 1
}
answered_keyring() { ! asks_keyring; }

# Stops the keyring daemon; a signal is delivered after kill returns, so
# the daemon counts as stopped once its state in /proc says so ("T").
stop_daemon() {
  daemon=$(daemon_pid)
  kill -STOP "$daemon"
  if ! wait_until daemon_stopped; then
    echo "the keyring daemon did not stop" >&2
    exit 1
  fi
}
daemon_stopped() {
  local stat
  stat=$(cat "/proc/$daemon/stat") || return 1
  stat=${stat##*) }
  [ "${stat%% *}" = T ]
}

# Whether a window named as the key dialog is mapped.
dialog_shown() { xdotool search --onlyvisible --name '^Key and Code Page$' >/dev/null; }
dialog_gone() { ! dialog_shown; }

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
      stop_daemon
      xdotool key space  # Crypt has the focus
      ;;
    dialog)
      stop_daemon
      xdotool key ctrl+k
      # The dialog asks the keyring before the window manager has mapped
      # it; a close that came before the dialog would be lost on the window
      # it blocks.
      timeout "$kStartSeconds" xdotool search --sync --onlyvisible --name '^Key and Code Page$' >/dev/null
      ;;
    remember)
      xdotool key ctrl+k
      timeout "$kStartSeconds" xdotool search --sync --onlyvisible --name '^Key and Code Page$' >/dev/null
      # The dialog has asked the keyring before it shows: its first answer.
      if ! wait_until answered_keyring; then
        echo "$how: the key dialog's first read of the keyring did not end" >&2
        exit 1
      fi
      stop_daemon
      xdotool type --delay 20 another2
      xdotool key Tab
      xdotool type --delay 20 another2
      xdotool key Return
      ;;
  esac
  # Waiting for the stopped daemon's answer.
  if ! wait_until asks_keyring; then
    echo "$how: the program did not ask the keyring" >&2
    exit 1
  fi
  if ! kill -0 "$app" 2>/dev/null; then
    echo "$how: the program ended before it was closed" >&2
    exit 1
  fi
  # The desktop closes the dialog first where one is open, then the window.
  if [ "$how" != crypt ]; then
    if ! wmctrl -c 'Key and Code Page' || ! wait_until dialog_gone; then
      echo "$how: the key dialog stayed open when closed" >&2
      exit 1
    fi
  fi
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
