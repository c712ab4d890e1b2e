// SPDX-License-Identifier: MIT
// The step table of the toolkit's quick sine and cosine is what tools/make_sine_steps makes,
// byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;

TEST(SineStepsTool, MakesTheCommittedTableByteForByte) {
  TempDir dir;
  const std::string out = dir / "sine_steps.inc";
  const std::string command = std::string(DEMO_TOOLS_DIR) + "/make_sine_steps " + out;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto made = ReadFile(out);
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(made == ReadFile(std::string(DEMO_SOURCE_DIR) + "/src/toolkit3d/sine_steps.inc"));
}

TEST(SineStepsTool, WithoutAnOutputPathFails) {
  const std::string command = std::string(DEMO_TOOLS_DIR) + "/make_sine_steps 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
