// SPDX-License-Identifier: MIT
// render_module: the reference render of a module, the sound the demo's sound card must make.
//
//   usage: render_module MODULE_FILE SECONDS OUTPUT_FILE
//
// Plays the module from its beginning, looping its order list, at 44100 Hz in stereo, and writes
// the first SECONDS seconds as raw 32-bit floats (little-endian, interleaved left/right, full
// scale -1..1). The player is asked for exactly 1024 frames at a time: its output depends on how
// it is cut into reads, and the demo's sound card mixes in blocks of that size in every host.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_module MODULE_FILE SECONDS OUTPUT_FILE\n");
    return 2;
  }
  constexpr int RATE = 44100;
  constexpr std::size_t BLOCK_FRAMES = 1024;
  char* end = nullptr;
  const double seconds = std::strtod(argv[2], &end);
  if (end == argv[2] || *end != '\0' || !(seconds >= 0.0) || seconds > 3600.0) {
    std::fprintf(stderr, "render_module: bad length '%s'\n", argv[2]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "render_module: cannot read %s\n", argv[1]);
    return 1;
  }
  try {
    openmpt::module player(bytes);
    player.set_repeat_count(-1);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out) {
      std::fprintf(stderr, "render_module: cannot write %s\n", argv[3]);
      return 1;
    }
    auto left = static_cast<std::size_t>(seconds * RATE);
    std::vector<float> block(2 * BLOCK_FRAMES);
    bool ok = true;
    while (left > 0 && ok) {
      std::size_t done = 0;
      while (done < BLOCK_FRAMES) {
        const std::size_t n =
            player.read_interleaved_stereo(RATE, BLOCK_FRAMES - done, block.data() + 2 * done);
        if (n == 0) break;
        done += n;
      }
      std::fill(block.begin() + static_cast<std::ptrdiff_t>(2 * done), block.end(), 0.0f);
      const std::size_t n = std::min(left, BLOCK_FRAMES);
      ok = std::fwrite(block.data(), 2 * sizeof(float), n, out) == n;
      left -= n;
    }
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
      std::fprintf(stderr, "render_module: cannot write %s\n", argv[3]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "render_module: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
