#!/usr/bin/env bash
# Checks that every file of an installation is there and that the desktop
# entry and the metainfo pass their validators as installed.
# Usage: installation_test.sh BUILD_DIR | PACKAGE.deb
#   BUILD_DIR    installs the build into a staging folder (DESTDIR)
#   PACKAGE.deb  unpacks the package, which also holds what Debian's tools
#                add: the man page compressed, the changelog and the
#                copyright file
set -euo pipefail
from=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
if [[ $from == *.deb ]]; then
  dpkg-deb -x "$from" "$stage"
  manpage=usr/share/man/man1/nibblecrypt.1.gz
  package_files=(usr/share/doc/nibblecrypt/copyright usr/share/doc/nibblecrypt/changelog.gz)
else
  DESTDIR=$stage cmake --install "$from" --prefix /usr >/dev/null
  manpage=usr/share/man/man1/nibblecrypt.1
  package_files=()
fi

id=org.nibblecrypt.Nibblecrypt
expected=(
  usr/bin/nibblecrypt
  etc/xdg/nibblecrypt/nibblecrypt.conf
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/bash-completion/completions/nibblecrypt
  usr/share/icons/hicolor/scalable/apps/$id.svg
  "$manpage"
  "${package_files[@]}"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
  if [ ! -s "$stage/$file" ]; then
    echo "missing from the installation: /$file"
    status=1
  fi
done
[ -x "$stage/usr/bin/nibblecrypt" ] || { echo "not executable: /usr/bin/nibblecrypt"; status=1; }
grep -qx 'CipherKey=zebrafinch' "$stage/etc/xdg/nibblecrypt/nibblecrypt.conf" ||
  { echo "the defaults file does not set CipherKey"; status=1; }
for file in "$manpage" "${package_files[@]}"; do
  [[ $file != *.gz ]] || gzip -t "$stage/$file" || status=1
done
for size in 16 256; do
  file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    { echo "the ${size} px icon is not a ${size} x ${size} PNG"; status=1; }
done

desktop-file-validate "$stage/usr/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$stage/usr/share/metainfo/$id.metainfo.xml" || status=1
exit $status
