// SPDX-License-Identifier: MIT
// The logo and cubes part in the whole program: its trace line silent, with music and with ESC.
#include <gtest/gtest.h>

#include <cmath>
#include <libopenmpt/libopenmpt.hpp>
#include <string>
#include <vector>

#include "platform/pc.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::TracePartLine;

const char* const MUSIC_ANSWERS = "y\n2\n5\n1\n";
const long double RETRACE_SECONDS = pc::RETRACE_PERIOD;

TEST(LogoCubesEndToEnd, SilentRunEndsWithFrame1251AtRetrace1253) {
  TempDir dir;
  const auto result = RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 1300", "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const std::string a = TracePartLine(ReadText(dir / "t.jsonl"), 'A');
  ASSERT_NE(a, "");
  EXPECT_NE(a.find("\"name\":\"logo_cubes\""), std::string::npos) << a;
  EXPECT_FALSE(TraceField(a, "song_position").has_value()) << a;
  // The set-up's two retrace waits, then one flip per frame: frame 1251 flips at retrace 1253.
  EXPECT_EQ(TraceField(a, "frames"), 1251) << a;
  EXPECT_EQ(TraceField(a, "first_retrace"), 3) << a;
  EXPECT_EQ(TraceField(a, "last_retrace"), 1253) << a;
}

TEST(LogoCubesEndToEnd, WithMusicThePartEndsWhenTheModuleReachesOrder2) {
  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 1400", MUSIC_ANSWERS);
  ASSERT_EQ(result.exitCode, 0);
  const std::string a = TracePartLine(ReadText(dir / "t.jsonl"), 'A');
  ASSERT_NE(a, "");
  EXPECT_EQ(TraceField(a, "song_position"), 2) << a;

  // When the module the program wrote and played reaches order 2, measured on its own.
  const auto bytes = ReadFile(dir / "swaps3m");
  openmpt::module module(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  const double order2 = module.set_position_order_row(2, 0);
  ASSERT_GT(order2, 1.0);
  const long double lastFlip = RETRACE_SECONDS * *TraceField(a, "last_retrace");
  EXPECT_LT(std::fabs(lastFlip - order2), RETRACE_SECONDS)
      << a << " ends at " << static_cast<double>(lastFlip) << " s, order 2 starts at " << order2
      << " s";
}

TEST(LogoCubesEndToEnd, EscHeldFromTheStartEndsThePartAfterOneFrameAndSkipsToTheEndPart) {
  TempDir dir;
  const auto result = RunDemo(dir, "--headless --trace t.jsonl --hold-esc-from 1", "n\n");
  ASSERT_EQ(result.exitCode, 0);
  const std::string trace = ReadText(dir / "t.jsonl");
  const std::string a = TracePartLine(trace, 'A');
  ASSERT_NE(a, "");
  // One frame after the set-up's two retraces.
  EXPECT_EQ(TraceField(a, "last_retrace"), 3) << a;
  for (char skipped : {'B', 'C', 'D', 'E', 'F', 'G'}) {
    EXPECT_EQ(TracePartLine(trace, skipped), "") << skipped;
  }
  EXPECT_NE(TracePartLine(trace, 'H'), "");
}

}  // namespace
