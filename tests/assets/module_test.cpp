// SPDX-License-Identifier: MIT
// The demo's music: the composer tool still makes assets/module.s3m byte for byte, the file is a
// complete four-channel S3M module, and it plays as the demo needs it to (the song reaches order 2
// after about 18 seconds, runs nearly three minutes or more before it loops, and does not clip).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <libopenmpt/libopenmpt.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::TempDir;

// The tests share one cached copy of the committed file and parse its bytes by hand through the
// small offset readers below, so the layout checks do not rely on a player library. The counts
// here are also inputs to the offset arithmetic: a wrong ORDERS or INSTRUMENTS makes the later
// tables be read from the wrong place. Playback is then checked separately, through the openmpt123
// program when it is installed and through libopenmpt.
constexpr std::size_t MODULE_SIZE = 14224;
constexpr int ORDERS = 30;
constexpr int INSTRUMENTS = 21;
constexpr int PATTERNS = 15;

const std::vector<unsigned char>& Module() {
  static const std::vector<unsigned char> bytes = ReadFile(DEMO_SOURCE_DIR "/assets/module.s3m");
  return bytes;
}

// Low byte first. at() throws past the end, so a truncated file fails the test instead of being
// read out of bounds.
unsigned Word(const std::vector<unsigned char>& f, std::size_t at) {
  return f.at(at) | (f.at(at + 1) << 8);
}

// Low half first: bytes 10 02 00 00 give 0x0210, which is 528.
uint32_t Dword(const std::vector<unsigned char>& f, std::size_t at) {
  return Word(f, at) | (static_cast<uint32_t>(Word(f, at + 2)) << 16);
}

// The table of two-byte pointers follows the 96-byte header and the orders, so it starts at 96 +
// 30 = 126. A pointer counts units of 16 bytes: 0x0010 means byte 256. i counts from 0, while
// patterns number instruments from 1.
std::size_t InstrumentAt(const std::vector<unsigned char>& f, int i) {
  return 16u * Word(f, 96 + ORDERS + 2 * i);
}

// This table comes after the instrument pointers, at 126 + 2 * 21 = 168.
std::size_t PatternAt(const std::vector<unsigned char>& f, int i) {
  return 16u * Word(f, 96 + ORDERS + 2 * INSTRUMENTS + 2 * i);
}

struct SampleView {
  std::vector<unsigned char> data;
  bool loop;
  uint32_t loopStart, loopEnd;
};

SampleView Sample(const std::vector<unsigned char>& f, int i) {
  const std::size_t h = InstrumentAt(f, i);
  // The data pointer has three bytes with the highest stored first, then a low-byte-first word,
  // again in units of 16: high byte 0 and word 0x0040 give byte 1024.
  const std::size_t at = 16u * ((static_cast<std::size_t>(f.at(h + 13)) << 16) | Word(f, h + 14));
  const uint32_t length = Dword(f, h + 16);
  EXPECT_LE(at + length, f.size()) << "sample " << i + 1;
  // The check above does not stop the test, so the end of the copy is clamped to the file.
  const auto end = f.begin() + static_cast<std::ptrdiff_t>(std::min(at + length, f.size()));
  return {std::vector<unsigned char>(f.begin() + static_cast<std::ptrdiff_t>(at), end),
          (f.at(h + 31) & 1) != 0, Dword(f, h + 20), Dword(f, h + 24)};
}

TEST(MusicModule, ComposerMakesTheCommittedFileByteForByte) {
  TempDir dir;
  const std::string out = dir / "module.s3m";
  const std::string command =
      "'" DEMO_TOOLS_DIR "/compose_module' '" + out + "' 2> '" + (dir / "log") + "'";
  // The tool's error output went to the log, which is shown only when the command fails.
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(dir / "log");
  const auto made = ReadFile(out);
  EXPECT_EQ(made.size(), MODULE_SIZE);
  EXPECT_TRUE(made == Module()) << "tools/compose_module no longer makes assets/module.s3m";
}

