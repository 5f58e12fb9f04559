#!/usr/bin/env bash
# 1 GB through --crypt and back through --decrypt, text (two kinds) and
# --binary, each exact, each process at most 32 MB resident at its peak (GNU
# time's maximum resident set size). Usage: filter_memory_test.sh NIBBLECRYPT
set -euo pipefail
readonly program=$1
readonly bytes=$((1 << 30))
readonly most_kb=$((32 * 1024))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/nibblecrypt"
printf '[General]\nCipherKey=memorykey\n' >"$work/config/nibblecrypt/nibblecrypt.conf"
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/none
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Whole lines of text with characters beyond ASCII, up to about 1 GB.
text() {
  local line='A line of text, with wörds beyond ASCII: déjà vu, €5, ñ, 😀, and some digits 0123456789.'
  local length
  length=$(printf '%s\n' "$line" | wc -c)
  yes "$line" | head -c $((bytes / length * length))
}

# Short lines with no two adjacent bytes below 0x40 but CR LF, so that the
# decrypted text has few places where a decoder may cut it.
uncut() {
  yes hello | head -c $((bytes / 6 * 6))
}

status=0
for mode in text uncut binary; do
  options=()
  [ "$mode" = binary ] && options=(--binary)
  case $mode in
    text) source=text ;;
    uncut) source=uncut ;;
    binary) source="head -c $bytes /dev/urandom" ;;
  esac
  # The input's checksum from tee's copy, by a reader of this shell's own, so
  # that it can be waited for.
  rm -f "$work/copy"
  mkfifo "$work/copy"
  sha256sum <"$work/copy" >"$work/in.sum" &
  summer=$!
  # yes ends by SIGPIPE; the filters' own statuses count.
  set +e
  $source | tee "$work/copy" |
    /usr/bin/time -f %M -o "$work/crypt.kb" "$program" --crypt "${options[@]}" |
    /usr/bin/time -f %M -o "$work/decrypt.kb" "$program" --decrypt "${options[@]}" | sha256sum >"$work/out.sum"
  statuses=("${PIPESTATUS[@]}")
  set -e
  if [ "${statuses[2]}" != 0 ] || [ "${statuses[3]}" != 0 ]; then
    echo "filter_memory_test.sh: $mode: --crypt ended with status ${statuses[2]}, --decrypt with ${statuses[3]}" >&2
    status=1
  fi
  wait "$summer"  # the checksum of tee's copy may finish last
  for step in crypt decrypt; do
    kb=$(tail -n 1 "$work/$step.kb")
    echo "$mode --$step: peak resident memory $((kb / 1024)) MB"
    if [ "$kb" -gt "$most_kb" ]; then
      echo "filter_memory_test.sh: $mode --$step held $kb KB, more than $most_kb KB" >&2
      status=1
    fi
  done
  if ! cmp -s "$work/in.sum" "$work/out.sum"; then
    echo "filter_memory_test.sh: the $mode round trip did not give back the input" >&2
    status=1
  fi
done
exit $status
