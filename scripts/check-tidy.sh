#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks, without changing anything, that the program's sources (src/, tools/, bench/) meet
# .clang-tidy: the bug-prone checks and the naming rule. It reads the compile commands of a build
# made before (build/, or the folder given), so it sees each file as the compiler does. The tests
# are left out to keep it short: they would more than double its time.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: no $build/compile_commands.json; build first (cmake -S . -B $build)" >&2
  exit 1
fi
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$PWD/(src|tools|bench)/" > "$build/clang-tidy.log" 2>&1 || {
  grep -E '(warning|error):' "$build/clang-tidy.log" | sort -u >&2
  echo "check-tidy: the sources do not meet .clang-tidy (all of it in $build/clang-tidy.log)" >&2
  exit 1
}
