# Sourced by the real-window tests: a private X server with a window manager,
# the program copied into its own directory, and helpers to wait for windows.
# Exits 77 (skipped) where no X server can be had.

set -euo pipefail

for tool in Xvfb openbox wmctrl xdotool xwininfo; do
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

# start_tray: a notification area of the classic kind (trayer). The icon is
# then the classic embedded window: a session bus inherited from the desktop
# the test was started from would hand it to that desktop's tray instead.
start_tray() {
  command -v trayer >/dev/null || { echo "SKIP: trayer not installed"; exit 77; }
  unset DBUS_SESSION_BUS_ADDRESS
  trayer --edge bottom --align right --widthtype request --height 32 >/dev/null 2>&1 &
  XPIDS+=($!)
  for _ in $(seq 100); do xdotool search --class '^trayer$' >/dev/null 2>&1 && return 0; sleep 0.05; done
  echo "the tray did not start"
  return 1
}

# Where things are, in the 553 x 266 window's own coordinates: the tabs
# along the strip at y = TAB_Y, each by the middle of its label with the
# caption its page sets, and each control by a point inside it. UI_SCALE is
# the program's QT_SCALE_FACTOR, for a script that sets one.
UI_SCALE=${UI_SCALE:-1}
TAB_Y=12
declare -gA TAB_X=([student]=63 [timetable]=165 [notes]=240 [homework]=348 [alarm]=454 [about]=523)
declare -gA TAB_CAPTION=(
  [student]="Tavelin >> Student Information"
  [timetable]="Tavelin >> Time Table"
  [notes]="Tavelin >> Note Taker"
  [homework]="Tavelin >> Home Work Reminder"
  [alarm]="Tavelin >> Alarm Clock"
  [about]="Tavelin >> About"
)
declare -gA CONTROL=(
  [name]="170 48"     # Student Information: the name box
  [notepad]="100 100" # Note Taker: the notepad
  [arm1]="274 51"     # Alarm Clock: alarm 1's "Activate"
  [arm2]="274 88"     # Alarm Clock: alarm 2's "Activate"
  [to_tray]="54 252"  # "Minimize to tray" (3,242, 102 x 21), on the first three pages
  [icon]="8 8"        # in the tray icon's own window, not the main one
)

# locate NAME: sets X and Y to the control's point, scaled as the program is.
locate() {
  [ -n "${CONTROL[$1]:-}" ] || { echo "no control named $1 in xsession.sh" >&2; exit 1; }
  read -r X Y <<<"${CONTROL[$1]}"
  X=$((X * UI_SCALE)) Y=$((Y * UI_SCALE))
}

# click_control WINDOW NAME [XDOTOOL...]: clicks the control, then runs the
# xdotool commands given in the same call, so they follow the click at once
# (e.g. `click_control "$id" notepad key ctrl+End`).
click_control() {
  local window=$1 X Y
  locate "$2"
  shift 2
  xdotool mousemove --window "$window" "$X" "$Y" click 1 "$@"
}

# double_click_control WINDOW NAME: two clicks as a user double-clicks.
double_click_control() {
  local X Y
  locate "$2"
  xdotool mousemove --window "$1" "$X" "$Y" click --repeat 2 --delay 80 1
}

# click_tab WINDOW TAB: clicks the tab (student, timetable, notes, homework,
# alarm, about).
click_tab() {
  [ -n "${TAB_X[$2]:-}" ] || { echo "no tab named $2 in xsession.sh" >&2; exit 1; }
  xdotool mousemove --window "$1" $((${TAB_X[$2]} * UI_SCALE)) $((TAB_Y * UI_SCALE)) click 1
}

# show_tab WINDOW TAB: clicks the tab and waits for the caption its page
# sets. The page shown at the start has set none yet.
show_tab() {
  click_tab "$1" "$2"
  for _ in $(seq 100); do
    [ "$(xdotool getwindowname "$1")" = "${TAB_CAPTION[$2]}" ] && return 0
    sleep 0.05
  done
  echo "no page \"${TAB_CAPTION[$2]}\" after a click on its tab"
  exit 1
}

# settle SECONDS WHY: waits for nothing, before a check that something did
# not happen. SECONDS is the time within which it would have happened if it
# were going to; WHY says what it is and why it would show by then. Anything
# meant to happen is polled for instead, never settled for.
settle() {
  echo "waiting ${1}s: $2" >&2
  sleep "$1"
}

# map_state ID: the window's map state (IsViewable, IsUnviewable,
# IsUnMapped), or nothing for a window that is gone.
map_state() {
  xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: *//p'
}

# wait_map_state ID STATE: until the window's map state is STATE; fails
# after 5 s.
wait_map_state() {
  for _ in $(seq 100); do
    [ "$(map_state "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# wait_off_screen ID: until the window is not viewable, or gone; fails
# after 5 s.
wait_off_screen() {
  for _ in $(seq 100); do
    [ "$(map_state "$1")" != IsViewable ] && return 0
    sleep 0.05
  done
  return 1
}

# hide_to_tray ID: clicks "Minimize to tray" and waits until the window is
# gone from the screen.
hide_to_tray() {
  click_control "$1" to_tray
  wait_map_state "$1" IsUnMapped || { echo "the window did not go to the tray"; return 1; }
}

# wait_tray_icon WINDOW: prints the id of the program's tray icon, a small
# viewable window of the program's class other than WINDOW; fails after 10 s.
wait_tray_icon() {
  local candidate width
  for _ in $(seq 200); do
    for candidate in $(xdotool search --class '^tavelin$' 2>/dev/null || true); do
      [ "$candidate" = "$1" ] && continue
      [ "$(map_state "$candidate")" = IsViewable ] || continue
      width=$(xwininfo -id "$candidate" 2>/dev/null | sed -n 's/^ *Width: *//p')
      if [ -n "$width" ] && [ "$width" -gt 0 ] && [ "$width" -le 64 ]; then
        echo "$candidate"
        return 0
      fi
    done
    sleep 0.05
  done
  echo "no tray icon" >&2
  return 1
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

# main_window: the id of the program's main window (the question box has the
# same title, but not its fixed size).
main_window() {
  local id
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null || true); do
      xwininfo -id "$id" | grep -q 'Width: 553' && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  echo "no main window" >&2
  return 1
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
  # Gone before the caller looks for the next box, or it counts twice.
  wait_off_screen "$box" || { echo "the box stayed on screen after Return" >&2; exit 1; }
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
