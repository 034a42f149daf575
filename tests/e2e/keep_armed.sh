#!/usr/bin/env bash
# A student's morning alarm across a restart, with the real program: with
# "Keep alarms armed after a restart" checked, alarm 1 armed, the program
# closed, and started again as the autostart entry starts it (--tray, the
# window hidden in the notification area, no click at all), the alarm rings
# in its second through a real sound server (a private PulseAudio with a
# null sink). The choice is in alarmchoices.dat; alarm.dat keeps its two
# time lines.
source "$(dirname "$0")/lib.sh"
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
start_program "$app"
show_page "$ID" "Alarm Clock"
press "Keep alarms armed after a restart"
# Time enough to close and start again on a busy machine; set again further
# ahead by alarm_ahead when typing took too long.
alarm_ahead 1 40
due=$DUE
press "Activate alarm 1"
wait_shown "Disable alarm 1"
code=0
close_and_wait "$ID" "$PID" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code at the first close"
grep -q '^armed1=1' "$app/alarmchoices.dat" || fail "alarmchoices.dat: $(cat "$app/alarmchoices.dat")"
[ "$(head -c 8 "$app/alarm.dat")" = "$(date -d "@$due" +%H:%M:%S)" ] || fail "alarm.dat: $(cat "$app/alarm.dat")"

# Listening before the program starts.
listen_for_ring
"$app/tavelin" --tray >"$WORK/tavelin.log" 2>&1 &
pid=$!
icon=$(wait_tray_icon none) || fail "started with --tray, no icon in the tray"
[ "$(date +%s)" -lt "$due" ] || fail "the second start took until the alarm's second"
hear_ring "$due" "$RECORDER"

# Out of the tray while it rings, on the Alarm Clock page: the alarm still
# armed.
click_icon "$icon" 2
id=$(wait_window '^Tavelin >> Alarm Clock$') || fail "the window did not come out of the tray"
wait_shown "Disable alarm 1"
code=0
close_and_wait "$id" "$pid" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code at the second close"
echo "kept armed across a restart in the tray: rang on time"
