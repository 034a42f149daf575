#!/usr/bin/env bash
# A click on a tab takes the keyboard: the key pressed next acts on no
# control of the page left behind or out of sight. Three cases as a user
# meets them: a name typed, Time Table clicked, Space (the window stays up);
# a note typed, Home Work Reminder clicked, Delete (no homework deleted);
# About clicked, Space (no browser opened). The tabs are clicked with the
# mouse, where the accessibility tree says they are drawn.
source "$(dirname "$0")/lib.sh"

start_desktop
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
printf 'Math Ex=soon\r\r\nEssay=later\r\r\n' >"$app/hw.dat"
# The desktop's URL opener, standing in for the browser.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\necho "$@" >>"%s/opened"\n' "$WORK" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"

start_program "$app"
id=$ID pid=$PID

# click_tab PAGE: the page's tab clicked, and its caption awaited.
click_tab() {
  click "$id" "$1"
  poll 10 caption_is "$id" "Tavelin >> $1" || fail "no page \"$1\" after a click on its tab"
}
visible() { xwininfo -id "$id" | grep -q 'IsViewable'; }

# A name typed, then Time Table, then Space.
click "$id" "Student Name"
xdotool type --delay 20 "Ann"
click_tab "Time Table"
xdotool key space
settle 0.5 "a Space that pressed a button of the page (Minimize to tray) would have hidden the window"
visible || fail "Space after a click on Time Table hid the window"

# A note typed, then Home Work Reminder, then Delete.
click_tab "Note Taker"
click "$id" Notes
xdotool type --delay 20 "a note"
click_tab "Home Work Reminder"
xdotool key Delete

# About, then Space. Its caption comes once the Delete before it has been
# handled, and homework deleted then would still be gone from hw.dat at the
# close.
click_tab About
xdotool key space
settle 1 "a Space that followed the page's link would have run the URL opener"
[ ! -e "$WORK/opened" ] || fail "Space after a click on About opened $(cat "$WORK/opened")"

close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
[ "$(grep -c = "$app/hw.dat")" -eq 2 ] || { cat "$app/hw.dat"; fail "homework deleted"; }
grep -q "a note" "$app/notes.txt" || fail "the note was not typed into the notepad"
echo "tab clicks take the keys: ok"
