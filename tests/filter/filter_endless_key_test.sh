#!/usr/bin/env bash
# A key descriptor that gives bytes without end and no line break (a device
# such as /dev/zero, a program that never stops writing) is refused as too
# long once it has given more than any key, never read for ever.
# Usage: filter_endless_key_test.sh NIBBLECRYPT
set -uo pipefail
readonly program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/none LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES

# The same run with a key that ends is fine: a refusal below is the key's.
if ! printf 'text' | "$program" --crypt --key-fd 3 3< <(printf 'somekey\n') >/dev/null; then
  echo "filter_endless_key_test.sh: a run with a key from descriptor 3 failed" >&2
  exit 1
fi
status=0
for source in "/dev/zero" "endless letters"; do
  if [ "$source" = /dev/zero ]; then
    printf 'text' | timeout 30 "$program" --crypt --key-fd 3 3</dev/zero >"$work/output" 2>"$work/error"
  else
    printf 'text' | timeout 30 "$program" --crypt --key-fd 3 3< <(yes k | tr -d '\n') >"$work/output" 2>"$work/error"
  fi
  ended=$?
  if [ "$ended" = 124 ]; then
    echo "filter_endless_key_test.sh: the key from $source was read for ever" >&2
    status=1
  elif [ "$ended" != 2 ] || [ -s "$work/output" ]; then
    echo "filter_endless_key_test.sh: the key from $source ended with status $ended, not refused as too long:" >&2
    cat "$work/error" >&2
    status=1
  fi
done
exit $status
