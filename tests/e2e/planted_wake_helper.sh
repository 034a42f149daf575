#!/usr/bin/env bash
# A portable copy of the real program in a shared folder open to all
# (1777), where another user (nobody) planted a "wake helper" of their own
# where the program looks for one: in ../libexec/tavelin/ above the copy,
# and beside a copy in the shared folder itself. `tavelin --version`, which
# asks the wake helper whether it can wake the computer, never runs what
# they planted, and says why there is no waking. A helper of the user's own
# in a folder only the user can write is run, as the planted ones would
# have been.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root, to plant files as another user"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv not installed"; exit 77; }
[ "$(uname -s)" = Linux ] || { echo "SKIP: the wake helper is Linux's"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
shared="$WORK/shared"
mkdir -m 1777 "$shared"

# helper_script MARK: a "wake helper" that leaves MARK when it runs.
helper_script() {
  printf '#!/bin/sh\necho "ran as $(id -u)" >>%q\necho ready\nwhile read -r line; do echo armed; done\n' "$1"
}
# plant PATH MARK: nobody puts a helper at PATH, making its folders.
plant() {
  helper_script "$2" >"$WORK/script"
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    sh -c 'mkdir -p "$(dirname "$1")" && cat >"$1" && chmod 755 "$1"' sh "$1" <"$WORK/script"
}
# waking COPY: what --version of the copy says of waking from sleep.
waking() { env -u DISPLAY -u WAYLAND_DISPLAY "$1" --version | sed -n 's/^Waking from sleep: //p'; }

mkdir -m 755 "$shared/a"
cp "$TAVELIN_BIN" "$shared/a/tavelin"
plant "$shared/libexec/tavelin/tavelin-wake" "$WORK/ran-libexec"
cp "$TAVELIN_BIN" "$shared/tavelin"
plant "$shared/tavelin-wake" "$WORK/ran-beside"
for copy in "$shared/a/tavelin" "$shared/tavelin"; do
  said=$(waking "$copy")
  case $said in
    "not available ("*"another user"*")") ;;
    *) echo "FAIL: $copy --version says waking is '$said'"; exit 1 ;;
  esac
done
for mark in "$WORK"/ran-*; do
  [ ! -e "$mark" ] || { echo "FAIL: a planted helper ran: ${mark##*/}: $(cat "$mark")"; exit 1; }
done
echo "planted helpers: never run, --version says why"

# The user's own, where only the user can write: asked, as a real one is.
mkdir -m 755 "$WORK/own"
cp "$TAVELIN_BIN" "$WORK/own/tavelin"
helper_script "$WORK/ran-own" >"$WORK/own/tavelin-wake"
chmod 755 "$WORK/own/tavelin-wake"
said=$(waking "$WORK/own/tavelin")
[ "$(cat "$WORK/ran-own" 2>/dev/null)" = "ran as 0" ] || {
  echo "FAIL: the user's own helper was not asked ('$said')"; exit 1; }
echo "the user's own helper: asked ('$said')"
