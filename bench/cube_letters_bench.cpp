// SPDX-License-Identifier: MIT
// The cube letters part on the headless machine: a whole run (220 ticks) and its pieces, to see
// what a frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/cube_letters/cube_letters.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The whole part as the driver runs it, without ESC.
void BM_CubeLettersRun(benchmark::State& state) {
  bench_support::RunWholePart(state, cube_letters::RunCubeLetters);
}
BENCHMARK(BM_CubeLettersRun)->Unit(benchmark::kMillisecond);

// The texture's two passes at set-up.
void BM_CubeLettersTexture(benchmark::State& state) {
  bench_support::StartProgram();
  for (auto _ : state) cube_letters::BuildTexture();
  pc::StopHost(0);
}
BENCHMARK(BM_CubeLettersTexture)->Unit(benchmark::kMillisecond);

// One frame's strip: the palette ripple, the page cleared, the bitmap and the wavy edge.
void BM_CubeLettersStrip(benchmark::State& state) {
  bench_support::StartProgram();
  cube_letters::SetUpScene();
  for (auto _ : state) {
    cube_letters::RippleStripPalette();
    modex::ClearPage(static_cast<uint8_t>(cube_letters::BACKGROUND_COLOUR));
    cube_letters::DrawStrip();
    cube_letters::sceneTime = cube_letters::sceneTime + cube_letters::SCENE_TIME_STEP;
  }
  pc::StopHost(0);
}
BENCHMARK(BM_CubeLettersStrip);

// All nine letter cubes at their final sizes, swinging.
void BM_CubeLettersNineCubes(benchmark::State& state) {
  bench_support::StartProgram();
  cube_letters::RunCubeLetters();
  for (auto _ : state) {
    for (const cube_letters::LetterCubeRow& row : cube_letters::LETTER_CUBES) {
      cube_letters::DrawLetterCube(row);
    }
    cube_letters::sceneTime = cube_letters::sceneTime + cube_letters::SCENE_TIME_STEP;
  }
  pc::StopHost(0);
}
BENCHMARK(BM_CubeLettersNineCubes);

}  // namespace
