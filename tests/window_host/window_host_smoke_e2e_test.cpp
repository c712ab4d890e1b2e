// SPDX-License-Identifier: MIT
// The window host on SDL's dummy video and audio drivers: the demo on its own thread, the window
// on the main thread, the sound device's thread feeding the recorders. Runs under
// ThreadSanitizer in the test command.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "driver/demo_main.h"
#include "platform/pc.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::TempDir;

uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Frames in a WAV file whose header agrees with its size; -1 when it does not.
long WavFrames(const std::string& path) {
  const auto b = ReadFile(path);
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF") return -1;
  if (Le32(b, 4) != 36 + Le32(b, 40) || Le32(b, 40) != b.size() - 44) return -1;
  return static_cast<long>(Le32(b, 40) / 4);
}

class WindowHostSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(cwd_); }

  // DemoMain in this process on the chosen host; the exit code.
  int Run(bool headless, const std::string& answers, pc::HostOptions options) {
    options.headless = headless;
    std::string error;
    if (!pc::StartHost(options, error)) {
      ADD_FAILURE() << error;
      return -1;
    }
    std::istringstream in(answers);
    std::ostringstream out;
    pc::SetConsoleStreams(&in, &out);
    return pc::RunProgram(driver::DemoMain);
  }

  TempDir dir_;
  std::filesystem::path cwd_;
};

TEST_F(WindowHostSmoke, PlaysShowsAndRecordsThroughTheSameRecordersAsHeadless) {
  pc::HostOptions options;
  options.holdEscFrom = 300;
  options.wavPath = dir_ / "music.wav";
  options.tracePath = dir_ / "t.jsonl";
  options.dumpDir = dir_ / "frames";
  options.dumpAt = {{100, 100}};
  EXPECT_EQ(Run(false, "y\n2\n5\n1\n", options), 0);
  const std::string trace = ReadText(dir_ / "t.jsonl");
  EXPECT_NE(trace.find("{\"part\":\"A\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("{\"part\":\"H\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("{\"exit\":0,"), std::string::npos) << trace;
  EXPECT_GT(WavFrames(dir_ / "music.wav"), 44100) << "more than a second of music";
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "frames/000100.png"));
  // The sound device asks for the mix in its own portions, and yet the music is the headless
  // host's, sample for sample, from its first sound on.
  options.wavPath = dir_ / "headless.wav";
  options.dumpDir.clear();
  EXPECT_EQ(Run(true, "y\n2\n5\n1\n", options), 0);
  const auto music = [](const std::vector<unsigned char>& wav) {
    std::size_t onset = 44;
    while (onset + 4 <= wav.size() && Le32(wav, onset) == 0) onset += 4;
    return std::vector<unsigned char>(wav.begin() + static_cast<std::ptrdiff_t>(onset), wav.end());
  };
  const auto window = music(ReadFile(dir_ / "music.wav"));
  const auto headless = music(ReadFile(dir_ / "headless.wav"));
  constexpr std::size_t COMPARED = 4 * 3 * 44100;  // 3 s
  ASSERT_GE(window.size(), COMPARED);
  ASSERT_GE(headless.size(), COMPARED);
  EXPECT_TRUE(std::equal(window.begin(), window.begin() + COMPARED, headless.begin()))
      << "the first 3 s of music differ";
}

TEST_F(WindowHostSmoke, ASilentRunGivesTheSameEmptyWavAsTheHeadlessHost) {
  pc::HostOptions options;
  options.holdEscFrom = 20;
  options.wavPath = dir_ / "window.wav";
  EXPECT_EQ(Run(false, "n\n", options), 0);
  options.wavPath = dir_ / "headless.wav";
  EXPECT_EQ(Run(true, "n\n", options), 0);
  EXPECT_EQ(WavFrames(dir_ / "window.wav"), 0);
  EXPECT_EQ(ReadFile(dir_ / "window.wav"), ReadFile(dir_ / "headless.wav"));
}

TEST_F(WindowHostSmoke, SigintEndsTheProcessWithExit130AndATrueWavHeader) {
  testing_support::WriteText(dir_ / ".stdin", "y\n2\n5\n1\n");
  testing_support::DemoProcess demo(dir_, {"--wav", "music.wav", "--trace", "t.jsonl"},
                                    dir_ / ".stdin");
  ASSERT_TRUE(demo.WaitFor([&] {
    std::error_code ec;
    const auto size = std::filesystem::file_size(dir_.path() / "music.wav", ec);
    return !ec && size > 4 * 44100;
  })) << demo.Err();
  demo.Signal(SIGINT);
  EXPECT_EQ(demo.Wait(30), 130) << demo.Err();
  EXPECT_GE(WavFrames(dir_ / "music.wav"), 44100);
  const std::string trace = ReadText(dir_ / "t.jsonl");
  EXPECT_NE(trace.find("\"exit\":130,"), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"ended_by\":\"SIGINT\""), std::string::npos) << trace;
}

}  // namespace
