#!/bin/sh
# Runs bench/alarm_latency against a private sound server on a null sink,
# idle and then with every core kept busy by another process.
#
#   bench/run_alarm_latency.sh <build dir> [runs]

build=$1
runs=${2:-20}
dir=$(mktemp -d)
server= keepalive= loaders=
cleanup() {
    for pid in $loaders $keepalive $server; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT

HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --system=false --disallow-exit -L module-null-sink \
    -L "module-native-protocol-unix socket=$dir/pulse.sock auth-anonymous=1" \
    >"$dir/pulse.log" 2>&1 &
server=$!
export PULSE_SERVER="unix:$dir/pulse.sock" HOME="$dir" XDG_RUNTIME_DIR="$dir"
until pactl info >/dev/null 2>&1; do sleep 0.1; done
pacat --latency-msec=10 /dev/zero &
keepalive=$!

echo "== idle"
"$build/bench/alarm_latency" "$build/alarm.wav" "$runs"

echo "== loaded ($(nproc) busy loops)"
for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    loaders="$loaders $!"
done
"$build/bench/alarm_latency" "$build/alarm.wav" "$runs"
