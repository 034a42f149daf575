#!/usr/bin/env bash
# The benchmark suite in one command. Installs what it needs (Debian 12, as
# root or through sudo), builds a Release binary in build-bench/, and measures
# on a private Xvfb + openbox session, with a session bus and a sound server
# on a null sink:
#   - start-up (cold and warm), memory and idle cost of Tavelin, two floors
#     the bench builds itself, and the peers (osmo, gnome-clocks,
#     alarm-clock-applet, xpad);
#   - load and save at scale (notepad, homework list, pictures);
#   - alarm precision, where bench/run_alarm_latency.sh exists.
#
#   bash bench/run.sh [--runs N] [--idle SECONDS] [--no-peers] [--no-cold] [--pictures]
#                     [--language de]
#
# Everything runs in the C locale, or with --language in that language (and
# its region's formats), so Tavelin starts with its translation and Qt's
# loaded.
#
# Prints the tables and keeps them, with the raw figures, in bench-results/.
# Takes about 12 minutes with the defaults (7 runs, 60 s idle), plus the
# first install.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

runs=7 idle=60 peers=1 extra=() language=
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --idle) idle=$2; shift 2 ;;
    --no-peers) peers=0; shift ;;
    --no-cold) extra+=(--no-cold); shift ;;
    --pictures) extra+=(--pictures); shift ;;
    --language) language=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

# --- what the bench needs ----------------------------------------------------
# The build's own packages, then the session, the tools that drive it and,
# unless left out, the peers.
bash scripts/setup.sh --tests
bench_packages=(dbus)
[ "$peers" -eq 1 ] && bench_packages+=(osmo gnome-clocks alarm-clock-applet xpad)
bash scripts/setup.sh "${bench_packages[@]}"

# --- Release build, apart from the developer's builds --------------------------
build="$root/build-bench"
cmake --preset bench >/dev/null
cmake --build "$build" -j"$(nproc)"

out="$root/bench-results"
rm -rf "$out"
mkdir -p "$out"

# --- a private desktop session -------------------------------------------------
# shellcheck source=bench/session.sh
source "$root/bench/session.sh"

# --- the machine -----------------------------------------------------------------
{
  echo "## Machine"
  echo
  echo "- $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores (nproc)"
  echo "- memory: $(free -h | awk '/^Mem:/{print $2 " total, " $7 " available"}')"
  echo "- $(uname -sr); load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "- Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null), Xvfb + openbox, $locale locale"
  echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo '?')"
  echo
} >"$out/machine.md"
cat "$out/machine.md"

# --- start-up, memory, idle ----------------------------------------------------------
only=()
[ "$peers" -eq 1 ] || only=(--only "Tavelin,Qt minimal window,Qt skeleton")
{ echo "## Start-up, memory, idle"; echo; } >"$out/heading.md"
python3 bench/measure.py --build "$build" --out "$out" --runs "$runs" --idle "$idle" \
  "${only[@]}" "${extra[@]}" | tee "$out/startup-memory-idle.md"

# --- data at scale -------------------------------------------------------------------
{
  echo "## Data at scale"
  echo
  echo '```'
  echo "\$ bench_notes"
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_notes" 2>/dev/null
  echo "\$ bench_homework (QtTest walltime per iteration)"
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_homework" 2>/dev/null | grep -E '^(RESULT|FAIL)|msecs' || true
  echo "\$ bench_scale"
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_scale" 2>/dev/null
  echo "\$ bench_saveall"
  QT_QPA_PLATFORM=offscreen "$build/bench/bench_saveall" 2>/dev/null
  echo '```'
  echo
} | tee "$out/data-at-scale.md"

# --- alarm precision -------------------------------------------------------------------
# Measured by the alarm's own bench where this tree has it.
{
  echo "## Alarm precision"
  echo
  if [ -f bench/run_alarm_latency.sh ] && [ -x "$build/bench/alarm_latency" ]; then
    echo '```'
    sh bench/run_alarm_latency.sh "$build" 20 2>&1 | grep -v '^$' || true
    echo '```'
  else
    echo "Not measured: this tree has no bench/run_alarm_latency.sh yet."
  fi
  echo
} | tee "$out/alarm-latency.md"

cat "$out/machine.md" "$out/heading.md" "$out/startup-memory-idle.md" "$out/data-at-scale.md" "$out/alarm-latency.md" \
  >"$out/report.md"
echo "Report: $out/report.md"
