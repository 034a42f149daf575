#!/usr/bin/env bash
# Where a start's work goes, counted in instructions rather than timed, so a
# busy machine does not move the figures: Tavelin (seeded as bench/run.sh
# seeds it) and the Qt skeleton run under callgrind in the bench's private
# session, and each profile is dumped the moment the window is mapped, then
# again 3 s later (the first paint, and what was left for after it).
#
#   bash bench/profile_start.sh [--language de] [BUILD]   (default: build-bench/)
#
# Prints the instructions each thread ran until the map and after it, and
# keeps the profiles in bench-results/profile/ for callgrind_annotate
# (--inclusive=yes --tree=calling). Under valgrind a start takes seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

language=
build=
while [ $# -gt 0 ]; do
  case $1 in
    --language) language=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
if [ -z "$build" ]; then
  build="$root/build-bench"
  bash scripts/setup.sh --tests
  bash scripts/setup.sh dbus valgrind
  cmake --preset bench >/dev/null
  cmake --build "$build" -j"$(nproc)"
fi
build=$(cd "$build" && pwd)

out="$root/bench-results/profile"
rm -rf "$out"
mkdir -p "$out"

# shellcheck source=bench/session.sh
source "$root/bench/session.sh"

# Tavelin from a copy beside its seeded data files, started elsewhere.
tavelin=$(python3 - "$build" "$work" <<'EOF'
import sys
sys.path.insert(0, "bench")
import measure

class Args:
    build, pictures = sys.argv[1], False

print(measure.install_tavelin(Args, sys.argv[2]).argv[0])
EOF
)

# profile NAME TITLE PROGRAM: runs PROGRAM under callgrind until its window,
# titled TITLE, is mapped, and 3 s after.
profile() {
  local name=$1 title=$2 program=$3
  (cd "$work/elsewhere" && exec valgrind --tool=callgrind --separate-threads=yes \
    --callgrind-out-file="$out/$name" "$program" >/dev/null 2>"$out/$name.log") &
  local pid=$!
  for _ in $(seq 1200); do
    xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 && break
    sleep 0.05
  done
  callgrind_control --dump=mapped "$pid" >/dev/null 2>&1
  sleep 3
  callgrind_control --dump=painted "$pid" >/dev/null 2>&1
  sleep 1
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$name"
  for part in 1 2; do
    local when="until the map"
    [ "$part" = 1 ] || when="after it"
    local total=0 threads=""
    for file in "$out/$name.$part"-*; do
      local count
      count=$(awk '/^summary:/ {print $2}' "$file")
      total=$((total + count))
      threads+=" ${file##*-}:$count"
    done
    printf '  %-14s %12d instructions (by thread:%s)\n' "$when" "$total" "$threads"
  done
}

profile tavelin '^Tavelin$' "$tavelin"
profile skeleton '^Floor skeleton$' "$build/bench/floor_skeleton"
echo "Profiles: $out"
