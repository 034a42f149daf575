# Sourced by the real-window tests of desktop notifications: after
# xsession.sh and sessionbus.sh, a sound server on a null sink (an alarm
# nobody can hear brings the window forward by itself), a status-item tray,
# and a scripted notification server (notifyserver.py) whose calls land in
# $NOTICES, the bus watched by dbus-monitor into $WORK/monitor.log. Skips
# (77) where the tools are not installed.
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/sessionbus.sh"
E2E=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Debian's interpreter, which python3-dbus and python3-gi are installed for.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
"$py" -c 'import dbus, gi; from gi.repository import GLib' 2>/dev/null ||
  { echo "SKIP: python3-dbus and python3-gi not installed"; exit 77; }
for tool in dbus-monitor pulseaudio pactl pacat; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
. "$E2E/../nullsink.sh"
server= keepalive=
trap 'stop_processes; cleanup' EXIT

NOTICES="$WORK/notifications.jsonl"

start_notification_session() {
  start_x
  mkdir -p "$WORK/pulse"
  start_null_sink "$WORK/pulse" || { echo "no sound server"; exit 1; }
  start_session_bus
  start_status_item_tray
  : >"$NOTICES"
  "$py" "$E2E/notifyserver.py" "$NOTICES" "$WORK/server-ready" >"$WORK/server.log" 2>&1 &
  notifier=$!
  XPIDS+=("$notifier")
  for _ in $(seq 100); do [ -s "$WORK/server-ready" ] && break; sleep 0.05; done
  [ -s "$WORK/server-ready" ] ||
    { echo "the notification server did not start"; cat "$WORK/server.log"; exit 1; }
  dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$WORK/monitor.log" 2>&1 &
  XPIDS+=($!)
}

fail() {
  echo "FAIL: $*"
  echo "--- notification calls:"; cat "$NOTICES"
  echo "--- program output:"; cat "$WORK/tavelin.log" 2>/dev/null
  exit 1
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
# wait_call SECONDS FILTER: the first call FILTER accepts, once it comes.
wait_call() {
  local found
  for _ in $(seq $(($1 * 10))); do
    found=$(calls "$2" | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
# field CALL NAME: one field of a recorded call.
field() { "$py" -c 'import json, sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$1" "$2"; }
# invoke ID KEY: the user chooses the notification's button.
invoke() {
  dbus-send --session --type=method_call --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.example.TavelinTest.Invoke "uint32:$1" "string:$2"
}

# status_item: the program's item in the tray, "service/path".
status_item() {
  local item=""
  for _ in $(seq 100); do
    item=$(status_items | head -n1)
    [ -n "$item" ] && { echo "$item"; return 0; }
    sleep 0.05
  done
  echo "no status item in the tray" >&2
  return 1
}
# item_call COMMAND ITEM [ARG]: statusitem.py's menu, click or tooltip.
item_call() { "$py" "$E2E/statusitem.py" "$1" "${2%%/*}" "/${2#*/}" "${@:3}"; }
# activate_item ITEM: what the tray does when the user activates the icon.
activate_item() {
  dbus-send --session --type=method_call --dest="${1%%/*}" "/${1#*/}" \
    org.kde.StatusNotifierItem.Activate int32:10 int32:10
}
# wait_tooltip ITEM TEXT: until the icon's tooltip reads TEXT; fails after 5 s.
wait_tooltip() {
  for _ in $(seq 50); do
    [ "$(item_call tooltip "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
# arm_and_hide ID ARM...: on the Alarm Clock page, clicks each arm button at
# the x,y given, then hides the window in the tray from the first page.
arm_and_hide() {
  local id=$1 at
  shift
  show_tab "$id" alarm
  for at in "$@"; do xdotool mousemove --window "$id" "${at%,*}" "${at#*,}" click 1; done
  show_tab "$id" student
  hide_to_tray "$id"
}
