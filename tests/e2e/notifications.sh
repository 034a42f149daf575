#!/usr/bin/env bash
# Desktop notifications of the real program on a private session bus, with a
# status-item tray (lxqt-panel) and a scripted notification server that
# records every call and chooses buttons as a user would (notifyserver.py),
# the bus watched by dbus-monitor besides:
#  - the start tells of the homework past due or due within a day;
#  - alarm 1 rings while the window is in the tray: one Notify, urgent, with
#    Snooze and Stop; the tray's tooltip says what rings and its menu offers
#    Snooze and Stop; the notification's Stop silences this ring only: the
#    alarm's button still reads "Disable", pixel for pixel, and the tooltip
#    says it rings again tomorrow;
#  - alarm 2 rings in the tray; the window brought back and its Snooze
#    button pressed, the notification is closed;
#  - the tray's menu, as the tray reads it over D-Bus, lists Show Tavelin,
#    Snooze, Stop and Quit; Quit saves all five files, hw.dat byte for byte as it
#    was, and the program ends with 0;
#  - a homework is told at its due moment;
#  - without a notification server (and whatever notification daemon the
#    machine has installed: the private bus starts none) an alarm ringing in
#    the tray brings the window forward, and nothing fails.
# The alarms are set through their pickers once the program is ready, so
# their seconds count from then, not from the test's start.
source "$(dirname "$0")/notifybus.sh"

start_notification_session

# The arm button of alarm 1 as it looks, named NAME ("Activate alarm 1" or
# "Disable alarm 1"): its caption's middle, with the focus on the sound's
# path and the pointer away, so neither paints on it; read until two looks
# a moment apart agree, the repaint done.
arm1_look() {
  local x y width height look last=""
  focus "Alarm Sound"
  xdotool mousemove "$(($(xdotool getdisplaygeometry | cut -d' ' -f1) - 1))" 0
  read -r x y width height <<<"$(where "$1")"
  for _ in $(seq 50); do
    look=$("$py" "$E2E/pixels.py" "$ID" $((x + 8)) $((y + 6)) $((width - 16)) $((height - 12)))
    [ "$look" = "$last" ] && break
    last=$look
    sleep 0.2
  done
  echo "$look"
}

# --- with a notification server ------------------------------------------------
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
now=$(date +%s)
# Within a day, and long past: the two the start tells of.
essay="Essay=$(LC_ALL=C date -d "@$((now + 3600))" '+%-d %b %Y @ %H:%M:%S')"
printf '%s\r\r\nOld sheet=1 Dec 2006 @ 10:00:00\r\r\nRead chapter 4\r\r\n' "$essay" >"$app/hw.dat"
cp "$app/hw.dat" "$WORK/hw.seed"
touch -d '2001-01-01' "$app"/*.dat "$app/notes.txt"

start_program "$app"
id=$ID pid=$PID
summary=$(wait_call 20 'c["call"] == "Notify" and "homework" in c["summary"]') ||
  fail "no notification of the homework due at the start"
[ "$(field "$summary" summary)" = "2 homework past due or due within a day" ] ||
  fail "start summary: $(field "$summary" summary)"

show_page "$id" "Alarm Clock"
activate=$(arm1_look "Activate alarm 1")
# Twenty seconds from now, ten more for alarm 2: time enough to arm both and
# hide the window on a busy machine.
alarm1=$(($(date +%s) + 20))
alarm2=$((alarm1 + 10))
arm_alarm 1 "$alarm1"
disable=$(arm1_look "Disable alarm 1")
[ "$activate" != "$disable" ] || fail "the arm button looks the same armed"
arm_alarm 2 "$alarm2"
show_page "$id" "Student Information"
hide_to_tray "$id"
[ "$(date +%s)" -lt "$alarm1" ] || fail "hidden only after alarm 1's second"

ring=$(wait_call $((alarm1 - $(date +%s) + 30)) 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")') ||
  fail "no notification of alarm 1"
[ "$(field "$ring" summary)" = "Alarm 1 — $(date -d "@$alarm1" +%H:%M:%S)" ] ||
  fail "summary: $(field "$ring" summary)"
[ "$(field "$ring" actions)" = "['default', 'Show Tavelin', 'snooze', 'Snooze', 'stop', 'Stop — rings again tomorrow at $(date -d "@$alarm1" +%H:%M:%S)']" ] ||
  fail "actions: $(field "$ring" actions)"
"$py" -c 'import json, sys; c = json.loads(sys.argv[1]); sys.exit(c["hints"].get("urgency") != 2)' "$ring" ||
  fail "not urgent: $ring"
item=$(status_item) || fail "no status item in the tray"
tooltip=$(item_call tooltip "$item")
[ "$tooltip" = "$(printf 'Tavelin Organizer | QERN\nAlarm 1 is ringing.')" ] || fail "tooltip: $tooltip"
menu=$(item_call menu "$item")
echo "$menu" | grep -qx "$(printf 'Snooze\tvisible')" || fail "no Snooze in the menu while ringing: $menu"
echo "$menu" | grep -q "^Stop — rings again tomorrow at .*$(printf '\t')visible$" ||
  fail "no Stop in the menu while ringing: $menu"

invoke "$(field "$ring" id)" stop
# ring_day SECOND: the day the status line gives a ring at SECOND.
ring_day() { [ "$(date -d "@$1" +%F)" = "$(date +%F)" ] && echo today || echo tomorrow; }
both_armed="Alarms 1 and 2 are armed; alarm 2 rings next, $(ring_day "$alarm2") at $(date -d "@$alarm2" +%H:%M:%S)."
wait_tooltip "$item" "$(printf 'Tavelin Organizer | QERN\n%s' "$both_armed")" ||
  fail "after Stop the tooltip reads: $(item_call tooltip "$item")"
# The tray reads the menu anew; the program updates it from its event loop.
snooze_hidden() { grep -qx "$(printf 'Snooze\thidden')" <<<"$(item_call menu "$item")"; }
poll 10 snooze_hidden || fail "Snooze still offered after Stop: $(item_call menu "$item")"

ring2=$(wait_call $((alarm2 - $(date +%s) + 30)) 'c["call"] == "Notify" and c["summary"].startswith("Alarm 2")') ||
  fail "no notification of alarm 2"
item=$(status_item) || fail "no status item in the tray"
activate_item "$item"
wait_map_state "$id" IsViewable || fail "the window did not come back"
# Back on the Alarm Clock page while it rings: its Snooze button.
press Snooze
closed=$(wait_call 20 "c['call'] == 'CloseNotification' and c['id'] == $(field "$ring2" id)") ||
  fail "the notification of alarm 2 was not closed when the window's Snooze ended the ringing"
[ "$(calls 'c["call"] == "Notify" and c["summary"].startswith("Alarm")' | wc -l)" -eq 2 ] ||
  fail "one notification per ring expected"
# Stopped from the notification, alarm 1 is still armed; with alarm 2
# disabled, what is left is alarm 1's ring tomorrow.
[ "$(arm1_look "Disable alarm 1")" = "$disable" ] || fail "alarm 1 looks disarmed after Stop"
press "Disable alarm 2"
wait_shown "Activate alarm 2"

show_page "$id" "Student Information"
hide_to_tray "$id"
item=$(status_item) || fail "no status item in the tray"
wait_tooltip "$item" "$(printf 'Tavelin Organizer | QERN\nAlarm 1 is armed and rings %s at %s.' \
  "$(ring_day $((alarm1 + 86400)))" "$(date -d "@$alarm1" +%H:%M:%S)")" ||
  fail "tomorrow's alarm 1 is not armed: $(item_call tooltip "$item")"
menu=$(item_call menu "$item")
[ "$(echo "$menu" | cut -f1 | sed 's/^Stop — .*/Stop/' | tr '\n' '|')" = "Show Tavelin|Snooze|Stop|Sync homework…|Export homework…|Quit|" ] ||
  fail "menu: $menu"
