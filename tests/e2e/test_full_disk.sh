#!/usr/bin/env bash
# With the disk full, closing says so once per file that could not be written,
# and the previous file stays byte-identical.
source "$(dirname "$0")/lib.sh"
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }

start_x
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
# Big enough to cross the file-size limit below when written again, and in
# plain CR LF form, which a successful save would rewrite as CR CR LF.
python3 -c "import sys; sys.stdout.buffer.write(b'note line\r\n' * 20000)" >"$app/notes.txt"
cp "$app/notes.txt" "$WORK/old.txt"

# The file-size limit makes any write past 64 KiB fail as a full disk does;
# SIGXFSZ is ignored so the write fails instead of killing the program.
(trap '' XFSZ; ulimit -f 64; exec "$app/tavelin") &
pid=$!
id=$(wait_window '^Tavelin$')
close_window "$id"

boxes=0
for _ in $(seq 200); do
  if dismiss_box; then boxes=$((boxes + 1)); fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
[ "$boxes" -eq 1 ] || { echo "expected one save-failure box, saw $boxes"; exit 1; }
cmp "$app/notes.txt" "$WORK/old.txt" || { echo "notes.txt changed"; exit 1; }
echo "full disk: one box, old notes.txt intact"
