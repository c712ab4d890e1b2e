// The progress line's text: the part, the machine time, the retrace, the speed, and a bar that
// stays within its bounds when the seek has a retrace to reach.
#include "platform/progress.h"

#include <gtest/gtest.h>

namespace {

using pc::detail::Progress;

TEST(Progress, LineSaysWhereTheRunIsAndHowFarTheSeekHasCome) {
  struct Case {
    bool seeking;
    char part;
    long double time;
    double speed;
    uint32_t retrace, seekTo;
    const char* line;
  };
  const Case cases[] = {
      {false, 'C', 65.37L, 23.4, 4581, 0,
       "recording: part C, 1:05.3 (retrace 4581), 23x real time"},
      {true, 0, 0.05L, 250.0, 3, 0, "seeking: part -, 0:00.0 (retrace 3), 250x real time"},
      {true, 'B', 20.0L, 99.6, 1500, 3000,
       "seeking: part B, 0:20.0 (retrace 1500), 100x real time [############............] 50%"},
      // Past the mark (the line is drawn once more) the bar is full, not beyond.
      {true, 'H', 200.0L, 120.0, 14000, 12000,
       "seeking: part H, 3:20.0 (retrace 14000), 120x real time [########################] 100%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Progress::Line(c.seeking, c.part, c.time, c.speed, c.retrace, c.seekTo), c.line);
  }
}

}  // namespace
