#!/usr/bin/env bash
# Checks that every C++ source of the tree is formatted as .clang-format says,
# so that a change shows only what it changes.
# Usage: formatting_test.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
cd "$1"
clang_format=${2:-clang-format}
mapfile -d '' sources < <(find app cipher tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ "${#sources[@]}" -gt 0 ] || { echo "no C++ sources found under $1"; exit 1; }
"$clang_format" --dry-run --Werror "${sources[@]}"
