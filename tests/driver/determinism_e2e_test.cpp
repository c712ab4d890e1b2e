// SPDX-License-Identifier: MIT
// Two headless runs with the same input are the same run: same trace, same music, byte for byte.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunDemo;
using testing_support::TempDir;

TEST(Determinism, SameInputSameTraceAndSameWav) {
  TempDir first, second;
  const std::string args = "--headless --hold-esc-from 400 --trace t.jsonl --wav m.wav";
  const auto a = RunDemo(first, args, "y\n2\n5\n1\n");
  const auto b = RunDemo(second, args, "y\n2\n5\n1\n");
  ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
  const auto traceA = ReadFile(first / "t.jsonl");
  EXPECT_FALSE(traceA.empty());
  EXPECT_EQ(traceA, ReadFile(second / "t.jsonl"));
  const auto wavA = ReadFile(first / "m.wav");
  // 400 retraces of music at 44100 Hz, 4 bytes a frame, after the 44-byte header.
  EXPECT_GT(wavA.size(), 44u + 4u * 44100u * 5u);
  EXPECT_EQ(wavA, ReadFile(second / "m.wav"));
  // The music is not silence.
  int64_t energy = 0;
  for (std::size_t i = 44; i + 1 < wavA.size(); i += 2) {
    const int16_t s = static_cast<int16_t>(wavA[i] | (wavA[i + 1] << 8));
    energy += s < 0 ? -s : s;
  }
  EXPECT_GT(energy, 0);
}

}  // namespace
