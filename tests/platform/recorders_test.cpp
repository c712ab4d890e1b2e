// SPDX-License-Identifier: MIT
// The recorders and the machine's part in them: the WAV header kept up to date while the file
// grows, a failing recorder ending the run with exit code 1, and the keyboard interrupt that
// waits while interrupts are disabled.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/pc.h"
#include "platform/recorder.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

// Reads the size of the sound data, kept low byte first in bytes 40 to 43 of the 44-byte header,
// and divides it by 4, the bytes in a stereo frame of 16-bit samples: 0x40 0x1F 0 0 is 8000 bytes,
// so 2000 frames. A file too short to hold the header counts as 0 frames.
uint32_t HeaderFrames(const std::string& path) {
  const auto b = ReadFile(path);
  if (b.size() < 44) return 0;
  // The cast keeps the top byte's shift unsigned; as a signed int, a byte of 128 or more would not
  // fit.
  return (b[40] | b[41] << 8 | b[42] << 16 | static_cast<uint32_t>(b[43]) << 24) / 4;
}

TEST(WavWriter, TheHeaderOnDiskCountsTheSoundWrittenUpToTheLastSecond) {
  TempDir dir;
  const std::string path = dir / "out.wav";
  pc::detail::WavWriter wav(path);
  std::string error;
  ASSERT_TRUE(wav.Open(error)) << error;
  EXPECT_EQ(ReadFile(path).size(), 44u) << "the header is on disk before any sound";
  // 1000 frames, each a left and a right sample.
  std::vector<int16_t> block(2 * 1000, 7);
  uint32_t written = 0;
  // Still open: what a killed process would leave behind.
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(wav.Audio(block.data(), 1000, 44100, error)) << error;
    written += 1000;
    const uint32_t onDisk = HeaderFrames(path);
    // Checked first because the subtraction below is unsigned and would wrap if the header ran
    // ahead of the sound.
    EXPECT_LE(onDisk, written);
    // One second of frames plus the block just written. A header left at 0 would pass at 45000
    // frames and fail at 46000, so the 100 blocks cannot pass unless it is updated on the way.
    EXPECT_LT(written - onDisk, 44100u + 1000u) << "at most a second behind, at " << written;
  }
  ASSERT_TRUE(wav.Finish(error)) << error;
  EXPECT_EQ(HeaderFrames(path), written);
  EXPECT_EQ(ReadFile(path).size(), 44u + 4u * written);
}

// The mix's float samples as the recordings' 16-bit samples.
TEST(Pcm16Sample, ScalesRoundsToNearestEvenAndClamps) {
  // Dividing by 32768, a power of two, is exact in a float, so the halves below are true ties: 1.5
  // and 2.5 both go to 2.
  const struct {
    float sample;
    int16_t expected;
  } cases[] = {
      {0.0f, 0},
      {-0.0f, 0},
      {1.0f / 32768, 1},
      {0.5f / 32768, 0},  // ties go to the even neighbour
      {1.5f / 32768, 2},
      {2.5f / 32768, 2},
      {-1.5f / 32768, -2},
      {0.49f / 32768, 0},
      {0.51f / 32768, 1},
      {32766.5f / 32768, 32766},
      {32766.75f / 32768, 32767},
      {1.0f, 32767},  // full scale is one step beyond the largest 16-bit sample
      {-1.0f, -32768},
      {3.0f, 32767},
      {-3.0f, -32768},
      {std::numeric_limits<float>::infinity(), 32767},
      {-std::numeric_limits<float>::infinity(), -32768},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc::detail::Pcm16Sample(c.sample), c.expected) << c.sample;
  }
}

