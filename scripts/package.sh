#!/usr/bin/env bash
# Installs what is missing and builds Tavelin's Debian package in
# build-package/. Install it with
#   sudo apt install ./build-package/tavelin_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DTAVELIN_TESTS=OFF -DTAVELIN_BENCH=OFF \
  >/dev/null
cmake --build build-package -j"$(nproc)"
# An older version's package would match tavelin_*.deb beside the new one.
rm -f build-package/tavelin_*.deb
(cd build-package && cpack -G DEB)
ls build-package/*.deb
