#!/usr/bin/env bash
# The installed program, run by an ordinary user whose home is a fresh
# folder: the first start reports the five missing files as a portable copy
# does, the close writes them into the user's data folder (made private, with
# the default alarm.wav), nothing lands beside the executable or in the
# working directory, and the next start reads them back without a box. A copy
# of the same executable outside the install tree keeps its data beside
# itself. As root the program runs as the unprivileged user "nobody" (which
# every Debian system has; making a user of its own would change /etc, which
# other programs on the machine may be watching); elsewhere as the user the
# test runs as.
source "$(dirname "$0")/lib.sh"
id=$TAVELIN_APP_ID
chmod 755 "$WORK"
prefix="$WORK/prefix"
home="$WORK/home"
data="$home/.local/share/$id"
cmake --install "$TAVELIN_BUILD_DIR" --prefix "$prefix" >/dev/null
mkdir -p "$home" "$WORK/elsewhere" "$WORK/stick" "$WORK/runtime"
chmod 700 "$WORK/runtime"
cp "$prefix/bin/tavelin" "$WORK/stick/"
seed_data_files "$WORK/stick"

user=""
pid=""
finish() {
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  cleanup
}
trap finish EXIT
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null && getent passwd nobody >/dev/null || { echo "SKIP: no setpriv or no user nobody"; exit 77; }
  user=nobody
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chown -R nobody "$home" "$WORK/elsewhere" "$WORK/stick" "$WORK/runtime"
fi

# start PROGRAM: runs it as the user, from the working directory elsewhere.
start() {
  (cd "$WORK/elsewhere" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
    XDG_RUNTIME_DIR="$WORK/runtime" "${as_user[@]}" "$1") &
  pid=$!
}

# Dismisses each box shown before the window, counting them in boxes, then
# closes the window. Not in a subshell: the program must stay its child.
boxes_then_close() {
  local main=""
  boxes=0
  for _ in $(seq 400); do
    if dismiss_box; then
      boxes=$((boxes + 1))
      continue
    fi
    main=$(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | head -n1 || true)
    [ -n "$main" ] && break
    sleep 0.05
  done
  [ -n "$main" ] || { echo "no window after $boxes boxes" >&2; return 1; }
  local code=0
  close_and_wait "$main" "$pid" || code=$?
  pid=""
  [ "$code" -eq 0 ] || { echo "exit code $code" >&2; return 1; }
}

start_x
start "$prefix/bin/tavelin"
boxes_then_close
[ "$boxes" -eq 5 ] || { echo "first start showed $boxes boxes, not 5"; exit 1; }
for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -f "$data/$name" ] || { echo "$name not in the user's data folder"; ls -la "$data"; exit 1; }
done
cmp "$data/alarm.wav" "$prefix/share/tavelin/alarm.wav" || { echo "no default alarm.wav"; exit 1; }
[ "$(stat -c %a "$data")" = 700 ] || { echo "data folder mode $(stat -c %a "$data")"; exit 1; }
[ -z "$user" ] || [ "$(stat -c %U "$data/notes.txt")" = "$user" ] || { echo "not the user's files"; exit 1; }
[ "$(ls -A "$prefix/bin")" = tavelin ] || { echo "written beside the executable: $(ls -A "$prefix/bin")"; exit 1; }
[ -z "$(ls -A "$WORK/elsewhere")" ] || { echo "written to the working directory: $(ls -A "$WORK/elsewhere")"; exit 1; }

# The next start finds every file: no box at all.
touch -d '2001-01-01' "$data"/*.dat "$data/notes.txt"
start "$prefix/bin/tavelin"
boxes_then_close
[ "$boxes" -eq 0 ] || { echo "second start showed $boxes boxes"; exit 1; }
for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -n "$(find "$data/$name" -newermt '2002-01-01')" ] || { echo "$name not written again"; exit 1; }
done

# Copied out of the install tree, the same executable is portable.
touch -d '2001-01-01' "$WORK/stick"/*.dat "$WORK/stick/notes.txt"
before=$(ls -l --time-style=+%s "$data")
start "$WORK/stick/tavelin"
boxes_then_close
[ "$boxes" -eq 0 ] || { echo "the portable copy showed $boxes boxes"; exit 1; }
for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -n "$(find "$WORK/stick/$name" -newermt '2002-01-01')" ] || { echo "$name not written beside the copy"; exit 1; }
done
[ "$before" = "$(ls -l --time-style=+%s "$data")" ] || { echo "the portable copy wrote to the user's data folder"; exit 1; }
echo "installed run as an ordinary user: ok"
