#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the demo for Windows (64-bit) on this machine with Debian's MinGW-w64 cross compiler.
#
#   scripts/windows.sh            build build-win/ and pack build-win/demo-windows.zip
#   scripts/windows.sh --build    the same (the test command calls it this way)
#   scripts/windows.sh --libs     only build (or find) the libraries in the cache
#
# Installs the cross compiler, wine (for the tests) and dpkg-dev with apt-get; builds zlib,
# libpng, SDL2 and libopenmpt as static libraries from Debian's own source packages once, into
# a cache outside the tree keyed by their versions (DEMO_WIN_CACHE, default ~/.cache/demo-win),
# and reuses them from there. The source packages are fetched through a sources list of the
# cache's own (scripts/lib/debian-sources.sh); nothing under /etc/apt is changed.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
mode="${1:---build}"
case "$mode" in
  --build | --libs) ;;
  *) echo "usage: scripts/windows.sh [--build|--libs]" >&2; exit 2 ;;
esac
jobs="${DEMO_WIN_JOBS:-$(nproc)}"
triple=x86_64-w64-mingw32
export CC="$triple-gcc-posix" CXX="$triple-g++-posix"

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 dpkg-dev cmake make
          pkg-config zip libcli11-dev xvfb xdotool imagemagick tmux)
scripts/install-deps.sh "${packages[@]}"

started=$SECONDS
# step NAME LOG COMMAND...: runs a step with its output in LOG, prints its time, and on failure
# the log's path and its last lines.
step() {
  local name="$1" log="$2" t0=$SECONDS
  shift 2
  echo "windows: $name ..."
  if ! "$@" >"$log" 2>&1; then
    echo "windows: $name failed after $((SECONDS - t0)) s; log: $log" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  echo "windows: $name done in $((SECONDS - t0)) s"
}

cache="${DEMO_WIN_CACHE:-$HOME/.cache/demo-win}"
mkdir -p "$cache"
# Debian's source packages of this suite, through a sources list and apt folders of the cache's
# own (scripts/lib/debian-sources.sh).
. "$root/scripts/lib/debian-sources.sh"
debian_sources_init "$cache/apt"
if ! debian_sources_ready; then
  step "fetching the source package lists" "$cache/apt-update.log" debian_sources_update
fi
version() { debian_source_version "$1"; }
zlib_version="$(version zlib)"
png_version="$(version libpng1.6)"
sdl_version="$(version libsdl2)"
openmpt_version="$(version libopenmpt)"
key="zlib-${zlib_version}-png-${png_version}-sdl2-${sdl_version}-openmpt-${openmpt_version}"
key="${key//:/_}"
prefix="$cache/prefix-$key"

