#!/usr/bin/env bash
# The notification's Snooze on the real program, with the real clock: alarm 1
# rings while the window is in a status-item tray, the user chooses Snooze in
# the notification (notifyserver.py), the ringing stops, and the snooze rings
# 599 ticks of the clock after the alarm's second, notified again. Takes
# eleven minutes, nearly all of them asleep.
source "$(dirname "$0")/notifybus.sh"

start_notification_session
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
alarm=$(($(date +%s) + 25))
printf '%s\r\n%s' "$(date -d "@$alarm" +%H:%M:%S)" "$(date -d "@$alarm" +%H:%M:%S)" >"$app/alarm.dat"
"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')
wait_managed "$id"
arm_and_hide "$id" 274,51
[ "$(date +%s)" -lt $((alarm - 2)) ] || fail "too slow to arm before the alarm's second"

ring=$(wait_call 40 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")') ||
  fail "no notification of alarm 1"
item=$(status_item) || fail "no status item"
invoke "$(field "$ring" id)" snooze
wait_tooltip "$item" "Tavelin Organizer | QERN" || fail "still ringing after Snooze"

again=$(wait_call 620 'c["call"] == "Notify" and c["summary"].startswith("Snooze over")') ||
  fail "the snooze did not ring"
# The snooze counts the clock's ticks, one a second, as it always has: each
# wake-up the machine delays past the next second costs a tick, so on a
# machine busy with other work it rings that many seconds later, never
# earlier (a suite of tests beside it cost 13 in one run). The exact count
# is test_notifications' on the simulated clock.
expected=$((alarm + 599))
rang=$("$py" -c 'import json, sys; print(int(json.loads(sys.argv[1])["time"]))' "$again")
echo "the snooze rang $((rang - alarm)) s after the alarm"
[ "$rang" -ge "$expected" ] && [ "$rang" -le $((expected + 60)) ] ||
  fail "the snooze rang at $rang, due at $expected"
[ "$(field "$again" summary)" = "Snooze over — $(date -d "@$rang" +%H:%M:%S)" ] ||
  fail "summary: $(field "$again" summary)"
wait_tooltip "$item" "$(printf 'Tavelin Organizer | QERN\nThe snooze is ringing.')" ||
  fail "tooltip: $(item_call tooltip "$item")"
[ "$(calls 'c["call"] == "Notify"' | wc -l)" -eq 2 ] || fail "two notifications expected"
item_call click "$item" Quit
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Quit"
echo "the notification's Snooze: the snooze rang 599 s after the alarm: ok"
