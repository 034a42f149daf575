#!/usr/bin/env bash
# The window as a screen reader meets it, through the real accessibility bus
# (at-spi2) of a private session: see atspi_check.py for what is checked.
source "$(dirname "$0")/lib.sh"

start_desktop
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
start_program "$app"
"$py" "$E2E/atspi_check.py"
