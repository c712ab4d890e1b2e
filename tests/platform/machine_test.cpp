// SPDX-License-Identifier: MIT
// The modelled PC on the headless host: the retrace clock, the BIOS tick counter, scripted keys,
// offline audio in step with the clock, picture dumps and the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/pc.h"
#include "test_support.h"

namespace {

using testing_support::TempDir;

// Forces headless on in its own copy of the options, so a test sets only the fields it is about.
// The function returns void because ASSERT_TRUE needs that.
void StartHeadless(pc::HostOptions options = {}) {
  options.headless = true;
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
}

void WaitRetraces(int n) {
  for (int i = 0; i < n; ++i) pc::WaitRetraceStart();
}

TEST(Clock, RetracesComeAtTheVgaFrameRate) {
  StartHeadless();
  EXPECT_EQ(pc::RetraceCount(), 0u);
  EXPECT_FALSE(pc::InVerticalRetrace());
  WaitRetraces(70);
  EXPECT_EQ(pc::RetraceCount(), 70u);
  // One retrace is 800 x 449 dots at 25.175 MHz, about 14.268 ms, so 70 of them take 0.99877 s,
  // just under a second.
  EXPECT_NEAR(static_cast<double>(pc::MachineTime()), 70 * 800.0 * 449.0 / 25175000.0, 1e-12);
  EXPECT_NEAR(1.0 / static_cast<double>(pc::RETRACE_PERIOD), 70.086, 0.001);
  EXPECT_TRUE(pc::InVerticalRetrace());
  // Leaving the retrace must not count as a new one: the counter moves only when a retrace starts.
  pc::WaitRetraceEnd();
  EXPECT_FALSE(pc::InVerticalRetrace());
  EXPECT_EQ(pc::RetraceCount(), 70u);
  pc::WaitRetraceEnd();  // no retrace in progress: returns at once
  EXPECT_EQ(pc::RetraceCount(), 70u);
  pc::WaitRetraceStart();
  EXPECT_EQ(pc::RetraceCount(), 71u);
  pc::StopHost(0);
}

TEST(Clock, BiosTicksAndTimeOfDayFollowTheMachineTime) {
  StartHeadless();
  EXPECT_EQ(pc::BiosTicks(), 0u);
  WaitRetraces(1000);
  const long double t = pc::MachineTime();
  EXPECT_EQ(pc::BiosTicks(), static_cast<uint32_t>(std::floor(t * 1193182.0L / 65536.0L)));
  EXPECT_EQ(pc::BiosTicks(), 259u);  // 14.27 s at 18.2065 ticks a second
  const pc::TimeOfDay time = pc::GetTimeOfDay();
  EXPECT_EQ(time.hours, 0);
  EXPECT_EQ(time.minutes, 0);
  EXPECT_EQ(time.seconds, 14);
  // 1000 retraces take 14.268 s; the hundredths are cut off, not rounded, hence 26 and not 27.
  EXPECT_EQ(time.hundredths, 26);
  pc::StopHost(0);
}

TEST(Keyboard, ScriptedBytesAndHeldEscArriveAtTheirRetraces) {
  pc::HostOptions options;
  // Pairs of retrace and byte. Two bytes share retrace 5, so the data port shows only the later
  // one, 0x01, while the keyboard record keeps both in order.
  options.input = {{3, 0x1E}, {5, 0x9E}, {5, 0x01}};
  // The held key sends its byte again at each retrace from 8 on. The port already reads 0x01 by
  // then, so only the last two entries of the record show it.
  options.holdEscFrom = 8;
  StartHeadless(options);
  std::vector<uint8_t> seen;
  for (int i = 1; i <= 9; ++i) {
    pc::WaitRetraceStart();
    seen.push_back(pc::InPort(pc::PORT_KEYBOARD_DATA));
  }
  EXPECT_EQ(seen, (std::vector<uint8_t>{0, 0, 0x1E, 0x1E, 0x01, 0x01, 0x01, 0x01, 0x01}));
  // Each delivered byte ran the interrupt-9 chain (here the machine's own handler).
  EXPECT_EQ(pc::GetKeyboardRecord().biosBytes,
            (std::vector<uint8_t>{0x1E, 0x9E, 0x01, 0x01, 0x01}));
  pc::StopHost(0);
}

int64_t renderedFrames = 0;
// Writes interleaved stereo: i / 2 gives both samples of a frame the same value. The ramp repeats
// every 64 frames and runs on across calls through renderedFrames.
void CountingRender(float* frames, int count, void*) {
  for (int i = 0; i < 2 * count; ++i)
    frames[i] = static_cast<float>((renderedFrames + i / 2) % 64) / 64;
  renderedFrames += count;
}

TEST(Audio, HeadlessSoundCardPlaysInStepWithTheClock) {
  TempDir dir;
  pc::HostOptions options;
  options.wavPath = dir / "out.wav";
  StartHeadless(options);
  // Retraces before the card is opened must add no sound; counting them would give some 6292
  // frames too many.
  WaitRetraces(10);
  renderedFrames = 0;
  std::string error;
  ASSERT_TRUE(pc::OpenAudio(44100, CountingRender, nullptr, error));
  WaitRetraces(140);  // 2 s
  // The floor applies to the whole span: 140 retraces give 88091 frames, whereas cutting each
  // retrace to 629 would give only 88060.
  EXPECT_EQ(renderedFrames, static_cast<int64_t>(std::floor(140 * pc::RETRACE_PERIOD * 44100)));
  pc::CloseAudio();
  pc::StopHost(0);
  const auto wav = testing_support::ReadFile(dir / "out.wav");
  ASSERT_EQ(wav.size(), 44u + 4u * renderedFrames);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
}

void Stripes(pc::Picture& picture) {
  picture.graphics = true;
  picture.width = 320;
  picture.height = 200;
  // Columns 256 to 319 wrap round to colours 0 to 63.
  for (int i = 0; i < 320 * 200; ++i) picture.pixels[i] = static_cast<uint8_t>(i % 320);
  for (int c = 0; c < 256; ++c)
    picture.palette[c][0] = picture.palette[c][1] = picture.palette[c][2] = c & 63;
}

TEST(Pictures, DumpsOnlyTheChosenRetracesAsIndexedPngs) {
  TempDir dir;
  pc::HostOptions options;
  options.dumpDir = dir.path().string();
  // Ranges include both ends: the first is retrace 2 alone, the second is 4 and 5.
  options.dumpAt = {{2, 2}, {4, 5}};
  StartHeadless(options);
  pc::SetScanOut(Stripes);
  WaitRetraces(6);
  pc::SetScanOut(nullptr);
  pc::StopHost(0);
  for (int n = 1; n <= 6; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%06d.png", n);
    EXPECT_EQ(std::filesystem::exists(dir.path() / name), n == 2 || n == 4 || n == 5) << name;
  }
  const auto png = testing_support::ReadFile(dir / "000002.png");
  // Guards the fixed offsets read below, which lie in the PNG header chunk just after width and
  // height.
  ASSERT_GT(png.size(), 30u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[24], 8);  // bit depth
  EXPECT_EQ(png[25], 3);  // colour type: palette
}

TEST(Trace, EndsWithTheExitLine) {
  TempDir dir;
  pc::HostOptions options;
  options.tracePath = dir / "t.jsonl";
  StartHeadless(options);
  pc::TraceLine("{\"part\":\"X\"}");
  WaitRetraces(3);
  // The argument becomes the exit value in the last trace line, so the file is read only after
  // this call.
  pc::StopHost(7);
  EXPECT_EQ(testing_support::ReadText(dir / "t.jsonl"),
            "{\"part\":\"X\"}\n{\"exit\":7,\"retraces\":3}\n");
}

TEST(RunTime, ErrorReportNamesAStableAddress) {
  StartHeadless();
  std::ostringstream out;
  pc::SetConsoleStreams(nullptr, &out);
  // The runtime error ends the lambda, not the test process: RunProgram returns its number as the
  // exit code.
  const int code = pc::RunProgram([] { pc::RuntimeError(106, "some site"); });
  pc::SetConsoleStreams(nullptr, nullptr);
  EXPECT_EQ(code, 106);
  EXPECT_EQ(out.str(), "Runtime error 106 at " + pc::RuntimeErrorAddress("some site") + ".\n");
  EXPECT_NE(pc::RuntimeErrorAddress("some site"), pc::RuntimeErrorAddress("other site"));
  EXPECT_EQ(pc::RuntimeErrorAddress("x").size(), 9u);
}

}  // namespace
