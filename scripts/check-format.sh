#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks, without changing anything, that every C++ source follows .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format --dry-run -Werror
