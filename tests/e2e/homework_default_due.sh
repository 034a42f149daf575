#!/usr/bin/env bash
# A homework added with Return in its name, the pickers untouched, is due
# tomorrow: hw.dat holds it so after the close, and the next start tells of
# nothing past due.
source "$(dirname "$0")/notifybus.sh"

start_notification_session
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
touch -d '2001-01-01' "$app"/*.dat "$app/notes.txt"

# The day after, as the C locale's short date writes it, on either side of
# the steps: a run across midnight accepts both.
tomorrow() { LC_ALL=C date -d tomorrow '+%-d %b %Y'; }
before=$(tomorrow)
start_program "$app"
show_page "$ID" "Home Work Reminder"
# From the date picker, past the time picker to the name, as a keyboard
# user goes; Return there adds the homework.
focus "Select Date & Time (date)"
xdotool key Tab Tab Return
wait_shown "Math Ex"
code=0
close_and_wait "$ID" "$PID" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
after=$(tomorrow)
saved=$(cat "$app/hw.dat")
[ "$saved" = "$(printf 'Math Ex=%s @ 11:51:43\r\r' "$before")" ] ||
  [ "$saved" = "$(printf 'Math Ex=%s @ 11:51:43\r\r' "$after")" ] || {
  od -c "$app/hw.dat" | head
  fail "hw.dat does not hold one homework due tomorrow"
}

start_program "$app"
# The start tells of the homework due within a day, if it is, at once; a
# start takes well under this on a busy machine.
settle 5 "the start's summary, sent while the window comes up"
past=$(calls '"past due since" in c.get("body", "") or "Past due" in c.get("summary", "")')
[ -z "$past" ] || fail "told of a homework past due: $past"
close_and_wait "$ID" "$PID" || fail "the second run did not end well"
echo "default due date: ok"
