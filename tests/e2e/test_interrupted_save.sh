#!/usr/bin/env bash
# A program killed at any moment of a save leaves each data file wholly old or
# wholly new, never truncated.
source "$(dirname "$0")/xsession.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }

start_x
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
# Plain CR LF line ends: a save rewrites them as CR CR LF, so the old and the
# new file differ in every line.
python3 - "$app/notes.txt" "$WORK/new.txt" <<'PY'
import sys
old = b"".join(b"line %07d of the notes\r\n" % i for i in range(150000))
open(sys.argv[1], "wb").write(old)
open(sys.argv[2], "wb").write(old.rstrip(b"\r\n").replace(b"\r\n", b"\r\r\n"))
PY
cp "$app/notes.txt" "$WORK/old.txt"

seen_new=0
for delay in 0.00 0.02 0.05 0.08 0.11 0.15 0.20 0.30 0.45 0.60; do
  "$app/tavelin" &
  pid=$!
  wait_window '^Tavelin$' >/dev/null
  kill -TERM "$pid"
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$app/notes.txt" "$WORK/new.txt"; then
    seen_new=$((seen_new + 1))
    cp "$WORK/old.txt" "$app/notes.txt"
  elif ! cmp -s "$app/notes.txt" "$WORK/old.txt"; then
    echo "notes.txt is neither the old nor the new file after a kill ${delay}s into the save"
    ls -l "$app"
    exit 1
  fi
done
echo "interrupted saves: every file wholly old or wholly new ($seen_new of 10 finished)"
