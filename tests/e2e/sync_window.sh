#!/usr/bin/env bash
# The homework sync through the real window, against a real Radicale on a
# port of the test's own: set up with --sync-setup, a task the phone added
# shows in the list after the start's sync (the password typed once into
# the box, as without a secret store); a homework added in the window
# reaches the server a few seconds after the change, and one added just
# before the close reaches it as the program ends (or, where the machine was
# too busy for the close's short wait, at the next sync).
source "$(dirname "$0")/lib.sh"
password="s3cret pass"

start_desktop
start_radicale
url=$RADICALE_URL

app="$WORK/app"
install_program "$app"
seed_data_files "$app"
printf '%s\n' "$password" | "$app/tavelin" --sync-setup "$url" --user student \
  >"$WORK/setup.log" 2>&1 || { cat "$WORK/setup.log"; fail "--sync-setup failed"; }
collection=$("$py" -c 'import json, sys, urllib.parse
print(urllib.parse.urlsplit(json.load(open(sys.argv[1]))["collection"]).path)' "$app/hwsync.json")
"$py" "$HARNESS" add "$url" "$collection" "Phone task" || fail "the phone could not add a task"
# The list read whole before it is searched: grep -q leaves at its first
# match, and the reader's next line would then fail on the closed pipe.
on_server() {
  local open
  open=$("$py" "$HARNESS" open "$url" "$collection") && grep -qx "$1" <<<"$open"
}

start_program "$app"
type_password "$password"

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
grep -q "Closing task=" "$app/hw.dat" || fail "hw.dat lacks the homework added before the close"
# The close waits for the server a few seconds at most; a machine too busy
# for that leaves the homework to the next sync, which must then send it.
if on_server "Closing task"; then
  echo "the homework added before the close was sent by the close"
else
  printf '%s\n' "$password" | "$app/tavelin" --sync-now >"$WORK/sync.log" 2>&1 ||
    { cat "$WORK/sync.log"; fail "--sync-now after the close failed"; }
  on_server "Closing task" || fail "the homework added before the close never reached the server"
  echo "the close's wait ran out; the next sync sent the homework added before it"
fi
echo "sync through the window: ok"
