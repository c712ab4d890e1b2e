#!/usr/bin/env bash
# Installs what is needed, builds the demo and runs it in a window. Extra arguments go to the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DDEMO_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target demo
exec build/demo "$@"
