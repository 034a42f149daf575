#!/usr/bin/env bash
# cpack builds a Debian package holding the same files as an install under
# /usr, with its library dependencies found by dpkg-shlibdeps, its menu
# entry starting /usr/bin/tavelin, and a postinst that gives the wake helper
# its capability. Debian's own checks find nothing wrong:
# lintian shows no error and no warning, and in a hardened build
# hardening-check passes the packaged program.
set -euo pipefail
source "$(dirname "$0")/installtree.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog desktop-file-validate lintian \
  hardening-check; do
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
# What an install lays out, as Debian wants it: the manual page compressed,
# and the copyright and changelog in place of the LICENSE.
packaged_files() {
  installed_files | sed -e 's|^share/man/.*|&.gz|' -e '\|^share/doc/tavelin/LICENSE$|d'
  echo share/doc/tavelin/copyright
  echo share/doc/tavelin/changelog.Debian.gz
}
while read -r file; do
  grep -qxF "usr/$file" "$WORK/contents" || { echo "not in the package: usr/$file"; cat "$WORK/contents"; exit 1; }
done < <(packaged_files)

# Read whole before matching: grep -q stops reading at the first match.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavelin ] || { echo "Package: $(field Package)"; exit 1; }
[ "$(field Section)" = education ] || { echo "Section: $(field Section)"; exit 1; }
depends=$(field Depends)
for needed in libqt6widgets6 libqt6multimedia6 libsndfile1 libc6 qt6-qpa-plugins libcap2-bin; do
  grep -q "\b$needed\b" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
# Qt's own texts in the program's languages come from Qt's translations.
recommends=$(field Recommends)
for wanted in fonts-wine qt6-translations-l10n; do
  grep -q "\b$wanted\b" <<<"$recommends" || { echo "Recommends lacks $wanted: $recommends"; exit 1; }
done
description=$(field Description)
grep -q 'organiser for a student' <<<"$description" || { echo "$description"; exit 1; }

dpkg-deb -x "$deb" "$WORK/root"
grep -qxF "Exec=/usr/bin/tavelin" "$WORK/root/usr/share/applications/$id.desktop" || {
  grep Exec "$WORK/root/usr/share/applications/$id.desktop"; exit 1; }
desktop-file-validate "$WORK/root/usr/share/applications/$id.desktop"

# The changelog's newest entry is the package's version.
zcat "$WORK/root/usr/share/doc/tavelin/changelog.Debian.gz" >"$WORK/changelog"
[ "$(dpkg-parsechangelog -l "$WORK/changelog" -S Version)" = "$(field Version)" ] || {
  echo "Version $(field Version), but the changelog says:"; cat "$WORK/changelog"; exit 1; }

# The postinst gives the wake helper its capability, and where setcap fails
# (a file system without extended attributes) says so and lets the install
# go on. Run here on the unpacked helper, as only root can give it.
dpkg-deb -e "$deb" "$WORK/control"
postinst="$WORK/control/postinst"
[ "$(stat -c %a "$postinst")" = 755 ] || { echo "postinst mode $(stat -c %a "$postinst")"; exit 1; }
helper=usr/libexec/tavelin/tavelin-wake
grep -qxF "helper=/$helper" "$postinst" || { echo "the postinst names another helper:"; cat "$postinst"; exit 1; }
# It also makes the group of those who may run the helper: in a mount
# namespace with a copy of /etc, so not on this computer (wake_group.sh
# tests that part).
if [ "$(id -u)" -eq 0 ] && command -v setcap >/dev/null && command -v getcap >/dev/null &&
  unshare -m --propagation private true 2>/dev/null; then
  cp -a /etc "$WORK/etc"
  in_system() {
    unshare -m --propagation private sh -c 'mount --bind "$0" /etc && exec "$@"' "$WORK/etc" "$@"
  }
  sed "s|^helper=/|helper=$WORK/root/|" "$postinst" >"$WORK/postinst"
  in_system sh "$WORK/postinst" configure || { echo "postinst configure failed"; exit 1; }
  getcap "$WORK/root/$helper" | grep -q 'cap_wake_alarm=ep$' || {
    echo "the helper has no capability: $(getcap "$WORK/root/$helper")"; exit 1; }
  mkdir "$WORK/nosetcap"
  printf '#!/bin/sh\necho "Failed to set capabilities on file: Operation not supported" >&2\nexit 1\n' \
    >"$WORK/nosetcap/setcap"
  chmod 755 "$WORK/nosetcap/setcap"
  PATH="$WORK/nosetcap:$PATH" in_system sh "$WORK/postinst" configure 2>"$WORK/postinst.err" || {
    echo "postinst failed where setcap fails"; cat "$WORK/postinst.err"; exit 1; }
  grep -q 'could not be given the capability' "$WORK/postinst.err" || { cat "$WORK/postinst.err"; exit 1; }
else
  echo "postinst: not run, it needs root, setcap and mount namespaces"
fi

# lintian names what it finds on stdout; as root it also says it would
# rather not be, on stderr.
lintian --fail-on error,warning "$deb" >"$WORK/lintian" 2>"$WORK/lintian.err" || {
  cat "$WORK/lintian" "$WORK/lintian.err"; exit 1; }
if grep '^[EW]:' "$WORK/lintian"; then exit 1; fi

# Tavelin's calls all go to buffers of a size known only at run time, or are
# proven safe when compiled, so no fortified call shows in it: the probe,
# built with the same flags, shows it. Control-flow protection needs start
# files Debian 12 builds without, so no program there has it.
if [ "${TAVELIN_HARDENED:-0}" = 1 ]; then
  hardening-check --nocfprotection --nofortify "$WORK/root/usr/bin/tavelin" >"$WORK/hardening" || {
    cat "$WORK/hardening"; exit 1; }
  hardening-check --nocfprotection "$TAVELIN_FORTIFY_PROBE" >"$WORK/hardening" || {
    cat "$WORK/hardening"; exit 1; }
else
  echo "hardening: not checked, this build is not hardened (a debug, sanitizer or fuzz build)"
fi
echo "package $(basename "$deb"): ok"
