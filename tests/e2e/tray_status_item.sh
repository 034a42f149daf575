#!/usr/bin/env bash
# On a desktop whose notification area shows icons as D-Bus status items
# (KDE Plasma, GNOME with AppIndicator, LXQt, Xfce), the window hidden to the
# tray comes back when the user activates the icon: the host then calls the
# item's Activate, which is what this test does, as lxqt-panel would. A
# tray that starts again (the panel restarted) shows the icon again: the
# program registers it with the new tray by itself.
source "$(dirname "$0")/lib.sh"
command -v dbus-send >/dev/null || { echo "SKIP: dbus-send not installed"; exit 77; }

start_desktop
start_status_item_tray
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
start_program "$app"
pid=$PID id=$ID

hide_to_tray "$id"
item=$(status_item) || fail "no status item in the tray"
activate_item "$item"
wait_map_state "$id" IsViewable || fail "activating the tray item did not bring the window back"

hide_to_tray "$id"
kill "$PANEL"
wait "$PANEL" 2>/dev/null || true
start_status_item_tray
item=$(status_item) || fail "no status item in the tray started again"
activate_item "$item"
wait_map_state "$id" IsViewable || fail "activating the item in the tray started again did not bring the window back"

close_window "$id"
code=0
wait_exit "$pid" 20 || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "status-item tray: activation brings the window back, also after the tray started again"
