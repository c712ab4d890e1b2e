// SPDX-License-Identifier: MIT
// The point tree part on the headless machine: a whole run (1150 frames) and its pieces, to see
// what a frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/point_tree/point_tree.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The whole part as the driver runs it, without ESC.
void BM_PointTreeWholeRun(benchmark::State& state) {
  bench_support::RunWholePart(state, point_tree::RunPointTree);
}
BENCHMARK(BM_PointTreeWholeRun)->Unit(benchmark::kMillisecond);

// The set-up: the mode, the greys, the walk and its 3D points.
void BM_PointTreeSetUp(benchmark::State& state) {
  bench_support::StartProgram();
  for (auto _ : state) point_tree::SetUpScene();
  pc::StopHost(0);
}
BENCHMARK(BM_PointTreeSetUp);

// Scene positions once the tree is complete.
void StartGrownScene() {
  bench_support::StartProgram();
  point_tree::SetUpScene();
  for (int frame = 0; frame < 600; ++frame) point_tree::RunFrame();
}

// The grown tree: 1546 points turned, projected and plotted.
void BM_PointTreeDrawTree(benchmark::State& state) {
  StartGrownScene();
  for (auto _ : state) {
    point_tree::DrawPointTree(0, point_tree::shownPoints, point_tree::TREE_COLOUR_BASE);
  }
  state.SetItemsProcessed(state.iterations() * (point_tree::shownPoints + 1));
  pc::StopHost(0);
}
BENCHMARK(BM_PointTreeDrawTree);

// Clearing the page, the floor ramp and the two gradient triangles.
void BM_PointTreePageAndFloor(benchmark::State& state) {
  StartGrownScene();
  for (auto _ : state) {
    modex::ClearPage(0);
    point_tree::SetFloorRamp();
    point_tree::TransformFloor();
    point_tree::DrawFloor();
  }
  pc::StopHost(0);
}
BENCHMARK(BM_PointTreePageAndFloor);

// The letter column while it fills the screen.
void BM_PointTreeTitle(benchmark::State& state) {
  StartGrownScene();
  point_tree::scrollCounter = 500;
  for (auto _ : state) point_tree::DrawTitleColumn();
  pc::StopHost(0);
}
BENCHMARK(BM_PointTreeTitle);

}  // namespace
