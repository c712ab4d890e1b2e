// SPDX-License-Identifier: MIT
// The progress line's text: the part, the machine time out of the expected end, the retrace, the
// speed, the time left, and a bar that stays within its bounds when the seek has a retrace to
// reach; and the expected end itself.
#include "platform/progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pc::detail::Progress;

TEST(Progress, LineSaysWhereTheRunIsHowLongItTakesAndHowFarTheSeekHasCome) {
  struct Case {
    Progress::State state;
    const char* line;
  };
  const Case cases[] = {
      {{false, 'C', 65.37, 0, 23.4, 4581, 0},
       "recording: part C, 1:05.3 (retrace 4581), 23x real time"},
      // With the end known: its time, and the time left at this speed (rounded up).
      {{false, 'B', 21.7, 174.87, 6.0, 1523, 0},
       "recording: part B, 0:21.7 of 2:54.8 (retrace 1523), 6x real time, 26 s left"},
      {{true, 0, 0.05, 0, 250.0, 3, 0}, "seeking: part -, 0:00.0 (retrace 3), 250x real time"},
      {{true, 'B', 20.0, 42.8, 99.6, 1500, 3000},
       "seeking: part B, 0:20.0 of 0:42.8 (retrace 1500), 100x real time, 1 s left "
       "[############............] 50%"},
      // Past the mark (the line is drawn once more) the bar is full, not beyond, and no time is
      // left.
      {{true, 'H', 200.0, 171.2, 120.0, 14000, 12000},
       "seeking: part H, 3:20.0 of 2:51.2 (retrace 14000), 120x real time, 0 s left "
       "[########################] 100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(Progress::Line(c.state), c.line);
}

// The expected end of an unattended headless run from the parts' usual lengths: the end part
// begins after them and is left 10 s later (701 retraces); ESC held from a retrace, or a key
// script that goes on longer, moves it.
TEST(Progress, ExpectedEndFollowsThePartsAndWhatEndsTheRun) {
  const std::vector<pc::PartLength> parts = {{'A', 1251}, {'B', 1615}, {'C', 1150}, {'D', 844},
                                             {'E', 2759}, {'F', 2180}, {'G', 1750}, {'H', 0}};
  pc::HostOptions options;
  options.headless = true;
  Progress progress;
  progress.Start(true, options);
  progress.ExpectParts(parts);
  EXPECT_EQ(progress.ExpectedEnd(), 0u) << "not known before the first part";
  // A silent run: A begins after retrace 2, the end part after 11551, and the run ends at
  // 12252, as its trace says.
  progress.PartBegins('A', 2);
  EXPECT_EQ(progress.ExpectedEnd(), 12252u);
  // With the music A ends a few frames later: from B on the estimate follows.
  progress.PartBegins('B', 1258);
  EXPECT_EQ(progress.ExpectedEnd(), 12257u);
  progress.PartBegins('H', 11555);
  EXPECT_EQ(progress.ExpectedEnd(), 12256u);

  options.input = {{13000, 0x1E}};
  progress.Start(true, options);
  progress.ExpectParts(parts);
  progress.PartBegins('A', 2);
  EXPECT_EQ(progress.ExpectedEnd(), 13001u) << "after the last scripted key";

  options.input.clear();
  options.holdEscFrom = 300;
  progress.Start(true, options);
  progress.ExpectParts(parts);
  progress.PartBegins('A', 2);
  EXPECT_EQ(progress.ExpectedEnd(), 301u) << "ESC held: the end part after one frame";

  // A seek ends at its retrace, or where its part is expected to begin.
  options.holdEscFrom = 0;
  progress.Start(false, options);
  progress.ExpectParts(parts);
  progress.SeekBegins('E', 0);
  progress.PartBegins('A', 2);
  EXPECT_EQ(progress.ExpectedEnd(), 2u + 1251 + 1615 + 1150 + 844);
  progress.SeekBegins(0, 4500);
  EXPECT_EQ(progress.ExpectedEnd(), 4500u);
}

}  // namespace
