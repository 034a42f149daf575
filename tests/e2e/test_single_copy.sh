#!/usr/bin/env bash
# One running copy per data folder, with the real program: a lock a power cut
# left empty never keeps the user out; one naming another computer asks once
# (starting is the default); starts made with another TMPDIR still find the
# running copy; and a start made while the running copy saves its last waits
# for it and then runs on the saved data, instead of handing over to a window
# that is going away.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }

start_x
app="$WORK/app"
install_program "$app"
seed_data_files "$app"

# 1. An empty lock, as a power cut right after it was made leaves it.
: >"$app/tavelin.lock"
"$app/tavelin" >"$WORK/empty.log" 2>&1 &
pid=$!
id=$(main_window) || { cat "$WORK/empty.log"; exit 1; }
# A later start with another TMPDIR brings this one forward and ends.
mkdir -p "$WORK/othertmp"
code=0
TMPDIR="$WORK/othertmp" timeout 30 "$app/tavelin" >"$WORK/later.log" 2>&1 || code=$?
[ "$code" -eq 0 ] || { echo "the later start ended with $code"; cat "$WORK/later.log"; exit 1; }
[ "$(xdotool search --onlyvisible --name '^Tavelin' | wc -l)" -eq 1 ] || {
  echo "a second window opened"; exit 1; }
code=0
close_and_wait "$id" "$pid" || code=$?
[ "$code" -eq 0 ] || { echo "the first copy ended with $code"; exit 1; }
[ ! -e "$app/tavelin.lock" ] || { echo "the lock outlived the run"; exit 1; }
echo "empty lock taken over, TMPDIR irrelevant: ok"

# 2. A lock naming another computer: one question, Return starts.
printf '4242\ntavelin\nlaptop-ann\n0123456789abcdef\n' >"$app/tavelin.lock"
"$app/tavelin" >"$WORK/foreign.log" 2>&1 &
pid=$!
box=""
for _ in $(seq 200); do
  for candidate in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null || true); do
    xwininfo -id "$candidate" | grep -q 'Width: 553' || box=$candidate
  done
  [ -n "$box" ] && break
  sleep 0.05
done
[ -n "$box" ] || { echo "no question about the other computer"; cat "$WORK/foreign.log"; exit 1; }
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
id=$(main_window) || { echo "Yes did not start the program"; exit 1; }
grep -q laptop-ann "$app/tavelin.lock" && { echo "the other computer's lock was kept"; exit 1; }
code=0
close_and_wait "$id" "$pid" || code=$?
[ "$code" -eq 0 ] || { echo "ended with $code"; exit 1; }
echo "another computer's lock: asked once, started: ok"

# 3. A start while the running copy saves its last, on a large data set.
python3 -c "import sys; sys.stdout.buffer.write(b'a line of notes for the closing save\r\n' * 60000)" \
  >"$app/notes.txt"
"$app/tavelin" >"$WORK/closing.log" 2>&1 &
first=$!
id=$(main_window)
close_window "$id"
"$app/tavelin" >"$WORK/next.log" 2>&1 &
next=$!
code=0
wait_exit "$first" 30 || code=$?
[ "$code" -eq 0 ] || { echo "the closing copy ended with $code"; exit 1; }
cp "$app/notes.txt" "$WORK/saved-notes.txt"
settle 1 "a start that handed over to the closing copy would have ended"
kill -0 "$next" 2>/dev/null || {
  echo "the start made during the closing save ended; nothing is running"
  cat "$WORK/next.log"; exit 1; }
id=$(main_window) || { echo "the next start shows no window"; exit 1; }
code=0
close_and_wait "$id" "$next" || code=$?
[ "$code" -eq 0 ] || { echo "the next copy ended with $code"; exit 1; }
# It ran on what the closing copy saved, and saved it back as it was.
cmp -s "$app/notes.txt" "$WORK/saved-notes.txt" || {
  echo "the next copy did not run on the saved notes"; exit 1; }
echo "start during the closing save: waited, then ran on the saved data: ok"
