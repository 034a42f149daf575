#!/usr/bin/env bash
# The urgent notification of a ringing alarm goes with the program, on a
# private session bus with the scripted notification server (notifyserver.py):
# alarm 1 rings while the window is in the tray, its notification with Snooze
# and Stop on the desktop, and a termination request (SIGTERM, as at a logout
# or a shutdown) ends the run. The server is asked to close that very
# notification: nothing is left offering buttons of a program that is gone.
# The alarm is set through its picker once the program is ready.
source "$(dirname "$0")/notifybus.sh"

start_notification_session
start_alarm_in_tray 15
pid=$PID alarm=$ALARM

ring=$(wait_call $((alarm - $(date +%s) + 30)) 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")') ||
  fail "no notification of alarm 1"
kill -TERM "$pid"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
wait_call 10 "c['call'] == 'CloseNotification' and c['id'] == $(field "$ring" id)" >/dev/null ||
  fail "the ringing alarm's notification was left on the desktop after SIGTERM"
echo "the ringing alarm's notification goes with the program: ok"
