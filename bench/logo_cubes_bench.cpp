// SPDX-License-Identifier: MIT
// The logo and cubes part on the headless machine: a whole silent run (1251 frames) and its
// pieces, to see what a frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/logo_cubes/logo_cubes.h"
#include "parts/music_link.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The whole part as the driver runs it, silent and without ESC.
void BM_LogoCubesSilentRun(benchmark::State& state) {
  bench_support::RunWholePart(state, logo_cubes::RunLogoCubes);
}
BENCHMARK(BM_LogoCubesSilentRun)->Unit(benchmark::kMillisecond);

// The four glyphs, turned, in the settled part of the timeline.
void BM_LogoGlyphs(benchmark::State& state) {
  bench_support::StartProgram();
  logo_cubes::SetUpScene();
  for (int frame = 0; frame < 1000; ++frame) logo_cubes::RunFrame();
  for (auto _ : state) {
    for (int g = 1; g <= logo_cubes::GLYPH_COUNT; ++g) {
      logo_cubes::AnimateGlyph(g);
      logo_cubes::DrawLogoGlyph(g);
    }
  }
  pc::StopHost(0);
}
BENCHMARK(BM_LogoGlyphs);

// The three cubes: turned, then drawn.
void BM_LogoCubes(benchmark::State& state) {
  bench_support::StartProgram();
  logo_cubes::SetUpScene();
  for (int frame = 0; frame < 1000; ++frame) logo_cubes::RunFrame();
  for (auto _ : state) {
    for (int k = 0; k < logo_cubes::CUBE_COUNT; ++k) {
      logo_cubes::RotateCube(k, 0.01L, 0.02L, 0.03L);
      logo_cubes::DrawCube(k);
    }
  }
  pc::StopHost(0);
}
BENCHMARK(BM_LogoCubes);

// Clearing the 520 x 200 page and drawing the floor.
void BM_LogoCubesPageAndFloor(benchmark::State& state) {
  bench_support::StartProgram();
  logo_cubes::SetUpScene();
  for (auto _ : state) {
    modex::ClearPage(0);
    modex::FillBlock(100, 170, 419, 175, 252);
    modex::FillBlock(100, 175, 419, 181, 253);
    modex::FillBlock(100, 182, 419, 190, 254);
    modex::FillBlock(100, 190, 419, 199, 255);
  }
  pc::StopHost(0);
}
BENCHMARK(BM_LogoCubesPageAndFloor);

}  // namespace
