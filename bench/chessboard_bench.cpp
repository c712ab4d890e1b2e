// SPDX-License-Identifier: MIT
// The chessboard part on the headless machine: a whole run (420 ticks, about 1615 frames) and its
// pieces, to see what a frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/chessboard/chessboard.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The part keeps its blocks for the rest of the program; a benchmark runs it many times.
void ReleaseBlocks() {
  pc::FreeMem(chessboard::chessPoints, chessboard::CHESS_POINTS_BYTES);
  pc::FreeMem(chessboard::chessEdges, chessboard::CHESS_EDGES_BYTES);
  chessboard::chessPoints = nullptr;
  chessboard::chessEdges = nullptr;
}

// A scene some way into the part: board tilted, cube in view, first credit line turned in.
void StartScene(int frames) {
  bench_support::StartProgram();
  ReleaseBlocks();
  chessboard::SetUpScene();
  for (int f = 0; f < frames; ++f) chessboard::RunFrame();
}

void StopScene() {
  ReleaseBlocks();
  pc::StopHost(0);
}

// The whole part as the driver runs it, without ESC.
void BM_ChessboardRun(benchmark::State& state) {
  bench_support::RunWholePart(state, chessboard::RunChessboard, ReleaseBlocks);
}
BENCHMARK(BM_ChessboardRun)->Unit(benchmark::kMillisecond);

void BM_ChessboardTiles(benchmark::State& state) {
  StartScene(500);
  for (auto _ : state) chessboard::DrawBoardTiles();
  StopScene();
}
BENCHMARK(BM_ChessboardTiles);

void BM_BouncingCube(benchmark::State& state) {
  StartScene(500);
  for (auto _ : state) {
    chessboard::PlaceBouncingCube();
    chessboard::DrawBouncingCube();
  }
  StopScene();
}
BENCHMARK(BM_BouncingCube);

void BM_InsetWindow(benchmark::State& state) {
  StartScene(500);
  for (auto _ : state) chessboard::DrawInsetWindow();
  StopScene();
}
BENCHMARK(BM_InsetWindow);

// All eight letters of the first line face-on.
void BM_CreditLine(benchmark::State& state) {
  StartScene(500);
  for (auto _ : state) chessboard::DrawCreditLetters();
  StopScene();
}
BENCHMARK(BM_CreditLine);

void BM_ClearPage(benchmark::State& state) {
  StartScene(1);
  for (auto _ : state) modex::ClearPage(0);
  StopScene();
}
BENCHMARK(BM_ClearPage);

}  // namespace
