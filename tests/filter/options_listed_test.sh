#!/usr/bin/env bash
# Every option that --help lists is in the man page and in the bash
# completion file too. Usage: options_listed_test.sh NIBBLECRYPT MANPAGE COMPLETION
set -euo pipefail
readonly program=$1 manpage=$2 completion=$3
options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '-[a-z-]+')
[ -n "$options" ] || { echo "options_listed_test.sh: --help lists no options" >&2; exit 1; }
# What the completion offers after a lone dash.
offered=$(bash -c 'source "$1"; COMP_WORDS=(nibblecrypt -); COMP_CWORD=1; _nibblecrypt; printf "%s\n" "${COMPREPLY[@]}"' \
  _ "$completion")
status=0
for option in $options; do
  # The man page writes each dash as \-.
  if ! grep -qF -- "${option//-/\\-}" "$manpage"; then
    echo "options_listed_test.sh: the man page does not list $option" >&2
    status=1
  fi
  if ! grep -qxF -- "$option" <<<"$offered"; then
    echo "options_listed_test.sh: the bash completion does not offer $option" >&2
    status=1
  fi
done
exit $status
