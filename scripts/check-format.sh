#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says.
# Lists the files and the first differences; `clang-format -i FILE` mends one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/format.log"; then
  grep -E '^[^ ].*(warning|error):' "${TMPDIR:-/tmp}/format.log" | cut -d: -f1 | sort -u
  head -n 40 "${TMPDIR:-/tmp}/format.log"
  echo "clang-format: the files above need formatting"
  exit 1
fi
echo "clang-format: ${#files[@]} files as .clang-format says"
