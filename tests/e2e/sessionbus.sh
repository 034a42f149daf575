# Sourced after xsession.sh by the real-window tests that need a desktop
# session: a private session bus, and a notification area that shows icons as
# D-Bus status items (lxqt-panel). Skips (77) where these are not installed.

for tool in dbus-daemon dbus-send lxqt-panel; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done

# start_session_bus: a bus of this test's own, and a home and runtime folder
# no desktop of the machine shares.
start_session_bus() {
  export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  dbus-daemon --session --fork --nopidfile --print-address=4 --print-pid=5 4>"$WORK/bus" 5>"$WORK/buspid"
  for _ in $(seq 100); do [ -s "$WORK/buspid" ] && break; sleep 0.05; done
  XPIDS+=("$(head -n1 "$WORK/buspid")")
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

watcher_property() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}

# start_status_item_tray: lxqt-panel with its status-notifier area only.
start_status_item_tray() {
  mkdir -p "$XDG_CONFIG_HOME/lxqt"
  cat >"$XDG_CONFIG_HOME/lxqt/panel.conf" <<'CONF'
[General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier
position=Bottom

[statusnotifier]
type=statusnotifier
CONF
  lxqt-panel >"$WORK/panel.log" 2>&1 &
  XPIDS+=($!)
  for _ in $(seq 200); do
    watcher_property IsStatusNotifierHostRegistered | grep -q "boolean true" && return 0
    sleep 0.05
  done
  echo "the status-item tray did not start"
  cat "$WORK/panel.log"
  return 1
}

# status_items: the items the tray shows, as "service/path", one a line.
status_items() {
  watcher_property RegisteredStatusNotifierItems | sed -n 's/^ *string "\(.*\)"$/\1/p'
}
