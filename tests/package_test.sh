#!/usr/bin/env bash
# Checks a built Debian package: lintian finds no error and no warning, nor
# the informational signs of a binary built without hardening or left with
# sections a stripped binary does not need; the binary has a stack protector
# (which lintian does not look for); and the copyright file is LICENSE in
# Debian's machine-readable form.
# Usage: package_test.sh PACKAGE.deb
set -euo pipefail
package=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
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

# The keyring: QtKeychain through shlibdeps, and libsecret, which QtKeychain
# loads only at run time; a Secret Service to remember the key in.
control=$(dpkg-deb --field "$package" Depends Recommends)
for wanted in '^Depends: .*libqt6keychain1' '^Depends: .*libsecret-1-0' '^Recommends: .*gnome-keyring'; do
  grep -qE "$wanted" <<<"$control" || { echo "the package's control fields lack $wanted"; status=1; }
done

dpkg-deb -x "$package" "$contents"
grep -q '__stack_chk_fail' <(readelf --dyn-syms --wide "$contents/usr/bin/nibblecrypt") ||
  { echo "/usr/bin/nibblecrypt is built without a stack protector"; status=1; }

copyright=$contents/usr/share/doc/nibblecrypt/copyright
licence=$source_dir/LICENSE
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  { echo "the copyright file is not in the machine-readable format"; status=1; }
holder=$(sed -n 's/^Copyright (c) //p' "$licence")
grep -qx "Copyright: $holder" "$copyright" || { echo "the copyright file does not name '$holder'"; status=1; }
# The License paragraph, its indentation and " ." lines undone, is the text
# that follows LICENSE's copyright line.
if ! diff <(sed -e '1,/^License: MIT$/d' -e 's/^ //' -e 's/^\.$//' "$copyright") \
  <(sed -e '1,/^Copyright (c) /d' "$licence" | sed -e '1{/^$/d}'); then
  echo "the copyright file's licence text differs from LICENSE"
  status=1
fi
exit $status
