#!/usr/bin/env bash
# Installs what building, running and testing Tavelin needs on Debian 12.
# Safe to run again: packages already present are left alone.
#   bash scripts/setup.sh               the project's packages
#   bash scripts/setup.sh PACKAGE...    just these
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxkbcommon-x11-0
  libsndfile1-dev libx11-dev
  fonts-wine fonts-dejavu-core locales-all
  xvfb xauth openbox wmctrl xdotool x11-utils trayer python3
  dbus lxqt-panel qt6ct strace
  # The accessibility bus and its Python client, for the screen-reader test.
  at-spi2-core python3-pyatspi
  pulseaudio pulseaudio-utils
  qt6-svg-dev desktop-file-utils appstream
  # The translations: Qt's CMake support for them (qt6-tools-dev), lupdate
  # and lrelease (qt6-l10n-tools), and Qt's own texts in other languages.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The .deb's library dependencies: CPack runs file and dpkg-shlibdeps.
  dpkg-dev file
  # Debian's checks of the package: lintian, and hardening-check from devscripts.
  lintian devscripts
  # The time zones the alarm schedule's tests step through.
  tzdata
  # setcap, to give a copy of the wake helper its capability in its tests
  # and the package's postinst; pgrep, to find the helper the program runs.
  libcap2-bin procps
  # The notification server the notification tests script, and what reads
  # the tray's menu over D-Bus: Debian's Python with its D-Bus and GLib.
  python3-dbus python3-gi
  # --- Homework sync (issue 33) ---
  # To build and run: iCalendar (libical) and the desktop's secret store
  # (QtKeychain). To test: a real CalDAV server (radicale) and the phone's
  # side in Python (python3-caldav, python3-icalendar).
  libical-dev qtkeychain-qt6-dev
  radicale python3-caldav python3-icalendar
  # --- end of the homework sync's packages ---
)

[ $# -eq 0 ] || packages=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
