#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks that every
# file of an installation is there and that the desktop entry and the
# metainfo pass their validators as installed.
# Usage: installation_test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

id=org.nibblecrypt.Nibblecrypt
expected=(
  usr/bin/nibblecrypt
  etc/xdg/nibblecrypt/nibblecrypt.conf
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/nibblecrypt.1.gz
  usr/share/doc/nibblecrypt/copyright
  usr/share/doc/nibblecrypt/changelog.gz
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
gzip -t "$stage/usr/share/man/man1/nibblecrypt.1.gz" || status=1
gzip -t "$stage/usr/share/doc/nibblecrypt/changelog.gz" || status=1
for size in 16 256; do
  file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    { echo "the ${size} px icon is not a ${size} x ${size} PNG"; status=1; }
done

desktop-file-validate "$stage/usr/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net --explain "$stage/usr/share/metainfo/$id.metainfo.xml" || status=1
exit $status
