#!/usr/bin/env bash
# Installs what is missing, builds Tavelin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
exec build-release/tavelin
