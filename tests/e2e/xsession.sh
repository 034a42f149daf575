# Sourced by the real-window tests: a private X server with a window manager,
# the program copied into its own directory, and helpers to wait for windows.
# Exits 77 (skipped) where no X server can be had.

set -euo pipefail

for tool in Xvfb openbox wmctrl xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done

WORK=$(mktemp -d)
XPIDS=()
cleanup() {
  for pid in "${XPIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

start_x() {
  local fdfile="$WORK/display"
  # Without -noreset the server resets whenever its last client leaves and
  # refuses connections meanwhile: the window manager, started while
  # wmctrl polls, could find no display.
  Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
    3>"$fdfile" 2>/dev/null &
  XPIDS+=($!)
  for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$fdfile")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  openbox >"$WORK/openbox.log" 2>&1 &
  XPIDS+=($!)
  for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "no window manager on $DISPLAY"
  cat "$WORK/openbox.log"
  exit 1
}

# start_tray: a notification area of the classic kind (trayer).
start_tray() {
  command -v trayer >/dev/null || { echo "SKIP: trayer not installed"; exit 77; }
  trayer --edge bottom --align right --widthtype request --height 32 >/dev/null 2>&1 &
  XPIDS+=($!)
  for _ in $(seq 100); do xdotool search --class '^trayer$' >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the tray did not start"
  return 1
}

# show_page WINDOW X CAPTION: clicks the tab at X and waits for the caption
# the page sets.
show_page() {
  xdotool mousemove --window "$1" "$2" 12 click 1
  for _ in $(seq 100); do
    [ "$(xdotool getwindowname "$1")" = "$3" ] && return 0
    sleep 0.05
  done
  echo "no page \"$3\" after a click on its tab"
  exit 1
}

# wait_map_state ID STATE: until xwininfo reports STATE (IsViewable,
# IsUnMapped) for the window; fails after 5 s.
wait_map_state() {
  for _ in $(seq 100); do
    xwininfo -id "$1" | grep -q "$2" && return 0
    sleep 0.05
  done
  return 1
}

# hide_to_tray ID: clicks "Minimize to tray" (3,242, 102 x 21 in the window)
# and waits until the window is gone from the screen.
hide_to_tray() {
  xdotool mousemove --window "$1" 54 252 click 1
  wait_map_state "$1" IsUnMapped || { echo "the window did not go to the tray"; exit 1; }
}

# install_program DIR: the executable and what the build puts beside it: the
# default alarm.wav and, where it is built, the wake helper.
install_program() {
  mkdir -p "$1"
  cp "$TAVELIN_BIN" "$1/tavelin"
  local wav helper
  wav="$(dirname "$TAVELIN_BIN")/alarm.wav"
  [ -f "$wav" ] && cp "$wav" "$1/"
  helper="$(dirname "$TAVELIN_BIN")/tavelin-wake"
  [ -x "$helper" ] && cp "$helper" "$1/"
  return 0
}

seed_data_files() {
  local dir=$1 name
  for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
    [ -e "$dir/$name" ] || : >"$dir/$name"
  done
}

# wait_window TITLE_REGEX: prints the id of the first mapped window whose
# title matches.
wait_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "no window matching $1" >&2
  return 1
}

# wait_managed ID: until the window manager lists the window among its
# clients. A close request sent before that is dropped by the manager.
wait_managed() {
  local hex
  hex=$(printf '0x%08x' "$1")
  for _ in $(seq 200); do
    wmctrl -l 2>/dev/null | awk '{print $1}' | grep -qix "$hex" && return 0
    sleep 0.05
  done
  echo "the window manager never managed window $1" >&2
  return 1
}

# close_window ID: as the title bar's close button does.
close_window() {
  wait_managed "$1"
  wmctrl -i -c "$1"
}

# dismiss_box: presses OK on a "Saving Error" box on screen; fails when
# there is none.
dismiss_box() {
  local box
  box=$(xdotool search --onlyvisible --name '^Saving Error$' 2>/dev/null | head -n1 || true)
  [ -n "$box" ] || return 1
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  sleep 0.2
}

# close_and_wait ID PID: closes the window as its close button does and
# returns the program's exit code. A program still running a while later
# never got the request (nothing asks anything at such a close), so it is
# asked once more.
close_and_wait() {
  local id=$1 pid=$2
  close_window "$id" || { wmctrl -m >&2 || echo "no window manager" >&2; return 1; }
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "still running 10 s after the close; closing again" >&2
    wmctrl -i -c "$id"
  fi
  wait_exit "$pid" 20
}

# wait_exit PID SECONDS: the program's exit code, or fails on a time-out.
wait_exit() {
  local pid=$1 limit=$2
  for _ in $(seq $((limit * 20))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.05
  done
  echo "program did not exit within ${limit}s" >&2
  kill -9 "$pid" 2>/dev/null || true
  return 124
}
