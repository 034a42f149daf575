# Sourced by every real-window test: a private X server with a window manager
# and private D-Bus buses, the program copied into a folder of its own, and
# the helpers to start it, drive it by the names a screen reader reads
# (press, read_control), wait for what it does (poll) and fail saying why.
# Exits 77 (skipped) where no X server can be had.
#
# Every wait here is a poll against the clock with a generous ceiling; a
# check that something did not happen waits a named time (settle). Nothing
# counts from the test's own start: deadlines count from the moment the
# program is ready (start_program returns once its window is managed).

set -euo pipefail

for tool in Xvfb openbox wmctrl xdotool xwininfo dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done

E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's interpreter, which python3-dbus, python3-gi and pyatspi are for.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
WORK=$(mktemp -d)
XPIDS=()
cleanup() {
  for pid in "${XPIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# fail MESSAGE: the test fails, saying why, with the program's output.
fail() {
  echo "FAIL: $*"
  if declare -F fail_details >/dev/null; then fail_details; fi
  if [ -s "$WORK/tavelin.log" ]; then
    echo "--- program output:"
    cat "$WORK/tavelin.log"
  fi
  exit 1
}

# now_ms: the wall clock in milliseconds.
now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails
# once SECONDS have passed (as measured, however slow each try is).
poll() {
  local limit=$(($(now_ms) + ${1%.*} * 1000))
  shift
  while :; do
    "$@" && return 0
    [ "$(now_ms)" -lt "$limit" ] || return 1
    sleep 0.05
  done
}

# settle SECONDS WHY: waits for nothing, before a check that something did
# not happen. SECONDS is the time within which it would have happened if it
# were going to; WHY says what it is and why it would show by then. Anything
# meant to happen is polled for instead, never settled for.
settle() {
  echo "waiting ${1}s: $2" >&2
  sleep "$1"
}

# start_bus FILE: a bus of the test's own (tests/private-bus.conf: it starts
# no service the machine has installed), its address written to FILE.
start_bus() {
  dbus-daemon --config-file="$E2E/../private-bus.conf" --address="unix:dir=$WORK" --fork \
    --nopidfile --print-address=4 --print-pid=5 4>"$1" 5>"$1.pid"
  poll 10 test -s "$1.pid" || fail "the private bus did not start"
  XPIDS+=("$(head -n1 "$1.pid")")
}

# start_x: the X server, the window manager, and the private session and
# system buses: whatever runs on the machine (a desktop's bus, a
# notification daemon, logind) is out of the test's reach.
start_x() {
  local fdfile="$WORK/display"
  # Without -noreset the server resets whenever its last client leaves and
  # refuses connections meanwhile: the window manager, started while
  # wmctrl polls, could find no display.
  Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp \
    3>"$fdfile" 2>/dev/null &
  XPIDS+=($!)
  poll 20 test -s "$fdfile" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fdfile")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  start_bus "$WORK/session-bus"
  start_bus "$WORK/system-bus"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus")
  DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$WORK/system-bus")
  export DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS
  openbox >"$WORK/openbox.log" 2>&1 &
  XPIDS+=($!)
  poll 20 wmctrl -m >/dev/null 2>&1 || { cat "$WORK/openbox.log"; fail "no window manager on $DISPLAY"; }
}

# start_tray: a notification area of the classic kind (trayer); the private
# session bus has no status-item host, so the icon is the classic embedded
# window.
start_tray() {
  command -v trayer >/dev/null || { echo "SKIP: trayer not installed"; exit 77; }
  trayer --edge bottom --align right --widthtype request --height 32 >/dev/null 2>&1 &
  XPIDS+=($!)
  poll 20 xdotool search --class '^trayer$' >/dev/null 2>&1 || fail "the tray did not start"
}

# start_accessibility: the accessibility bus on the private session, and the
# program's bridge to it switched on, as a running screen reader has it.
# Needed by press, read_control and the other named steps.
start_accessibility() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "SKIP: at-spi2-core not installed"; exit 77; }
  "$py" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi not installed"; exit 77; }
  "$launcher" --launch-immediately >"$WORK/a11y.log" 2>&1 &
  XPIDS+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# start_desktop: what a user's desktop gives the program: X, its buses and
# the accessibility bus.
start_desktop() {
  start_x
  start_accessibility
}

# --- the named steps, over the accessibility tree (atspi.py) -----------------

