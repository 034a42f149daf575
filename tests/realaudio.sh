#!/bin/sh
# Plays the alarm sound through a private sound server whose only output is a
# null sink, records that sink's monitor, and checks the recording: sound that
# loops without a pause longer than one loop of the file, then silence once
# stopped. Skips (77) only where the sound server's programs are not installed.
#
#   realaudio.sh <sound_probe> <wav> [mp3|ogg]   (the wav loops once a second)
#
# With a format, the wav is first written in that format and that file is
# played: a ringtone as students have them.

probe=$1
wav=$2
format=${3:-}
for tool in pulseaudio pactl pacat parecord; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skip: $tool not installed"; exit 77; }
done

dir=$(mktemp -d)
server= keepalive= recorder=
. "$(dirname "$0")/nullsink.sh"
trap 'stop_processes $recorder; rm -rf "$dir"' EXIT
fail() {
    echo "FAIL: $*"
    sed 's/^/pulseaudio: /' "$dir/pulse.log" | tail -20
    exit 1
}

if [ -n "$format" ]; then
    "$probe" convert "$wav" "$dir/alarm.$format" "$format" || fail "could not write the $format file"
    wav="$dir/alarm.$format"
fi

start_null_sink "$dir" || fail "no sound server"
parecord --raw --format=s16le --channels=1 --rate=48000 --latency-msec=10 \
    -d null.monitor "$dir/recording.raw" &
recorder=$!
# Recording has begun once the file grows.
tries=0
until [ -s "$dir/recording.raw" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "recorder did not start"
    sleep 0.1
done

QT_QPA_PLATFORM=offscreen "$probe" play "$wav" 3000 1000
status=$?
[ $status -eq 3 ] && fail "the sound service found no audio output"
[ $status -eq 0 ] || fail "sound_probe play exited with $status"

# The recorder lags what the server played by as much as the machine delays
# it: it stops once it has written half a second more.
size=$(stat -c %s "$dir/recording.raw")
tries=0
until [ "$(stat -c %s "$dir/recording.raw")" -ge $((size + 48000)) ]; do
    tries=$((tries + 1))
    [ $tries -le 200 ] || fail "the recorder stopped recording"
    sleep 0.05
done
kill $recorder
wait $recorder 2>/dev/null
recorder=

# At least two loops of sound, no pause as long as a loop, and
# silence for most of the second after the stop.
"$probe" analyze "$dir/recording.raw" 48000 1000 2000 700 || fail "recording does not match"
# Quitting in the middle of a sound must end cleanly.
"$probe" play "$wav" 300 0 || fail "quitting while a sound plays exited with $?"
echo "PASS"
