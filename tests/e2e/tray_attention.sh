#!/usr/bin/env bash
# The icon in a status-item tray (lxqt-panel) while an alarm rings, read over
# the private session bus as the tray reads it: "Active" while the alarm is
# armed, "NeedsAttention" with its attention icon while it rings, "Active"
# again once the tray menu's Stop silenced it, and the tray told of each
# change by NewStatus and of the menu's Snooze and Stop shown by
# ItemsPropertiesUpdated, with nothing the bus refused in the program's
# output. A notification server is there, so the ringing alarm leaves the
# window in the tray.
source "$(dirname "$0")/notifybus.sh"

start_notification_session
dbus-monitor --session "type='signal',interface='org.kde.StatusNotifierItem',member='NewStatus'" \
  "type='signal',interface='com.canonical.dbusmenu',member='ItemsPropertiesUpdated'" \
  >"$WORK/status.log" 2>&1 &
XPIDS+=($!)

# Time enough to arm it and hide the window on a busy machine.
start_alarm_in_tray 20
id=$ID pid=$PID alarm=$ALARM

item=$(status_item) || fail "no status item in the tray"
status_is() { [ "$(item_call status "$item")" = "$1" ]; }
status_is Active || fail "armed, the item's status is $(item_call status "$item")"

wait_call $((alarm - $(date +%s) + 30)) 'c["call"] == "Notify" and c["summary"].startswith("Alarm 1")' \
  >/dev/null || fail "alarm 1 did not ring"
poll 10 status_is NeedsAttention ||
  fail "while the alarm rings the item's status is $(item_call status "$item")"
[ -n "$(item_call attention "$item")" ] || fail "no attention icon while the alarm rings"
map_state_is "$id" IsUnMapped || fail "the ringing alarm brought the window out of the tray"

item_call click "$item" "Stop — rings again tomorrow at $(date -d "@$alarm" +%H:%M:%S)" ||
  fail "no Stop in the tray's menu: $(item_call menu "$item")"
poll 10 status_is Active || fail "after Stop the item's status is $(item_call status "$item")"
told() { grep -A1 "member=NewStatus" "$WORK/status.log" | grep -c "string \"$1\""; }
emitted() { [ "$(told NeedsAttention)" -eq 1 ] && [ "$(told Active)" -eq 1 ]; }
poll 10 emitted || { cat "$WORK/status.log"; fail "NewStatus was not emitted once for each change"; }
grep -q "member=ItemsPropertiesUpdated" "$WORK/status.log" ||
  fail "the tray was not told of the menu's changes"
! grep -E "QDBus|Skipped method|Cannot relay" "$WORK/tavelin.log" || fail "the bus refused part of the item"

item_call click "$item" Quit
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after Quit"
echo "status-item tray: NeedsAttention while the alarm rang, Active after Stop"
