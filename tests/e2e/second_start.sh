#!/usr/bin/env bash
# Starting Tavelin again on the same data folder hands over to the copy
# already running: its window comes forward, out of the tray, and the second
# start ends with code 0 without opening any data file. The note typed in the
# first copy is then saved at its close, as if nothing had happened.
source "$(dirname "$0")/lib.sh"

start_desktop
start_tray
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
mkdir -p "$WORK/elsewhere"

start_program "$app"
first=$PID id=$ID
# A note, then into the tray from the Note Taker page.
show_page "$id" "Note Taker"
focus Notes
xdotool type --delay 20 "typed in the first copy"
hide_to_tray "$id"

# The second start, watched for any data file it opens.
trace=()
if command -v strace >/dev/null; then
  trace=(strace -f -qq -e trace=open,openat -o "$WORK/second.trace")
  # A sanitized build's leak check cannot run under a tracer.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
(cd "$WORK/elsewhere" && exec "${trace[@]}" "$app/tavelin") >"$WORK/second.log" 2>&1 &
second=$!
code=0
wait_exit "$second" 15 || code=$?
[ "$code" -eq 0 ] || { echo "the second start ended with $code"; cat "$WORK/second.log"; exit 1; }
wait_map_state "$id" IsViewable || { echo "the first window did not come forward"; exit 1; }
[ "$(xdotool search --name '^Tavelin' | wc -l)" -eq 1 ] || { echo "a second window opened"; exit 1; }
if [ -f "$WORK/second.trace" ]; then
  if grep -E '(student_info\.dat|notes\.txt|hw\.dat|alarm\.dat|alarmfile\.dat)"' "$WORK/second.trace"; then
    echo "the second start opened a data file"
    exit 1
  fi
fi

close_window "$id"
code=0
wait_exit "$first" 20 || code=$?
[ "$code" -eq 0 ] || { echo "the first copy ended with $code"; exit 1; }
[ "$(cat "$app/notes.txt")" = "typed in the first copy" ] || {
  echo "notes.txt holds '$(cat "$app/notes.txt")'"; exit 1; }
echo "a second start hands over: ok"
