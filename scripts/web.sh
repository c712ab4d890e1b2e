#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the demo for a web page and serves it on 127.0.0.1.
#
#   scripts/web.sh            build build-web/ (index.html, demo.js, demo.wasm), then serve it
#   scripts/web.sh --build    build only (the tests use this)
#
# Installs emscripten, chromium (for the tests), ninja and dpkg-dev with apt-get; builds SDL2 and
# libopenmpt for WebAssembly from Debian's own source packages once, into a cache outside the
# tree keyed by their versions (DEMO_WEB_CACHE, default ~/.cache/demo-web), and reuses them from
# there. The source packages come through a sources list and apt folders of the cache's own
# (scripts/lib/debian-sources.sh): the system's apt configuration is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
. scripts/lib/debian-sources.sh
serve=1
[ "${1:-}" = "--build" ] && serve=0
jobs="$(nproc)"

packages=(emscripten chromium dpkg-dev nodejs cmake ninja-build)
scripts/install-deps.sh "${packages[@]}"
# emcc finds its JavaScript parser (acorn) among Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# One step of the libraries' build, on one line with its time once it is done; its output goes
# to its log, which is named (with its last lines) when the step fails.
step() {
  local name="$1" log="$2"
  shift 2
  local begin=$SECONDS
  if "$@" >"$log" 2>&1; then
    printf 'web:   %-40s %4d s\n' "$name" $((SECONDS - begin)) >&2
  else
    printf 'web:   %-40s failed after %d s; its log: %s\n' "$name" $((SECONDS - begin)) "$log" >&2
    tail -n 15 "$log" >&2
    exit 1
  fi
}

cache="${DEMO_WEB_CACHE:-$HOME/.cache/demo-web}"
mkdir -p "$cache"
debian_sources_init "$cache/apt"
updated=0
if ! debian_sources_ready; then
  step "source indexes (apt-get update)" "$cache/apt/update.log" debian_sources_update
  updated=1
fi
libraries_prefix() {
  sdl_version="$(debian_source_version libsdl2)"
  openmpt_version="$(debian_source_version libopenmpt)"
  prefix="$cache/prefix-sdl2-${sdl_version}-openmpt-${openmpt_version}"
}
libraries_prefix
built() { [ -f "$prefix/lib/libSDL2.a" ] && [ -f "$prefix/lib/libopenmpt.a" ]; }
if ! built && [ "$updated" = 0 ]; then
  # Newer source packages may have come out since the indexes were fetched.
  step "source indexes (apt-get update)" "$cache/apt/update.log" debian_sources_update
  libraries_prefix
fi

if ! built; then
  if [ -z "$sdl_version" ] || [ -z "$openmpt_version" ]; then
    echo "web: no source packages libsdl2 and libopenmpt in Debian's indexes ($cache/apt)" >&2
    exit 1
  fi
  echo "web: building SDL2 $sdl_version and libopenmpt $openmpt_version for WebAssembly into $prefix (once)" >&2
  total_begin=$SECONDS
  src="$cache/src-sdl2-${sdl_version}-openmpt-${openmpt_version}"
  rm -rf "$src" "$prefix.partial"
  mkdir -p "$src"
  step "source packages (apt-get source)" "$src/source.log" \
    debian_source_fetch "$src" libsdl2 libopenmpt
  sdl_src="$(find "$src" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)"
  openmpt_src="$(find "$src" -maxdepth 1 -type d -name 'libopenmpt-*' | head -1)"
  # SDL2: static, no threads (the page has one thread). Its configure is most of the time: about
  # 160 checks, each a little program that emcc compiles and links (about a second each, most
  # of it emcc's own start and its JavaScript glue at the link). Ninja runs each check with
  # less around it than make does (the same results, about a tenth less time).
  sdl_chain() {
    step "SDL2: configure (emcmake cmake)" "$src/sdl-cmake.log" \
      emcmake cmake -G Ninja -S "$sdl_src" -B "$src/sdl-build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
      -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
    step "SDL2: build" "$src/sdl-build.log" cmake --build "$src/sdl-build" -j"$jobs"
    step "SDL2: install" "$src/sdl-install.log" cmake --install "$src/sdl-build"
  }
  # libopenmpt: static, without the optional codecs and programs.
  openmpt_configure() (
    cd "$openmpt_src" &&
      emconfigure ./configure --host=wasm32-unknown-none --prefix="$prefix.partial" \
        --disable-shared --enable-static --disable-openmpt123 --disable-examples --disable-tests \
        --disable-doxygen-doc --without-zlib --without-mpg123 --without-ogg --without-vorbis \
        --without-vorbisfile --without-portaudio --without-portaudiocpp --without-pulseaudio \
        --without-sndfile --without-flac
  )
  openmpt_chain() {
    step "libopenmpt: configure (emconfigure)" "$src/openmpt-configure.log" openmpt_configure
    step "libopenmpt: build" "$src/openmpt-build.log" emmake make -C "$openmpt_src" -j"$jobs"
    step "libopenmpt: install" "$src/openmpt-install.log" emmake make -C "$openmpt_src" install
  }
  # The two libraries do not depend on each other: libopenmpt builds while SDL2's configure,
  # which uses one core, runs its checks.
  echo "web: SDL2 and libopenmpt side by side; each step below once it is done" >&2
  sdl_chain &
  sdl_job=$!
  openmpt_chain &
  openmpt_job=$!
  failed=0
  wait "$sdl_job" || failed=1
  wait "$openmpt_job" || failed=1
  [ "$failed" = 0 ] || exit 1
  mv "$prefix.partial" "$prefix"
  echo "web: the libraries took $((SECONDS - total_begin)) s; kept in $prefix" >&2
fi

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DDEMO_WEB_PREFIX="$prefix" >/dev/null
cmake --build build-web -j"$jobs"

if [ "$serve" = 1 ]; then
  port="${DEMO_WEB_PORT:-8080}"
  echo "web: open http://127.0.0.1:$port/index.html (Ctrl-C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
fi
