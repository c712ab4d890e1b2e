// SPDX-License-Identifier: MIT
// The window host's hotkeys on SDL's dummy drivers: key events pushed into SDL's queue as the
// keyboard would put them there; the captures they make, and the keys that never reach the
// machine.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "driver/demo_main.h"
#include "platform/captures.h"
#include "platform/pc.h"
#include "platform/recorder.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

void PushKey(SDL_Scancode code, Uint16 mod) {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Waits until the machine has passed retrace n: its picture is in the dump folder (written beside
// and renamed into place, so a name there is a whole file). Keys are timed by the machine's own
// progress, not by the wall clock, so a slow start on a loaded machine does not push them past the
// retrace from which ESC is held. Gives up after a minute (the test then fails on what is missing).
void WaitForRetrace(const std::filesystem::path& frames, int n) {
  char name[16];
  std::snprintf(name, sizeof name, "%06d.png", n);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(frames / name) && std::chrono::steady_clock::now() < deadline) {
    Wait(0.005);
  }
}

class Hotkeys : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(cwd_); }

  TempDir dir_;
  std::filesystem::path cwd_;
};

TEST_F(Hotkeys, CapturesGoToNumberedFilesAndTheKeysNeverReachTheMachine) {
  pc::HostOptions options;
  options.headless = false;
  options.holdEscFrom = 280;  // 4 s of part A in real time
  options.dumpDir = dir_ / "frames";
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  std::istringstream in("y\n2\n5\n1\n");
  std::ostringstream out;
  pc::SetConsoleStreams(&in, &out);
  std::thread keyboard([frames = options.dumpDir] {
    WaitForRetrace(frames, 70);
    PushKey(SDL_SCANCODE_F5, KMOD_LCTRL);  // screenshot
    PushKey(SDL_SCANCODE_F6, KMOD_LCTRL);  // sound recording on
    PushKey(SDL_SCANCODE_A, KMOD_NONE);    // an ordinary key, for the machine
    WaitForRetrace(frames, 140);
    PushKey(SDL_SCANCODE_F6, KMOD_LCTRL);              // off
    PushKey(SDL_SCANCODE_F5, KMOD_LCTRL | KMOD_LALT);  // video recording on
    WaitForRetrace(frames, 175);
    PushKey(SDL_SCANCODE_F5, KMOD_LCTRL | KMOD_LSHIFT);  // off, the other way
    PushKey(SDL_SCANCODE_F11, KMOD_NONE);                // full screen
    PushKey(SDL_SCANCODE_F5, KMOD_LCTRL);                // another screenshot
  });
  const int code = pc::RunProgram(driver::DemoMain);
  keyboard.join();
  ASSERT_EQ(code, 0);

  // What reached the machine's own keyboard handler: the ordinary key, none of the hotkeys.
  const std::vector<uint8_t>& bytes = pc::GetKeyboardRecord().biosBytes;
  const std::set<uint8_t> seen(bytes.begin(), bytes.end());
  EXPECT_TRUE(seen.count(0x1E) && seen.count(0x9E)) << "A pressed and released";
  for (const uint8_t hotkey : {0x3F, 0xBF, 0x40, 0xC0, 0x57, 0xD7}) {
    EXPECT_EQ(seen.count(hotkey), 0u) << "scan code " << int{hotkey};
  }

  const std::filesystem::path captures = dir_.path() / "captures";
  for (const char* name : {"demo_0001.png", "demo_0002.wav", "demo_0003.mkv", "demo_0004.png"}) {
    EXPECT_TRUE(std::filesystem::exists(captures / name)) << name;
  }
  // Each screenshot is the picture of a retrace, as the dump of that retrace has it.
  const auto dumps = std::filesystem::directory_iterator(dir_.path() / "frames");
  std::vector<std::vector<unsigned char>> pictures;
  for (const auto& entry : dumps) pictures.push_back(ReadFile(entry.path().string()));
  for (const char* name : {"demo_0001.png", "demo_0004.png"}) {
    const auto shot = ReadFile((captures / name).string());
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), shot), pictures.end()) << name;
  }
  // The sound recording ran for about the second between the two presses.
  const auto wav = ReadFile((captures / "demo_0002.wav").string());
  ASSERT_GE(wav.size(), 44u);
  const double seconds = static_cast<double>(wav.size() - 44) / (44100 * 4);
  EXPECT_GT(seconds, 0.5);
  EXPECT_LT(seconds, 3.0);
  EXPECT_GT(std::filesystem::file_size(captures / "demo_0003.mkv"), 1000u);
}

