// The cube letters part on the headless machine: a whole run (220 ticks) and its pieces, to see
// what a frame costs and where.
#include <benchmark/benchmark.h>

#include <string>

#include "driver/work_buffers.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/cube_letters/cube_letters.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

void StartMachine() {
  pc::HostOptions options;
  options.headless = true;
  options.soundCard = false;
  std::string error;
  pc::StartHost(options, error);
  vga::Reset();
  // The toolkit's blocks and the work buffers, once per process.
  static const bool ready = (toolkit::InitToolkit(), driver::AllocateWorkBuffers(), true);
  (void)ready;
  cube_letters::sceneTime = 0.0L;
}

// The whole part as the driver runs it, without ESC.
void BM_CubeLettersRun(benchmark::State& state) {
  uint32_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartMachine();
    modex::ResetFlipStats();
    state.ResumeTiming();
    cube_letters::RunCubeLetters();
    frames += modex::FlipCount();
    state.PauseTiming();
    pc::StopHost(0);
    state.ResumeTiming();
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CubeLettersRun)->Unit(benchmark::kMillisecond);

// The texture's two passes at set-up.
void BM_CubeLettersTexture(benchmark::State& state) {
  StartMachine();
  for (auto _ : state) cube_letters::BuildTexture();
  pc::StopHost(0);
}
BENCHMARK(BM_CubeLettersTexture)->Unit(benchmark::kMillisecond);

// One frame's strip: the palette ripple, the page cleared, the bitmap and the wavy edge.
void BM_CubeLettersStrip(benchmark::State& state) {
  StartMachine();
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
  StartMachine();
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
