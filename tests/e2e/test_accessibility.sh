#!/usr/bin/env bash
# The window as a screen reader meets it, through the real accessibility bus
# (at-spi2) of a private session: see atspi_check.py for what is checked.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/sessionbus.sh"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: at-spi2-core not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi not installed"; exit 77; }

start_x
start_session_bus
"$launcher" --launch-immediately >"$WORK/a11y.log" 2>&1 &
XPIDS+=($!)
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
# Qt turns its bridge on when the accessibility bus asks; this forces it,
# as a running screen reader would.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app/tavelin" >"$WORK/tavelin.log" 2>&1 &
XPIDS+=($!)
wait_window '^Tavelin$' >/dev/null
/usr/bin/python3 "$(dirname "$0")/atspi_check.py"
