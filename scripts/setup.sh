#!/usr/bin/env bash
# Installs what Tavelin needs on Debian 12. Safe to run again: packages
# already present are left alone.
#   bash scripts/setup.sh               what building and running it needs
#                                       (scripts/run.sh, scripts/package.sh)
#   bash scripts/setup.sh --tests       that, and what its tests drive it with:
#                                       a private X server and desktop, a sound
#                                       server, D-Bus and accessibility tools,
#                                       Debian's package checks (scripts/test.sh)
#   bash scripts/setup.sh PACKAGE...    just these
set -euo pipefail

# Building and running.
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev libxkbcommon-x11-0
  libsndfile1-dev libx11-dev qt6-svg-dev
  # libdbus's headers: logind is asked on a bus connection of the program's own.
  libdbus-1-dev
  # fontconfig's headers: the font configuration is read while the display
  # is connected.
  libfontconfig-dev
  # The fonts the window is drawn in.
  fonts-wine fonts-dejavu-core
  # The translations: Qt's CMake support for them (qt6-tools-dev), lupdate
  # and lrelease (qt6-l10n-tools), and Qt's own texts in other languages.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # Debian's hardening flags (dpkg-buildflags) and the .deb's library
  # dependencies: CPack runs file and dpkg-shlibdeps.
  dpkg-dev file
  # setcap, to give the wake helper its capability.
  libcap2-bin
  # The homework sync: iCalendar (libical) and the desktop's secret store
  # (QtKeychain).
  libical-dev qtkeychain-qt6-dev
)

# Testing, besides.
test_packages=(
  # The locales and time zones the tests run under.
  locales-all tzdata
  # A private X server, a window manager, the tools that find windows and
  # type into them, and a classic tray.
  xvfb xauth openbox wmctrl xdotool x11-utils trayer
  # A private session bus, a status-item tray, and the Python that scripts a
  # notification server and reads the tray's menu over D-Bus.
  dbus lxqt-panel python3 python3-dbus python3-gi
  # The accessibility bus and its Python client: the tests press controls
  # by their names, as a screen reader does.
  at-spi2-core python3-pyatspi
  # A private sound server on a null sink, and its tools.
  pulseaudio pulseaudio-utils
  # A clock run faster than the real one, for the eleven-minute snooze.
  libfaketime
  # The qt6ct theme the captions must fit under; strace, and pgrep, to watch
  # what a start opens and which helper runs.
  qt6ct strace procps
  # The installed files' checks, and Debian's checks of the package:
  # lintian, and hardening-check from devscripts.
  desktop-file-utils appstream lintian devscripts
  # The homework sync's tests: a real CalDAV server, and the phone's side in
  # Python.
  radicale python3-caldav python3-icalendar
)

case ${1:-} in
"") ;;
--tests) packages+=("${test_packages[@]}") ;;
-*) echo "usage: setup.sh [--tests | PACKAGE...]" >&2; exit 2 ;;
*) packages=("$@") ;;
esac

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
