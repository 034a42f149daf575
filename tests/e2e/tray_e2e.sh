#!/usr/bin/env bash
# The real program on a real X server with a notification area: "Minimize to
# tray" hides the window while the program keeps running, a double-click on
# the tray icon brings it back, and closing the window still saves.
#
# Usage: tray_e2e.sh path/to/tavelin
# Exits 77 (skipped) when the X tools it needs are not installed.

set -u

binary=${1:-${TAVELIN_BIN:?usage: tray_e2e.sh path/to/tavelin}}
skip=77

for tool in Xvfb openbox trayer xdotool xwininfo xprop wmctrl; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit $skip
    fi
done

# Files the program writes at close.
saved_files=(student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat)
# Files it reads at start; all are seeded so no load-failure box waits for
# a click that never comes.
loaded_files=(student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat)

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- windows:"
    xwininfo -root -tree 2>&1 | head -60
    echo "--- program output:"
    cat "$work/tavelin.log" 2>/dev/null
    exit 1
}

# wait_for SECONDS COMMAND...: true once COMMAND succeeds, false at the limit.
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

map_state() {
    xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: *//p'
}
is_viewable() { [[ $(map_state "$1") == IsViewable ]]; }
is_not_viewable() { [[ $(map_state "$1") != IsViewable ]]; }
file_nonempty() { [[ -s $1 ]]; }

# A display number nobody uses, chosen by the server itself; no reset when
# the last client leaves, or a client polling for the window manager can make
# the server refuse the window manager itself.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 20 file_nonempty "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
# No session bus: the tray icon is the classic embedded window.
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

# The window manager delivers the close request; trayer is the notification
# area.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 20 wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"
trayer --edge bottom --align right --widthtype request --height 32 >"$work/trayer.log" 2>&1 &
pids+=($!)
wait_for 20 xdotool search --class '^trayer$' >/dev/null 2>&1 || fail "trayer did not start"

# The program keeps its data next to itself.
mkdir "$work/app"
cp "$binary" "$work/app/tavelin"
for name in "${loaded_files[@]}"; do
    : >"$work/app/$name"
done
printf 'kept across the tray' >"$work/app/notes.txt"
touch -d '2001-01-01 00:00:00' "$work/app/"*.dat "$work/app/"*.txt

# Started from elsewhere, so only its own directory can hold the files.
(cd "$work" && exec "$work/app/tavelin") >"$work/tavelin.log" 2>&1 &
program=$!
pids+=($program)

find_window() {
    window=$(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}
wait_for 30 find_window || fail "the main window did not appear"

# "Minimize to tray" lies at 3,242, 102 x 21 in the window.
xdotool mousemove --window "$window" 54 252 click 1
wait_for 10 is_not_viewable "$window" || fail "the window is still viewable after Minimize to tray"
kill -0 "$program" 2>/dev/null || fail "the program ended when hidden"
title=$(xprop -id "$window" WM_NAME 2>/dev/null)
[[ $title == *'"0"' ]] || fail "caption after hiding is $title, not 0"

# The tray icon: a small window of the program's class inside the tray.
find_icon() {
    local candidate
    icon=
    for candidate in $(xdotool search --class '^tavelin$' 2>/dev/null); do
        [[ $candidate == "$window" ]] && continue
        is_viewable "$candidate" || continue
        local width
        width=$(xwininfo -id "$candidate" | sed -n 's/^ *Width: *//p')
        if ((width > 0 && width <= 64)); then
            icon=$candidate
            return 0
        fi
    done
    return 1
}
wait_for 10 find_icon || fail "no tray icon appeared"

# One click alone must not bring the window back.
xdotool mousemove --window "$icon" 8 8 click 1
sleep 1
is_not_viewable "$window" || fail "a single click on the tray icon showed the window"

xdotool mousemove --window "$icon" 8 8 click --repeat 2 --delay 80 1
wait_for 10 is_viewable "$window" || fail "a double-click on the tray icon did not bring the window back"
wait_for 10 is_not_viewable "$icon" || fail "the tray icon stayed after the window came back"

# Close through the window manager, as the title bar's close button does.
wmctrl -i -c "$window"
exited() { ! kill -0 "$program" 2>/dev/null; }
wait_for 30 exited || fail "the program did not end after the window was closed"
wait "$program"
status=$?
[[ $status -eq 0 ]] || fail "exit code $status"

for name in "${saved_files[@]}"; do
    [[ $work/app/$name -nt $work/display ]] || fail "$name was not written at close"
done
[[ $(cat "$work/app/notes.txt") == 'kept across the tray' ]] || fail "notes.txt lost its text"
echo "PASS"
