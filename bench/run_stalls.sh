#!/bin/sh
# Runs every case of bench/bench_stalls, each in a process of its own: the
# Note Taker page opened over ten megabytes of notes (and the same text set
# whole, as the notepad did before it filled in slices), then sounds slow to
# decode played through a private sound server on a null sink.
#
#   bench/run_stalls.sh <build dir>

build=$1
bench="$build/bench/bench_stalls"
for kind in blank-crcrlf blank-lf prose one-line; do
    "$bench" notes "$kind"
    "$bench" notes "$kind" old
done

dir=$(mktemp -d)
server= keepalive=
. "$(dirname "$0")/../tests/nullsink.sh"
trap 'stop_processes; rm -rf "$dir"' EXIT
start_null_sink "$dir" || echo "no sound server: the times below are to the tone's decision"
for kind in thousand-channels stereo-3min eight-channel-3min; do
    "$bench" sound "$kind"
    "$bench" sound "$kind" old
done
