# Sourced by the real-audio tests (the sound test, the idle alarm) and the alarm latency bench: a private
# PulseAudio server whose only output is a null sink, with a silent stream
# keeping that sink's monitor running (an idle one drops data).
# Call start_null_sink DIR; it sets PULSE_SERVER, HOME and XDG_RUNTIME_DIR to
# DIR so nothing reaches a desktop session, and leaves the server's PID in
# $server and the silent stream's in $keepalive; stop_processes ends those
# and any other PIDs given.

start_null_sink() {
    _dir=$1
    # No session bus either: a desktop's sound server already holds its name there.
    DBUS_SESSION_BUS_ADDRESS= HOME=$_dir XDG_RUNTIME_DIR=$_dir pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --system=false --disallow-exit --log-target=stderr --disable-shm=yes \
        -L module-null-sink \
        -L "module-native-protocol-unix socket=$_dir/pulse.sock auth-anonymous=1" \
        >"$_dir/pulse.log" 2>&1 &
    server=$!
    export PULSE_SERVER="unix:$_dir/pulse.sock" HOME="$_dir" XDG_RUNTIME_DIR="$_dir"
    _tries=0
    until pactl info >/dev/null 2>&1; do
        _tries=$((_tries + 1))
        [ $_tries -le 100 ] || { echo "sound server did not start"; return 1; }
        kill -0 "$server" 2>/dev/null || { echo "sound server exited"; return 1; }
        sleep 0.1
    done
    pacat --latency-msec=10 /dev/zero &
    keepalive=$!
}

# stop_processes PID...: ends each process given, then the silent stream and
# the server, waiting for every one.
stop_processes() {
    for _pid in "$@" $keepalive $server; do
        kill "$_pid" 2>/dev/null || true
        wait "$_pid" 2>/dev/null || true
    done
}

# rang_in_its_second DUE: by the sound server's events ($WORK/events) and
# what it played ($WORK/heard.raw), the alarm's sound started within the
# second DUE (seconds since the epoch) and was heard.
rang_in_its_second() {
  local started
  started=$(awk '/new. on sink-input/ {print $1; exit}' "$WORK/events")
  if [ -z "$started" ]; then
    echo "the alarm did not ring"
    head -20 "$WORK/events"
    tail -20 "$WORK/pulse/pulse.log"
    return 1
  fi
  python3 - "$started" "$1" "$WORK/heard.raw" <<'PY'
import struct, sys
started, due, path = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
late = started - due
print(f"the alarm due at second {due} started its sound {late * 1000:.0f} ms into it")
if not 0 <= late < 1:
    sys.exit("the alarm did not ring in its second")
data = open(path, "rb").read()
loud = sum(1 for (s,) in struct.iter_unpack("<h", data[: len(data) // 2 * 2]) if abs(s) > 200)
if loud < 48000 // 4:
    sys.exit(f"the sound server heard almost nothing ({loud} loud samples)")
PY
}
