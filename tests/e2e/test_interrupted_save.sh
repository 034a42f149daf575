#!/usr/bin/env bash
# A program killed at any moment of a save leaves each data file wholly old or
# wholly new, never truncated. The kills come at many moments after the
# termination request that starts the save, and the test sees that at least
# one landed inside the save and at least one after it had finished: a run
# whose kills all fell on one side would show nothing.
source "$(dirname "$0")/lib.sh"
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
data_files=(student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat)
mkdir "$WORK/seed"
for name in "${data_files[@]}"; do cp "$app/$name" "$WORK/seed/"; done
# Every try starts from the seed, stamped long ago: a file the save has put
# in place is newer than this.
touch -d '2002-01-01' "$WORK/stamp"
app_path=$(realpath "$app")

# all_stopped PID: every thread of the program has stopped, or it has ended.
all_stopped() {
  local status state
  for status in /proc/"$1"/task/*/status; do
    state=$(awk '/^State:/ {print $2}' "$status" 2>/dev/null || true)
    case $state in T | t | Z | X | "") ;; *) return 1 ;; esac
  done
}

# save_in_progress PID: says how the stopped program shows a save under way,
# if it does: a file of the save open for writing (QSaveFile writes an
# unnamed file in the folder, then links it in under a temporary name), a
# temporary file in the folder, or some data files put in place and others
# not yet.
save_in_progress() {
  local fd target flags name rewritten=0 temporary
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    case $target in "$app_path/tavelin.lock" | "$app_path"/*/*) continue ;; "$app_path"/*) ;; *) continue ;; esac
    flags=$(awk '/^flags:/ {print $2}' "/proc/$1/fdinfo/${fd##*/}" 2>/dev/null) || continue
    # The access mode: 1 write only, 2 read and write.
    if [ -n "$flags" ] && (((8#$flags & 3) != 0)); then
      case $target in
        *" (deleted)") echo "an unnamed new file open for writing" ;;
        *) echo "${target#"$app_path"/} open for writing" ;;
      esac
      return 0
    fi
  done
  for temporary in "$app"/*.dat.?????? "$app"/notes.txt.??????; do
    [ -e "$temporary" ] && { echo "${temporary##*/} in the folder"; return 0; }
  done
  for name in "${data_files[@]}"; do
    [ "$app/$name" -nt "$WORK/stamp" ] && rewritten=$((rewritten + 1))
  done
  if [ "$rewritten" -gt 0 ] && [ "$rewritten" -lt ${#data_files[@]} ]; then
    echo "$rewritten of ${#data_files[@]} files put in place"
    return 0
  fi
  return 1
}

# try_kill DELAY: a kill DELAY seconds after the termination request. The
# program is stopped first, so what it shows is what the kill interrupts:
# sets outcome to before, inside or after (the save), and says why.
try_kill() {
  local delay=$1 pid evidence name
  for name in "${data_files[@]}"; do cp "$WORK/seed/$name" "$app/"; done
  rm -f "$app"/*.dat.?????? "$app"/notes.txt.??????
  touch -d '2001-01-01' "${data_files[@]/#/$app/}"
  "$app/tavelin" &
  pid=$!
  wait_window '^Tavelin$' >/dev/null
  kill -TERM "$pid"
  sleep "$delay"
  kill -STOP "$pid" 2>/dev/null || true
  for _ in $(seq 200); do all_stopped "$pid" && break; sleep 0.01; done
  all_stopped "$pid" || { echo "the program did not stop" >&2; exit 1; }
  if evidence=$(save_in_progress "$pid"); then
    outcome=inside
  elif [ "$app/notes.txt" -nt "$WORK/stamp" ]; then
    outcome=after evidence="every file put in place"
  else
    outcome=before evidence="no file of the save touched"
  fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "kill ${delay}s after the request: $outcome the save ($evidence)"
  if ! cmp -s "$app/notes.txt" "$WORK/new.txt" && ! cmp -s "$app/notes.txt" "$WORK/old.txt"; then
    echo "notes.txt is neither the old nor the new file after a kill ${delay}s into the save"
    ls -l "$app"
    exit 1
  fi
}

declare -A seen=([before]=0 [inside]=0 [after]=0)
# The latest kill that came before the save and the earliest that came after
# it: the save lies between, where further kills are aimed.
before_at=0 after_at=""
record() {
  seen[$outcome]=$((${seen[$outcome]} + 1))
  case $outcome in
    before) awk -v a="$1" -v b="$before_at" 'BEGIN {exit !(a > b)}' && before_at=$1 ;;
    after) { [ -z "$after_at" ] || awk -v a="$1" -v b="$after_at" 'BEGIN {exit !(a < b)}'; } && after_at=$1 ;;
  esac
  return 0
}

tries=0 later=0.6
for delay in 0.00 0.02 0.05 0.08 0.11 0.15 0.20 0.30 0.45 0.60; do
  try_kill "$delay"
  record "$delay"
  tries=$((tries + 1))
done
# Timing decides where a kill lands, and a busy machine shifts it: until
# both outcomes are seen, more kills, at moments drawn between the two
# bounds (or later, while no kill has come after the save).
while { [ "${seen[inside]}" -eq 0 ] || [ "${seen[after]}" -eq 0 ]; } && [ "$tries" -lt 60 ]; do
  if [ -z "$after_at" ]; then
    later=$(awk -v d="$later" 'BEGIN {printf "%.3f", d + 0.2}')
    delay=$later
  else
    delay=$(awk -v lo="$before_at" -v hi="$after_at" -v r="$RANDOM" \
      'BEGIN {if (lo > hi) {x = lo; lo = hi; hi = x}; printf "%.3f", lo + (hi - lo) * r / 32767}')
  fi
  try_kill "$delay"
  record "$delay"
  tries=$((tries + 1))
done
summary="${seen[before]} before the save, ${seen[inside]} inside it, ${seen[after]} after it"
[ "${seen[inside]}" -gt 0 ] || { echo "no kill landed inside the save in $tries tries ($summary)"; exit 1; }
[ "${seen[after]}" -gt 0 ] || { echo "no kill came after the save in $tries tries ($summary)"; exit 1; }
echo "interrupted saves: every file wholly old or wholly new ($tries kills: $summary)"
