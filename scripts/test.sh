#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is needed, checks the code format (and, after the first build, .clang-tidy),
# then builds and runs every test twice: a normal build and one with AddressSanitizer and
# UndefinedBehaviorSanitizer; last, the window host's smoke tests (SDL's dummy video and audio
# drivers) and the video writer's tests (its encoder threads) under ThreadSanitizer; then the web
# build in node and headless Chromium; then the Windows build under wine against the native one.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/native-build.sh
scripts/install-deps.sh
scripts/check-format.sh
jobs="$(nproc)"
# The same build/ as scripts/run.sh, with the same settings: neither rebuilds the other's work.
demo_configure_build
cmake --build "$DEMO_BUILD_DIR" -j"$jobs"
# Next to the format check, once the build has written its compile commands.
scripts/check-tidy.sh "$DEMO_BUILD_DIR"
(cd "$DEMO_BUILD_DIR" && ctest --output-on-failure -j"$jobs")
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DDEMO_SANITIZE=ON -DDEMO_WERROR=ON -DDEMO_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEMO_SANITIZE_THREAD=ON -DDEMO_WERROR=ON -DDEMO_BENCH=OFF
cmake --build build-tsan -j"$jobs" --target demo tests_window_host tests_window_host_e2e tests_video
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j"$jobs" -R '^(WindowHostSmoke|Hotkeys|VideoWriter|Scalings/Looks)\.')
# The web build: the same core in WebAssembly, in node and in headless Chromium, against the
# native headless run (trace and picture hashes), the page's sound in Chromium against the
# reference render of the module, and its controls (volume, mute, a hidden page, the PNG button).
scripts/web.sh --build
node tests/web/layout_test.mjs build-web
node tests/web/web_test.mjs build/demo build-web both
node tests/web/audio_tap.mjs build/demo build-web
node tests/web/controls_test.mjs build/demo build-web
# The Windows build (MinGW-w64), run under wine in a fresh prefix against the native headless run
# (trace, pictures, WAV, exit codes, Ctrl-C) and in a window on an Xvfb display of its own.
scripts/windows.sh --build
tests/windows/wine_test.sh "$DEMO_BUILD_DIR/demo" build-win/demo.exe --window
