# Sourced by the test session scripts: writes the configuration of a private
# session bus that knows no services, so that nothing on it is started on
# demand (an installed GNOME Keyring would otherwise be started by the first
# request for the Secret Service), listening in the folder given.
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
