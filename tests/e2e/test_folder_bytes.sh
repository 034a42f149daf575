#!/usr/bin/env bash
# A program folder whose name is not UTF-8 (a Latin-1 name, say) still holds
# the data files: they are read from and written to that folder, and the
# working directory, with a notes.txt of its own, is left alone.
source "$(dirname "$0")/lib.sh"

start_x
app="$WORK/caf"$'\xe9'"-"$'\xff'
elsewhere="$WORK/elsewhere"
install_program "$app"
mkdir -p "$elsewhere"
seed_data_files "$app"
printf 'mine\r\r\nsecond' >"$app/notes.txt"
printf 'another folder' >"$elsewhere/notes.txt"
touch -d '2001-01-01' "$app"/*.dat "$app/notes.txt"

(cd "$elsewhere" && exec "$app/tavelin") &
pid=$!
id=$(wait_window '^Tavelin$') || { echo "no window: the data files were looked for elsewhere"; exit 1; }
code=0
close_and_wait "$id" "$pid" || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }

for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -n "$(find "$app/$name" -newermt '2002-01-01')" ] || { echo "$name not written beside the program"; exit 1; }
done
[ "$(cat "$app/notes.txt")" = "$(printf 'mine\r\r\nsecond')" ] || {
  echo "notes.txt beside the program changed:"; od -c "$app/notes.txt" | head; exit 1; }
[ "$(ls -A "$elsewhere")" = notes.txt ] || { echo "written to the working directory: $(ls -A "$elsewhere")"; exit 1; }
[ "$(cat "$elsewhere/notes.txt")" = 'another folder' ] || { echo "the working directory's notes.txt changed"; exit 1; }
echo "program folder named in bytes: ok"
