#!/usr/bin/env bash
# Installs what is missing and builds Tavelin's Debian package in
# build-package/. Install it with
#   sudo apt install ./build-package/tavelin_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset package >/dev/null
cmake --build build-package -j"$(nproc)"
# An older version's package would match tavelin_*.deb beside the new one.
rm -f build-package/tavelin_*.deb
(cd build-package && cpack -G DEB)
ls build-package/*.deb
