// SPDX-License-Identifier: MIT
// The spinning solids part on the headless machine: a whole silent run (about 2180 frames, 31 s
// of machine time) and the pieces of a frame, to see what a frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/spinning_solids/spinning_solids.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The whole part as the driver runs it, silent and without ESC.
void BM_SpinningSolidsSilentRun(benchmark::State& state) {
  bench_support::RunWholePart(state, spinning_solids::RunSpinningSolids);
}
BENCHMARK(BM_SpinningSolidsSilentRun)->Unit(benchmark::kMillisecond);

// Set-up and `frames` frames: scene 1 hovering after 300, scene 2 hovering after 1000.
void RunInto(int frames) {
  bench_support::StartProgram();
  spinning_solids::SetUpPart();
  for (int frame = 0; frame < frames; ++frame) spinning_solids::RunFrame();
}

// The solid alone, hovering: angles and scales, transform, sort, fill.
void BM_DrawSolid(benchmark::State& state) {
  RunInto(static_cast<int>(state.range(0)));
  for (auto _ : state) spinning_solids::DrawSolid();
  state.SetLabel(spinning_solids::scene == 1 ? "scene 1" : "scene 2");
  pc::StopHost(0);
}
BENCHMARK(BM_DrawSolid)->Arg(300)->Arg(1000);

// The transform of every vertex alone.
void BM_TransformSolid(benchmark::State& state) {
  RunInto(static_cast<int>(state.range(0)));
  for (auto _ : state) spinning_solids::TransformSolid();
  pc::StopHost(0);
}
BENCHMARK(BM_TransformSolid)->Arg(300)->Arg(1000);

// The 112 palette entries of the colour waves.
void BM_ColourWaves(benchmark::State& state) {
  RunInto(300);
  for (auto _ : state) spinning_solids::ApplyColourWaves();
  pc::StopHost(0);
}
BENCHMARK(BM_ColourWaves);

// The even-row background: 199 full rows.
void BM_EvenRowRamp(benchmark::State& state) {
  RunInto(300);
  for (auto _ : state) {
    for (int16_t i = 1; i <= 199; ++i) {
      modex::FillRow(1, static_cast<int16_t>(2 * i), 319, 0, static_cast<uint8_t>(50 + i / 4));
    }
  }
  pc::StopHost(0);
}
BENCHMARK(BM_EvenRowRamp);

}  // namespace
