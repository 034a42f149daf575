#!/usr/bin/env bash
# Fails on any clang-tidy finding (the checks .clang-tidy lists) in the
# program's own code: the five layers and the wake helper. Needs a configured
# build folder for its compile commands (scripts/test.sh makes build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang-tidy
build=${TIDY_BUILD_DIR:-build}
[ -f "$build/compile_commands.json" ] || cmake --preset dev >/dev/null
# Qt's generated sources must exist for the files that include them.
cmake --build "$build" -j"$(nproc)" --target tavelin >/dev/null
mapfile -t files < <(git ls-files 'core/*.cpp' 'platform/*.cpp' 'platform/**/*.cpp' 'widgets/*.cpp' \
  'window/*.cpp' 'app/*.cpp')
log="${TMPDIR:-/tmp}/tidy.log"
if ! printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>&1; then
  grep -E '(warning|error):' "$log" | sort -u | head -n 60
  echo "clang-tidy: the findings above need mending (or a reasoned NOLINT)"
  exit 1
fi
echo "clang-tidy: ${#files[@]} files, no findings"
