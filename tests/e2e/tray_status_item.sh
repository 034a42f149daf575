#!/usr/bin/env bash
# On a desktop whose notification area shows icons as D-Bus status items
# (KDE Plasma, GNOME with AppIndicator, LXQt, Xfce), the window hidden to the
# tray comes back when the user activates the icon: the host then calls the
# item's Activate, which is what this test does, as lxqt-panel would.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/sessionbus.sh"

start_x
start_session_bus
start_status_item_tray
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
"$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
pid=$!
id=$(wait_window '^Tavelin$')

hide_to_tray "$id"
item=""
for _ in $(seq 100); do
  item=$(status_items | head -n1)
  [ -n "$item" ] && break
  sleep 0.05
done
[ -n "$item" ] || { echo "no status item in the tray"; cat "$WORK/tavelin.log"; exit 1; }

dbus-send --session --type=method_call --dest="${item%%/*}" "/${item#*/}" \
  org.kde.StatusNotifierItem.Activate int32:10 int32:10
wait_map_state "$id" IsViewable || { echo "activating the tray item did not bring the window back"; exit 1; }

close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "status-item tray: activation brings the window back"
