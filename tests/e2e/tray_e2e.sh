#!/usr/bin/env bash
# The real program on a real X server with a notification area: "Minimize to
# tray" hides the window while the program keeps running, a double-click on
# the tray icon brings it back, and closing the window still saves.
#
# Usage: tray_e2e.sh path/to/tavelin
# Exits 77 (skipped) when the X tools it needs are not installed.
TAVELIN_BIN=${1:-${TAVELIN_BIN:?usage: tray_e2e.sh path/to/tavelin}}
source "$(dirname "$0")/lib.sh"
command -v xprop >/dev/null || { echo "SKIP: xprop not installed"; exit 77; }

fail_details() {
  echo "--- windows:"
  xwininfo -root -tree 2>&1 | head -60
}

start_desktop
start_tray || fail "trayer did not start"

# The program keeps its data next to itself; every file it reads at start is
# there, so no load-failure box waits for a click that never comes.
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
printf 'kept across the tray' >"$app/notes.txt"
touch -d '2001-01-01 00:00:00' "$app/"*.dat "$app/"*.txt

# Started from elsewhere, so only its own directory can hold the files.
(cd "$WORK" && exec "$app/tavelin") >"$WORK/tavelin.log" 2>&1 &
program=$!

window=$(wait_window '^Tavelin$') || fail "the main window did not appear"

hide_to_tray "$window" || fail "the window is still viewable after Minimize to tray"
kill -0 "$program" 2>/dev/null || fail "the program ended when hidden"
title=$(xprop -id "$window" WM_NAME 2>/dev/null || true)
[[ $title == *'"0"' ]] || fail "caption after hiding is $title, not 0"

icon=$(wait_tray_icon "$window") || fail "no tray icon appeared"

# One click alone must not bring the window back.
click_icon "$icon"
settle 1 "a single click taken as the icon's activation would have shown the window"
[ "$(map_state "$window")" != IsViewable ] || fail "a single click on the tray icon showed the window"

click_icon "$icon" 2
wait_map_state "$window" IsViewable || fail "a double-click on the tray icon did not bring the window back"
wait_off_screen "$icon" || fail "the tray icon stayed after the window came back"

# Closed once through the window manager, as the title bar's close button
# does: a program that needed a second close (close_and_wait asks again)
# would not have ended on the first, which is what this checks.
close_window "$window" || fail "the window manager did not take the window back"
status=0
wait_exit "$program" 30 || status=$?
[[ $status -ne 124 ]] || fail "the program did not end after the window was closed"
[[ $status -eq 0 ]] || fail "exit code $status"

for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [[ $app/$name -nt $WORK/display ]] || fail "$name was not written at close"
done
[[ $(cat "$app/notes.txt") == 'kept across the tray' ]] || fail "notes.txt lost its text"
echo "PASS"
