// SPDX-License-Identifier: MIT
// The morphing dots on the headless machine: the dot plotter alone (2001 dots, one frame's two
// calls) and the whole part as the driver runs it (2759 frames), to see what a frame costs.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

using namespace morphing_dots;

// One frame's dots: both halves stepped, turned, projected and plotted. The scene is run into
// stage 3 first, so that the dots are spread over a shape and the angles are turning.
void BM_DotPlotterFrame(benchmark::State& state) {
  bench_support::StartProgram();
  SetUpScene();
  for (int frame = 0; frame < 600; ++frame) RunFrame();
  int16_t spin = 0;
  for (auto _ : state) {
    angleZ = static_cast<int16_t>(spin - 320);  // a different turn every frame
    spin = static_cast<int16_t>((spin + 7) % 640);
    DrawDotRange(0, FIRST_HALF_LAST, FIRST_HALF_COLOUR_BASE);
    DrawDotRange(SECOND_HALF_FIRST, LAST_DOT, SECOND_HALF_COLOUR_BASE);
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["dots_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * DOT_COUNT, benchmark::Counter::kIsRate);
  pc::StopHost(0);
}
BENCHMARK(BM_DotPlotterFrame);

// The whole part, silent and without ESC: 2759 frames. Real time is 2759 retraces at 70.086 Hz.
void BM_MorphingDotsWholePart(benchmark::State& state) {
  bench_support::RunWholePart(state, RunMorphingDots);
}
BENCHMARK(BM_MorphingDotsWholePart)->Unit(benchmark::kMillisecond);

}  // namespace
