#!/usr/bin/env bash
# The notification's Snooze on the real program, on a clock made to run
# twenty times as fast: alarm 1 rings while the window is in a status-item
# tray, the user chooses Snooze in the notification (notifyserver.py), the
# ringing stops, and the snooze rings 599 ticks of the clock after the
# alarm's second, never earlier, notified again. The program reads every
# clock it has (the wall clock, the monotonic clock, the wall-clock timer's
# timerfd, its event loop's waits) through libfaketime, so its eleven
# minutes pass in about half of one. The exact count is test_notifications'
# on the simulated clock.
source "$(dirname "$0")/notifybus.sh"
faketime=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -n1 || true)
[ -n "$faketime" ] || { echo "SKIP: libfaketime not installed"; exit 77; }
rate=20

start_notification_session
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
# The program's clock starts at the real time of its start and runs RATE
# times as fast from there. A sanitized build's runtime must come first
# among the libraries; it looks past libfaketime preloaded before it.
started=$(date +%s.%N)
start_program "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "LD_PRELOAD=$faketime" "FAKETIME=+0 x$rate" FAKETIME_DONT_RESET=1 "$app"
id=$ID pid=$PID
show_page "$id" "Alarm Clock"
# What the program's clock reads now, give or take the start's own moment:
# the alarm four fake minutes (twelve real seconds) ahead of that.
program_now() {
  "$py" -c 'import sys, time; s = float(sys.argv[1]); print(int(s + (time.time() - s) * int(sys.argv[2])))' \
    "$started" "$rate"
}
alarm=$(($(program_now) + 240))
set_alarm 1 "$alarm"
press "Activate alarm 1"
wait_shown "Disable alarm 1"
show_page "$id" "Student Information"
hide_to_tray "$id"

ring=$(wait_call 60 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")') ||
  fail "no notification of alarm 1"
[ "$(field "$ring" summary)" = "Alarm 1 — $(date -d "@$alarm" +%H:%M:%S)" ] ||
  fail "rang as $(field "$ring" summary), set for $(date -d "@$alarm" +%H:%M:%S)"
item=$(status_item) || fail "no status item"
invoke "$(field "$ring" id)" snooze
# Silent, and the tooltip tells until when (in the program's fast clock).
snoozed_tip() { item_call tooltip "$item" | tr '\n' '|' | grep -q '^Tavelin Organizer | QERN|Snoozed until [0-9:]*|$'; }
poll 10 snoozed_tip || fail "after Snooze the tooltip reads: $(item_call tooltip "$item" | tr '\n' '|')"

# 599 fake seconds are 30 real ones.
again=$(wait_call 120 'c["call"] == "Notify" and c["summary"].startswith("Snooze over")') ||
  fail "the snooze did not ring"
# When it rang by the program's own clock, which its summary reads.
summary=$(field "$again" summary)
rang=$(date -d "$(date -d "@$alarm" +%F) ${summary##* }" +%s)
[ "$rang" -ge "$alarm" ] || rang=$((rang + 86400))
echo "the snooze rang $((rang - alarm)) s after the alarm, by the program's clock"
# The snooze counts the clock's ticks, one a second: a wake-up the machine
# delays past the next second costs a tick, and at twenty times the speed a
# second is 50 ms, so on a busy machine it rings that many seconds later,
# never earlier (a suite, a sanitizer build and two busy loops beside it
# cost 123 ticks in one run). Half as many ticks again would be a count
# gone wrong, not a busy machine.
[ "$rang" -ge $((alarm + 599)) ] || fail "the snooze rang early: $summary, $((rang - alarm)) s after the alarm"
[ "$rang" -le $((alarm + 599 + 300)) ] ||
  fail "the snooze rang $((rang - alarm)) s after the alarm, due 599 s after it"
wait_tooltip "$item" "$(printf 'Tavelin Organizer | QERN\nThe snooze is ringing.')" ||
  fail "tooltip: $(item_call tooltip "$item")"
[ "$(calls 'c["call"] == "Notify"' | wc -l)" -eq 2 ] || fail "two notifications expected"
item_call click "$item" Quit
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Quit"
echo "the notification's Snooze: rang $((rang - alarm)) s after the alarm, 599 ticks and never earlier: ok"
