#!/usr/bin/env bash
# `cmake --install` lays out every file under any prefix (one with a space in
# it here) and under DESTDIR staging; the desktop entries and the AppStream
# data validate; the installed program answers --help and --version with no
# display at all, refuses an unknown option with code 2, and says where its
# data lives (the user's folder when installed, beside itself when copied
# elsewhere) and whether it found its wake helper.
set -euo pipefail
source "$(dirname "$0")/installtree.sh"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
id=$TAVELIN_APP_ID
prefix="$WORK/my prefix"

cmake --install "$TAVELIN_BUILD_DIR" --prefix "$prefix" >"$WORK/install.log"
while read -r file; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; cat "$WORK/install.log"; exit 1; }
  grep -qxF -- "-- Installing: $prefix/$file" "$WORK/install.log" || { echo "not listed: $file"; exit 1; }
done < <(installed_files)
[ -x "$prefix/bin/tavelin" ] || { echo "bin/tavelin is not executable"; exit 1; }
[ "$(uname -s)" != Linux ] || [ -x "$prefix/libexec/tavelin/tavelin-wake" ] || {
  echo "libexec/tavelin/tavelin-wake is not executable"; exit 1; }

for entry in "$prefix/share/applications/$id.desktop" "$prefix/share/tavelin/$id-autostart.desktop"; do
  desktop-file-validate "$entry" || { echo "desktop-file-validate: $entry"; exit 1; }
done
grep -qxF "Exec=\"$prefix/bin/tavelin\"" "$prefix/share/applications/$id.desktop" || {
  echo "the menu entry does not start the installed program:"; grep Exec "$prefix/share/applications/$id.desktop"; exit 1; }
grep -qxF "Exec=\"$prefix/bin/tavelin\" --tray" "$prefix/share/tavelin/$id-autostart.desktop" || {
  echo "the autostart entry does not start in the tray"; exit 1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
# The name and summary in every language the program speaks.
for language in $TAVELIN_LANGUAGES; do
  grep -q "^Name\[$language\]=" "$prefix/share/applications/$id.desktop" &&
    grep -q "^Comment\[$language\]=" "$prefix/share/applications/$id.desktop" &&
    grep -q "^Comment\[$language\]=" "$prefix/share/tavelin/$id-autostart.desktop" &&
    grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/$id.metainfo.xml" || {
    echo "no name or summary in $language"; exit 1; }
done

# No display of any kind: the answers come before anything needs one.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$WORK/home" "$@"; }
mkdir -p "$WORK/home"
code=0; run "$prefix/bin/tavelin" --version >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" -eq 0 ] || { echo "--version exit code $code"; cat "$WORK/err"; exit 1; }
grep -q '^Tavelin [0-9]' "$WORK/out" && grep -q 'GPL-3.0-or-later' "$WORK/out" || { cat "$WORK/out"; exit 1; }
grep -qxF "Data folder: $WORK/home/.local/share/$id/ (yours, as Tavelin is installed)" "$WORK/out" || {
  echo "installed, but:"; cat "$WORK/out"; exit 1; }
[ ! -e "$WORK/home/.local" ] || { echo "--version made the data folder"; exit 1; }
# The installed program finds its wake helper in libexec/tavelin/, whatever
# the helper then says it can do on this computer.
waking=$(sed -n 's/^Waking from sleep: //p' "$WORK/out")
[ -n "$waking" ] || { echo "--version says nothing about waking:"; cat "$WORK/out"; exit 1; }
if [ "$(uname -s)" = Linux ] && [ "$waking" = "not available (no wake helper is installed with Tavelin)" ]; then
  echo "the installed program does not find its wake helper"; exit 1
fi

code=0; run "$prefix/bin/tavelin" --help >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" -eq 0 ] && grep -q -- '--tray' "$WORK/out" || { echo "--help: code $code"; cat "$WORK/out" "$WORK/err"; exit 1; }

code=0; run "$prefix/bin/tavelin" --bogus >"$WORK/out" 2>"$WORK/err" || code=$?
[ "$code" -eq 2 ] || { echo "unknown option: exit code $code"; exit 1; }
[ ! -s "$WORK/out" ] && grep -q "Unknown option 'bogus'" "$WORK/err" || { cat "$WORK/out" "$WORK/err"; exit 1; }

# The same executable copied out of the tree is portable again.
mkdir -p "$WORK/stick/bin"
cp "$prefix/bin/tavelin" "$WORK/stick/bin/"
out=$(run "$WORK/stick/bin/tavelin" --version)
grep -qxF "Data folder: $WORK/stick/bin/ (beside the program)" <<<"$out" || {
  echo "a copy outside the tree:"; echo "$out"; exit 1; }
grep -qxF "Waking from sleep: not available (no wake helper is installed with Tavelin)" <<<"$out" || {
  echo "a copy without its helper:"; echo "$out"; exit 1; }

# DESTDIR staging, as a package build does: the entries name the final
# path, and the staged tree is an install tree too.
DESTDIR="$WORK/stage" cmake --install "$TAVELIN_BUILD_DIR" --prefix /usr >/dev/null
while read -r file; do
  [ -f "$WORK/stage/usr/$file" ] || { echo "not staged: $file"; exit 1; }
done < <(installed_files)
grep -qxF "Exec=/usr/bin/tavelin" "$WORK/stage/usr/share/applications/$id.desktop" || {
  echo "staged entry:"; grep Exec "$WORK/stage/usr/share/applications/$id.desktop"; exit 1; }
out=$(run "$WORK/stage/usr/bin/tavelin" --version)
grep -qF "(yours, as Tavelin is installed)" <<<"$out" || {
  echo "the staged tree is not taken for an install tree:"; echo "$out"; exit 1; }
echo "install tree: ok"
