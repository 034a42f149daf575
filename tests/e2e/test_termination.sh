#!/usr/bin/env bash
# A termination request (SIGTERM, SIGINT, SIGHUP) saves what the user typed,
# exactly as a window close does, and exits with code 0.
source "$(dirname "$0")/lib.sh"

start_desktop
for signal in TERM INT HUP; do
  app="$WORK/app-$signal"
  install_program "$app"
  seed_data_files "$app"

  start_program "$app"
  pid=$PID id=$ID
  show_page "$id" "Note Taker"
  focus Notes
  xdotool type --delay 5 "typed before $signal"
  # Killed once the notepad shows all of it.
  poll 10 control_reads Notes "typed before $signal" || fail "SIG$signal: the notepad reads $(read_control Notes)"
  kill -s "$signal" "$pid"
  code=0
  wait_exit "$pid" 20 || code=$?
  [ "$code" -eq 0 ] || { echo "SIG$signal: exit code $code"; exit 1; }
  notes=$(cat "$app/notes.txt")
  [ "$notes" = "typed before $signal" ] || { echo "SIG$signal: notes.txt holds '$notes'"; exit 1; }
done
echo "termination requests save: ok"
