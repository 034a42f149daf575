#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# share of a bounded time (FUZZ_SECONDS in all, 60 by default), as many at
# once as there are cores. Fails on the first crash, leak or broken promise;
# the input is kept under build-fuzz/artifacts/. Inputs a run finds go to
# build-fuzz/work/, never into the seed corpus in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
total=${FUZZ_SECONDS:-60}
targets=(fuzz_textfile fuzz_homework fuzz_studentrecord fuzz_picture fuzz_loadsteps fuzz_alarmtimes
  fuzz_wav fuzz_wakeline fuzz_taskitem fuzz_syncstate)
[ $# -gt 0 ] && targets=("$@")

bash scripts/setup-clang.sh
# A build directory already set up for fuzzing (scripts/test-sanitizers.sh
# makes one) is used as it is.
if ! grep -q '^TAVELIN_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  CXX=${FUZZ_CXX:-clang++} cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVELIN_FUZZ=ON -DTAVELIN_WERROR=ON -DTAVELIN_TESTS=OFF -DTAVELIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
# Each target gets its share of the cores' time: with two cores, 60 seconds
# fuzz each of ten targets for 12.
lanes=${FUZZ_JOBS:-$(nproc)}
share=$(( total * lanes / ${#targets[@]} ))
[ "$share" -ge 1 ] || share=1
mkdir -p "$build/artifacts"
fuzz_one() {
  local target=$1 work=$build/work/$1
  mkdir -p "$work"
  "$build/fuzz/$target" "$work" "$root/fuzz/corpus/$target" \
    -max_total_time="$share" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
    -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 2>"$build/$target.log"
}
declare -A running=()
report() {
  local target=$1 status=$2
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$build/$target.log"
    echo "== $target FAILED (log: $build/$target.log)"
    return 1
  fi
  echo "== $target: ${share} s $(grep -E "^stat::number_of_executed_units|^stat::new_units_added" \
    "$build/$target.log" | tr '\n' ' ')"
}
# Waits for whichever running target ends first and reports it.
finish_one() {
  local pid status=0 target
  wait -n -p pid "${!running[@]}" || status=$?
  target=${running[$pid]}
  unset "running[$pid]"
  report "$target" "$status" || { kill "${!running[@]}" 2>/dev/null; exit 1; }
}
for target in "${targets[@]}"; do
  while [ "${#running[@]}" -ge "$lanes" ]; do finish_one; done
  fuzz_one "$target" &
  running[$!]=$target
done
while [ "${#running[@]}" -gt 0 ]; do finish_one; done
echo "== all fuzz targets ran clean"
