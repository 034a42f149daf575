#!/usr/bin/env bash
# Desktop notifications of the real program on a private session bus, with a
# status-item tray (lxqt-panel) and a scripted notification server that
# records every call and chooses buttons as a user would (notifyserver.py),
# the bus watched by dbus-monitor besides:
#  - the start tells of the homework past due or due within a day;
#  - alarm 1 rings while the window is in the tray: one Notify, urgent, with
#    Snooze and Stop; the tray's tooltip says what rings and its menu offers
#    Snooze; the notification's Stop disables the alarm (its button reads
#    "Activate" again, pixel for pixel);
#  - a homework is told at its due moment;
#  - alarm 2 rings in the tray; the window brought back and its Snooze
#    button pressed, the notification is closed;
#  - the tray's menu, as the tray reads it over D-Bus, lists Show Tavelin,
#    Snooze and Quit; Quit saves all five files, hw.dat byte for byte as it
#    was, and the program ends with 0;
#  - without a notification server an alarm ringing in the tray brings the
#    window forward, and nothing fails.
source "$(dirname "$0")/notifybus.sh"

start_notification_session

# The arm button of alarm 1 as it looks (237,15 74x24 on the Alarm Clock
# page, 24 px down the window): its caption's middle, with the focus on the
# sound's path and the pointer away, so neither paints on it.
arm1_look() {
  xdotool mousemove --window "$1" 100 199 click 1
  xdotool mousemove 5 5
  sleep 0.5
  "$py" "$E2E/pixels.py" "$1" 245 45 58 12
}

# --- with a notification server ------------------------------------------------
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
start=$(date +%s)
alarm1=$(date -d "@$((start + 35))" +%H:%M:%S)
due=$((start + 50))
alarm2=$(date -d "@$((start + 65))" +%H:%M:%S)
# The C locale's formats, which the program reads the value in.
essay="Essay=$(LC_ALL=C date -d "@$due" '+%-d %b %Y @ %H:%M:%S')"
printf '%s\r\n%s' "$alarm1" "$alarm2" >"$app/alarm.dat"
printf '%s\r\r\nOld sheet=1 Dec 2006 @ 10:00:00\r\r\nRead chapter 4\r\r\n' "$essay" >"$app/hw.dat"
cp "$app/hw.dat" "$WORK/hw.seed"
touch -d '2001-01-01' "$app"/*.dat "$app/notes.txt"

"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')
wait_managed "$id"

summary=$(wait_call 10 'c["call"] == "Notify" and "homework" in c["summary"]') ||
  fail "no notification of the homework due at the start"
[ "$(field "$summary" summary)" = "2 homework past due or due within a day" ] ||
  fail "start summary: $(field "$summary" summary)"

show_tab "$id" alarm
activate=$(arm1_look "$id")
click_control "$id" arm1
disable=$(arm1_look "$id")
[ "$activate" != "$disable" ] || fail "the arm button looks the same armed"
click_control "$id" arm2
show_tab "$id" student
hide_to_tray "$id"
[ "$(date +%s)" -lt $((start + 33)) ] || fail "too slow to arm before the alarm's second"

ring=$(wait_call 45 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")') ||
  fail "no notification of alarm 1"
[ "$(field "$ring" summary)" = "Alarm 1 — $alarm1" ] || fail "summary: $(field "$ring" summary)"
[ "$(field "$ring" actions)" = "['default', 'Show Tavelin', 'snooze', 'Snooze', 'stop', 'Stop']" ] ||
  fail "actions: $(field "$ring" actions)"
"$py" -c 'import json, sys; c = json.loads(sys.argv[1]); sys.exit(c["hints"].get("urgency") != 2)' "$ring" ||
  fail "not urgent: $ring"
item=$(status_item) || fail "no status item in the tray"
tooltip=$(item_call tooltip "$item")
[ "$tooltip" = "$(printf 'Tavelin Organizer | QERN\nAlarm 1 is ringing.')" ] || fail "tooltip: $tooltip"
menu=$(item_call menu "$item")
echo "$menu" | grep -qx "$(printf 'Snooze\tvisible')" || fail "no Snooze in the menu while ringing: $menu"

invoke "$(field "$ring" id)" stop
wait_tooltip "$item" "Tavelin Organizer | QERN" || fail "still ringing after Stop"
# The tray reads the menu anew; the program updates it from its event loop.
for _ in $(seq 50); do
  menu=$(item_call menu "$item")
  echo "$menu" | grep -qx "$(printf 'Snooze\thidden')" && break
  sleep 0.1
done
echo "$menu" | grep -qx "$(printf 'Snooze\thidden')" || fail "Snooze still offered after Stop: $menu"
activate_item "$item"
wait_map_state "$id" IsViewable || fail "the window did not come back"
show_tab "$id" alarm
[ "$(arm1_look "$id")" = "$activate" ] || fail "alarm 1 is still armed after Stop"
show_tab "$id" student
hide_to_tray "$id"

told=$(wait_call 30 'c["call"] == "Notify" and c["summary"].startswith("Homework due: Essay")') ||
  fail "no notification of the homework at its due moment"
[ "$(field "$told" summary)" = "Homework due: Essay — today $(date -d "@$due" +%H:%M:%S)" ] ||
  fail "homework summary: $(field "$told" summary)"
"$py" -c 'import json, sys; late = json.loads(sys.argv[1])["time"] - int(sys.argv[2]); sys.exit(not 0 <= late < 3)' \
  "$told" "$due" || fail "the homework was told $(field "$told" time), due at $due"

ring2=$(wait_call 30 'c["call"] == "Notify" and c["summary"].startswith("Alarm 2")') ||
  fail "no notification of alarm 2"
item=$(status_item) || fail "no status item in the tray"
activate_item "$item"
wait_map_state "$id" IsViewable || fail "the window did not come back"
# Back on the Alarm Clock page while it rings: its Snooze button.
xdotool mousemove --window "$id" 363 69 click 1
closed=$(wait_call 10 "c['call'] == 'CloseNotification' and c['id'] == $(field "$ring2" id)") ||
  fail "the notification of alarm 2 was not closed when the window's Snooze ended the ringing"
[ "$(calls 'c["call"] == "Notify" and c["summary"].startswith("Alarm")' | wc -l)" -eq 2 ] ||
  fail "one notification per ring expected"

show_tab "$id" student
hide_to_tray "$id"
item=$(status_item) || fail "no status item in the tray"
menu=$(item_call menu "$item")
[ "$(echo "$menu" | cut -f1 | tr '\n' '|')" = "Show Tavelin|Snooze|Quit|" ] || fail "menu: $menu"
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

# --- without one ---------------------------------------------------------------
kill "$notifier"
wait "$notifier" 2>/dev/null || true
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications |
    grep -q "boolean false" && break
  sleep 0.05
done
app="$WORK/app2"
install_program "$app"
seed_data_files "$app"
alarm1=$(date -d "@$(($(date +%s) + 20))" +%H:%M:%S)
printf '%s\r\n%s' "$alarm1" "$alarm1" >"$app/alarm.dat"
"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')
wait_managed "$id"
arm_and_hide "$id" 274,51
for _ in $(seq 300); do xwininfo -id "$id" | grep -q IsViewable && break; sleep 0.1; done
xwininfo -id "$id" | grep -q IsViewable || fail "without a server the ringing alarm did not bring the window forward"
[ "$(xdotool getwindowname "$id")" = "Tavelin >> Alarm Clock" ] || fail "not on the Alarm Clock page"
close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code without a server"
echo "without a notification server: ok"
