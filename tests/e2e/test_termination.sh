#!/usr/bin/env bash
# A termination request (SIGTERM, SIGINT, SIGHUP) saves what the user typed,
# exactly as a window close does, and exits with code 0.
source "$(dirname "$0")/xsession.sh"

start_x
for signal in TERM INT HUP; do
  app="$WORK/app-$signal"
  install_program "$app"
  seed_data_files "$app"

  "$app/tavelin" &
  pid=$!
  id=$(wait_window '^Tavelin$')
  show_tab "$id" notes
  click_control "$id" notepad
  xdotool type --delay 5 "typed before $signal"
  sleep 0.3
  kill -s "$signal" "$pid"
  code=0
  wait_exit "$pid" 20 || code=$?
  [ "$code" -eq 0 ] || { echo "SIG$signal: exit code $code"; exit 1; }
  notes=$(cat "$app/notes.txt")
  [ "$notes" = "typed before $signal" ] || { echo "SIG$signal: notes.txt holds '$notes'"; exit 1; }
done
echo "termination requests save: ok"
