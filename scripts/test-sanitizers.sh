#!/usr/bin/env bash
# Builds Tavelin and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the unit and
# end-to-end tests, the real-window tests included, against that build. Any
# memory error, undefined behaviour or leak fails the run. Only third-party
# libraries are ever suppressed (scripts/lsan.supp). The tests that wait on
# the wall clock (label realclock) check timing, not memory, and the
# package's checks (label package) run none of the program's code: the plain
# suite runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
bash scripts/setup.sh --tests
bash scripts/setup-clang.sh
# With clang (the default where installed) the fuzz targets are built in the
# same directory, so fuzz/run.sh can run them without a build of its own:
#   FUZZ_BUILD_DIR=build-sanitize bash fuzz/run.sh
cxx=${SANITIZE_CXX:-$(command -v clang++ || command -v g++)}
fuzz=OFF
[[ "$(basename "$cxx")" == clang* ]] && fuzz=ON
# -O1 with line tables only, as the sanitizers' own documentation runs
# them: every check and every report's file and line, for much less
# compiling and linking than -O2 with full debug information.
debug=-g1
[ "$fuzz" = OFF ] || debug=-gline-tables-only
CXX=$cxx cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIN_SANITIZE=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 $debug -DNDEBUG" \
  -DTAVELIN_FUZZ=$fuzz -DTAVELIN_WERROR=ON -DTAVELIN_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
cd "$build"
# Twice as many tests as cores, as scripts/test.sh runs them.
ctest --output-on-failure -j"$(( $(nproc) * 2 ))" -LE 'realclock|package' "$@"
