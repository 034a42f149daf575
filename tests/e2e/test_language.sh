#!/usr/bin/env bash
# The real program speaks the desktop's language: --help in German under a
# German locale, in French where LANGUAGE puts French first, in English
# under C whatever LANGUAGE says and where English comes first; and the
# window in German: the first start's boxes, a page's caption, and the data
# files it writes at the close, the same as in English.
source "$(dirname "$0")/lib.sh"

first_help_line() {
  env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE "$@" "$TAVELIN_BIN" --help | head -n1
}
expect_help() {
  local want=$1
  shift
  local got
  got=$(first_help_line "$@")
  [ "$got" = "$want" ] || { echo "$*: --help says \"$got\", not \"$want\""; exit 1; }
}
expect_help "Aufruf: tavelin [Optionen]" LC_ALL=de_DE.UTF-8
expect_help "Uso: tavelin [opciones]" LANG=es_ES.UTF-8
expect_help "Utilisation$(printf '\u00a0'): tavelin [options]" LANGUAGE=fr:de LANG=de_DE.UTF-8
expect_help "Usage: tavelin [options]" LANGUAGE=de LC_ALL=C.UTF-8
expect_help "Usage: tavelin [options]" LANGUAGE=en_GB:de LANG=de_DE.UTF-8

start_x
# The same first start in English and in German, with the same regional
# formats: a box for each missing file, the window, the next page, a close.
first_start() {
  local app=$1 box=$2 caption=$3 id pid
  install_program "$app"
  (cd "$WORK" && exec env "LANGUAGE=$4" LC_ALL=en_US.UTF-8 "$app/tavelin") >"$app.log" 2>&1 &
  pid=$!
  for _ in 1 2 3 4 5; do
    id=$(wait_window "^$box\$") || { cat "$app.log"; exit 1; }
    xdotool windowactivate --sync "$id" key Return 2>/dev/null || xdotool key Return
    # Gone before the next is looked for, or this one is answered twice.
    wait_off_screen "$id" || fail "the box stayed on screen after Return"
  done
  id=$(wait_window '^Tavelin$')
  wait_managed "$id"
  xdotool windowactivate --sync "$id" key ctrl+Tab
  poll 10 caption_is "$id" "$caption" ||
    fail "the second page's caption: $(xdotool getwindowname "$id"), not $caption"
  close_and_wait "$id" "$pid" || { echo "exit code $?"; exit 1; }
}
first_start "$WORK/english" "Saving Error" "Tavelin >> Time Table" en
first_start "$WORK/german" "Fehler beim Speichern" "Tavelin >> Stundenplan" de
for name in student_info.dat notes.txt hw.dat alarm.dat alarmfile.dat; do
  [ -f "$WORK/german/$name" ] || { echo "no $name written in German"; exit 1; }
  cmp "$WORK/english/$name" "$WORK/german/$name" || { echo "$name differs between the languages"; exit 1; }
done
echo "the desktop's language: ok"