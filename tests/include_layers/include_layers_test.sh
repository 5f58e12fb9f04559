#!/usr/bin/env bash
# Checks that an #include across the layers fails to compile: configures the
# project beside this script (the real tree's libraries and a probe pair for
# each) in a scratch folder, then builds every probe alone. A library's
# allowed header must compile; a forbidden one, by its name or by its path
# from the root, must fail for want of that very header. No source climbs out
# of its library's folder, and none below the widgets names Qt Gui's or Qt
# Widgets' headers by their module's path.
# Usage: include_layers_test.sh SOURCE_DIR GENERATOR CXX_COMPILER
set -euo pipefail
source=$1
generator=$2
compiler=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cmake -S "$(dirname "$0")" -B "$scratch/build" -G "$generator" -DCMAKE_CXX_COMPILER="$compiler" \
  -DNIBBLECRYPT_SOURCE_DIR="$source" >"$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log"
  exit 1
fi

status=0
log=$scratch/build.log
while read -r library allowed probe forbidden; do
  if ! cmake --build "$scratch/build" --target "${library}_allowed" >"$log" 2>&1; then
    echo "FAIL: $library cannot include $allowed, which it may use:"
    cat "$log"
    status=1
  fi
  if cmake --build "$scratch/build" --target "${library}_$probe" >"$log" 2>&1; then
    echo "FAIL: $library compiles an #include of $forbidden, which it must not reach"
    status=1
  elif ! grep -qF "$forbidden: No such file or directory" "$log"; then
    echo "FAIL: the probe of $library with $forbidden fails for another reason than the missing header:"
    cat "$log"
    status=1
  else
    echo "ok: $library includes $allowed, not $forbidden"
  fi
done <"$scratch/build/probes.txt"

# The includes that no include path refuses, read from the sources
# themselves: "../" reaches any folder of the tree, and <QtGui/...> or
# <QtWidgets/...> are found through Qt Core's include folder.
while read -r library folder widgets; do
  if found=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\.\./' "$folder"); then
    echo "FAIL: $library includes by a path out of its folder:"
    echo "$found"
    status=1
  fi
  if [[ $widgets == no ]] &&
    found=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Qt(Gui|Widgets)/' "$folder"); then
    echo "FAIL: $library, below the widgets, includes Qt Gui or Qt Widgets:"
    echo "$found"
    status=1
  fi
done <"$scratch/build/folders.txt"
exit $status
