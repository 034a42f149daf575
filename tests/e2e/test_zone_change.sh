#!/usr/bin/env bash
# A time-zone change made in two steps, as `ln -sf` makes it (the zone's link
# removed, then made anew), is followed like an atomic one: an alarm armed an
# hour ahead in the old zone and due seconds from now in the new one rings
# now. Runs in a private mount namespace with its own copy of /etc, so the
# machine's zone is never touched.
if [ -z "${TAVELIN_ZONE_NAMESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for a private /etc"; exit 77; }
  unshare -m --propagation private true 2>/dev/null || {
    echo "SKIP: no mount namespaces here"; exit 77; }
  TAVELIN_ZONE_NAMESPACE=1 exec unshare -m --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
[ -e /usr/share/zoneinfo/Etc/GMT-1 ] || { echo "SKIP: tzdata not installed"; exit 77; }

cp -a /etc "$WORK/etc"
mount --bind "$WORK/etc" /etc
ln -sfn /usr/share/zoneinfo/UTC /etc/localtime
unset TZ
# No sound output: a ringing alarm brings the window forward on its page.
export PULSE_SERVER=unix:/nonexistent/pulse

start_desktop
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
later=$(date -d '+3 hours' +%H:%M:%S)
printf '%s\r\n%s' "$later" "$later" >"$app/alarm.dat"

start_program "$app"
pid=$PID id=$ID
# Once the program is ready: alarm 1 an hour and twenty seconds ahead on
# UTC's clock, which is twenty seconds ahead on the clock of UTC+1.
show_page "$id" "Alarm Clock"
due=$(($(date +%s) + 20))
set_alarm 1 $((due + 3600))
press "Activate alarm 1"
wait_shown "Disable alarm 1"
show_page "$id" "Student Information"
[ "$(date +%s)" -lt $((due - 2)) ] || fail "alarm 1 was armed too late to see the change first"

rm /etc/localtime
# The moment between the two steps, as a slow `ln -sf` leaves it.
sleep 1
ln -s /usr/share/zoneinfo/Etc/GMT-1 /etc/localtime

poll $((due - $(date +%s) + 30)) caption_is "$id" "Tavelin >> Alarm Clock" ||
  fail "the alarm due in the new zone did not ring"
kill -9 "$pid"
echo "zone changed by remove-then-link: the alarm rang on the new zone's time: ok"