// A link among the captures (dangling, or to a file of someone else's) takes its number and is
// never written through: the next capture is a new file of its own.
TEST_F(Hotkeys, ACaptureIsNeverWrittenThroughALink) {
  namespace fs = std::filesystem;
  fs::create_directory("captures");
  fs::create_symlink("../planted.png", "captures/demo_0001.png");
  testing_support::WriteText("victim", "someone else's\n");
  fs::create_symlink("../victim", "captures/demo_0002.wav");
  std::string error;
  const std::string path = pc::detail::NextCapturePath("png", error);
  ASSERT_EQ(path, "captures/demo_0003.png") << error;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  // A link put in its place meanwhile is replaced by the picture, not followed.
  fs::remove(path);
  fs::create_symlink("../victim", path);
  pc::Picture picture;
  picture.graphics = true;
  picture.width = 320;
  picture.height = 200;
  EXPECT_TRUE(pc::detail::WriteIndexedPng(path, picture));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_EQ(testing_support::ReadText("victim"), "someone else's\n");
  EXPECT_FALSE(fs::exists("planted.png"));
}

TEST_F(Hotkeys, AltPauseStopsTheRetracesAndTheMusicForAsLongAsItHolds) {
  pc::HostOptions options;
  options.headless = false;
  options.holdEscFrom = 140;  // 2 s of part A
  options.tracePath = dir_ / "t.jsonl";
  options.wavPath = dir_ / "music.wav";
  options.dumpDir = dir_ / "frames";
  options.dumpAt = {{50, 50}};
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  std::istringstream in("y\n2\n5\n1\n");
  std::ostringstream out;
  pc::SetConsoleStreams(&in, &out);
  constexpr double HELD = 2.0;
  std::thread keyboard([frames = options.dumpDir] {
    WaitForRetrace(frames, 50);
    PushKey(SDL_SCANCODE_PAUSE, KMOD_LALT);
    Wait(HELD);
    PushKey(SDL_SCANCODE_PAUSE, KMOD_LALT);
  });
  const auto started = std::chrono::steady_clock::now();
  const int code = pc::RunProgram(driver::DemoMain);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  keyboard.join();
  ASSERT_EQ(code, 0);
  // The run took the pause longer than its retraces at 70 Hz; the music played only for them.
  const std::string trace = testing_support::ReadText(dir_ / "t.jsonl");
  const long retraces = std::stol(trace.substr(trace.rfind("\"retraces\":") + 11));
  const double machineSeconds = retraces * static_cast<double>(pc::RETRACE_PERIOD);
  EXPECT_GT(seconds, machineSeconds + HELD * 0.8);
  const auto wav = ReadFile(dir_ / "music.wav");
  ASSERT_GE(wav.size(), 44u);
  const double heard = static_cast<double>(wav.size() - 44) / (44100 * 4);
  EXPECT_LT(heard, machineSeconds + 0.5);
  for (const uint8_t byte : pc::GetKeyboardRecord().biosBytes) {
    EXPECT_NE(byte & 0x7F, 0x45) << "the Pause key reached the machine";
  }
}

struct LookCase {
  const char* name;
  pc::Scaling scaling;
  bool crt;
  int scale;  // the window: N x 320 x 240
};

