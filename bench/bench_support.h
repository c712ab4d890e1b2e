// SPDX-License-Identifier: MIT
// What the part benchmarks share: the program's start on the headless machine, and a whole part
// run as the driver runs it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "driver/demo_main.h"
#include "modex/modex.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace bench_support {

// A fresh headless machine, silent, with every subsystem at its program-start state
// (driver::ResetProgramState, as DemoMain begins), the toolkit's blocks and angle tables, and the
// work buffers.
inline void StartProgram() {
  pc::StopHost(0);
  pc::HostOptions options;
  options.headless = true;
  options.soundCard = false;
  std::string error;
  pc::StartHost(options, error);
  driver::ResetProgramState();
  toolkit::InitToolkit();
  // The work buffers live in the process's own memory, so once per process is enough.
  static const bool buffersReady = (parts::AllocateWorkBuffers(), true);
  (void)buffersReady;
}

// The whole part, silent and without ESC, from a fresh program start each time (`prepare`, when
// given, runs after the start, untimed). Counts the frames per second and the speed against the
// machine's real time (frames at the retrace rate).
inline void RunWholePart(benchmark::State& state, void (*run)(), void (*prepare)() = nullptr) {
  uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartProgram();
    if (prepare) prepare();
    modex::ResetFlipStats();
    state.ResumeTiming();
    run();
    frames += modex::FlipCount();
    state.PauseTiming();
    pc::StopHost(0);
    state.ResumeTiming();
  }
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["times_real_time"] =
      benchmark::Counter(static_cast<double>(frames) * static_cast<double>(pc::RETRACE_PERIOD),
                         benchmark::Counter::kIsRate);
}

}  // namespace bench_support
