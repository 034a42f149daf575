# shellcheck shell=bash
# A private desktop session for the bench's programs, sourced by bench/run.sh
# and bench/profile_start.sh: Xvfb with openbox and a notification area, a
# session bus, and PulseAudio on a null sink, HOME and the runtime folder in a
# temporary folder, and the C locale, or $language's where it is set. Sets
# work (the temporary folder), pids (everything started, stopped again at
# exit), DISPLAY, DBUS_SESSION_BUS_ADDRESS, PULSE_SERVER and locale.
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
