#!/usr/bin/env bash
# The real program and its wake helper around one alarm, rung through a real
# sound server (a private PulseAudio with a null sink):
#
#   wake_alarm.sh capability   the helper allowed to wake the computer (the
#       copy given cap_wake_alarm, run by root, who may anyway): once alarm 1
#       is armed the helper's timer (/proc/PID/fdinfo) is on the alarm clock
#       (clockid 8) at the alarm's own second, and the helper holds no file
#       of the program's; the alarm rings in that second;
#       disabling the alarm tells the helper 0, which it answers "disarmed";
#       the helper ends with the program.
#   wake_alarm.sh unavailable  run without CAP_WAKE_ALARM even for root (out
#       of the bounding set): the helper says so and ends, and the alarm
#       rings in its second all the same.
#   wake_alarm.sh missing      a copy without the helper: rings all the same.
#
# In every mode --version says what waking there is, and the program says
# nothing about it (nor about the logind it does not find here).
source "$(dirname "$0")/lib.sh"
mode=$1
command -v python3 >/dev/null || { echo "SKIP: python3 not installed"; exit 77; }
for tool in pulseaudio pactl parecord pacat pgrep; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
helper_built="$(dirname "$TAVELIN_BIN")/tavelin-wake"
[ -x "$helper_built" ] || { echo "SKIP: no wake helper is built here"; exit 77; }
. "$(dirname "$0")/../nullsink.sh"
server= keepalive=
trap 'stop_processes; cleanup' EXIT

# Whether this user may make a timer on CLOCK_REALTIME_ALARM (8), asked of
# the kernel without the helper.
may_make_alarm_timer() {
  python3 -c 'import ctypes, sys
sys.exit(0 if ctypes.CDLL(None, use_errno=True).timerfd_create(8, 0) >= 0 else 1)'
}

app="$WORK/app"
install_program "$app"
seed_data_files "$app"
run=()
case $mode in
capability)
  may_make_alarm_timer || { echo "SKIP: no alarm-clock timer can be made here"; exit 77; }
  if command -v setcap >/dev/null && [ "$(id -u)" -eq 0 ]; then
    setcap cap_wake_alarm=ep "$app/tavelin-wake" || echo "setcap failed; root may wake the computer anyway"
  fi
  ;;
unavailable)
  command -v setpriv >/dev/null || { echo "SKIP: setpriv not installed"; exit 77; }
  run=(setpriv --bounding-set -wake_alarm --inh-caps -wake_alarm)
  "${run[@]}" true 2>/dev/null || { echo "SKIP: cannot drop CAP_WAKE_ALARM here"; exit 77; }
  ;;
missing)
  rm "$app/tavelin-wake"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac

# What --version says, with no display.
version=$(env -u DISPLAY "${run[@]}" "$app/tavelin" --version | sed -n 's/^Waking from sleep: //p')
case $mode in
capability)
  if compgen -G '/sys/class/rtc/*/wakealarm' >/dev/null; then
    expected="available"
  else
    expected="not available (no real-time clock here can wake the computer)"
  fi
  ;;
unavailable) expected="not available (no permission to wake the computer (cap_wake_alarm))" ;;
missing) expected="not available (no wake helper is installed with Tavelin)" ;;
esac
[ "$version" = "$expected" ] || fail "--version says waking is '$version', not '$expected'"
echo "--version: waking from sleep $version"

start_desktop
mkdir -p "$WORK/pulse"
start_null_sink "$WORK/pulse" || fail "no sound server"

# Alarm 2 an hour ahead, never armed.
printf '%s\r\n%s' "$(date -d '+1 hour' +%H:%M:%S)" "$(date -d '+1 hour' +%H:%M:%S)" >"$app/alarm.dat"
"${run[@]}" "$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(main_window) || fail "no main window"
wait_managed "$id" || fail "the window was never managed"
show_page "$id" "Alarm Clock"
# The server's events, each with the moment it arrived, and what it heard.
watch_events
parecord --raw --format=s16le --channels=1 --rate=48000 -d null.monitor "$WORK/heard.raw" &
recorder=$!
# Alarm 1 a little ahead of the moment it is set, then its "Activate".
alarm_ahead 1 8
due=$DUE
press "Activate alarm 1"
wait_shown "Disable alarm 1"
[ "$(date +%s)" -lt "$due" ] || fail "alarm 1 was armed only after its second"

