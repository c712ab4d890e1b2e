// SPDX-License-Identifier: MIT
// The sound card plays the module exactly as the reference render has it: the player read in
// blocks of 1024 frames from its beginning, whatever the host asks for at a time, recorded as
// 16-bit samples.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunDemo;
using testing_support::TempDir;

constexpr int RATE = 44100;

// The WAV's interleaved samples.
std::vector<int16_t> WavSamples(const std::string& path) {
  const auto bytes = ReadFile(path);
  std::vector<int16_t> samples(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + 44, 2 * samples.size());
  return samples;
}

// The first stereo frame with a sound in it.
std::size_t Onset(const std::vector<int16_t>& samples) {
  std::size_t i = 0;
  while (i < samples.size() && samples[i] == 0) ++i;
  return i - i % 2;
}

TEST(SoundCard, PlaysTheReferenceRenderOfTheModuleSampleForSample) {
  TempDir dir;
  // About 11 s of music: ESC at retrace 800 ends part A, and the driver stops the music at once.
  const auto run = RunDemo(dir, "--headless --hold-esc-from 800 --wav m.wav", "y\n2\n5\n1\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::string command = "'" DEMO_TOOLS_DIR "/render_module' '" DEMO_SOURCE_DIR
                              "/assets/module.s3m' 12 '" +
                              (dir / "reference.f32") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto raw = ReadFile(dir / "reference.f32");
  std::vector<float> reference(raw.size() / sizeof(float));
  std::memcpy(reference.data(), raw.data(), raw.size());
  std::vector<int16_t> expected(reference.size());
  for (std::size_t i = 0; i < reference.size(); ++i) {
    expected[i] = pc::detail::Pcm16Sample(reference[i]);
  }

  const std::vector<int16_t> played = WavSamples(dir / "m.wav");
  const std::size_t from = Onset(played), referenceFrom = Onset(expected);
  constexpr std::size_t COMPARED = 2 * 10 * RATE;  // 10 s
  ASSERT_GE(played.size(), from + COMPARED);
  ASSERT_GE(expected.size(), referenceFrom + COMPARED);
  std::size_t differing = 0, first = COMPARED;
  for (std::size_t i = 0; i < COMPARED; ++i) {
    if (played[from + i] != expected[referenceFrom + i]) {
      ++differing;
      if (first == COMPARED) first = i;
    }
  }
  EXPECT_EQ(differing, 0u) << "first at frame " << first / 2 << " of the music";
}

}  // namespace