class Looks : public Hotkeys, public testing::WithParamInterface<LookCase> {};

// Every scaling (the renderer's two passes, the CRT's scan lines over them) draws the demo, and the
// screenshot is the picture as the dumps have it, not as the window shows it.
TEST_P(Looks, DrawAndLeaveTheScreenshotsClean) {
  pc::HostOptions options;
  options.headless = false;
  options.scaling = GetParam().scaling;
  options.crt = GetParam().crt;
  options.scale = GetParam().scale;
  options.holdEscFrom = 100;
  options.dumpDir = dir_ / "frames";
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  std::istringstream in("n\n");
  std::ostringstream out;
  pc::SetConsoleStreams(&in, &out);
  std::thread keyboard([frames = options.dumpDir] {
    WaitForRetrace(frames, 50);
    PushKey(SDL_SCANCODE_F5, KMOD_LCTRL);
  });
  EXPECT_EQ(pc::RunProgram(driver::DemoMain), 0);
  keyboard.join();
  const auto shot = ReadFile((dir_.path() / "captures/demo_0001.png").string());
  ASSERT_FALSE(shot.empty());
  bool found = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path() / "frames")) {
    found = found || ReadFile(entry.path().string()) == shot;
  }
  EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Scalings, Looks,
                         testing::Values(LookCase{"Sharp", pc::Scaling::kSharp, false, 3},
                                         LookCase{"Integer", pc::Scaling::kInteger, false, 3},
                                         LookCase{"Nearest", pc::Scaling::kNearest, false, 3},
                                         // 1200 rows: the scan lines are drawn.
                                         LookCase{"Crt", pc::Scaling::kSharp, true, 5},
                                         // 720 rows: too low for them; said once, drawn sharp.
                                         LookCase{"CrtTooLow", pc::Scaling::kSharp, true, 3}),
                         [](const testing::TestParamInfo<LookCase>& info) {
                           return info.param.name;
                         });

}  // namespace

namespace {

// A silent run has no sound to record: Ctrl+F6 says so and leaves no empty WAV behind, while a
// muted run (no sound device at all) records the music it does not play.
TEST_F(Hotkeys, CtrlF6RecordsTheMusicEvenMutedAndSaysWhenARunHasNone) {
  for (const bool music : {false, true}) {
    SCOPED_TRACE(music ? "muted music" : "silent");
    pc::HostOptions options;
    options.headless = false;
    options.mute = true;
    options.holdEscFrom = 210;  // 3 s of part A in real time
    std::string error;
    ASSERT_TRUE(pc::StartHost(options, error)) << error;
    std::istringstream in(music ? "y\n2\n5\n1\n" : "n\n");
    std::ostringstream out;
    pc::SetConsoleStreams(&in, &out);
    std::thread keyboard([] {
      Wait(1.0);
      PushKey(SDL_SCANCODE_F6, KMOD_LCTRL);
      Wait(1.0);
      PushKey(SDL_SCANCODE_F6, KMOD_LCTRL);
    });
    testing::internal::CaptureStderr();
    const int code = pc::RunProgram(driver::DemoMain);
    keyboard.join();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, 0);
    const std::filesystem::path captures = dir_.path() / "captures";
    const bool any = std::filesystem::exists(captures) && !std::filesystem::is_empty(captures);
    if (music) {
      ASSERT_TRUE(any) << err;
      const auto wav = ReadFile((captures / "demo_0001.wav").string());
      EXPECT_GT(wav.size(), 44u + 44100 * 4 / 2) << "about a second of music";
      EXPECT_TRUE(std::any_of(wav.begin() + 44, wav.end(), [](unsigned char b) { return b != 0; }))
          << "not silence";
      std::filesystem::remove_all(captures);
    } else {
      EXPECT_FALSE(any) << "no WAV of nothing";
      EXPECT_NE(err.find("demo: no sound to record"), std::string::npos) << err;
    }
  }
}

}  // namespace
