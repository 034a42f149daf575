#!/usr/bin/env bash
# The homework sync through the real window, against a real Radicale on a
# port of the test's own: set up with --sync-setup, a task the phone added
# shows in the list after the start's sync (the password typed once into
# the box, as without a secret store); a homework added in the window
# reaches the server a few seconds after the change, and one added just
# before the close reaches it before the program ends.
source "$(dirname "$0")/lib.sh"
"$py" -c 'import radicale, icalendar' 2>/dev/null ||
  { echo "SKIP: radicale or python3-icalendar not installed"; exit 77; }
harness="$E2E/../sync/harness.py"
password="s3cret pass"

start_desktop
"$py" "$harness" serve "$WORK/radicale" "$WORK/radicale.url" >"$WORK/radicale.log" 2>&1 &
XPIDS+=($!)
poll 30 test -s "$WORK/radicale.url" || { cat "$WORK/radicale.log"; fail "Radicale did not start"; }
url=$(head -n1 "$WORK/radicale.url")

app="$WORK/app"
install_program "$app"
seed_data_files "$app"
printf '%s\n' "$password" | "$app/tavelin" --sync-setup "$url" --user student \
  >"$WORK/setup.log" 2>&1 || { cat "$WORK/setup.log"; fail "--sync-setup failed"; }
collection=$("$py" -c 'import json, sys, urllib.parse
print(urllib.parse.urlsplit(json.load(open(sys.argv[1]))["collection"]).path)' "$app/hwsync.json")
"$py" "$harness" add "$url" "$collection" "Phone task" || fail "the phone could not add a task"
on_server() { "$py" "$harness" open "$url" "$collection" | grep -qx "$1"; }

# The password box: the program's name as its title, not the window's size.
find_password_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null || true); do
    xwininfo -id "$id" | grep -q 'Width: 553' || { echo "$id"; return 0; }
  done
  return 1
}

start_program "$app"
box=$(poll 30 find_password_box) || fail "no password box: the private bus has no secret store"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool type --delay 20 "$password"
xdotool key Return
wait_off_screen "$box" || fail "the password box stayed"

show_page "$ID" "Home Work Reminder"
ATSPI_WAIT=60 wait_shown "Phone task"

# From the date picker, past the time picker, to the name.
focus "Select Date & Time (date)"
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 "Window task"
xdotool key Return
wait_shown "Window task"
poll 60 on_server "Window task" || fail "the homework added in the window never reached the server"

# From the date picker, past the time picker, to the name.
focus "Select Date & Time (date)"
xdotool key Tab Tab ctrl+a
xdotool type --delay 20 "Closing task"
xdotool key Return
wait_shown "Closing task"
code=0
close_and_wait "$ID" "$PID" || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
on_server "Closing task" || fail "the homework added before the close did not reach the server"
grep -q "Closing task=" "$app/hw.dat" || fail "hw.dat lacks the homework added before the close"
echo "sync through the window: ok"
