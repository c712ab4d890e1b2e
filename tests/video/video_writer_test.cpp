// SPDX-License-Identifier: MIT
// The video writer on its own: pictures and sound go in, FFmpeg's command-line tools read the file
// back (ffprobe for the facts, ffmpeg to decode), and what comes out is compared with what went in.
#include "platform/video_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "test_support.h"
#include "video_test_support.h"

namespace {

using pc::detail::VideoWriter;
using testing_support::TempDir;
using namespace video_testing;

// A picture whose colours and layout differ per seed: tiles of `tile` x `tile` pixels in
// colours that run through the whole 6-bit range of each DAC channel.
std::unique_ptr<pc::Picture> MakePicture(int height, int seed, int tile = 1) {
  auto picture = std::make_unique<pc::Picture>();
  picture->graphics = true;
  picture->width = 320;
  picture->height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int tx = x / tile, ty = y / tile;
      picture->pixels[y * 320 + x] = static_cast<uint8_t>((tx * 7 + ty * 13 + seed * 31) & 255);
    }
  }
  for (int i = 0; i < 256; ++i) {
    picture->palette[i][0] = static_cast<uint8_t>((i + seed) & 63);
    picture->palette[i][1] = static_cast<uint8_t>((i * 5 + 3 * seed) & 63);
    picture->palette[i][2] = static_cast<uint8_t>(((i >> 2) + 7 * seed) & 63);
  }
  return picture;
}

std::unique_ptr<pc::Picture> TextModePicture() {
  auto picture = std::make_unique<pc::Picture>();
  picture->graphics = false;
  return picture;
}

uint8_t Widen(uint8_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }

// What the VGA shows of a picture on its 400 scan lines, as RGB, each pixel `bw` x `bh` times.
std::vector<uint8_t> Expected(const pc::Picture* picture, int bw = 1, int bh = 1) {
  const int width = 320 * bw, height = 400 * bh;
  std::vector<uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 0);
  if (!picture || !picture->graphics) return rgb;
  for (int y = 0; y < height; ++y) {
    const int row = y / bh * picture->height / 400;
    for (int x = 0; x < width; ++x) {
      const uint8_t index = picture->pixels[row * 320 + x / bw];
      for (int c = 0; c < 3; ++c)
        rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] = Widen(picture->palette[index][c]);
    }
  }
  return rgb;
}

std::vector<int16_t> Noise(int frames, uint32_t seed) {
  std::vector<int16_t> samples(static_cast<std::size_t>(frames) * 2);
  for (auto& s : samples) {
    seed = seed * 1664525u + 1013904223u;
    s = static_cast<int16_t>(seed >> 16);
  }
  return samples;
}

int64_t SamplesForFrames(int64_t frames) { return frames * 1796 * 44100 / 125875; }

// The scripted recording both formats get: sound before the first picture (as the sound card
// plays it), 200-line and 400-line pictures, a gap of two retraces, a text-mode retrace.
struct Script {
  std::vector<std::unique_ptr<pc::Picture>> pictures;  // by frame; nullptr = repeat
  std::vector<int16_t> sound;
  int frames = 0;

  explicit Script(int tile) {
    sound = Noise(5000, 7);
    pictures.push_back(MakePicture(200, 1, tile));  // retrace 1
    pictures.push_back(MakePicture(200, 2, tile));
    pictures.push_back(MakePicture(400, 3, tile));
    pictures.push_back(nullptr);  // retraces 4 and 5 bring no picture
    pictures.push_back(nullptr);
    pictures.push_back(MakePicture(400, 4, tile));  // retrace 6
    pictures.push_back(TextModePicture());
    pictures.push_back(MakePicture(200, 5, tile));
    frames = static_cast<int>(pictures.size());
  }

  // What frame k shows.
  const pc::Picture* Shown(int k) const {
    while (!pictures[k]) --k;
    return pictures[k].get();
  }

  void Record(VideoWriter& writer) const {
    std::string error;
    std::size_t fed = 0;
    const auto feed = [&](std::size_t upTo) {
      upTo = std::min(upTo, sound.size() / 2);
      if (upTo > fed) {
        ASSERT_TRUE(
            writer.Audio(sound.data() + fed * 2, static_cast<int>(upTo - fed), 44100, error))
            << error;
        fed = upTo;
      }
    };
    for (int k = 0; k < frames; ++k) {
      feed(static_cast<std::size_t>(SamplesForFrames(k + 1)));
      if (pictures[k]) {
        ASSERT_TRUE(writer.Picture(static_cast<uint32_t>(k + 1), *pictures[k], error)) << error;
      }
    }
    ASSERT_TRUE(writer.Finish(error)) << error;
  }
};

