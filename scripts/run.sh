#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is needed, builds the demo and runs it in a window. Extra arguments go to the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/native-build.sh
scripts/install-deps.sh
demo_configure_build >/dev/null
cmake --build "$DEMO_BUILD_DIR" -j"$(nproc)" --target demo
exec "$DEMO_BUILD_DIR/demo" "$@"