item_call click "$item" Quit
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Quit"
for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -n "$(find "$app/$name" -newermt '2002-01-01')" ] || fail "$name not written by Quit"
done
cmp "$WORK/hw.seed" "$app/hw.dat" || fail "hw.dat changed"
for member in Notify CloseNotification ActionInvoked; do
  grep -q "member=$member" "$WORK/monitor.log" || fail "dbus-monitor saw no $member"
done
echo "with a notification server: ok"

# --- a homework at its due moment ------------------------------------------------
# Its moment is in hw.dat, read at the start: a start that took longer than
# the lead leaves nothing to see, so it is tried again with a longer one.
lead=20
for try in 1 2 3; do
  app="$WORK/app-homework-$try"
  install_program "$app"
  seed_data_files "$app"
  due=$(($(date +%s) + lead))
  printf 'Essay=%s\r\r\n' "$(LC_ALL=C date -d "@$due" '+%-d %b %Y @ %H:%M:%S')" >"$app/hw.dat"
  start_program "$app"
  hide_to_tray "$ID"
  [ "$(date +%s)" -lt $((due - 2)) ] && break
  echo "ready $((lead - due + $(date +%s))) s after the start: again with a longer lead"
  kill "$PID"
  wait "$PID" || true
  lead=$((lead * 2))
done
told=$(wait_call $((due - $(date +%s) + 30)) 'c["call"] == "Notify" and c["summary"].startswith("Homework due: Essay")') ||
  fail "no notification of the homework at its due moment"
[ "$(field "$told" summary)" = "Homework due: Essay — today $(date -d "@$due" +%H:%M:%S)" ] ||
  fail "homework summary: $(field "$told" summary)"
"$py" -c 'import json, sys; late = json.loads(sys.argv[1])["time"] - int(sys.argv[2]); sys.exit(not 0 <= late < 3)' \
  "$told" "$due" || fail "the homework was told $(field "$told" time), due at $due"
item=$(status_item) || fail "no status item in the tray"
item_call click "$item" Quit
wait_exit "$PID" 20 || fail "the homework's copy did not end after Quit"
echo "a homework at its due moment: ok"

# --- without one ---------------------------------------------------------------
kill "$notifier"
wait "$notifier" 2>/dev/null || true
server_gone() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q "boolean false"
}
poll 10 server_gone || fail "the notification server kept its name"
app="$WORK/app2"
install_program "$app"
seed_data_files "$app"
start_program "$app"
show_page "$ID" "Alarm Clock"
alarm1=$(($(date +%s) + 15))
arm_alarm 1 "$alarm1"
show_page "$ID" "Student Information"
hide_to_tray "$ID"
viewable() { map_state_is "$ID" IsViewable; }
poll $((alarm1 - $(date +%s) + 30)) viewable ||
  fail "without a server the ringing alarm did not bring the window forward"
[ "$(xdotool getwindowname "$ID")" = "Tavelin >> Alarm Clock" ] || fail "not on the Alarm Clock page"
close_window "$ID"
code=0
wait_exit "$PID" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code without a server"
echo "without a notification server: ok"
