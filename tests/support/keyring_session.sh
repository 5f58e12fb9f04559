#!/usr/bin/env bash
# Runs a test inside a session bus of its own, with a throwaway HOME, so that
# it meets a real Secret Service and never the user's keyring.
# Usage: keyring_session.sh running|absent COMMAND [ARGUMENTS...]
#   running  GNOME Keyring's secrets component on the bus, its login keyring
#            created and unlocked with a throwaway password
#   absent   a session bus on which no Secret Service runs or can be started
# The test sees NIBBLECRYPT_TEST_SECRET_SERVICE set to the state it runs in,
# and, with the service running, NIBBLECRYPT_TEST_KEYRING_PASSWORD set to the
# login keyring's password, so that it can stop and start the daemon itself.
set -euo pipefail
. "$(dirname "$0")/private_bus_config.sh"

# How long the daemon may take to appear on the bus, in tenths of a second.
readonly kStartTenths=100

bus_call() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    "org.freedesktop.DBus.$1" "string:org.freedesktop.secrets" 2>/dev/null
}

if [ "${1:-}" = --inside ]; then
  state=$2
  shift 2
  if [ "$state" = running ]; then
    export NIBBLECRYPT_TEST_KEYRING_PASSWORD="throwaway-$RANDOM$RANDOM"
    # Reads the password on standard input, creates the login keyring under
    # HOME with it, unlocks it and forks into the background.
    if ! printf '%s' "$NIBBLECRYPT_TEST_KEYRING_PASSWORD" | gnome-keyring-daemon --unlock --components=secrets >/dev/null; then
      echo "keyring_session.sh: gnome-keyring-daemon did not start" >&2
      exit 1
    fi
    for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
      [ "$(bus_call NameHasOwner)" = "   boolean true" ] && break
      sleep 0.1
    done
    if [ "$(bus_call NameHasOwner)" != "   boolean true" ]; then
      echo "keyring_session.sh: gnome-keyring-daemon did not appear on the session bus within $((kStartTenths / 10)) s" >&2
      exit 1
    fi
  elif [ "$(bus_call NameHasOwner)" = "   boolean true" ]; then
    echo "keyring_session.sh: a Secret Service runs on a bus that should have none" >&2
    exit 1
  fi
  status=0
  NIBBLECRYPT_TEST_SECRET_SERVICE=$state "$@" || status=$?
  # The daemon that runs now: the test may have restarted it.
  daemon=$(bus_call GetConnectionUnixProcessID | awk '{print $2}' || true)
  if [ -n "$daemon" ]; then
    kill "$daemon" 2>/dev/null || true
    # Its files under HOME are removed next; let it finish with them first.
    for ((tenth = 0; tenth < kStartTenths; ++tenth)); do
      kill -0 "$daemon" 2>/dev/null || break
      sleep 0.1
    done
  fi
  exit $status
fi

state=${1:?usage: keyring_session.sh running|absent COMMAND [ARGUMENTS...]}
shift
case $state in running | absent) ;; *) echo "keyring_session.sh: unknown state $state" >&2; exit 2 ;; esac

# No service folders: nothing on this bus is started on demand, so the state
# above is the whole truth.
start_scratch_session
export XDG_CONFIG_HOME=$HOME/.config
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state
# Temporary files too, so that a scan of HOME sees every file a test made.
export TMPDIR=$HOME/tmp
mkdir "$TMPDIR"
dbus-run-session --config-file="$scratch/bus.conf" -- "$0" --inside "$state" "$@"
