# Sourced by the real-window tests of desktop notifications: after lib.sh, a
# sound server on a null sink (an alarm nobody can hear brings the window
# forward by itself), a status-item tray, and a scripted notification server
# (notifyserver.py) whose calls land in $NOTICES, the bus watched by
# dbus-monitor into $WORK/monitor.log. Skips (77) where the tools are not
# installed.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

"$py" -c 'import dbus, gi; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: python3-dbus and python3-gi not installed"; exit 77; }
for tool in dbus-send dbus-monitor pulseaudio pactl pacat; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
. "$E2E/../nullsink.sh"
server= keepalive=
trap 'stop_processes; cleanup' EXIT

NOTICES="$WORK/notifications.jsonl"
fail_details() { echo "--- notification calls:"; cat "$NOTICES"; }

start_notification_session() {
  start_desktop
  mkdir -p "$WORK/pulse"
  start_null_sink "$WORK/pulse" || fail "no sound server"
  start_status_item_tray
  : >"$NOTICES"
  "$py" "$E2E/notifyserver.py" "$NOTICES" "$WORK/server-ready" >"$WORK/server.log" 2>&1 &
  notifier=$!
  XPIDS+=("$notifier")
  poll 20 test -s "$WORK/server-ready" ||
    { cat "$WORK/server.log"; fail "the notification server did not start"; }
  dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$WORK/monitor.log" 2>&1 &
  XPIDS+=($!)
}

# calls FILTER: the recorded calls, as JSON lines, that FILTER (Python, over
# the call c) accepts.
calls() {
  "$py" - "$NOTICES" "$1" <<'PY'
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    c = json.loads(line)
    if eval(sys.argv[2], {}, {"c": c}):
        print(line, end="")
PY
}
first_call() {
  local found
  found=$(calls "$1" | head -n1)
  [ -n "$found" ] && echo "$found"
}
# wait_call SECONDS FILTER: the first call FILTER accepts, once it comes.
wait_call() { poll "$1" first_call "$2"; }
# field CALL NAME: one field of a recorded call.
field() { "$py" -c 'import json, sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$1" "$2"; }
# invoke ID KEY: the user chooses the notification's button.
invoke() {
  dbus-send --session --type=method_call --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.example.TavelinTest.Invoke "uint32:$1" "string:$2"
}

# start_alarm_in_tray LEAD: the program started on a data folder of its own,
# alarm 1 set through its picker to ring LEAD seconds from now and armed,
# and the window hidden in the tray from the first page before that second.
# Sets ID, PID and ALARM (its second since the epoch).
start_alarm_in_tray() {
  local app="$WORK/app"
  install_program "$app"
  seed_data_files "$app"
  start_program "$app"
  show_page "$ID" "Alarm Clock"
  ALARM=$(($(date +%s) + $1))
  arm_alarm 1 "$ALARM"
  show_page "$ID" "Student Information"
  hide_to_tray "$ID"
  [ "$(date +%s)" -lt "$ALARM" ] || fail "hidden only after the alarm's second"
}

# arm_and_hide ID ALARM...: on the Alarm Clock page, activates each alarm
# given (1, 2), then hides the window in the tray from the first page.
arm_and_hide() {
  local id=$1 alarm
  shift
  show_page "$id" "Alarm Clock"
  for alarm in "$@"; do press "Activate alarm $alarm"; done
  show_page "$id" "Student Information"
  hide_to_tray "$id"
}
