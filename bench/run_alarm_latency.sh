#!/bin/sh
# Runs bench/alarm_latency against a private sound server on a null sink,
# idle and then with every core kept busy by another process.
#
#   bench/run_alarm_latency.sh <build dir> [runs]

build=$1
runs=${2:-20}
dir=$(mktemp -d)
server= keepalive= loaders=
. "$(dirname "$0")/../tests/nullsink.sh"
trap 'stop_processes $loaders; rm -rf "$dir"' EXIT

start_null_sink "$dir" || exit 1

echo "== idle"
"$build/bench/alarm_latency" "$build/alarm.wav" "$runs"

echo "== loaded ($(nproc) busy loops)"
for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    loaders="$loaders $!"
done
"$build/bench/alarm_latency" "$build/alarm.wav" "$runs"
