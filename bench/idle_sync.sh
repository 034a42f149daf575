#!/usr/bin/env bash
# What the homework sync costs a program left idle: the real program on a
# private X server, once without sync and once synced with a Radicale of its
# own, each counted as bench/measure.py counts wake-ups (voluntary and
# involuntary context switches of every thread) over IDLE seconds once the
# start's work is over; and the wall-clock timer's next expiry as the kernel
# holds it (the timerfd's it_value), which shows the next wake-up without
# waiting for it.
#
#   TAVELIN_BIN=build/tavelin bench/idle_sync.sh [IDLE]
source "$(dirname "$0")/../tests/e2e/lib.sh"
idle=${1:-60}
password="s3cret pass"

start_x
start_radicale
url=$RADICALE_URL

switches() {
  awk '/^(voluntary|nonvoluntary)_ctxt_switches/ {s += $2} END {print s + 0}' \
    /proc/"$1"/task/*/status
}
# Seconds until the program's wall-clock timer expires; "none" where no
# timer is armed.
next_expiry() {
  local fd
  for fd in /proc/"$1"/fd/*; do
    [ "$(readlink "$fd")" = "anon_inode:[timerfd]" ] || continue
    awk '/^it_value:/ {gsub(/[(),]/, " "); if ($2 + $3 == 0) print "none"; else printf "%.0f\n", $2 + $3 / 1e9}' \
      /proc/"$1"/fdinfo/"${fd##*/}"
    return
  done
  echo none
}
measure() {
  local label=$1 app=$2 synced=$3
  start_program "$app"
  if [ "$synced" = yes ]; then
    type_password "$password"
    poll 30 grep -q lastSynced "$app/hwsync.json" || fail "the start's sync never ended"
  fi
  # The start's work is over once a whole second passes without a wake-up.
  local last now
  last=$(switches "$PID")
  for _ in $(seq 20); do
    sleep 1
    now=$(switches "$PID")
    [ "$now" = "$last" ] && break
    last=$now
  done
  local before after expiry
  before=$(switches "$PID")
  sleep "$idle"
  after=$(switches "$PID")
  expiry=$(next_expiry "$PID")
  printf '| %s | %d in %d s | %s |\n' "$label" $((after - before)) "$idle" \
    "$([ "$expiry" = none ] && echo "none armed" || echo "in $expiry s")"
  close_and_wait "$ID" "$PID" >/dev/null || fail "$label: the program did not end well"
}

echo "| Tavelin, shown, 3 homework due in a month | wake-ups | next timer expiry |"
echo "| --- | --- | --- |"
due=$(LC_ALL=C date -d '+30 days' '+%-d %b %Y @ 11:30:00')
for kind in plain synced; do
  app="$WORK/$kind"
  install_program "$app"
  seed_data_files "$app"
  printf 'Essay=%s\r\r\nMaths=%s\r\r\nArt=%s\r\r\n' "$due" "$due" "$due" >"$app/hw.dat"
  if [ "$kind" = synced ]; then
    printf '%s\n' "$password" | "$app/tavelin" --sync-setup "$url" --user student \
      >"$WORK/setup.log" 2>&1 || { cat "$WORK/setup.log"; fail "--sync-setup failed"; }
    measure "sync set up" "$app" yes
  else
    measure "no sync" "$app" no
  fi
done
