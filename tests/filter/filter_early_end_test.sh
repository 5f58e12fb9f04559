#!/usr/bin/env bash
# A run whose output closes early ends at once, even while its input stays
# open with nothing more to read: a refusal (status 2), or SIGPIPE where the
# signal is not ignored (status 141), but never a wait for the input. Each
# mode: --crypt and --decrypt, text and --binary.
# Usage: filter_early_end_test.sh NIBBLECRYPT
set -uo pipefail
readonly program=$1

work=$(mktemp -d)
producer=
trap '[ -n "$producer" ] && kill "$producer" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config/nibblecrypt"
printf '[General]\nCipherKey=earlykey\n' >"$work/config/nibblecrypt/nibblecrypt.conf"
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/none
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Inputs that the filter has read to their end, waiting for more, when its
# output fails: 1 MB for --crypt (2 MB of letters, written 512 KB at a
# time), the letters of 2.2 MB for --decrypt (which writes 1 MB at a time).
yes 'A line of text that the filter takes.' | head -c 1000000 >"$work/text"
head -c 1000000 /dev/urandom >"$work/bytes"
yes 'A line of text that the filter takes.' | head -c 2200000 >"$work/longer.text"
head -c 2200000 /dev/urandom >"$work/longer.bytes"
"$program" --crypt <"$work/longer.text" >"$work/text.letters" || exit 1
"$program" --crypt --binary <"$work/longer.bytes" >"$work/bytes.letters" || exit 1

status=0
mkfifo "$work/input"
for run in "--crypt:text" "--crypt --binary:bytes" "--decrypt:text.letters" "--decrypt --binary:bytes.letters"; do
  options=${run%%:*}
  # The input, then a minute more of nothing before it ends.
  { cat "$work/${run##*:}"; exec sleep 60; } >"$work/input" &
  producer=$!
  # shellcheck disable=SC2086 # the options are words
  timeout 30 "$program" $options --quiet <"$work/input" 2>"$work/error" | head -c 10 >/dev/null
  ended=${PIPESTATUS[0]}
  kill "$producer" 2>/dev/null
  wait "$producer" 2>/dev/null
  producer=
  if [ "$ended" = 124 ]; then
    echo "filter_early_end_test.sh: $options went on waiting for its input after its output closed" >&2
    status=1
  elif [ "$ended" != 2 ] && [ "$ended" != 141 ]; then
    echo "filter_early_end_test.sh: $options ended with status $ended after its output closed" >&2
    cat "$work/error" >&2
    status=1
  fi
done
exit $status
