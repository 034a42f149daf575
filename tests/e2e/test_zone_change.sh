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
source "$(dirname "$0")/xsession.sh"
[ -e /usr/share/zoneinfo/Etc/GMT-1 ] || { echo "SKIP: tzdata not installed"; exit 77; }

cp -a /etc "$WORK/etc"
mount --bind "$WORK/etc" /etc
ln -sfn /usr/share/zoneinfo/UTC /etc/localtime
unset TZ
# No sound output: a ringing alarm brings the window forward on its page.
export PULSE_SERVER=unix:/nonexistent/pulse

start_x
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
# An hour and a half minute ahead on UTC's clock, which is half a minute
# ahead on the clock of UTC+1.
due=$(TZ=UTC date -d '+1 hour +30 seconds' +%H:%M:%S)
later=$(TZ=UTC date -d '+3 hours' +%H:%M:%S)
printf '%s\r\n%s' "$due" "$later" >"$app/alarm.dat"

"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')
wait_managed "$id"
show_tab "$id" alarm
click_control "$id" arm1
show_tab "$id" student

rm /etc/localtime
sleep 1
ln -s /usr/share/zoneinfo/Etc/GMT-1 /etc/localtime

rang=""
for _ in $(seq 900); do
  [ "$(xdotool getwindowname "$id")" = "${TAB_CAPTION[alarm]}" ] && { rang=yes; break; }
  sleep 0.05
done
[ -n "$rang" ] || { echo "the alarm due in the new zone did not ring"; cat "$WORK/tavelin.log"; exit 1; }
kill -9 "$pid"
echo "zone changed by remove-then-link: the alarm rang on the new zone's time: ok"
