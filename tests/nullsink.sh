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
