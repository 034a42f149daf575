#!/usr/bin/env bash
# Installs what is missing, builds Tavelin with its tests (warnings are
# errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cmake --preset dev >/dev/null
cmake --build build -j"$(nproc)"
cd build
# Twice as many tests as cores: most of them wait on windows, buses and
# clocks, and with one per core the suite left half the machine idle.
ctest --output-on-failure -j"$(( $(nproc) * 2 ))"
