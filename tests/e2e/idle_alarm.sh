#!/usr/bin/env bash
# Idle costs nothing: with both alarms armed two hours ahead on days of their
# own (alarm 1 today only, alarm 2 every day but today) and the window in the
# tray, the program's threads and the wake helper it runs for the alarms
# wake at most 3 times in 60 s together (voluntary and involuntary context
# switches, counted as bench/measure.py counts them).
# Then an alarm set a few seconds ahead still rings in its second, through a
# real sound server (a private PulseAudio with a null sink).
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }
for tool in pulseaudio pactl parecord pacat; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
. "$(dirname "$0")/../nullsink.sh"
server= keepalive=
trap 'stop_processes; cleanup' EXIT

start_desktop
mkdir -p "$WORK/pulse"
start_null_sink "$WORK/pulse" || { echo "no sound server"; exit 1; }
start_tray

app="$WORK/app"
install_program "$app"
seed_data_files "$app"
later=$(date -d '+2 hours' +%H:%M:%S)
printf '%s\r\n%s' "$later" "$later" >"$app/alarm.dat"
today=$(date +%u)
only_today="" but_today=""
for day in 1 2 3 4 5 6 7; do
  if [ "$day" = "$today" ]; then only_today+=1 but_today+=0; else only_today+=0 but_today+=1; fi
done
printf 'days1=%s\r\ndays2=%s\r\nkeep-armed=0\r\narmed1=0\r\narmed2=0' "$only_today" "$but_today" \
  >"$app/alarmchoices.dat"

start_program "$app"
id=$ID pid=$PID

# The two "Activate" buttons of the Alarm Clock page, then back to a page
# with "Minimize to tray", and into the tray.
show_page "$id" "Alarm Clock"
press "Activate alarm 1" "Activate alarm 2"
wait_shown "Disable alarm 2"
show_page "$id" "Student Information"
hide_to_tray "$id"

# Where the helper runs (beside the program, and allowed to wake the
# computer), it is told the alarms' moment and then sleeps with the program.
helper=$(pgrep -P "$pid" -x tavelin-wake || true)
if [ -n "$helper" ]; then
  echo "counting the program and its wake helper"
else
  echo "counting the program alone: no wake helper runs"
fi
by_thread() {
  for task in /proc/"$pid"/task/* ${helper:+/proc/"$helper"/task/*}; do
    printf '%s %s\n' "$(cat "$task/comm")" \
      "$(awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s}' "$task/status")"
  done
}
switches() { by_thread | awk '{s += $NF} END {print s + 0}'; }
# What hiding sets off (the window unmapped, the icon shown) is over once a
# whole second passes without a wake-up. One that never comes shows in the
# count below.
last=$(switches)
for _ in $(seq 20); do
  sleep 1
  now=$(switches)
  [ "$now" = "$last" ] && break
  last=$now
done
by_thread >"$WORK/threads.before"
before=$(switches)
settle 60 "a program that polls, even once every few seconds, wakes more often than 3 times"
after=$(switches)
by_thread >"$WORK/threads.after"
woke=$((after - before))

echo "idle in the tray with two alarms armed: $woke wake-ups in 60 s"
if [ "$woke" -gt 3 ]; then
  paste "$WORK/threads.before" "$WORK/threads.after"
  exit 1
fi

# Back from the tray, alarm 1 set a few seconds ahead through its picker.
icon=$(wait_tray_icon "$id") || fail "no tray icon"
click_icon "$icon" 2
wait_map_state "$id" IsViewable || fail "a double-click on the tray icon did not bring the window back"
show_page "$id" "Alarm Clock"
listen_for_ring
alarm_ahead 1 6
due=$DUE
hear_ring "$due" "$RECORDER"
close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "idle and on time: ok"
