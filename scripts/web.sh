#!/usr/bin/env bash
# Builds the demo for a web page and serves it on 127.0.0.1.
#
#   scripts/web.sh            build build-web/ (index.html, demo.js, demo.wasm), then serve it
#   scripts/web.sh --build    build only (the tests use this)
#
# Installs emscripten, chromium (for the tests) and dpkg-dev with apt-get; builds SDL2 and
# libopenmpt for WebAssembly from Debian's own source packages (apt-get source, with a deb-src
# entry for the same suite) once, into a cache outside the tree keyed by their versions
# (DEMO_WEB_CACHE, default ~/.cache/demo-web), and reuses them from there.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
serve=1
[ "${1:-}" = "--build" ] && serve=0
jobs="$(nproc)"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

packages=(emscripten chromium dpkg-dev nodejs cmake)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# emcc finds its JavaScript parser (acorn) among Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The source packages of this suite.
if ! apt-cache showsrc libopenmpt >/dev/null 2>&1 || [ -z "$(apt-cache showsrc libopenmpt 2>/dev/null)" ]; then
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  $sudo tee /etc/apt/sources.list.d/demo-web-src.sources >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  $sudo apt-get update -qq
fi
version() { apt-cache showsrc "$1" | awk '/^Version:/ { print $2; exit }'; }
sdl_version="$(version libsdl2)"
openmpt_version="$(version libopenmpt)"
cache="${DEMO_WEB_CACHE:-$HOME/.cache/demo-web}"
prefix="$cache/prefix-sdl2-${sdl_version}-openmpt-${openmpt_version}"

if [ ! -f "$prefix/lib/libSDL2.a" ] || [ ! -f "$prefix/lib/libopenmpt.a" ]; then
  echo "web: building SDL2 $sdl_version and libopenmpt $openmpt_version for WebAssembly into $prefix"
  src="$cache/src-sdl2-${sdl_version}-openmpt-${openmpt_version}"
  rm -rf "$src" "$prefix.partial"
  mkdir -p "$src"
  (cd "$src" && apt-get source -qq libsdl2 libopenmpt >/dev/null 2>&1)
  sdl_src="$(find "$src" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)"
  openmpt_src="$(find "$src" -maxdepth 1 -type d -name 'libopenmpt-*' | head -1)"
  # SDL2: static, no threads (the page has one thread).
  mkdir -p "$src/sdl-build"
  (cd "$src/sdl-build" &&
    emcmake cmake "$sdl_src" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
      -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF >"$src/sdl-cmake.log" 2>&1 &&
    cmake --build . -j"$jobs" >"$src/sdl-build.log" 2>&1 &&
    cmake --install . >"$src/sdl-install.log" 2>&1)
  # libopenmpt: static, without the optional codecs and programs.
  (cd "$openmpt_src" &&
    emconfigure ./configure --host=wasm32-unknown-none --prefix="$prefix.partial" \
      --disable-shared --enable-static --disable-openmpt123 --disable-examples --disable-tests \
      --disable-doxygen-doc --without-zlib --without-mpg123 --without-ogg --without-vorbis \
      --without-vorbisfile --without-portaudio --without-portaudiocpp --without-pulseaudio \
      --without-sndfile --without-flac >"$src/openmpt-configure.log" 2>&1 &&
    emmake make -j"$jobs" >"$src/openmpt-build.log" 2>&1 &&
    emmake make install >"$src/openmpt-install.log" 2>&1)
  mv "$prefix.partial" "$prefix"
fi

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DDEMO_WEB_PREFIX="$prefix" >/dev/null
cmake --build build-web -j"$jobs"

if [ "$serve" = 1 ]; then
  port="${DEMO_WEB_PORT:-8080}"
  echo "web: open http://127.0.0.1:$port/index.html (Ctrl-C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
fi
