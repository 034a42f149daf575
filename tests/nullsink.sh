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

# watch_events: the sound server's events in $WORK/events, each line led by
# the moment it arrived, the subscriber's PID in $WORK/subscriber. One
# process stamps every line: a `date` forked per line falls behind on a busy
# machine and makes a ring on time look late.
watch_events() {
  { pactl subscribe & echo $! >"$WORK/subscriber"; wait; } |
    python3 -u -c '
import sys, time
for line in sys.stdin:
    print(f"{time.time():.6f} {line}", end="", flush=True)
' >"$WORK/events" &
}

# watch_starvation DUE: until two seconds after the second DUE, a process at
# the test's own priority sleeps 10 ms at a time and writes into
# $WORK/starved the longest it overslept from one second before DUE on.
# When the machine does not run a ready process for a while, the alarm's
# sound and its moment in $WORK/events are late by about as much; the test
# allows for that, and only for that.
watch_starvation() {
  python3 - "$1" "$WORK/starved" <<'PY' &
import sys, time
due, path = int(sys.argv[1]), sys.argv[2]
worst = 0.0
while time.time() < due + 2:
    before = time.time()
    time.sleep(0.01)
    after = time.time()
    if after >= due - 1:
        worst = max(worst, after - before - 0.01)
        with open(path, "w") as out:
            out.write(f"{worst:.3f}\n")
PY
}

# rang_in_its_second DUE: by the sound server's events ($WORK/events) and
# what it played ($WORK/heard.raw), the alarm's sound started within the
# second DUE (seconds since the epoch), never before it, and was heard. A
# start late by no more than the machine was seen starving ready processes
# ($WORK/starved, watch_starvation) counts as in its second.
rang_in_its_second() {
  local started
  started=$(awk '/new. on sink-input/ {print $1; exit}' "$WORK/events")
  if [ -z "$started" ]; then
    echo "the alarm did not ring"
    head -20 "$WORK/events"
    tail -20 "$WORK/pulse/pulse.log"
    return 1
  fi
  python3 - "$started" "$1" "$WORK/heard.raw" "$WORK/starved" <<'PY'
import os, struct, sys
started, due, path, starved_path = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
late = started - due
starved = float(open(starved_path).read() or 0) if os.path.exists(starved_path) else 0.0
print(f"the alarm due at second {due} started its sound {late * 1000:.0f} ms into it "
      f"(the machine left a ready process waiting up to {starved * 1000:.0f} ms then)")
if late < 0:
    sys.exit("the alarm rang before its second")
if late >= 1 + starved:
    sys.exit("the alarm did not ring in its second")
data = open(path, "rb").read()
loud = sum(1 for (s,) in struct.iter_unpack("<h", data[: len(data) // 2 * 2]) if abs(s) > 200)
if loud < 48000 // 4:
    sys.exit(f"the sound server heard almost nothing ({loud} loud samples)")
PY
}
