# Sourced by the install tests: the files an install lays out, relative to
# the prefix, one a line. TAVELIN_LANGUAGES names the languages the program
# speaks besides English ("de fr es").
installed_files() {
  local id=$TAVELIN_APP_ID size
  echo bin/tavelin
  # The wake helper is built on Linux only.
  [ "$(uname -s)" != Linux ] || echo libexec/tavelin/tavelin-wake
  echo share/tavelin/alarm.wav
  echo "share/tavelin/$id-autostart.desktop"
  echo "share/applications/$id.desktop"
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 24 32 48 64 128 256; do
    echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
  echo "share/metainfo/$id.metainfo.xml"
  echo share/man/man1/tavelin.1
  for language in ${TAVELIN_LANGUAGES:?the languages the program speaks}; do
    echo "share/man/$language/man1/tavelin.1"
  done
  echo share/doc/tavelin/LICENSE
}
