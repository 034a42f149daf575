#!/usr/bin/env bash
# A click on a tab takes the keyboard: the key pressed next acts on no
# control of the page left behind or out of sight. Three cases as a user
# meets them: a name typed, Time Table clicked, Space (the window stays up);
# a note typed, Home Work Reminder clicked, Delete (no homework deleted);
# About clicked, Space (no browser opened).
source "$(dirname "$0")/xsession.sh"

start_x
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
printf 'Math Ex=soon\r\r\nEssay=later\r\r\n' >"$app/hw.dat"
# The desktop's URL opener, standing in for the browser.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$WORK" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')
wait_managed "$id"

visible() { xwininfo -id "$id" | grep -q 'IsViewable'; }

# A name typed, then Time Table, then Space.
click_control "$id" name
xdotool type --delay 20 "Ann"
show_tab "$id" timetable
xdotool key space
settle 0.5 "a Space that pressed a button of the page (Minimize to tray) would have hidden the window"
visible || { echo "Space after a click on Time Table hid the window"; exit 1; }

# A note typed, then Home Work Reminder, then Delete.
show_tab "$id" notes
click_control "$id" notepad
xdotool type --delay 20 "a note"
show_tab "$id" homework
xdotool key Delete

# About, then Space. Its caption comes once the Delete before it has been
# handled, and homework deleted then would still be gone from hw.dat at the
# close.
show_tab "$id" about
xdotool key space
settle 1 "a Space that followed the page's link would have run the URL opener"
[ ! -e "$WORK/opened" ] || { echo "Space after a click on About opened $(cat "$WORK/opened")"; exit 1; }

close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
[ "$(grep -c = "$app/hw.dat")" -eq 2 ] || { echo "homework deleted:"; cat "$app/hw.dat"; exit 1; }
grep -q "a note" "$app/notes.txt" || { echo "the note was not typed into the notepad"; exit 1; }
echo "tab clicks take the keys: ok"
