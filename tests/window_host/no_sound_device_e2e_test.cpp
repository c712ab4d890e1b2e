// SPDX-License-Identifier: MIT
// The window on a machine without a working sound device (SDL's dummy video driver, and a sound
// driver that cannot open anything): music asked for is the music layer's error line, one line
// of why and what to do, exit code 1; a silent or a muted run needs no device and plays to the
// end. Each case runs the program as a process, as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

using testing_support::CountOccurrences;
using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::TracePartLine;

struct NoDeviceCase {
  const char* name;
  const char* audioDriver;  // SDL_AUDIODRIVER
  const char* args;
  const char* answers;
  int exitCode;
  bool musicLayerError;  // the run ends at the music layer's error exit
  bool musicEndsPartA;   // part A ends on the music's song position 2
};

class NoSoundDevice : public ::testing::TestWithParam<NoDeviceCase> {
 protected:
  void SetUp() override {
    // ALSA with no card behind it: only where the machine has none.
    if (std::string(GetParam().audioDriver) == "alsa" && std::filesystem::exists("/dev/snd")) {
      GTEST_SKIP() << "this machine has sound cards";
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", GetParam().audioDriver, 1);
    // Under the leak checker, its list of the suppressions it used would follow on standard
    // error; the program's own lines are what is tested.
    if (const char* lsan = std::getenv("LSAN_OPTIONS")) {
      setenv("LSAN_OPTIONS", (std::string(lsan) + ":print_suppressions=0").c_str(), 1);
    }
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_P(NoSoundDevice, EndsAsAUserCanActOn) {
  const NoDeviceCase& c = GetParam();
  TempDir dir;
  const auto run = RunDemo(dir, std::string("--trace t.jsonl ") + c.args, c.answers);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  const std::string trace = ReadText(dir / "t.jsonl");
  EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << "the sound libraries' own chatter\n"
                                                         << run.err;
  if (c.musicLayerError) {
    // The original's line last on the console, before any part.
    const std::string line = "Input DMA: \nMIDAS Error: Sound Device hardware failure\n";
    ASSERT_GE(run.out.size(), line.size());
    EXPECT_EQ(run.out.substr(run.out.size() - line.size()), line) << run.out;
    // One line on standard error: SDL's reason and the ways out.
    EXPECT_EQ(CountOccurrences(run.err, "\n"), 1) << run.err;
    for (const char* what : {"(SDL: ", "answer N", "--mute", "SDL_AUDIODRIVER=dummy", "--headless"})
      EXPECT_NE(run.err.find(what), std::string::npos) << what << " in " << run.err;
    EXPECT_EQ(trace, "{\"exit\":1,\"retraces\":0}\n");
  } else {
    EXPECT_EQ(run.err, "");
    EXPECT_NE(TracePartLine(trace, 'H'), "") << trace;
    EXPECT_EQ(trace.substr(trace.rfind("{\"exit\":")).rfind("{\"exit\":0,", 0), 0u) << trace;
  }
  if (c.musicEndsPartA) {
    // The music plays on the machine's own clock with no device: part A ends on its song
    // position, not at the ESC deadline.
    const std::string a = TracePartLine(trace, 'A');
    EXPECT_EQ(TraceField(a, "song_position"), 2) << a;
    EXPECT_LT(TraceField(a, "last_retrace").value_or(1300), 1300) << a;
  }
}

// `--hold-esc-from 1300` ends a run soon after part A, which with the music ends at its song
// position 2, about 1256 retraces after the music starts (as in a run with sound).
INSTANTIATE_TEST_SUITE_P(
    Window, NoSoundDevice,
    ::testing::Values(
        NoDeviceCase{"MusicWithNoSuchDriver", "no_such_driver", "", "y\n2\n5\n1\n", 1, true, false},
        NoDeviceCase{"MusicWithAlsaAndNoCard", "alsa", "", "y\n2\n5\n1\n", 1, true, false},
        NoDeviceCase{"SilentNeedsNoDevice", "no_such_driver", "--hold-esc-from 20", "n\n", 0, false,
                     false},
        NoDeviceCase{"MutedMusicNeedsNoDevice", "no_such_driver", "--mute --hold-esc-from 1300",
                     "y\n2\n5\n1\n", 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
