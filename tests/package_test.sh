#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error and no warning, nor
# the informational signs of a binary built without hardening or left with
# sections a stripped binary does not need; the binary has a stack protector
# (which lintian does not look for) and starts; the package holds every file
# of an installation, marks the defaults file as a conffile, depends on what
# the keyring needs, and its copyright file is debian/copyright, which says
# what LICENSE says.
# Usage: package_test.sh PACKAGE.deb
set -euo pipefail
package=$1
tests=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$tests")
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
status=0

# Informational tags are shown so that the two kinds named here can be caught;
# lintian itself fails on the errors and warnings. It warns on stderr when run
# as root, which CI may be.
report=$(lintian --display-info --fail-on error,warning "$package" 2> >(grep -v 'running with root privileges' >&2)) ||
  status=1
[ -z "$report" ] || printf '%s\n' "$report"
if grep -qE '^I: [^ ]+ (hardening-|binary-has-unneeded-section)' <<<"$report"; then
  echo "lintian: the binary lacks hardening or keeps unneeded sections"
  status=1
fi

# The keyring: QtKeychain through shlibs, and libsecret, which QtKeychain
# loads only at run time; a Secret Service to remember the key in; Qt's own
# translations, which the program loads beside its own.
control=$(dpkg-deb --field "$package" Depends Recommends)
for wanted in '^Depends: .*libqt6keychain1' '^Depends: .*libsecret-1-0' '^Depends: .*fonts-dejavu-core' \
  '^Depends: .*qt6-translations-l10n' \
  '^Recommends: .*gnome-keyring'; do
  grep -qE "$wanted" <<<"$control" || { echo "the package's control fields lack $wanted"; status=1; }
done

# An administrator's edit of the defaults survives upgrades and removal.
dpkg-deb --info "$package" conffiles | grep -qx /etc/xdg/nibblecrypt/nibblecrypt.conf ||
  { echo "the defaults file is not a conffile"; status=1; }

"$tests/installation_test.sh" "$package" || status=1

dpkg-deb -x "$package" "$contents"
grep -q '__stack_chk_fail' <(readelf --dyn-syms --wide "$contents/usr/bin/nibblecrypt") ||
  { echo "/usr/bin/nibblecrypt is built without a stack protector"; status=1; }

# The packaged program, offscreen and away from the user's settings and
# keyring, still runs after two seconds (timeout's 124) instead of failing.
run_status=0
mkdir -m 700 "$contents/runtime"
env -i PATH="$PATH" HOME="$contents" XDG_CONFIG_HOME="$contents/config" XDG_RUNTIME_DIR="$contents/runtime" \
  QT_QPA_PLATFORM=offscreen \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$contents/no-session-bus" \
  timeout 2 "$contents/usr/bin/nibblecrypt" || run_status=$?
[ "$run_status" -eq 124 ] || { echo "the packaged program ended with status $run_status at start-up"; status=1; }

copyright=$contents/usr/share/doc/nibblecrypt/copyright
cmp -s "$copyright" "$source_dir/debian/copyright" ||
  { echo "the installed copyright file is not debian/copyright"; status=1; }
"$tests/copyright_test.sh" "$copyright" "$source_dir/LICENSE" || status=1
exit $status
