#!/usr/bin/env bash
# cpack builds a Debian package holding the same files as an install under
# /usr, with its library dependencies found by dpkg-shlibdeps, and its menu
# entry starting /usr/bin/tavelin.
set -euo pipefail
source "$(dirname "$0")/installtree.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
id=$TAVELIN_APP_ID

(cd "$WORK" && cpack -G DEB --config "$TAVELIN_BUILD_DIR/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1) || {
  cat "$WORK/cpack.log"; exit 1; }
deb=$(ls "$WORK"/out/tavelin_*.deb)
dpkg-deb -c "$deb" >"$WORK/listing"
awk '{print $NF}' "$WORK/listing" | sed 's|^\./||' >"$WORK/contents"
while read -r file; do
  grep -qxF "usr/$file" "$WORK/contents" || { echo "not in the package: usr/$file"; cat "$WORK/contents"; exit 1; }
done < <(installed_files)

# Read whole before matching: grep -q stops reading at the first match.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavelin ] || { echo "Package: $(field Package)"; exit 1; }
[ "$(field Section)" = education ] || { echo "Section: $(field Section)"; exit 1; }
depends=$(field Depends)
for needed in libqt6widgets6 libqt6multimedia6 libsndfile1 libc6 qt6-qpa-plugins; do
  grep -q "\b$needed\b" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
description=$(field Description)
grep -q 'organiser for a student' <<<"$description" || { echo "$description"; exit 1; }

dpkg-deb -x "$deb" "$WORK/root"
grep -qxF "Exec=/usr/bin/tavelin" "$WORK/root/usr/share/applications/$id.desktop" || {
  grep Exec "$WORK/root/usr/share/applications/$id.desktop"; exit 1; }
desktop-file-validate "$WORK/root/usr/share/applications/$id.desktop"
echo "package $(basename "$deb"): ok"