TEST(WavWriter, SoundBeyondTheSizeLimitIsRefusedAndTheFileStaysValid) {
  TempDir dir;
  const std::string path = dir / "out.wav";
  pc::detail::WavWriter wav(path, 4 * 2500);  // room for 2500 frames
  std::string error;
  ASSERT_TRUE(wav.Open(error)) << error;
  std::vector<int16_t> block(2 * 1000, 7);
  EXPECT_TRUE(wav.Audio(block.data(), 1000, 44100, error)) << error;
  EXPECT_TRUE(wav.Audio(block.data(), 1000, 44100, error)) << error;
  // A third block would make 3000 frames. It is refused whole, not cut to the 500 that still fit,
  // so the file ends at 2000.
  EXPECT_FALSE(wav.Audio(block.data(), 1000, 44100, error));
  EXPECT_NE(error.find("is full"), std::string::npos) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(wav.Finish(error)) << error;
  EXPECT_EQ(HeaderFrames(path), 2000u);
  EXPECT_EQ(ReadFile(path).size(), 44u + 4u * 2000u);
}

// A recorder whose writes fail from retrace `failAt` on.
class FailingRecorder final : public pc::detail::Recorder {
 public:
  explicit FailingRecorder(uint32_t failAt) : failAt_(failAt) {}
  bool Open(std::string&) override { return true; }
  bool WantsPicture(uint32_t) const override { return true; }
  bool Picture(uint32_t number, const pc::Picture&, std::string& error) override {
    if (number < failAt_) return true;
    error = "cannot write the test output: disk full";
    return false;
  }
  bool Finish(std::string&) override { return true; }

 private:
  uint32_t failAt_;
};

// Sets only the mode and the size, leaving the rest of the picture as it was handed in.
void BlankScanOut(pc::Picture& picture) {
  picture.graphics = true;
  picture.width = 320;
  picture.height = 200;
}

TEST(Recorders, AFailedWriteEndsTheRunAtOnceWithExitCode1AndSaysSoInTheTrace) {
  TempDir dir;
  pc::HostOptions options;
  options.headless = true;
  options.tracePath = dir / "t.jsonl";
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  // The host takes ownership of the recorder, which is added after the host starts and before the
  // program runs.
  ASSERT_TRUE(pc::detail::AddRecorder(std::make_unique<FailingRecorder>(5), error));
  pc::SetScanOut(BlankScanOut);
  testing::internal::CaptureStderr();
  // The program never returns by itself, so getting a code back shows that the failure ended it
  // from within the retrace wait.
  const int code = pc::RunProgram([] {
    for (;;) pc::WaitRetraceStart();
  });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(err, "demo: cannot write the test output: disk full\n");
  EXPECT_EQ(
      testing_support::ReadText(dir / "t.jsonl"),
      "{\"exit\":1,\"retraces\":5,\"ended_by\":\"cannot write the test output: disk full\"}\n");
}

TEST(Recorders, TheStopFlagEndsTheProgramAtTheNextRetraceWithItsCode) {
  pc::HostOptions options;
  options.headless = true;
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  // Static, so that the lambda can count in it without a capture.
  static uint32_t retraces = 0;
  // The initializer above runs only once per process; this resets the count when the test is
  // repeated.
  retraces = 0;
  const int code = pc::RunProgram([] {
    for (;;) {
      pc::WaitRetraceStart();
      // The request does not interrupt the loop body: the program goes on into its fourth wait,
      // which ends it before another increment, so the count stays 3.
      if (++retraces == 3) pc::RequestStop(143);
    }
  });
  EXPECT_EQ(code, 143);
  EXPECT_EQ(retraces, 3u);
}

TEST(Keyboard, AnInterruptWhileInterruptsAreDisabledRunsAtSti) {
  pc::HostOptions options;
  options.headless = true;
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  pc::DisableInterrupts();
  pc::DeliverKeyboardByte(0x1E);
  // The byte can already be read at the port, while the empty record below shows that its
  // interrupt has not been handled yet.
  EXPECT_EQ(pc::InPort(pc::PORT_KEYBOARD_DATA), 0x1E);
  EXPECT_TRUE(pc::GetKeyboardRecord().biosBytes.empty());
  pc::EnableInterrupts();
  EXPECT_EQ(pc::GetKeyboardRecord().biosBytes, std::vector<uint8_t>{0x1E});
  EXPECT_TRUE(pc::InterruptsEnabled());
  // No RunProgram here to end the run, so the test stops the host itself.
  pc::StopHost(0);
}

}  // namespace
