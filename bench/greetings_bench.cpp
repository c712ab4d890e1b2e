// SPDX-License-Identifier: MIT
// The greetings on the headless machine: a whole run (1750 frames) and its pieces, to see what a
// frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/greetings/greetings.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The whole part as the driver runs it, without ESC.
void BM_GreetingsRun(benchmark::State& state) {
  bench_support::RunWholePart(state, greetings::RunGreetings);
}
BENCHMARK(BM_GreetingsRun)->Unit(benchmark::kMillisecond);

// Set up, then run to frame `from`, the scene the pieces below are measured in.
void RunTo(int from) {
  bench_support::StartProgram();
  greetings::SetUpGreetings();
  for (int frame = 1; frame < from; ++frame) greetings::RunFrame();
}

// The 200 stars on the page as it is after the pyramid (phase 1) or empty.
void BM_GreetingsStars(benchmark::State& state) {
  RunTo(300);
  for (auto _ : state) {
    greetings::centreX = 160;
    greetings::centreY = 100;
    greetings::DrawPointRange(611, 810, 180, greetings::MODE_STARS);
  }
  pc::StopHost(0);
}
BENCHMARK(BM_GreetingsStars);

// The cube and its three clouds.
void BM_GreetingsCubeAndClouds(benchmark::State& state) {
  RunTo(300);
  for (auto _ : state) {
    greetings::DrawWindowCube(0.4L, 1.1L, -0.7L, 30);
    greetings::DrawPointRange(0, 200, 30, greetings::MODE_CLOUD);
    greetings::DrawPointRange(201, 400, 72, greetings::MODE_RINGS);
    greetings::DrawPointRange(401, 610, 110, greetings::MODE_WORD);
  }
  pc::StopHost(0);
}
BENCHMARK(BM_GreetingsCubeAndClouds);

// The pyramid at its top row.
void BM_GreetingsPyramid(benchmark::State& state) {
  RunTo(1200);
  for (auto _ : state) greetings::DrawPyramid();
  pc::StopHost(0);
}
BENCHMARK(BM_GreetingsPyramid);

// A whole frame in the pyramid half, with the line of letters on screen.
void BM_GreetingsFrame(benchmark::State& state) {
  RunTo(1200);
  for (auto _ : state) {
    if (greetings::RunFrame()) {
      state.PauseTiming();
      pc::StopHost(0);
      RunTo(1200);
      state.ResumeTiming();
    }
  }
  pc::StopHost(0);
}
BENCHMARK(BM_GreetingsFrame);

}  // namespace
