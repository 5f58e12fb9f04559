#!/usr/bin/env bash
# Checks that a Debian copyright file says what LICENSE says: the
# machine-readable format, LICENSE's copyright holder, and as the MIT License
# paragraph the text that follows LICENSE's copyright line.
# Usage: copyright_test.sh COPYRIGHT_FILE LICENSE
set -euo pipefail
copyright=$1
licence=$2
status=0
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  { echo "$copyright is not in the machine-readable format"; status=1; }
holder=$(sed -n 's/^Copyright (c) //p' "$licence")
[ -n "$holder" ] || { echo "$licence holds no line 'Copyright (c) ...'"; exit 1; }
grep -qx "Copyright: $holder" "$copyright" || { echo "$copyright does not name '$holder'"; status=1; }
# The License paragraph, its indentation and " ." lines undone, is the text
# that follows LICENSE's copyright line.
if ! diff <(sed -e '1,/^License: MIT$/d' -e 's/^ //' -e 's/^\.$//' "$copyright") \
  <(sed -e '1,/^Copyright (c) /d' "$licence" | sed -e '1{/^$/d}'); then
  echo "the licence text of $copyright differs from $licence"
  status=1
fi
exit $status
