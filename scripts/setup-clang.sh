#!/usr/bin/env bash
# Installs clang and its sanitizer and libFuzzer runtimes (Debian 12), which
# the sanitizer and fuzz runs use, and llvm-symbolizer (llvm-14), which names
# the functions in their reports. Safe to run again.
exec bash "$(dirname "$0")/setup.sh" clang libclang-rt-14-dev llvm-14
