#!/usr/bin/env bash
# Idle costs nothing: with both alarms armed two hours ahead and the window in
# the tray, the program's threads and the wake helper it runs for the alarms
# wake at most 3 times in 60 s together (voluntary and involuntary context
# switches, counted as bench/measure.py counts them).
# Then an alarm set a few seconds ahead still rings in its second, through a
# real sound server (a private PulseAudio with a null sink).
source "$(dirname "$0")/xsession.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }
for tool in pulseaudio pactl parecord pacat; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
. "$(dirname "$0")/../nullsink.sh"
server= keepalive=
trap 'stop_processes; cleanup' EXIT

start_x
mkdir -p "$WORK/pulse"
start_null_sink "$WORK/pulse" || { echo "no sound server"; exit 1; }
start_tray

app="$WORK/app"
install_program "$app"
seed_data_files "$app"
later=$(date -d '+2 hours' +%H:%M:%S)
printf '%s\r\n%s' "$later" "$later" >"$app/alarm.dat"

"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')
wait_managed "$id"

# The two "Activate" buttons of the Alarm Clock page, then back to a page
# with "Minimize to tray", and into the tray.
show_tab "$id" alarm
click_control "$id" arm1
click_control "$id" arm2
show_tab "$id" student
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

# Back from the tray, alarm 1 set five seconds ahead through its picker.
icon=$(wait_tray_icon "$id")
double_click_control "$icon" icon
wait_map_state "$id" IsViewable || true
show_tab "$id" alarm
# The server's events, each with the moment it arrived.
{ pactl subscribe & echo $! >"$WORK/subscriber"; wait; } |
  while read -r line; do echo "$(date +%s.%N) $line"; done >"$WORK/events" &
# Listening once it sees a client of the server come and go.
for _ in $(seq 200); do
  pactl info >/dev/null 2>&1 || true
  grep -q "on client" "$WORK/events" && break
  sleep 0.05
done
grep -q "on client" "$WORK/events" || { echo "the event subscriber did not start"; exit 1; }
parecord --raw --format=s16le --channels=1 --rate=48000 -d null.monitor "$WORK/heard.raw" &
recorder=$!
# Recording once the subscriber sees the recorder arrive.
for _ in $(seq 200); do
  grep -q "new. on source-output" "$WORK/events" && break
  sleep 0.05
done
grep -q "new. on source-output" "$WORK/events" || { echo "the recorder did not connect"; exit 1; }
due=$(( $(date +%s) + 6 ))
xdotool key Tab
xdotool type --delay 30 "$(date -d "@$due" +%H:%M:%S)"
# Until the sound starts (an alarm not started two seconds past its second
# has failed), then two seconds of it recorded.
while [ "$(date +%s)" -le $((due + 2)) ]; do
  grep -q "new. on sink-input" "$WORK/events" && break
  sleep 0.05
done
if grep -q "new. on sink-input" "$WORK/events"; then
  heard=$(stat -c %s "$WORK/heard.raw")
  for _ in $(seq 100); do
    [ "$(stat -c %s "$WORK/heard.raw")" -ge $((heard + 2 * 48000 * 2)) ] && break
    sleep 0.05
  done
fi
kill "$recorder" "$(cat "$WORK/subscriber")" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true
rang_in_its_second "$due" || { cat "$WORK/tavelin.log"; exit 1; }
close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "idle and on time: ok"
