#!/usr/bin/env bash
# Installs what is missing, builds Tavelin, installs it for you in ~/.local
# (with its menu entry and icon) and starts the installed copy. Its data then
# lives in your own data folder, ~/.local/share/org.example.Tavelin/, and not
# in a build folder that `git clean` or `rm -rf build-release` would delete.
#   bash scripts/run.sh [--tray]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
prefix=$HOME/.local
# Only what is installed and run: no tests, no benchmarks.
cmake --preset release -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build build-release -j"$(nproc)"
cmake --install build-release >/dev/null
echo "Installed in $prefix (run it again with: $prefix/bin/tavelin)"

# The wake helper wakes the computer from sleep for the next alarm once its
# file has the capability cap_wake_alarm, which only root can give (and an
# install that replaces the file takes away). Without it Tavelin works all
# the same, only a sleeping computer misses its alarm.
helper=$prefix/libexec/tavelin/tavelin-wake
if [ -x "$helper" ]; then
  # Yours alone: whoever runs it may wake the computer.
  chmod 700 "$helper"
  getcap=$(command -v getcap || echo /usr/sbin/getcap)
  if "$getcap" "$helper" 2>/dev/null | grep -q cap_wake_alarm; then
    :
  elif [ "$(id -u)" -eq 0 ]; then
    setcap cap_wake_alarm=ep "$helper" ||
      echo "Could not give $helper the capability cap_wake_alarm: Tavelin will not wake the computer from sleep."
  else
    echo "To let Tavelin wake the computer from sleep for an alarm, run once:"
    printf '    sudo setcap cap_wake_alarm=ep %q\n' "$helper"
  fi
fi

# Earlier versions of this script ran Tavelin from build-release/, which kept
# its data there. Copy that data once into the data folder, before the first
# installed start would begin with empty files.
# A relative XDG_DATA_HOME counts as unset, as the program takes it.
data_home=${XDG_DATA_HOME:-}
[ "${data_home#/}" != "$data_home" ] || data_home=$HOME/.local/share
data=$data_home/org.example.Tavelin
files=(student_info.dat student_image.bmp table.bmp notes.txt hw.dat alarm.dat alarmfile.dat)
has_any() {
  local name
  for name in "${files[@]}"; do [ ! -e "$1/$name" ] || return 0; done
  return 1
}
if ! has_any "$data" && has_any build-release; then
  mkdir -p "$data"
  chmod 700 "$data"
  for name in "${files[@]}"; do
    [ ! -e "build-release/$name" ] || cp -p "build-release/$name" "$data/"
  done
  echo "Copied your data from build-release/ to $data/"
fi
exec "$prefix/bin/tavelin" "$@"
