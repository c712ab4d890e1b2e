// SPDX-License-Identifier: MIT
// --video in the whole program: the file holds one frame per retrace of the run, the same pictures
// as the PNG dumps of the same run and the same sound as its WAV.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"
#include "video_test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using namespace video_testing;

const char* const MUSIC_ANSWERS = "y\n2\n5\n1\n";

// The "retraces" field of the trace's exit line.
long ExitRetraces(const std::string& trace) {
  const std::string key = "\"retraces\":";
  const std::size_t at = trace.rfind(key);
  return at == std::string::npos ? -1 : std::stol(trace.substr(at + key.size()));
}

std::vector<int16_t> WavSamples(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadFile(path);
  std::vector<int16_t> samples;
  if (bytes.size() < 44) return samples;
  samples.resize((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  return samples;
}

// A dumped PNG as the 400-line scan-out shows it: RGB, 320 x 400, rows doubled for 200 lines.
std::vector<uint8_t> ScanOutOfDump(const std::string& png) {
  const std::vector<uint8_t> rgb = DecodeRgb(png);
  const int height = static_cast<int>(rgb.size() / (320 * 3));
  std::vector<uint8_t> out;
  if (height != 200 && height != 400) return out;
  for (int line = 0; line < 400; ++line) {
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(line * height / 400) * 320 * 3;
    out.insert(out.end(), row, row + 320 * 3);
  }
  return out;
}

TEST(VideoEndToEnd, LosslessVideoEqualsTheDumpsAndTheWavOfTheSameRun) {
  TempDir dir;
  // 1280 and 1281 end and begin a run of the lossless encoder.
  const std::vector<int> retraces = {40, 700, 1280, 1281, 1390};
  const auto result = RunDemo(dir,
                              "--headless --hold-esc-from 1400 --trace t.jsonl --video v.mkv "
                              "--wav m.wav --dump-frames fr --dump-at 40,700,1280,1281,1390",
                              MUSIC_ANSWERS);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");  // no progress line when standard error is not a terminal
  const long runRetraces = ExitRetraces(ReadText(dir / "t.jsonl"));
  ASSERT_GT(runRetraces, 1390);

  auto video = Probe(dir / "v.mkv", "v:0");
  EXPECT_EQ(video["width"], "320");
  EXPECT_EQ(video["height"], "400");
  EXPECT_EQ(video["r_frame_rate"], "125875/1796");
  EXPECT_EQ(video["sample_aspect_ratio"], "5:3");
  EXPECT_EQ(video["nb_read_frames"], std::to_string(runRetraces));

  // Frame k shows retrace k + 1.
  std::vector<int> frames;
  for (const int r : retraces) frames.push_back(r - 1);
  const std::vector<uint8_t> decoded = DecodeRgbFrames(dir / "v.mkv", frames);
  const std::size_t frameBytes = 320 * 400 * 3;
  ASSERT_EQ(decoded.size(), frameBytes * retraces.size());
  for (std::size_t i = 0; i < retraces.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "fr/%06d.png", retraces[i]);
    const std::vector<uint8_t> dump = ScanOutOfDump(dir / name);
    ASSERT_EQ(dump.size(), frameBytes) << name;
    EXPECT_TRUE(std::equal(dump.begin(), dump.end(), decoded.begin() + i * frameBytes)) << name;
  }

  const std::vector<int16_t> wav = WavSamples(dir / "m.wav");
  const std::vector<int16_t> sound = DecodeSound(dir / "v.mkv");
  ASSERT_GT(wav.size(), 44100u * 2 * 10);
  ASSERT_GE(sound.size(), wav.size());
  EXPECT_TRUE(std::equal(wav.begin(), wav.end(), sound.begin()));
  // Past the WAV only the silence that brings the sound up to the length of the pictures.
  EXPECT_LE(sound.size() - wav.size(), 2u * 44100 / 70 + 2);
  EXPECT_TRUE(
      std::all_of(sound.begin() + wav.size(), sound.end(), [](int16_t s) { return s == 0; }));
}

TEST(VideoEndToEnd, SharedVideoIsH264AndAacIndexedAtTheFrontWithoutErrors) {
  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --hold-esc-from 300 --trace t.jsonl --video v.mp4", MUSIC_ANSWERS);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto video = Probe(dir / "v.mp4", "v:0");
  EXPECT_EQ(video["codec_name"], "h264");
  EXPECT_EQ(video["width"], "1600");
  EXPECT_EQ(video["height"], "1200");
  EXPECT_EQ(video["pix_fmt"], "yuv420p");
  EXPECT_EQ(video["r_frame_rate"], "125875/1796");
  EXPECT_EQ(video["nb_read_frames"], std::to_string(ExitRetraces(ReadText(dir / "t.jsonl"))));
  EXPECT_EQ(Probe(dir / "v.mp4", "a:0")["codec_name"], "aac");
  const auto boxes = Boxes(ReadFile(dir / "v.mp4"));
  const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
  ASSERT_NE(moov, boxes.end());
  EXPECT_LT(moov, std::find(boxes.begin(), boxes.end(), "mdat"));
  EXPECT_EQ(Capture("ffmpeg -v error -i '" + dir / "v.mp4" + "' -f null - 2>&1"), "");
}

TEST(VideoEndToEnd, BadVideoPathsAreRefusedBeforeTheDialogue) {
  struct Case {
    const char* args;
    int exitCode;
    const char* mentions;
  };
  const Case cases[] = {
      {"--headless --video v.avi", 2, ".mkv"},
      {"--headless --video missing/v.mkv", 1, "missing/v.mkv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    const auto result = RunDemo(dir, c.args, "n\n");
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, "");  // no prompt
    EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
    EXPECT_EQ(testing_support::CountOccurrences(result.err, "\n"), 1) << result.err;
  }
}

// The video writer is a shared object beside the executable, loaded only for --video: a demo
// copied without it runs as usual and refuses only a video, before the dialogue.
TEST(VideoEndToEnd, WithoutTheWriterBesideItOnlyAVideoIsRefused) {
  TempDir dir;
  std::filesystem::copy_file(DEMO_EXE, dir / "demo");
  const auto run = [&](const std::string& args) {
    const std::string command = "cd '" + dir.path().string() + "' && printf 'n\\n' | ./demo " +
                                args + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run("--headless --hold-esc-from 5"), 0);
  EXPECT_EQ(run("--headless --video v.mkv"), 1);
  EXPECT_EQ(ReadText(dir / "out.txt"), "");  // no prompt
  const std::string err = ReadText(dir / "err.txt");
  EXPECT_NE(err.find("--video v.mkv: cannot load the video writer"), std::string::npos) << err;
  EXPECT_EQ(testing_support::CountOccurrences(err, "\n"), 1) << err;
}

struct StopCase {
  const char* file;
  int signal;
  int exitCode;
};

class VideoStop : public ::testing::TestWithParam<StopCase> {};

// Ctrl-C or SIGTERM in the middle of a recording: the file is finished and whole, with a frame
// for every retrace that ran.
TEST_P(VideoStop, AStoppedRunLeavesAFinishedVideo) {
  const StopCase& c = GetParam();
  TempDir dir;
  testing_support::WriteText(dir / ".stdin", MUSIC_ANSWERS);
  testing_support::DemoProcess demo(dir, {"--headless", "--video", c.file, "--trace", "t.jsonl"},
                                    dir / ".stdin");
  ASSERT_TRUE(demo.WaitFor([&] {
    std::error_code ec;
    const auto size = std::filesystem::file_size(dir / c.file, ec);
    return !ec && size > (1u << 20);
  })) << "the run ended before a megabyte of video";
  demo.Signal(c.signal);
  ASSERT_EQ(demo.Wait(), c.exitCode) << demo.Err();
  const long retraces = ExitRetraces(ReadText(dir / "t.jsonl"));
  EXPECT_GT(retraces, 0);
  EXPECT_EQ(Probe(dir / c.file, "v:0")["nb_read_frames"], std::to_string(retraces));
  EXPECT_EQ(Capture("ffmpeg -v error -i '" + dir / c.file + "' -f null - 2>&1"), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, VideoStop,
                         ::testing::Values(StopCase{"v.mkv", SIGINT, 130},
                                           StopCase{"v.mp4", SIGTERM, 143}),
                         [](const auto& info) {
                           return std::string(info.param.file[3] == 'k' ? "Lossless" : "Shared") +
                                  (info.param.signal == SIGINT ? "Sigint" : "Sigterm");
                         });

TEST(VideoEndToEnd, AFailingWriteEndsTheRunWithOneLineAndExitCode1) {
  TempDir dir;
  testing_support::WriteText(dir / ".stdin", MUSIC_ANSWERS);
  testing_support::DemoProcess demo(dir, {"--headless", "--video", "v.mkv"}, dir / ".stdin",
                                    2 << 20);
  EXPECT_EQ(demo.Wait(), 1);
  const std::string err = demo.Err();
  EXPECT_NE(err.find("v.mkv"), std::string::npos) << err;
  EXPECT_EQ(testing_support::CountOccurrences(err, "\n"), 1) << err;
}

}  // namespace