TEST(MusicModule, HeaderDescribesAFourChannelModule) {
  const auto& f = Module();
  // Must be fatal: the lines below index without bounds checks.
  ASSERT_EQ(f.size(), MODULE_SIZE);
  EXPECT_EQ(std::string(f.begin() + 44, f.begin() + 48), "SCRM");
  EXPECT_EQ(f[28], 0x1A);
  EXPECT_EQ(f[29], 16);        // file type: module
  EXPECT_EQ(Word(f, 42), 2u);  // unsigned samples
  EXPECT_EQ(Word(f, 32), static_cast<unsigned>(ORDERS));
  EXPECT_EQ(Word(f, 34), static_cast<unsigned>(INSTRUMENTS));
  EXPECT_EQ(Word(f, 36), static_cast<unsigned>(PATTERNS));
  int enabled = 0;
  for (int ch = 0; ch < 32; ++ch) {
    const unsigned char setting = f[64 + ch];
    // Together with the final count of 4, this pins the enabled channels to exactly 0 to 3.
    if (setting < 16) {
      ++enabled;
      EXPECT_LT(ch, 4) << "enabled channels come first";
    } else {
      EXPECT_EQ(setting, 255) << "channel " << ch;
    }
  }
  EXPECT_EQ(enabled, 4);
  EXPECT_LE(f[48], 64);  // global volume
  for (unsigned char b : {0x0D, 0x0A, 0x1A}) {
    EXPECT_NE(std::find(f.begin(), f.end(), b), f.end()) << "byte " << int(b);
  }
}

// Unpacks every pattern: 64 rows, events only on the four channels, instruments that exist, and
// every instrument and every pattern in use.
TEST(MusicModule, PatternsAndOrdersUseEverythingTheyDeclare) {
  const auto& f = Module();
  std::set<int> patternsUsed, instrumentsUsed;
  for (int o = 0; o < ORDERS; ++o) {
    const int pattern = f.at(96 + o);
    // Also rules out 254 and 255, the format's skip and end markers, which name no pattern.
    ASSERT_LT(pattern, PATTERNS) << "order " << o;
    patternsUsed.insert(pattern);
  }
  EXPECT_EQ(patternsUsed.size(), static_cast<std::size_t>(PATTERNS));
  for (int p = 0; p < PATTERNS; ++p) {
    const std::size_t start = PatternAt(f, p);
    // The packed length counts its own two bytes, so events start at start + 2 but the end is
    // measured from start.
    const std::size_t end = start + Word(f, start);
    ASSERT_LE(end, f.size()) << "pattern " << p;
    std::size_t at = start + 2;
    int rows = 0;
    while (rows < 64 && at < end) {
      const unsigned char what = f[at++];
      if (what == 0) {
        ++rows;
        continue;
      }
      // The low five bits are the channel and the top three say what follows, in this order: note
      // and instrument (2 bytes), volume (1), effect (2). For example 0xE1 is channel 1 with all
      // three, so five more bytes belong to it.
      EXPECT_LT(what & 31, 4) << "pattern " << p << " row " << rows;
      if (what & 0x20) {
        const unsigned char note = f[at];
        const int instrument = f[at + 1];
        at += 2;
        // The high four bits are the octave and the low four the semitone: 0x4B passes, 0x4C does
        // not. 254 is a note cut and 255 an empty note.
        EXPECT_TRUE(note >= 254 || ((note & 15) < 12 && (note >> 4) <= 7)) << int(note);
        EXPECT_LE(instrument, INSTRUMENTS);
        // 0 means no instrument is given; counting it would spoil the final comparison with 21.
        if (instrument > 0) instrumentsUsed.insert(instrument);
      }
      if (what & 0x40) {
        EXPECT_LE(f[at], 64);
        ++at;
      }
      if (what & 0x80) at += 2;
    }
    EXPECT_EQ(rows, 64) << "pattern " << p;
    EXPECT_EQ(at, end) << "pattern " << p << ": packed length disagrees with its rows";
  }
  EXPECT_EQ(instrumentsUsed.size(), static_cast<std::size_t>(INSTRUMENTS));
}

