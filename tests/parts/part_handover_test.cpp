// SPDX-License-Identifier: MIT
// What one part leaves for a later one: the greetings, run after the morphing dots without
// anything in between, draw on from the random generator where the dots' set-up left it, and
// find in the work buffers the dots the morphing dots left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "parts/greetings/greetings.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace {

// The run-time's generator from a given seed: Random(n).
uint16_t NextRandom(uint32_t& seed, uint16_t n) {
  seed = seed * 134775813u + 1u;
  return static_cast<uint16_t>((static_cast<uint64_t>(seed) * n) >> 32);
}

TEST(PartHandover, TheGreetingsGoOnFromTheMorphingDotsRandomStateAndDots) {
  pc::HostOptions options;
  options.headless = true;
  options.soundCard = false;
  std::string error;
  ASSERT_TRUE(pc::StartHost(options, error)) << error;
  // The toolkit's blocks and the work buffers are taken once, for the whole program.
  static const bool ready = (toolkit::InitToolkit(), parts::AllocateWorkBuffers(), true);
  (void)ready;

  morphing_dots::RunMorphingDots();
  ASSERT_EQ(morphing_dots::stage, 9);  // the whole part ran
  const uint32_t seedLeft = toolkit::randSeed;
  int16_t leftX[2001], leftY[2001], leftZ[2001];
  for (int i = 0; i <= 2000; ++i) {
    leftX[i] = parts::pointX[i], leftY[i] = parts::pointY[i], leftZ[i] = parts::pointZ[i];
  }

  greetings::SetUpGreetings();

  // The random cloud's first dot and the star field's first dot (after the cloud's 603 draws)
  // continue the sequence without a new seed.
  uint32_t seed = seedLeft;
  const int cloudX = NextRandom(seed, 100) - 50, cloudY = NextRandom(seed, 100) - 50,
            cloudZ = NextRandom(seed, 100) - 50;
  EXPECT_EQ(parts::pointX[0], cloudX);
  EXPECT_EQ(parts::pointY[0], cloudY);
  EXPECT_EQ(parts::pointZ[0], cloudZ);
  for (int k = 3; k < 3 * 201; ++k) NextRandom(seed, 100);
  const int starX = NextRandom(seed, 200) - 100;
  EXPECT_EQ(parts::pointX[greetings::STARS_FIRST], starX);

  // Past the greetings' own dots (the title word, one dot per lit cell of its mask from 402 on,
  // then the zeros up to 600) and before the stars, the buffers still hold the morphing dots'
  // last positions: dots that shimmer about the origin.
  int lit = 0;
  for (int x = 1; x <= greetings::TITLE_COLUMNS; ++x) {
    for (int y = 1; y <= greetings::TITLE_ROWS; ++y) lit += greetings::titleWordMask[x][y];
  }
  const int firstLeft = std::max(greetings::WORD_LAST, greetings::WORD_FIRST + lit) + 1;
  ASSERT_LT(firstLeft, greetings::STARS_FIRST);
  for (int i = firstLeft; i < greetings::STARS_FIRST; ++i) {
    EXPECT_EQ(parts::pointX[i], leftX[i]) << i;
    EXPECT_EQ(parts::pointY[i], leftY[i]) << i;
    EXPECT_EQ(parts::pointZ[i], leftZ[i]) << i;
    EXPECT_LE(std::abs(leftX[i]) + std::abs(leftY[i]) + std::abs(leftZ[i]), 3) << i;
  }
  // Beyond the star field the greetings write nothing: the dots' picture of the last stage stays.
  for (int i = greetings::STARS_LAST + 1; i <= 2000; ++i) {
    ASSERT_EQ(parts::pointX[i], leftX[i]) << i;
  }
  pc::StopHost(0);
}

}  // namespace
