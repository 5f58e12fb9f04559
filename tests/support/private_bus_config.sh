# Sourced by the test session scripts: the scratch folder of a session, and
# the configuration of a private session bus that knows no services, so that
# nothing on it is started on demand (an installed GNOME Keyring would
# otherwise be started by the first request for the Secret Service).

# Writes the private bus's configuration, listening in the folder given.
# Usage: write_private_bus_config CONFIG_FILE LISTEN_FOLDER
write_private_bus_config() {
  cat >"$1" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$2</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
}

# Makes the session's scratch folder $scratch, removed when the script exits,
# with a HOME and an XDG_RUNTIME_DIR of its own (both 0700) and the private
# bus's configuration in $scratch/bus.conf, listening in the runtime folder;
# points HOME and XDG_RUNTIME_DIR there and unsets what names the desktop's
# own session, its keyring or its accessibility bus, so that the test meets
# none of the user's.
# Usage: start_scratch_session
start_scratch_session() {
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -m 700 "$scratch/home" "$scratch/runtime"
  write_private_bus_config "$scratch/bus.conf" "$scratch/runtime"
  export HOME=$scratch/home
  export XDG_RUNTIME_DIR=$scratch/runtime
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_KEYRING_CONTROL AT_SPI_BUS_ADDRESS
}
