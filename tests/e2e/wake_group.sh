#!/usr/bin/env bash
# Who may arm wake-ups: the Debian package's postinst makes the system
# group tavelin-wake and leaves the wake helper, with its capability, to
# root and that group alone (root:tavelin-wake, 0750). A local account
# outside the group cannot run it; one in the group can. Installed again
# (an upgrade) it does the same without a word; where the administrator
# chose the helper's owner and mode with dpkg-statoverride, that choice
# stands; and the program says to an account outside the group why it
# cannot wake the computer. Each postinst runs in a mount namespace of its
# own with a copy of /etc, so the group is made there and not on this
# computer.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root, to run the postinst"; exit 77; }
for tool in unshare setpriv setcap getcap addgroup getent; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done
unshare -m --propagation private true 2>/dev/null || { echo "SKIP: no mount namespaces here"; exit 77; }
postinst_in="$TAVELIN_BUILD_DIR/desktop/debian/postinst"
helper_built="$TAVELIN_BUILD_DIR/tavelin-wake"
[ -f "$postinst_in" ] && [ -x "$helper_built" ] || { echo "SKIP: no postinst or helper built"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$WORK/root/usr/libexec/tavelin" "$WORK/bin"
chmod -R 755 "$WORK/root"
cp "$helper_built" "$WORK/root/usr/libexec/tavelin/tavelin-wake"
sed "s|^helper=/|helper=$WORK/root/|" "$postinst_in" >"$WORK/postinst"
cp -a /etc "$WORK/etc"

# in_system COMMAND...: runs the command with the copy of /etc as /etc.
in_system() {
  unshare -m --propagation private sh -c 'mount --bind "$0" /etc && exec "$@"' "$WORK/etc" "$@"
}
helper="$WORK/root/usr/libexec/tavelin/tavelin-wake"

in_system sh "$WORK/postinst" configure >"$WORK/out" 2>&1 || { cat "$WORK/out"; fail "postinst configure"; }
gid=$(in_system getent group tavelin-wake | cut -d: -f3 || true)
[ -n "$gid" ] || fail "no group tavelin-wake"
[ "$gid" -lt 1000 ] || fail "tavelin-wake ($gid) is no system group"
getent group tavelin-wake >/dev/null && fail "the group reached this computer's /etc"
[ "$(stat -c '%U %g %a' "$helper")" = "root $gid 750" ] ||
  fail "the helper is $(stat -c '%U:%g %a' "$helper"), not root:tavelin-wake 750"
getcap "$helper" | grep -q 'cap_wake_alarm=ep$' || fail "the helper lost its capability: $(getcap "$helper")"

# Run from a shell of an account outside the group, then of one in it
# (setpriv itself keeps root's capabilities up to its own exec).
outside=$(setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'exec "$0"' "$helper" </dev/null 2>&1) &&
  fail "nobody outside the group ran the helper: $outside"
grep -q 'Permission denied' <<<"$outside" || fail "outside the group: $outside"
inside=$(setpriv --reuid=65534 --regid=65534 --groups="$gid" sh -c 'exec "$0"' "$helper" </dev/null 2>&1) || true
case $inside in ready | "unavailable: "*) ;; *) fail "in the group, the helper said: $inside" ;; esac
echo "root:tavelin-wake 750: outside the group refused, inside it runs ($inside)"

# Installed beside it, the program tells an account outside the group why
# it cannot wake the computer.
mkdir -p "$WORK/root/usr/bin" "$WORK/root/usr/share/tavelin" "$WORK/home"
cp "$TAVELIN_BIN" "$WORK/root/usr/bin/tavelin"
chmod 777 "$WORK/home"
said=$(in_system setpriv --reuid=65534 --regid=65534 --clear-groups \
  sh -c 'HOME="$0" exec "$1" --version' "$WORK/home" "$WORK/root/usr/bin/tavelin" |
  sed -n 's/^Waking from sleep: //p')
[ "$said" = "not available (only members of the group tavelin-wake may run the wake helper)" ] ||
  fail "--version outside the group says waking is '$said'"

# An upgrade: the group is there, the same again, nothing said.
in_system sh "$WORK/postinst" configure >"$WORK/out" 2>&1 || { cat "$WORK/out"; fail "postinst again"; }
[ ! -s "$WORK/out" ] || { cat "$WORK/out"; fail "postinst said something on an upgrade"; }
[ "$(stat -c '%U %g %a' "$helper")" = "root $gid 750" ] || fail "after an upgrade: $(stat -c '%U:%g %a' "$helper")"

# The administrator's own choice, recorded by dpkg-statoverride, stands.
chown root:root "$helper"
chmod 755 "$helper"
printf '#!/bin/sh\n[ "$1" = --list ] && echo "root root 0755 %s"\n' "$helper" >"$WORK/bin/dpkg-statoverride"
chmod 755 "$WORK/bin/dpkg-statoverride"
PATH="$WORK/bin:$PATH" in_system sh "$WORK/postinst" configure >"$WORK/out" 2>&1 ||
  { cat "$WORK/out"; fail "postinst with an override"; }
[ "$(stat -c '%U %G %a' "$helper")" = "root root 755" ] ||
  fail "the administrator's override was undone: $(stat -c '%U:%G %a' "$helper")"
echo "wake group: ok"
