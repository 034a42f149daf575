#!/usr/bin/env bash
# A system bus that takes connections and never says a word (given as
# DBUS_SYSTEM_BUS_ADDRESS), while alarm 1 rings and the program asks logind,
# over that bus, to keep the computer awake. Everything else goes on as if
# there were no system bus at all:
#  - the alarm's notification reaches the notification server on the
#    session bus in the alarm's second, give or take a busy machine;
#  - the tray's menu, read over the session bus, offers Snooze;
#  - a termination request saves what was typed and ends the program with
#    code 0 as usual;
#  - the program says once that the system bus does not answer.
source "$(dirname "$0")/notifybus.sh"

start_notification_session

# The bus that never answers: every connection is taken and kept, unread.
"$py" - "$WORK/system_bus_socket" >"$WORK/hung.log" 2>&1 <<'PY' &
import socket, sys
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(64)
print("listening", flush=True)
taken = []
while True:
    connection, _ = server.accept()
    taken.append(connection)
    print("a connection, kept unanswered", flush=True)
PY
XPIDS+=($!)
for _ in $(seq 100); do grep -q listening "$WORK/hung.log" && break; sleep 0.05; done
grep -q listening "$WORK/hung.log" || fail "the hung bus did not start: $(cat "$WORK/hung.log")"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/system_bus_socket"

app="$WORK/app"
install_program "$app"
seed_data_files "$app"
start_program "$app"
pid=$PID id=$ID
show_page "$id" "Note Taker"
focus "Notes"
xdotool type --delay 5 "typed before the alarm"
show_page "$id" "Alarm Clock"
alarm_ahead 1 20
due=$DUE
# Alarm 1's "Activate", and the window to the tray, where a ringing alarm
# is told by a notification.
arm_and_hide "$id" 1
[ "$(date +%s)" -lt "$due" ] || fail "too slow to arm and hide before the alarm's second"

ring=$(wait_call 40 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")') ||
  fail "no notification of alarm 1"
# Told in its second: the bus's hang is the tens of seconds a blocking
# connection waits, so ten seconds of a busy machine still tell them apart.
"$py" -c 'import json, sys; late = json.loads(sys.argv[1])["time"] - int(sys.argv[2]); sys.exit(not 0 <= late < 10)' \
  "$ring" "$due" || fail "alarm 1 was told at $(field "$ring" time), due at $due"
grep -q "a connection" "$WORK/hung.log" || fail "the program never tried the system bus"
item=$(status_item) || fail "no status item in the tray"
menu=$(timeout 10 "$py" "$E2E/statusitem.py" menu "${item%%/*}" "/${item#*/}") ||
  fail "the tray's menu did not answer while the alarm rang"
echo "$menu" | grep -qx "$(printf 'Snooze\tvisible')" || fail "no Snooze in the menu while ringing: $menu"

# Given up on after a few seconds, and said so.
for _ in $(seq 300); do grep -q "system bus" "$WORK/tavelin.log" && break; sleep 0.1; done
grep -q "system bus" "$WORK/tavelin.log" || fail "the program never gave up on the system bus"

kill -TERM "$pid"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
notes=$(cat "$app/notes.txt")
[ "$notes" = "typed before the alarm" ] || fail "notes.txt holds '$notes'"
said=$(grep -c "system bus" "$WORK/tavelin.log" || true)
[ "$said" -eq 1 ] || fail "the program said $said times that the system bus does not answer"
echo "a hung system bus while an alarm rings: ok"
