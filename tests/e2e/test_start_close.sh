#!/usr/bin/env bash
# The real program, started from another working directory, reads and writes
# its data files beside its executable, and a window-manager close saves them
# and exits with code 0.
source "$(dirname "$0")/lib.sh"

start_x
app="$WORK/app"
elsewhere="$WORK/elsewhere"
install_program "$app"
mkdir -p "$elsewhere"
seed_data_files "$app"
printf 'buy paper\r\r\nexam friday' >"$app/notes.txt"
# Old stamps, so a file the close writes is told apart from the seed.
touch -d '2001-01-01' "$app"/*.dat "$app/notes.txt"

(cd "$elsewhere" && exec "$app/tavelin") &
pid=$!
id=$(wait_window '^Tavelin$')
geometry=$(xwininfo -id "$id" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}')
[ "$geometry" = "553x266" ] || { echo "client area is $geometry"; exit 1; }

code=0
close_and_wait "$id" "$pid" || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }

[ "$(cat "$app/notes.txt")" = "$(printf 'buy paper\r\r\nexam friday')" ] || {
  echo "notes.txt changed:"; od -c "$app/notes.txt" | head; exit 1; }
for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -n "$(find "$app/$name" -newermt '2002-01-01')" ] || { echo "$name not written"; exit 1; }
done
leaked=$(ls -A "$elsewhere")
[ -z "$leaked" ] || { echo "files written to the working directory: $leaked"; exit 1; }
echo "real start and close: ok"
