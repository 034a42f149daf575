#!/usr/bin/env bash
# Starts the real program under Xvfb with a set of sample data files and saves
# a PNG of each of the six pages and of the window hidden to a tray.
#   bash scripts/screenshots.sh [scale]     (scale 2 gives a high-DPI set)
#   LANGUAGE=de LANG=de_DE.UTF-8 bash scripts/screenshots.sh
#                                           (the window in another language)
# Pictures land in docs/screenshots/ (docs/screenshots/2x/ for scale 2), those
# in another language in docs/screenshots/<language>/.
set -euo pipefail
cd "$(dirname "$0")/.."
scale=${1:-1}
# The first language LANGUAGE names, with the formats of LANG; English
# otherwise, with the formats of the United States.
language=${LANGUAGE:-en}
language=${language%%:*}
language=${language%%_*}
locale=en_US.UTF-8
[ "$language" = en ] || locale=${LANG:-en_US.UTF-8}
bash scripts/setup.sh --tests
bash scripts/setup.sh imagemagick
cmake --preset release >/dev/null
cmake --build build-release -j"$(nproc)" --target tavelin
export TAVELIN_BIN=$PWD/build-release/tavelin
out=$PWD/docs/screenshots
[ "$language" = en ] || out=$out/$language
[ "$scale" = 1 ] || out=$out/${scale}x
mkdir -p "$out"

export XVFB_SCREEN="$((1024 * scale))x$((768 * scale))x24"
source tests/e2e/lib.sh
start_desktop
app="$WORK/app"
install_program "$app"
seed_data_files "$app"
# The sample data as a student of that language would have it.
case $language in
de)
  student='Anna Beispiel\r\nST-2041-77\r\nUniversität am Fluss\r\n42-1187\r\n \r\n '
  days=(Mo Di Mi Do Fr) subjects=(Mathe Physik Geschichte Labor Aufsatz)
  notes='Klausur am Freitag: Kapitel 3 bis 5\r\r\nMillimeterpapier kaufen\r\r\n\r\r\nNach dem Abgabetermin des Laborberichts fragen'
  homework='Mathe-Übung=01.11.2006 @ 11:51:43\r\r\nAufsatz Geschichte=06.11.2006 @ 09:00:00\r\r\nLaborbericht=09.11.2006 @ 14:30:00\r\r\n'
  alarms='06:45:00\r\n07:00:00'
  ;;
*)
  student='Ann Example\r\nST-2041-77\r\nRiverside University\r\n42-1187\r\n \r\n '
  days=(Mon Tue Wed Thu Fri) subjects=(Maths Physics History Lab Essay)
  notes='Exam on Friday: chapters 3 to 5\r\r\nBuy graph paper\r\r\n\r\r\nAsk about the lab report deadline'
  homework='Math Ex=11/1/2006 @ 11:51:43 AM\r\r\nHistory essay=11/6/2006 @ 9:00:00 AM\r\r\nLab report=11/9/2006 @ 2:30:00 PM\r\r\n'
  alarms='6:45:00 AM\r\n7:00:00 AM'
  ;;
esac
printf '%b' "$student" >"$app/student_info.dat"
convert -size 105x120 gradient:'#8fb7e8-#1f3a8a' -fill white -draw 'circle 52,48 52,22' \
  -draw 'ellipse 52,120 38,34 180,360' "bmp3:$app/student_image.bmp"
grid=()
for x in 88 178 268 358 448; do grid+=(-draw "line $x,0 $x,196"); done
for y in 39 78 117 156; do grid+=(-draw "line 0,$y 538,$y"); done
convert -size 538x196 xc:white -stroke '#7a9cd8' "${grid[@]}" \
  -fill '#1f3a8a' -stroke none -pointsize 14 \
  -annotate +110+25 "${days[0]}" -annotate +200+25 "${days[1]}" -annotate +290+25 "${days[2]}" \
  -annotate +380+25 "${days[3]}" -annotate +470+25 "${days[4]}" -annotate +10+64 '09:00' \
  -annotate +10+103 '11:00' -annotate +10+142 '14:00' -annotate +10+181 '16:00' \
  -annotate +100+64 "${subjects[0]}" -annotate +190+103 "${subjects[1]}" \
  -annotate +280+64 "${subjects[2]}" -annotate +370+142 "${subjects[3]}" \
  -annotate +460+103 "${subjects[4]}" "bmp3:$app/table.bmp"
printf '%b' "$notes" >"$app/notes.txt"
printf '%b' "$homework" >"$app/hw.dat"
printf '%b' "$alarms" >"$app/alarm.dat"

command -v trayer >/dev/null && { trayer --edge bottom --align right --widthtype pixel --width $((60 * scale)) \
  --heighttype pixel --height $((24 * scale)) --transparent false --tint 0x303030 >/dev/null 2>&1 & XPIDS+=($!); }
sleep 0.3
(export QT_SCALE_FACTOR=$scale LC_ALL=$locale LANGUAGE=$language; exec "$app/tavelin") &
pid=$!
id=$(wait_window '^Tavelin$')
sleep 0.6
names=(student timetable notes homework alarm about)
# The tab strip takes arrow keys once it has focus.
click "$id" "Student Information"
for i in 0 1 2 3 4 5; do
  [ "$i" -eq 0 ] || xdotool key Right
  sleep 0.4
  import -window "$id" "$out/page$i-${names[$i]}.png"
done
xdotool key Left Left Left Left Left
sleep 0.3
# "Minimize to tray" sits at the bottom left of the first three pages.
press "Minimize to tray"
sleep 0.8
import -window root -crop "$((400 * scale))x$((60 * scale))+$((624 * scale))+$((708 * scale))" "$out/tray.png"
kill -TERM "$pid"
wait "$pid" || true
echo "screenshots in $out"
