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
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Everything the programs write (settings, caches) goes here, and the locale
# is fixed, so every run starts from the same place.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8 LANG=C.UTF-8
locale=C.UTF-8
if [ -n "$language" ]; then
  locale="${language}_${language^^}.UTF-8"
  export LANGUAGE=$language LC_ALL=$locale LANG=$locale
fi
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
export BENCH_XVFB_PID=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/buspid"
pids+=("$(cat "$work/buspid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
# A notification area, for Tavelin hidden in the tray.
trayer --edge bottom --align right --widthtype request --height 32 >/dev/null 2>&1 &
pids+=($!)

pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --disallow-exit \
  -L module-null-sink -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
  >"$work/pulse.log" 2>&1 &
pids+=($!)
export BENCH_PULSE_PID=$! PULSE_SERVER="unix:$work/pulse.sock"
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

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