build_libraries() {
  local src="$cache/src-$key"
  local part="$prefix.partial"
  local t0=$SECONDS
  echo "windows: building zlib $zlib_version, libpng $png_version, SDL2 $sdl_version and" \
    "libopenmpt $openmpt_version for Windows into $prefix (logs in $src)"
  rm -rf "$src" "$part"
  mkdir -p "$src" "$part/include" "$part/lib"
  cd "$src"
  step "fetching the sources" "$src/source.log" \
    debian_source_fetch "$src" "zlib=$zlib_version" "libpng1.6=$png_version" \
    "libsdl2=$sdl_version" "libopenmpt=$openmpt_version"
  local zlib_src png_src sdl_src openmpt_src
  zlib_src="$(find "$src" -maxdepth 1 -type d -name 'zlib-*' | head -1)"
  png_src="$(find "$src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)"
  sdl_src="$(find "$src" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)"
  openmpt_src="$(find "$src" -maxdepth 1 -type d -name 'libopenmpt-*' | head -1)"
  local toolchain="$root/cmake/mingw-w64.cmake"
  local cmake_common=(-G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DDEMO_WIN_PREFIX="$part"
                      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$part")

  # zlib: the static library only.
  zlib() {
    cd "$zlib_src" && CHOST="$triple" CFLAGS=-O2 ./configure --static --prefix="$part" &&
      make -j"$jobs" libz.a && make install
  }
  # libpng: static, without its tests and programs.
  png() {
    cmake -S "$png_src" -B "$src/png-build" "${cmake_common[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
      -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$part" &&
      cmake --build "$src/png-build" -j"$jobs" && cmake --install "$src/png-build"
  }
  # SDL2: static, only what the window host uses (video, events, audio, timers, threads), none
  # of the game-device layers, no tests.
  sdl() {
    cmake -S "$sdl_src" -B "$src/sdl-build" "${cmake_common[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
      -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
      -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_VULKAN=OFF &&
      cmake --build "$src/sdl-build" -j"$jobs" && cmake --install "$src/sdl-build"
  }
  # libopenmpt: static, the library alone, without the optional codecs and programs; no debug
  # information (it doubles the time of a build that is most of the whole).
  openmpt() {
    cd "$openmpt_src" &&
      ./configure --host="$triple" --prefix="$part" --disable-shared --enable-static \
        CFLAGS=-O2 CXXFLAGS=-O2 --disable-openmpt123 --disable-examples --disable-tests \
        --disable-doxygen-doc --without-zlib --without-mpg123 --without-ogg --without-vorbis \
        --without-vorbisfile --without-portaudio --without-portaudiocpp --without-pulseaudio \
        --without-sndfile --without-flac &&
      make -j"$jobs" && make install
  }
  # The three at once: each one's configuring (one core) overlaps the others' compiling. Each in
  # a process group of its own, so that an interrupted or failed build ends the others' too.
  set -m
  (step "zlib" "$src/zlib.log" zlib && step "libpng" "$src/png.log" png) &
  jobs_running=("$!")
  (step "SDL2" "$src/sdl.log" sdl) &
  jobs_running+=("$!")
  (step "libopenmpt" "$src/openmpt.log" openmpt) &
  jobs_running+=("$!")
  set +m
  trap 'echo "windows: stopping the library builds" >&2; for job in "${jobs_running[@]}"; do kill -- "-$job" 2>/dev/null || true; done' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  local failed=0 job
  for job in "${jobs_running[@]}"; do
    wait "$job" || failed=1
    [ "$failed" = 0 ] || exit 1
  done
  trap - EXIT INT TERM
  # The licences, which the binary distribution must carry.
  mkdir -p "$part/licences"
  cp "$zlib_src/debian/copyright" "$part/licences/zlib.txt"
  cp "$png_src/LICENSE" "$part/licences/libpng.txt"
  cp "$sdl_src/LICENSE.txt" "$part/licences/SDL2.txt"
  cp "$openmpt_src/LICENSE" "$part/licences/libopenmpt.txt"
  cd "$root"
  mv "$part" "$prefix"
  echo "windows: libraries built in $((SECONDS - t0)) s"
}

if [ ! -f "$prefix/lib/libSDL2.a" ] || [ ! -f "$prefix/lib/libopenmpt.a" ] ||
   [ ! -f "$prefix/lib/libpng16.a" ] || [ ! -f "$prefix/lib/libz.a" ]; then
  build_libraries
else
  echo "windows: libraries from $prefix"
fi
[ "$mode" = "--libs" ] && exit 0

# The demo: build-win/demo.exe, then the zip a Windows user downloads. Optimised as the native
# build is (-O2; GCC 12's -O3 also warns falsely of overlapping copies in std::string).
build="$root/build-win"
mkdir -p "$build/logs"
step "configuring build-win" "$build/logs/configure.log" \
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DDEMO_WIN_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DDEMO_WERROR=ON
step "building demo.exe" "$build/logs/build.log" cmake --build "$build" -j"$jobs" --target demo
pack() {
  local stage="$build/zip"
  rm -rf "$stage" "$build/demo-windows.zip"
  mkdir -p "$stage/demo/licences"
  "$triple-strip" -o "$stage/demo/demo.exe" "$build/demo.exe"
  sed 's/$/\r/' "$root/windows/README.txt" >"$stage/demo/README.txt"
  # The libraries' licences, and those of MinGW-w64's runtime and GCC's (libstdc++, libgcc,
  # under the GCC runtime library exception) that are linked in.
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/demo/licences/mingw-w64-runtime.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/demo/licences/gcc-runtime.txt"
  cp "$prefix/licences/"*.txt "$stage/demo/licences/"
  sed -i 's/$/\r/' "$stage/demo/licences/"*.txt
  (cd "$stage" && zip -q -r -X "$build/demo-windows.zip" demo)
}
step "packing build-win/demo-windows.zip" "$build/logs/zip.log" pack
echo "windows: build-win/demo-windows.zip ($(stat -c %s "$build/demo-windows.zip") bytes) in $((SECONDS - started)) s"