// Samples start from silence, one-shots end in it, loops are whole and start at an upward zero
// crossing, so that neither a note start nor a loop turn clicks.
TEST(MusicModule, SamplesStartSilentAndLoopAtZeroCrossings) {
  const auto& f = Module();
  int looped = 0;
  for (int i = 0; i < INSTRUMENTS; ++i) {
    const std::size_t h = InstrumentAt(f, i);
    ASSERT_EQ(std::string(f.begin() + h + 76, f.begin() + h + 80), "SCRS")
        << "instrument " << i + 1;
    EXPECT_EQ(f[h], 1);               // a sample
    EXPECT_EQ(f[h + 31] & 6, 0);      // mono, 8-bit
    EXPECT_GT(Dword(f, h + 32), 0u);  // C-5 rate
    const SampleView s = Sample(f, i);
    ASSERT_GE(s.data.size(), 64u) << "sample " << i + 1;
    // Unsigned samples rest at 128, not 0.
    EXPECT_EQ(s.data.front(), 128) << "sample " << i + 1;
    if (!s.loop) {
      EXPECT_NEAR(s.data.back(), 128, 2) << "sample " << i + 1;
      continue;
    }
    ++looped;
    // These two checks are fatal because they keep both loop indexes below inside the data.
    // loopEnd is exclusive, so a loop ending at the size leaves no tail.
    ASSERT_LT(s.loopStart, s.loopEnd) << "sample " << i + 1;
    ASSERT_EQ(s.loopEnd, s.data.size()) << "sample " << i + 1;
    EXPECT_NEAR(s.data[s.loopStart], 128, 1) << "sample " << i + 1;
    EXPECT_LE(s.data[s.loopEnd - 1], 128) << "sample " << i + 1 << ": not an upward crossing";
  }
  EXPECT_GE(looped, 10);
}

bool HaveOpenmpt123() { return std::system("command -v openmpt123 > /dev/null 2>&1") == 0; }

TEST(MusicModule, Openmpt123ReportsTheModuleLayout) {
  if (!HaveOpenmpt123()) GTEST_SKIP() << "openmpt123 is not installed";
  TempDir dir;
  const std::string command =
      "openmpt123 --info '" DEMO_SOURCE_DIR "/assets/module.s3m' > '" + (dir / "info") + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string info = ReadText(dir / "info");
  auto field = [&](const std::string& name) {
    std::smatch m;
    // The name may be padded with dots before the colon: "Orders.....: 30" yields "30".
    const std::regex re(name + R"(\.*: *([^\n]*))");
    return std::regex_search(info, m, re) ? m[1].str() : std::string("(missing)");
  };
  EXPECT_EQ(field("Channels"), "4") << info;
  EXPECT_EQ(field("Samples"), "21") << info;
  EXPECT_EQ(field("Patterns"), "15") << info;
  EXPECT_EQ(field("Orders"), "30") << info;
  std::smatch m;
  const std::string duration = field("Duration");
  // m points into duration, which must outlive the reads below. "2:50" gives 2 * 60 + 50 = 170,
  // the least accepted.
  ASSERT_TRUE(std::regex_match(duration, m, std::regex(R"((\d+):(\d+(\.\d+)?))"))) << duration;
  EXPECT_GE(std::stoi(m[1]) * 60 + std::stod(m[2]), 170.0) << duration;
}

// Plays the whole song once: the first scene of the demo ends when the song reaches order 2.
TEST(MusicModule, ReachesOrderTwoAfterEighteenSecondsAndNeverClips) {
  const auto& bytes = Module();
  openmpt::module player(bytes);
  // Without repeats the read finally returns 0, which is the only way out of the loop below.
  player.set_repeat_count(0);
  EXPECT_GE(player.get_duration_seconds(), 170.0);
  constexpr int RATE = 48000;
  std::vector<float> buffer(2 * 1024);
  long frames = 0;
  double orderTwoAt = -1.0, peak = 0.0, energy = 0.0;
  for (;;) {
    const std::size_t got = player.read_interleaved_stereo(RATE, 1024, buffer.data());
    if (got == 0) break;
    for (std::size_t i = 0; i < 2 * got; ++i) {
      peak = std::max(peak, static_cast<double>(std::fabs(buffer[i])));
      energy += static_cast<double>(buffer[i]) * buffer[i];
    }
    frames += static_cast<long>(got);
    // Checked after each block, so the time is that of the block's end, at most about 0.02 s late.
    // If order 2 never comes, the -1 fails the lower bound.
    if (orderTwoAt < 0.0 && player.get_current_order() >= 2) {
      orderTwoAt = static_cast<double>(frames) / RATE;
    }
  }
  const double seconds = static_cast<double>(frames) / RATE;
  EXPECT_GE(seconds, 170.0);
  EXPECT_GE(orderTwoAt, 17.0);
  EXPECT_LE(orderTwoAt, 19.0);
  EXPECT_LT(peak, 1.0) << "the mix clips";
  // Averaged over both channels, hence twice the frames. -30 dB is an amplitude of about 0.032.
  const double rms = std::sqrt(energy / (2.0 * static_cast<double>(frames)));
  EXPECT_GT(20.0 * std::log10(rms), -30.0) << "the music is too quiet";
}

}  // namespace