# The helper the program runs: its answers' and lines' bytes so far, read
# and written (/proc/PID/io).
helper=
io() { sed -n "s/^$1: //p" "/proc/$helper/io"; }
if [ "$mode" = capability ]; then
  find_helper() { helper=$(pgrep -P "$pid" -x tavelin-wake) && [ -n "$helper" ]; }
  poll 10 find_helper || fail "no wake helper runs once an alarm is armed"
  timer=
  for f in /proc/"$helper"/fd/*; do
    [ "$(readlink "$f")" != 'anon_inode:[timerfd]' ] || timer=${f##*/}
  done
  [ -n "$timer" ] || fail "no timer among the helper's files: $(ls -l /proc/"$helper"/fd)"
  # Nothing of the program's reaches it (the data folder's lock, the display,
  # the sound server): its input, output and error, and its timer.
  files=$(ls /proc/"$helper"/fd | sort -n | tr '\n' ' ')
  [ "$files" = "0 1 2 $timer " ] || fail "the helper holds more than its own files: $(ls -l /proc/"$helper"/fd)"
  # Set once the helper has read its line: for the moment itself
  # (TFD_TIMER_ABSTIME, flags 01), on the alarm clock, with the seconds
  # left between what the clock read before and after matching the alarm's.
  for _ in $(seq 100); do
    before=$(date +%s)
    info=$(cat "/proc/$helper/fdinfo/$timer")
    after=$(date +%s)
    grep -qx 'settime flags: 01' <<<"$info" && break
    sleep 0.05
  done
  grep -qx 'clockid: 8' <<<"$info" || fail "the helper's timer is not on CLOCK_REALTIME_ALARM: $info"
  grep -qx 'settime flags: 01' <<<"$info" || fail "the helper's timer is not set for a moment: $info"
  left=$(sed -n 's/^it_value: (\([0-9]*\), [0-9]*)$/\1/p' <<<"$info")
  [ -n "$left" ] && ((left <= due - before && left >= due - after - 2)) ||
    fail "the helper's timer is not set for second $due (read between $before and $after): $info"
  echo "the helper's timer: alarm clock, second $due"
else
  # The helper, if any was started, has ended and left no child behind.
  settle 1 "a helper started for the armed alarm would be running by then"
  [ -z "$(pgrep -P "$pid" -x tavelin-wake || true)" ] || fail "a wake helper runs in mode $mode"
fi

hear_ring "$due" "$recorder"

if [ "$mode" = capability ]; then
  # Rung, alarm 1 waits for tomorrow; disabled, nothing is armed and the
  # helper is told "0\n" (two bytes read) and answers "disarmed\n" (nine
  # written): no other line or answer has those sizes.
  kill -0 "$helper" 2>/dev/null || fail "the helper ended while the program runs"
  read_before=$(io rchar) written_before=$(io wchar)
  press "Disable alarm 1"
  helper_answered() { [ "$(io wchar)" != "$written_before" ]; }
  poll 10 helper_answered || true
  read=$(($(io rchar) - read_before)) written=$(($(io wchar) - written_before))
  [ "$read" = 2 ] && [ "$written" = 9 ] ||
    fail "disabling the alarm: the helper read $read bytes and wrote $written, not 2 and 9"
  echo "disabled: the helper was told 0 and answered disarmed"
fi

close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
if [ -n "$helper" ]; then
  poll 10 gone "$helper" || fail "the wake helper outlives the program"
fi
! grep -iE 'd-?bus|login1|wake|QProcess' "$WORK/tavelin.log" || fail "the program said something about waking"
echo "wake helper ($mode): ok"