TEST(VideoWriter, LosslessFileHoldsEveryRetraceAndTheSoundExactly) {
  TempDir dir;
  const std::string file = dir / "v.mkv";
  const Script script(1);
  VideoWriter writer(file);
  std::string error;
  ASSERT_TRUE(writer.Open(error)) << error;
  script.Record(writer);

  auto video = Probe(file, "v:0");
  EXPECT_EQ(video["codec_name"], "h264");
  EXPECT_EQ(video["width"], "320");
  EXPECT_EQ(video["height"], "400");
  EXPECT_EQ(video["sample_aspect_ratio"], "5:3");
  EXPECT_EQ(video["r_frame_rate"], "125875/1796");
  EXPECT_EQ(video["pix_fmt"], "gbrp");
  EXPECT_EQ(video["nb_read_frames"], std::to_string(script.frames));
  auto audio = Probe(file, "a:0");
  EXPECT_EQ(audio["codec_name"], "flac");
  EXPECT_EQ(audio["sample_rate"], "44100");
  EXPECT_EQ(audio["channels"], "2");

  const std::vector<uint8_t> rgb = DecodeRgb(file);
  const std::size_t frameBytes = 320 * 400 * 3;
  ASSERT_EQ(rgb.size(), frameBytes * script.frames);
  for (int k = 0; k < script.frames; ++k) {
    const std::vector<uint8_t> expected = Expected(script.Shown(k));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rgb.begin() + k * frameBytes))
        << "frame " << k;
  }

  // The sound as it went in, then silence up to the length of the pictures.
  const std::vector<int16_t> sound = DecodeSound(file);
  ASSERT_EQ(sound.size(), static_cast<std::size_t>(SamplesForFrames(script.frames)) * 2);
  EXPECT_TRUE(std::equal(script.sound.begin(), script.sound.end(), sound.begin()));
  EXPECT_TRUE(std::all_of(sound.begin() + script.sound.size(), sound.end(),
                          [](int16_t s) { return s == 0; }));
}

TEST(VideoWriter, SharedFileIsH264AndAacWithTheIndexInFrontAndCleanEdges) {
  TempDir dir;
  const std::string file = dir / "v.mp4";
  const Script script(8);  // tiles of 8 x 8 pixels: edges to keep clean
  VideoWriter writer(file);
  std::string error;
  ASSERT_TRUE(writer.Open(error)) << error;
  script.Record(writer);

  auto video = Probe(file, "v:0");
  EXPECT_EQ(video["codec_name"], "h264");
  EXPECT_EQ(video["width"], "1600");
  EXPECT_EQ(video["height"], "1200");
  EXPECT_EQ(video["pix_fmt"], "yuv420p");
  EXPECT_EQ(video["r_frame_rate"], "125875/1796");
  EXPECT_EQ(video["color_space"], "bt709");
  EXPECT_EQ(video["nb_read_frames"], std::to_string(script.frames));
  auto audio = Probe(file, "a:0");
  EXPECT_EQ(audio["codec_name"], "aac");
  EXPECT_EQ(audio["sample_rate"], "44100");

  const auto boxes = Boxes(testing_support::ReadFile(file));
  const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
  const auto mdat = std::find(boxes.begin(), boxes.end(), "mdat");
  ASSERT_NE(moov, boxes.end());
  ASSERT_NE(mdat, boxes.end());
  EXPECT_LT(moov, mdat) << "the index is not at the front";
  EXPECT_EQ(Capture("ffmpeg -v error -i '" + file + "' -f null - 2>&1"), "");

  // Decoded, each 5 x 3 block has the colour of its pixel. Inside the 8 x 8 tiles, away from the
  // edges where the halved colour resolution blends, the colours are off by little more than the
  // rounding of the colour conversion (a wrong colour matrix or a misplaced block is far off).
  const std::vector<uint8_t> rgb = DecodeRgb(file);
  const std::size_t frameBytes = 1600 * 1200 * 3;
  ASSERT_EQ(rgb.size(), frameBytes * script.frames);
  for (int k : {0, 2, 6, 7}) {
    const pc::Picture* shown = script.Shown(k);
    const std::vector<uint8_t> expected = Expected(shown, 5, 3);
    const int tileRows = 8 * 3 * 400 / (shown->graphics ? shown->height : 400);
    const int tileColumns = 8 * 5;
    int worst = 0;
    double sum = 0;
    int count = 0;
    for (int y = 0; y < 1200; ++y) {
      if (y % tileRows < 4 || y % tileRows >= tileRows - 4) continue;
      for (int x = 0; x < 1600; ++x) {
        if (x % tileColumns < 4 || x % tileColumns >= tileColumns - 4) continue;
        for (int c = 0; c < 3; ++c) {
          const std::size_t i = (static_cast<std::size_t>(y) * 1600 + x) * 3 + c;
          const int e = std::abs(rgb[k * frameBytes + i] - expected[i]);
          worst = std::max(worst, e);
          sum += e;
          ++count;
        }
      }
    }
    EXPECT_LE(sum / count, 2.0) << "frame " << k;
    EXPECT_LE(worst, 40) << "frame " << k;
  }
}

