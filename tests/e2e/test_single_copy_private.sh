#!/usr/bin/env bash
# One running copy per data folder where the usual means fail, each in a
# private mount namespace so nothing outside sees its mounts:
#  - a full disk, where no lock can be written: a second start still finds
#    the running copy (by its socket) and hands over to it;
#  - another user who took the program's folder in /tmp first and listens at
#    the name a copy would use: the program never uses that folder, so the
#    squatter learns nothing, and a second start is kept out by the lock.
source "$(dirname "$0")/lib.sh"
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for mounts and another user"; exit 77; }
unshare -m --propagation private true 2>/dev/null || {
  echo "SKIP: no mount namespaces here"; exit 77; }
for tool in setpriv /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed"; exit 77; }
done

start_x
install_program "$WORK/app"
seed_data_files "$WORK/app"
chmod 755 "$WORK"

# The helpers the namespaced parts use: lib.sh's own, and one more.
{
  echo 'set -euo pipefail'
  declare -f main_window find_main_window poll now_ms
} >"$WORK/lib.sh"
cat >>"$WORK/lib.sh" <<'EOF'
windows() { xdotool search --onlyvisible --name '^Tavelin' 2>/dev/null | wc -l; }
# A copy that ended takes its windows with it once the X server has read
# its connection's end, which on a busy machine comes a little later.
one_window() { [ "$(windows)" -eq 1 ]; }
EOF

# A full disk: the program and its data on a small file system filled up.
cat >"$WORK/fulldisk.sh" <<'EOF'
source "$WORK/lib.sh"
disk="$WORK/disk"
mkdir -p "$disk"
size=$(( $(du -sk "$WORK/app" | cut -f1) + 1024 ))
mount -t tmpfs -o size=${size}k tmpfs "$disk"
cp -a "$WORK/app/." "$disk/"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
"$disk/tavelin" >"$WORK/fulldisk-first.log" 2>&1 &
first=$!
id=$(main_window) || { cat "$WORK/fulldisk-first.log"; exit 1; }
[ ! -s "$disk/tavelin.lock" ] || { echo "a lock was written on a full disk?"; exit 1; }
code=0
timeout 40 "$disk/tavelin" >"$WORK/fulldisk-second.log" 2>&1 || code=$?
[ "$code" -eq 0 ] || { echo "the second start ended with $code"; cat "$WORK/fulldisk-second.log"; exit 1; }
poll 10 one_window || { echo "a second copy runs on the full disk"; exit 1; }
kill -0 "$first" || { echo "the first copy is gone"; exit 1; }
kill -9 "$first"
echo "full disk: the second start handed over: ok"
EOF
WORK="$WORK" unshare -m --propagation private bash "$WORK/fulldisk.sh"

# Another user squats the program's folder in a private /tmp.
cat >"$WORK/squat.py" <<'EOF'
import hashlib, os, socket, sys
folder = "/tmp/tavelin-%d" % int(sys.argv[2])
os.mkdir(folder)
os.chmod(folder, 0o777)
name = "tavelin-" + hashlib.sha256(os.path.realpath(sys.argv[1]).encode()).hexdigest()[:24]
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(os.path.join(folder, name))
os.chmod(os.path.join(folder, name), 0o777)
server.listen(8)
print("listening", flush=True)
while True:
    connection, _ = server.accept()
    with open("/tmp/squatter-heard", "ab") as heard:
        heard.write(b"a start connected\n" + connection.recv(100))
    connection.close()
EOF
cat >"$WORK/squat.sh" <<'EOF'
source "$WORK/lib.sh"
mount --bind "$WORK" /mnt
mount -t tmpfs -o mode=1777 tmpfs /tmp
unset XDG_RUNTIME_DIR
setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 /mnt/squat.py /mnt/app "$(id -u)" \
  >/mnt/squatter.log 2>&1 &
squatter=$!
listening() { grep -q listening /mnt/squatter.log; }
poll 20 listening || { cat /mnt/squatter.log; exit 1; }
/mnt/app/tavelin >/mnt/squat-first.log 2>&1 &
first=$!
id=$(main_window) || { cat /mnt/squat-first.log; exit 1; }
# The second start finds the lock held and nobody it may ask: after a while
# it says the running copy does not answer, and ends.
/mnt/app/tavelin >/mnt/squat-second.log 2>&1 &
second=$!
for _ in $(seq 600); do
  kill -0 "$second" 2>/dev/null || break
  for box in $(xdotool search --onlyvisible --name '^Tavelin$' 2>/dev/null || true); do
    [ "$box" = "$id" ] || xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
  done
  sleep 0.1
done
code=0
wait "$second" || code=$?
[ "$code" -eq 0 ] || { echo "the second start ended with $code"; exit 1; }
poll 10 one_window || { echo "a second copy runs"; exit 1; }
[ ! -e /tmp/squatter-heard ] || { echo "the squatter heard:"; cat /tmp/squatter-heard; exit 1; }
[ "$(stat -c %U "/tmp/tavelin-$(id -u)")" = nobody ] || { echo "the squatted folder changed hands"; exit 1; }
kill -9 "$first" "$squatter"
echo "squatted /tmp folder: never used, the squatter heard nothing: ok"
EOF
WORK="$WORK" unshare -m --propagation private bash "$WORK/squat.sh"