# press NAME...: presses each button or tab, by its name, in turn.
press() {
  local args=() name
  for name in "$@"; do args+=(press "$name"); done
  "$py" "$E2E/atspi.py" "${args[@]}" || fail "could not press $*"
}
# read_control NAME: the text of the control of that name.
read_control() { "$py" "$E2E/atspi.py" read "$1" || fail "could not read $1"; }
# focus NAME: the control of that name takes the keyboard.
focus() { "$py" "$E2E/atspi.py" focus "$1" || fail "could not focus $1"; }
# where NAME: x y width height of the control, in the window's pixels.
where() { "$py" "$E2E/atspi.py" where "$1" || fail "could not find $1"; }
# shown NAME: whether a control of that name is on screen now.
shown() { ATSPI_WAIT=0 "$py" "$E2E/atspi.py" wait "$1" >/dev/null 2>&1; }

# show_page ID PAGE: presses the page's tab (Student Information, Time
# Table, Note Taker, Home Work Reminder, Alarm Clock, About) and waits for
# the caption the page sets.
show_page() {
  press "$2"
  poll 10 caption_is "$1" "Tavelin >> $2" || fail "no page \"$2\" after pressing its tab"
}
caption_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

# hide_to_tray ID: presses "Minimize to tray" and waits until the window is
# gone from the screen.
hide_to_tray() {
  press "Minimize to tray"
  wait_map_state "$1" IsUnMapped || fail "the window did not go to the tray"
}

# --- windows -----------------------------------------------------------------

# map_state ID: the window's map state (IsViewable, IsUnviewable,
# IsUnMapped), or nothing for a window that is gone.
map_state() {
  xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: *//p'
}
map_state_is() { [ "$(map_state "$1")" = "$2" ]; }
not_viewable() { [ "$(map_state "$1")" != IsViewable ]; }

# wait_map_state ID STATE: until the window's map state is STATE; fails
# after 10 s.
wait_map_state() { poll 10 map_state_is "$1" "$2"; }

# wait_off_screen ID: until the window is not viewable, or gone; fails after
# 10 s.
wait_off_screen() { poll 10 not_viewable "$1"; }

# tray_icon WINDOW: the id of the program's tray icon, a small viewable
# window of the program's class other than WINDOW.
tray_icon() {
  local candidate width
  for candidate in $(xdotool search --class '^tavelin$' 2>/dev/null || true); do
    [ "$candidate" = "$1" ] && continue
    [ "$(map_state "$candidate")" = IsViewable ] || continue
    width=$(xwininfo -id "$candidate" 2>/dev/null | sed -n 's/^ *Width: *//p')
    if [ -n "$width" ] && [ "$width" -gt 0 ] && [ "$width" -le 64 ]; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}
# wait_tray_icon WINDOW: prints the tray icon's id; fails after 20 s.
wait_tray_icon() { poll 20 tray_icon "$1" || { echo "no tray icon" >&2; return 1; }; }

# click_icon ICON [REPEAT]: clicks the middle of the tray icon's window
# (twice, as a double-click, with REPEAT 2).
click_icon() {
  local width height
  width=$(xwininfo -id "$1" | sed -n 's/^ *Width: *//p')
  height=$(xwininfo -id "$1" | sed -n 's/^ *Height: *//p')
  xdotool mousemove --window "$1" $((width / 2)) $((height / 2)) click --repeat "${2:-1}" --delay 80 1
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

# The program's main window (the question box has the same title, but not
# its fixed size).
find_main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null || true); do
    xwininfo -id "$id" | grep -q 'Width: 553' && { echo "$id"; return 0; }
  done
  return 1
}
main_window() { poll 30 find_main_window || { echo "no main window" >&2; return 1; }; }

# wait_window TITLE_REGEX: prints the id of the first mapped window whose
# title matches.
find_window() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
  [ -n "$id" ] && echo "$id"
}
wait_window() { poll 30 find_window "$1" || { echo "no window matching $1" >&2; return 1; }; }

# wait_managed ID: until the window manager lists the window among its
# clients. A close request sent before that is dropped by the manager.
managed() { wmctrl -l 2>/dev/null | awk '{print $1}' | grep -qix "$(printf '0x%08x' "$1")"; }
wait_managed() {
  poll 20 managed "$1" || { echo "the window manager never managed window $1" >&2; return 1; }
}