TEST(VideoWriter, SilentRunHasASilentTrackAsLongAsThePictures) {
  TempDir dir;
  for (const std::string name : {"silent.mkv", "silent.mp4"}) {
    SCOPED_TRACE(name);
    const std::string file = dir / name;
    VideoWriter writer(file);
    std::string error;
    ASSERT_TRUE(writer.Open(error)) << error;
    const auto picture = MakePicture(200, 9);
    constexpr int FRAMES = 150;  // beyond the muxer's interleaving window of ~1 s
    for (uint32_t n = 1; n <= FRAMES; ++n) ASSERT_TRUE(writer.Picture(n, *picture, error)) << error;
    ASSERT_TRUE(writer.Finish(error)) << error;
    EXPECT_EQ(Probe(file, "v:0")["nb_read_frames"], std::to_string(FRAMES));
    const std::vector<int16_t> sound = DecodeSound(file);
    const auto expected = static_cast<std::size_t>(SamplesForFrames(FRAMES)) * 2;
    // AAC works in blocks of 1024: the decoded track may run on to the end of its last block.
    EXPECT_GE(sound.size(), expected);
    EXPECT_LT(sound.size(), expected + 2 * 1024 * 2);
    EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](int16_t s) { return s == 0; }));
  }
}

TEST(VideoWriter, RefusesUnknownExtensionsAndUnwritablePathsWithOneLine) {
  TempDir dir;
  struct Case {
    std::string path;
    std::string mentions;
  };
  const Case cases[] = {
      {dir / "v.avi", ".mkv"},
      {dir / "v", ".mp4"},
      {dir / "missing/v.mkv", "missing/v.mkv"},
      {dir / "missing/v.mp4", "missing/v.mp4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    VideoWriter writer(c.path);
    std::string error;
    EXPECT_FALSE(writer.Open(error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  VideoWriter::Kind kind;
  EXPECT_TRUE(VideoWriter::KindOf("/a.b/run.MKV", kind));
  EXPECT_EQ(kind, VideoWriter::Kind::LOSSLESS);
  EXPECT_FALSE(VideoWriter::KindOf("/a.mkv/run", kind));
}

TEST(VideoWriter, AFullDiskIsReportedNotSwallowed) {
  std::string error;
  // /dev/full takes the name of a Matroska file only through a link; make one.
  TempDir dir;
  const std::string link = dir / "full.mkv";
  ASSERT_EQ(symlink("/dev/full", link.c_str()), 0);
  VideoWriter full(link);
  if (!full.Open(error)) {
    // The header alone already failed: reported at once, naming the file.
    EXPECT_NE(error.find(link), std::string::npos) << error;
    return;
  }
  const auto picture = MakePicture(400, 3);
  bool ok = true;
  for (uint32_t n = 1; n <= 2000 && ok; ++n) ok = full.Picture(n, *picture, error);
  if (ok) ok = full.Finish(error);
  EXPECT_FALSE(ok);
  EXPECT_NE(error.find(link), std::string::npos) << error;
  EXPECT_NE(error.find("space"), std::string::npos) << error;
}

TEST(VideoWriter, RefusesSoundAtAnotherRate) {
  TempDir dir;
  VideoWriter writer(dir / "v.mkv");
  std::string error;
  ASSERT_TRUE(writer.Open(error)) << error;
  const auto sound = Noise(100, 1);
  EXPECT_FALSE(writer.Audio(sound.data(), 100, 48000, error));
  EXPECT_NE(error.find("48000"), std::string::npos) << error;
  EXPECT_TRUE(writer.Finish(error)) << error;
}

}  // namespace
