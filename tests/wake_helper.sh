#!/usr/bin/env bash
# The wake helper as the program meets it, through its standard input and
# output, with the kernel's own account of its timer (/proc/PID/fdinfo) to
# show what each answer did: the alarm clock, the moment itself, the latest
# line winning, a refusal changing nothing, and a fired timer read.
#
#   wake_helper.sh HELPER own         run by the user running the tests:
#       where that user may make an alarm-clock timer (root may), the whole
#       conversation; elsewhere "unavailable", status 1 and no input read.
#   wake_helper.sh HELPER capability  a copy run by the user nobody: without
#       the capability unavailable, given cap_wake_alarm=ep the whole
#       conversation, the capability alone being enough. Skips (77) where
#       no such copy can be made or run.
set -euo pipefail
helper=$1
mode=$2
WORK=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -s "$WORK/err" ] || sed 's/^/helper: /' "$WORK/err" >&2
  exit 1
}
skip() { echo "SKIP: $*"; exit 77; }

command -v python3 >/dev/null || skip "python3 not installed"
# Whether this user may make a timer on CLOCK_REALTIME_ALARM (8), asked of
# the kernel without the helper.
may_make_alarm_timer() {
  python3 -c 'import ctypes, sys
sys.exit(0 if ctypes.CDLL(None, use_errno=True).timerfd_create(8, 0) >= 0 else 1)'
}

# "$@": the command that runs the helper. Two lines of input wait in a file;
# its offset afterwards tells whether the helper read any of them.
expect_unavailable() {
  printf '0\n%s\n' "$(($(date +%s) + 3600))" >"$WORK/input"
  local input code=0 offset
  exec {input}<"$WORK/input"
  "$@" <&"$input" >"$WORK/out" 2>"$WORK/err" || code=$?
  offset=$(sed -n 's/^pos:[[:space:]]*//p' "/proc/$$/fdinfo/$input")
  exec {input}<&-
  [ "$code" -eq 1 ] || fail "exit status $code where unavailable; answered: $(cat "$WORK/out")"
  [ "$(wc -l <"$WORK/out")" -eq 1 ] && grep -qE '^unavailable: .+$' "$WORK/out" ||
    fail "answered where unavailable: $(cat "$WORK/out")"
  [ "$offset" = 0 ] || fail "read $offset bytes of input while unavailable"
  echo "unavailable as expected: $(cat "$WORK/out")"
}

# Sends one line and checks the one answer against a pattern (the whole
# line, extended regular expression). The wait is a guard against a hang,
# no measure of speed.
ask() {
  printf '%s\n' "$1" >&"$to"
  local answer
  IFS= read -r -t 60 answer <&"$from" || fail "no answer to '${1:0:80}'"
  [[ $answer =~ ^$2$ ]] || fail "'${1:0:80}' answered '$answer', not '$2'"
}

# The kernel's view of the helper's timer: on the alarm clock, and either
# never set ("off") or set for DEADLINE itself (not for a span from now),
# with the whole seconds left between what the clock read before and after.
# A cancelled alarm-clock timer still shows its old moment there, so
# disarming is shown by the helper sleeping on past it (asleep below).
timer_is() {
  local before after info left
  before=$(date +%s)
  info=$(cat "/proc/$pid/fdinfo/$timer")
  after=$(date +%s)
  grep -qx 'clockid: 8' <<<"$info" || fail "the timer is not on CLOCK_REALTIME_ALARM: $info"
  if [ "$1" = off ]; then
    grep -qx 'it_value: (0, 0)' <<<"$info" || fail "the timer is set where it should be off: $info"
    return
  fi
  grep -qx 'settime flags: 01' <<<"$info" || fail "the timer is not set for a moment: $info"
  left=$(sed -n 's/^it_value: (\([0-9]*\), [0-9]*)$/\1/p' <<<"$info")
  [ -n "$left" ] && ((left <= $1 - before && left >= $1 - after - 2)) ||
    fail "the timer is not set for $1: $info"
}

# Waits for the helper to sleep (in poll(), as it only ever sleeps there)
# and gives the number of times it went to sleep: a number that stays the
# same means it was not woken.
asleep() {
  local tries state
  for ((tries = 0; ; tries++)); do
    state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$pid/status")
    [ "$state" != S ] || break
    ((tries < 600)) || fail "the helper does not go to sleep: state $state"
    sleep 0.1
  done
  sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$pid/status"
}

# Waits until the clock reads past DEADLINE.
pass() {
  while (($(date +%s) <= $1)); do sleep 0.2; done
}