# start_program [NAME=VALUE...] DIR [ARG...]: starts DIR/tavelin (with
# those variables in its environment, its output in $WORK/tavelin.log) and
# waits until its window is on screen and managed: the moment the program
# is ready, from which a test counts. Sets PID and ID.
start_program() {
  local environment=()
  while [[ $1 == *=* ]]; do environment+=("$1"); shift; done
  local dir=$1
  shift
  env "${environment[@]}" "$dir/tavelin" "$@" >"$WORK/tavelin.log" 2>&1 &
  PID=$!
  ID=$(main_window) || fail "the main window did not appear"
  wait_managed "$ID" || fail "the window manager never took the window"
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
  if ! poll 10 gone "$pid"; then
    echo "still running 10 s after the close; closing again" >&2
    wmctrl -i -c "$id"
  fi
  wait_exit "$pid" 20
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# wait_exit PID SECONDS: the program's exit code, or fails on a time-out.
wait_exit() {
  local pid=$1 limit=$2
  if poll "$limit" gone "$pid"; then
    wait "$pid"
    return $?
  fi
  echo "program did not exit within ${limit}s" >&2
  kill -9 "$pid" 2>/dev/null || true
  return 124
}

# --- a desktop's status-item tray (lxqt-panel) ---------------------------------

# start_status_item_tray: lxqt-panel with its status-notifier area only, in
# a home of the test's own; PANEL is its process.
start_status_item_tray() {
  command -v lxqt-panel >/dev/null || { echo "SKIP: lxqt-panel not installed"; exit 77; }
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$XDG_CONFIG_HOME/lxqt" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  cat >"$XDG_CONFIG_HOME/lxqt/panel.conf" <<'CONF'
[General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier
position=Bottom

[statusnotifier]
type=statusnotifier
CONF
  lxqt-panel >"$WORK/panel.log" 2>&1 &
  PANEL=$!
  XPIDS+=($!)
  host_registered() { watcher_property IsStatusNotifierHostRegistered | grep -q "boolean true"; }
  poll 20 host_registered || { cat "$WORK/panel.log"; fail "the status-item tray did not start"; }
}

watcher_property() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}

# status_items: the items the tray shows, as "service/path", one a line.
status_items() {
  watcher_property RegisteredStatusNotifierItems | sed -n 's/^ *string "\(.*\)"$/\1/p'
}
first_status_item() {
  local item
  item=$(status_items | head -n1)
  [ -n "$item" ] && echo "$item"
}
# status_item: the program's item in the tray, "service/path".
status_item() { poll 10 first_status_item || { echo "no status item in the tray" >&2; return 1; }; }
# item_call COMMAND ITEM [ARG]: statusitem.py's menu, click or tooltip.
item_call() { "$py" "$E2E/statusitem.py" "$1" "${2%%/*}" "/${2#*/}" "${@:3}"; }
# activate_item ITEM: what the tray does when the user activates the icon.
activate_item() {
  dbus-send --session --type=method_call --dest="${1%%/*}" "/${1#*/}" \
    org.kde.StatusNotifierItem.Activate int32:10 int32:10
}
# wait_tooltip ITEM TEXT: until the icon's tooltip reads TEXT; fails after
# 10 s.
tooltip_is() { [ "$(item_call tooltip "$1")" = "$2" ]; }
wait_tooltip() { poll 10 tooltip_is "$1" "$2"; }

# wait_shown NAME: until a control of that name is on screen (a button's
# name says what pressing it does, so it tells its state).
wait_shown() { "$py" "$E2E/atspi.py" wait "$1" >/dev/null || fail "no control named $1 on screen"; }

# set_alarm N SECOND: on the Alarm Clock page, types alarm N's time as the
# clock will read at SECOND (since the epoch) into its picker, as a user
# does, and checks the picker reads it.
set_alarm() {
  local text
  text=$(date -d "@$2" +%H:%M:%S)
  focus "Alarm $1 time"
  xdotool type --delay 30 "$text"
  poll 10 control_reads "Alarm $1 time" "$text" || fail "alarm $1's picker reads $(read_control "Alarm $1 time"), not $text"
}
control_reads() { [ "$(read_control "$1")" = "$2" ]; }

# arm_alarm N SECOND: sets alarm N for SECOND and activates it, on the Alarm
# Clock page; fails if SECOND was reached before the alarm was armed.
arm_alarm() {
  set_alarm "$1" "$2"
  press "Activate alarm $1"
  wait_shown "Disable alarm $1"
  [ "$(date +%s)" -lt "$2" ] || fail "alarm $1 was armed only after its second"
}

# alarm_ahead N LEAD: sets alarm N (on the Alarm Clock page) for the second
# LEAD seconds from now, and sets DUE to it. Typing on a busy machine can
# take longer than the lead: then it is set again, further ahead.
alarm_ahead() {
  local lead=$2
  for _ in 1 2 3; do
    DUE=$(($(date +%s) + lead))
    set_alarm "$1" "$DUE"
    [ "$(date +%s)" -lt $((DUE - 1)) ] && return 0
    echo "alarm $1 was typed only $((DUE - $(date +%s))) s before its second: set again" >&2
    lead=$((lead * 2))
  done
  fail "alarm $1 could not be set ahead of the clock"
}

# click ID NAME: a real mouse click in the middle of the control of that
# name, for a test about what a click does (press acts without the mouse).
click() {
  local x y width height
  read -r x y width height <<<"$(where "$2")"
  xdotool mousemove --window "$1" $((x + width / 2)) $((y + height / 2)) click 1
}

# start_sound_session: the desktop (start_desktop), a private sound server
# whose only output is a null sink (nullsink.sh, in $WORK/pulse) and a tray
# (start_tray), stopped at exit; skips the test where the sound tools are
# missing.
start_sound_session() {
  for tool in pulseaudio pactl parecord pacat; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
  done
  . "$E2E/../nullsink.sh"
  server= keepalive=
  trap 'stop_processes; cleanup' EXIT
  start_desktop
  mkdir -p "$WORK/pulse"
  start_null_sink "$WORK/pulse" || fail "no sound server"
  start_tray
}

# listen_for_ring: the sound server's events, each with the moment it
# arrived, into $WORK/events (the subscriber's PID in $WORK/subscriber), and
# a recorder of the null sink into $WORK/heard.raw, its PID in RECORDER: what
# hear_ring needs.
listen_for_ring() {
  watch_events
  # Listening once it sees a client of the server come and go.
  subscriber_listens() { pactl info >/dev/null 2>&1 || true; grep -q "on client" "$WORK/events"; }
  poll 10 subscriber_listens || fail "the event subscriber did not start"
  parecord --raw --format=s16le --channels=1 --rate=48000 -d null.monitor "$WORK/heard.raw" &
  RECORDER=$!
  # Recording once the subscriber sees the recorder arrive.
  recording() { grep -q "new. on source-output" "$WORK/events"; }
  poll 10 recording || fail "the recorder did not connect"
}

# hear_ring DUE RECORDER: with the sound server's events in $WORK/events (a
# subscriber's PID in $WORK/subscriber) and RECORDER recording its output
# into $WORK/heard.raw (nullsink.sh), waits for the alarm's sound (an alarm
# not started two seconds past its second DUE has failed), records two
# seconds of it, stops both, and checks it rang in its second.
hear_ring() {
  local heard
  watch_starvation "$1"
  sound_started() { grep -q "new. on sink-input" "$WORK/events"; }
  poll $(($1 + 2 - $(date +%s))) sound_started || true
  if sound_started; then
    heard=$(stat -c %s "$WORK/heard.raw")
    heard_two_seconds() { [ "$(stat -c %s "$WORK/heard.raw")" -ge $((heard + 2 * 48000 * 2)) ]; }
    poll 10 heard_two_seconds || true
  fi
  kill "$2" "$(cat "$WORK/subscriber")" 2>/dev/null || true
  wait "$2" 2>/dev/null || true
  rang_in_its_second "$1" || fail "not on time"
}

# --- the homework sync ----------------------------------------------------------

# start_radicale: a Radicale of the test's own on a free port of this
# computer (tests/sync/harness.py), its address in RADICALE_URL; HARNESS
# also plays the phone ("add URL PATH NAME", "open URL PATH").
HARNESS="$E2E/../sync/harness.py"
start_radicale() {
  "$py" -c 'import radicale, icalendar' 2>/dev/null ||
    { echo "SKIP: radicale or python3-icalendar not installed"; exit 77; }
  "$py" "$HARNESS" serve "$WORK/radicale" "$WORK/radicale.url" >"$WORK/radicale.log" 2>&1 &
  XPIDS+=($!)
  poll 30 test -s "$WORK/radicale.url" || { cat "$WORK/radicale.log"; fail "Radicale did not start"; }
  RADICALE_URL=$(head -n1 "$WORK/radicale.url")
}

# type_password PASSWORD: into the program's password box, which it shows
# where the desktop has no secret store (the private bus has none); the box
# has the program's name as its title, but not the window's size.
find_password_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null || true); do
    xwininfo -id "$id" | grep -q 'Width: 553' || { echo "$id"; return 0; }
  done
  return 1
}
type_password() {
  local box
  box=$(poll 30 find_password_box) || fail "no password box"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_off_screen "$box" || fail "the password box stayed"
}
