# SPDX-License-Identifier: MIT
# The native build that scripts/run.sh and scripts/test.sh share: one folder, build/, with one
# set of settings (those of the test build), so that running one after the other rebuilds
# nothing. Sourced from the project folder.
DEMO_BUILD_DIR=build
DEMO_BUILD_SETTINGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEMO_WERROR=ON -DDEMO_WINDOW=ON -DDEMO_TESTS=ON
                     -DDEMO_BENCH=ON)

# Configures build/ with the shared settings; extra arguments go to cmake.
demo_configure_build() {
  cmake -S . -B "$DEMO_BUILD_DIR" "${DEMO_BUILD_SETTINGS[@]}" "$@"
}
