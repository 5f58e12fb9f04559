#!/usr/bin/env bash
# Fails when a translation is unfinished, missing or left over: runs lupdate
# on copies of the .ts files against the program's sources (the same list and
# options as the update_translations target), then looks for texts of the
# code without a finished translation (lupdate adds them as unfinished),
# entries whose text the code no longer has (obsolete or vanished) and any
# warning of lupdate's, such as texts it cannot read a context for.
#
# usage: translations_complete.sh LUPDATE PROJECT_SCRIPT PROJECT_GENERATOR TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1 project_script=$2 project_generator=$3
shift 3
ts_files=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do ts_files+=("$1"); shift; done
shift
options=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "${ts_files[@]}"; do
  [ -f "$ts" ] || { echo "FAIL: $ts is missing"; exit 1; }
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
# The project with the copies in place of the .ts files.
{
  echo "include(\"$project_script\")"
  echo "set(lupdate_translations \"$(IFS=';'; echo "${copies[*]}")\")"
} >"$work/project.cmake"
cmake -DIN_FILE="$work/project.cmake" -DOUT_FILE="$work/project.json" -P "$project_generator"
"$lupdate" -project "$work/project.json" "${options[@]}" >"$work/lupdate.log" 2>&1

status=0
# lupdate's own report is "Updating 'file'..." and "Found N source text(s) (...)".
if grep -v -e "^Updating '" -e '^ *Found [0-9]* source text' -e '^ *Kept [0-9]* obsolete' "$work/lupdate.log"; then
  echo "FAIL: lupdate warned (above); every translatable text needs a context that lupdate can read"
  status=1
fi
for copy in "${copies[@]}"; do
  name=$(basename "$copy")
  # Each offending message with the source text before it.
  if grep -B6 -E 'type="(unfinished|obsolete|vanished)"' "$copy" | grep -E '<name>|<source>|type="'; then
    echo "FAIL: translations/$name has unfinished, missing or left-over entries (above):" \
      "run 'cmake --build build --target update_translations' and translate them in Qt Linguist"
    status=1
  fi
done
[ $status -eq 0 ] && echo "All texts of the code are translated in ${#copies[@]} languages."
exit $status