# Arms the helper for a deadline a few seconds ahead, sends the LINE
# PATTERN pairs that follow, and sets deadline and sleeps (see asleep) once
# the helper sleeps again with the deadline still ahead; on a machine too
# slow for that it tries again, as the delay is no fault of the helper's.
arm_soon() {
  local tries
  for ((tries = 0; tries < 10; tries++)); do
    deadline=$(($(date +%s) + 3))
    ask "$deadline" "armed $deadline"
    local pairs=("$@")
    while ((${#pairs[@]} > 0)); do
      ask "${pairs[0]}" "${pairs[1]}"
      pairs=("${pairs[@]:2}")
    done
    sleeps=$(asleep)
    (($(date +%s) < deadline)) && return
  done
  fail "the clock passed each deadline before the helper slept again"
}

# "$@": the command that runs the helper, which must be able to wake the
# computer.
converse() {
  mkfifo "$WORK/to" "$WORK/from"
  "$@" <"$WORK/to" >"$WORK/from" 2>"$WORK/err" &
  pid=$!
  exec {to}>"$WORK/to" {from}<"$WORK/from"
  local answer status now deadline tries info bad sleeps woken
  IFS= read -r -t 60 answer <&"$from" || fail "no first line"
  [ "$answer" = ready ] || fail "the first line is '$answer', not ready"
  timer=
  for f in /proc/"$pid"/fd/*; do
    [ "$(readlink "$f")" != 'anon_inode:[timerfd]' ] || timer=${f##*/}
  done
  [ -n "$timer" ] || fail "no timer among the helper's files: $(ls -l /proc/"$pid"/fd)"
  timer_is off

  now=$(date +%s)
  ask $((now + 7200)) "armed $((now + 7200))"
  timer_is $((now + 7200))
  # The latest line wins, an earlier deadline too.
  ask $((now + 3600)) "armed $((now + 3600))"
  timer_is $((now + 3600))
  # A refused line leaves the timer as it was.
  for bad in "+$((now + 60))" "-$((now + 60))" " $((now + 60))" "$((now + 60)) " "" \
    "0$((now + 60))$(printf '%011d' 0)" "$((now + 60))x" "$((now - 3600))" \
    "$((now + 401 * 24 * 3600))" "$(head -c 100000 /dev/zero | tr '\0' 7)"; do
    ask "$bad" 'refused: .+'
    timer_is $((now + 3600))
  done
  ask 0 disarmed

  # Disarmed, the helper sleeps on past the deadline it had.
  arm_soon 0 disarmed
  pass $((deadline + 1))
  [ "$(asleep)" = "$sleeps" ] || fail "woken past the deadline of a disarmed timer"

  # Armed, refusals between, it wakes at the deadline, only reads the timer
  # (its count of firings back at 0), sleeps again and answers on.
  arm_soon "+$(($(date +%s) + 60))" 'refused: .+' "" 'refused: .+'
  timer_is "$deadline"
  pass "$deadline"
  for ((tries = 0; ; tries++)); do
    info=$(cat "/proc/$pid/fdinfo/$timer")
    woken=$(asleep)
    ((woken > sleeps)) && grep -qx 'ticks: 0' <<<"$info" && break
    ((tries < 600)) || fail "the timer did not wake the helper, or was not read: $info"
    sleep 0.1
  done
  ask 0 disarmed

  # The last line needs no newline; at the end of the input the helper
  # answers it and ends with status 0.
  deadline=$(($(date +%s) + 600))
  printf '%s' "$deadline" >&"$to"
  exec {to}>&-
  IFS= read -r -t 60 answer <&"$from" || fail "no answer to a last line without newline"
  [ "$answer" = "armed $deadline" ] || fail "the last line answered '$answer'"
  status=0
  IFS= read -r -t 60 answer <&"$from" || status=$?
  [ "$status" -eq 1 ] && [ -z "$answer" ] || fail "more after the last answer: '$answer'"
  exec {from}<&-
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status at the end of the input"
  [ ! -s "$WORK/err" ] || fail "wrote to standard error"
  rm "$WORK/to" "$WORK/from"
  echo "conversation as expected"
}

case $mode in
own)
  if may_make_alarm_timer; then
    converse "$helper"
  else
    expect_unavailable "$helper"
  fi
  ;;
capability)
  [ "$(id -u)" -eq 0 ] || skip "only root can give a copy the capability and run it as nobody"
  for tool in setcap setpriv findmnt; do
    command -v "$tool" >/dev/null || skip "$tool not installed"
  done
  grep -qx 'NoNewPrivs:[[:space:]]*0' /proc/self/status ||
    skip "no new privileges here: a file's capability would not be granted"
  bounding=$(sed -n 's/^CapBnd:[[:space:]]*//p' /proc/self/status)
  (((0x$bounding >> 35) & 1)) || skip "CAP_WAKE_ALARM (35) is not in the bounding set"
  may_make_alarm_timer || skip "not even root may make an alarm-clock timer: no such clock here"
  [[ ,$(findmnt -n -o OPTIONS -T "$WORK"), != *,nosuid,* ]] ||
    skip "$WORK is on a nosuid mount, which ignores file capabilities"
  # The copy lies where nobody may reach it.
  chmod 755 "$WORK"
  install -m 755 "$helper" "$WORK/tavelin-wake"
  as_nobody=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  expect_unavailable "${as_nobody[@]}" "$WORK/tavelin-wake"
  setcap cap_wake_alarm=ep "$WORK/tavelin-wake" 2>"$WORK/err" ||
    skip "setcap failed (a file system without extended attributes?): $(cat "$WORK/err")"
  converse "${as_nobody[@]}" "$WORK/tavelin-wake"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
