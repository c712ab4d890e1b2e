// SPDX-License-Identifier: MIT
// --start-at in the whole program: what is dumped and recorded from the mark on is what a whole
// run gives at the same retraces, nothing comes before it, and the trace still lists every part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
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

struct TracePart {
  char letter;
  long first, last;
};

long Field(const std::string& line, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = line.find(key);
  return at == std::string::npos ? -1 : std::stol(line.substr(at + key.size()));
}

std::vector<TracePart> Parts(const std::string& trace) {
  std::vector<TracePart> parts;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find("\"part\":\"");
    if (at != std::string::npos) {
      parts.push_back({line[at + 8], Field(line, "first_retrace"), Field(line, "last_retrace")});
    }
  }
  return parts;
}

// The first retrace a start at part `letter` shows: that of the first part at or after it.
long FirstShown(const std::vector<TracePart>& parts, char letter) {
  for (const TracePart& p : parts) {
    if (p.letter >= letter) return p.first;
  }
  return -1;
}

std::set<long> Dumped(const std::string& dir) {
  std::set<long> retraces;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    retraces.insert(std::stol(entry.path().stem().string()));
  }
  return retraces;
}

std::string DumpName(long retrace) {
  char name[16];
  std::snprintf(name, sizeof name, "%06ld.png", retrace);
  return name;
}

std::string DumpList(const std::set<long>& retraces) {
  std::string list;
  for (const long r : retraces) list += (list.empty() ? "" : ",") + std::to_string(r);
  return list;
}

// The sample a run's sound starts with when it first shows retrace `retrace`: the one playing
// when the retrace period before it begins (800 x 449 dots at 25.175 MHz, 44100 Hz).
std::size_t FirstSample(long retrace) {
  return static_cast<std::size_t>(static_cast<int64_t>(retrace - 1) * 359200 * 44100 / 25175000);
}

std::vector<unsigned char> WavData(const std::string& path) {
  std::vector<unsigned char> bytes = ReadFile(path);
  bytes.erase(bytes.begin(), bytes.begin() + std::min<std::size_t>(44, bytes.size()));
  return bytes;
}

// A whole run with music that holds ESC a while into part E (so F and G are skipped, and the end
// part ends at once), with dumps around every mark the tests start at.
class StartAt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    whole_ = new TempDir;
    const auto probe = RunDemo(*whole_, "--headless --trace t.jsonl", MUSIC_ANSWERS);
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    unattendedTrace_ = ReadText(*whole_ / "t.jsonl");
    parts_ = Parts(unattendedTrace_);
    const long e = FirstShown(parts_, 'E');
    ASSERT_GT(e, 0);
    escFrom_ = e + 120;
    // Up to E the marks are those of the whole run; the end part begins soon after ESC.
    for (const char letter : {'C', 'D', 'E'}) {
      const long mark = FirstShown(parts_, letter);
      for (const long r : {mark - 2, mark - 1, mark, mark + 1, mark + 40}) dumps_.insert(r);
    }
    // A retrace inside part D (or whatever part runs in its place).
    const long insideD = (FirstShown(parts_, 'D') + FirstShown(parts_, 'E')) / 2;
    for (const long r : {insideD - 1, insideD, insideD + 1, insideD + 40}) dumps_.insert(r);
    for (long r = escFrom_ - 2; r <= escFrom_ + 8; ++r) dumps_.insert(r);
    const auto result =
        RunDemo(*whole_,
                "--headless --trace t.jsonl --wav m.wav --dump-frames fr --dump-at " +
                    DumpList(dumps_) + " --hold-esc-from " + std::to_string(escFrom_),
                MUSIC_ANSWERS);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    trace_ = ReadText(*whole_ / "t.jsonl");
    parts_ = Parts(trace_);
    for (const char letter : {'C', 'D', 'E', 'H'}) {
      marks_[std::string(1, letter)] = FirstShown(parts_, letter);
    }
    marks_["inside D"] = insideD;
  }
  static void TearDownTestSuite() {
    delete whole_;
    whole_ = nullptr;
  }

  // Runs from `where` with the whole run's dump list; checks the dumps, the trace and the sound.
  static void CheckStartAt(const std::string& where, long mark) {
    SCOPED_TRACE("--start-at " + where);
    TempDir dir;
    const auto result = RunDemo(
        dir,
        "--headless --trace t.jsonl --wav m.wav --dump-frames fr --dump-at " + DumpList(dumps_) +
            " --hold-esc-from " + std::to_string(escFrom_) + " --start-at " + where,
        MUSIC_ANSWERS);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadText(dir / "t.jsonl"), trace_);  // every part, as in the whole run
    const std::set<long> whole = Dumped(*whole_ / "fr");
    std::set<long> expected;
    for (const long r : whole) {
      if (r >= mark) expected.insert(r);
    }
    const std::set<long> dumped = Dumped(dir / "fr");
    EXPECT_EQ(dumped, expected);
    for (const long r : dumped) {
      EXPECT_EQ(ReadFile(dir / ("fr/" + DumpName(r))), ReadFile(*whole_ / ("fr/" + DumpName(r))))
          << "retrace " << r;
    }
    const std::vector<unsigned char> sound = WavData(dir / "m.wav");
    const std::vector<unsigned char> wholeSound = WavData(*whole_ / "m.wav");
    const std::size_t from = FirstSample(mark) * 4;
    ASSERT_LT(from, wholeSound.size());
    EXPECT_EQ(sound.size(), wholeSound.size() - from);
    EXPECT_TRUE(std::equal(sound.begin(), sound.end(), wholeSound.begin() + from));
  }

  static TempDir* whole_;
  static std::vector<TracePart> parts_;
  static std::map<std::string, long> marks_;
  static std::set<long> dumps_;
  static long escFrom_;
  static std::string trace_;
  static std::string unattendedTrace_;
};

TempDir* StartAt::whole_ = nullptr;
std::vector<TracePart> StartAt::parts_;
std::map<std::string, long> StartAt::marks_;
std::set<long> StartAt::dumps_;
long StartAt::escFrom_ = 0;
std::string StartAt::trace_;
std::string StartAt::unattendedTrace_;

TEST_F(StartAt, AStartInsideTheEndPartKeepsTheUnattendedEnd) {
  // Unattended, the end part is left 10 s after it began; a start inside it changes nothing.
  const std::vector<TracePart> parts = Parts(unattendedTrace_);
  ASSERT_FALSE(parts.empty());
  const long inside = parts.back().first + 100;
  ASSERT_LT(inside, parts.back().last);
  TempDir dir;
  const auto result = RunDemo(
      dir, "--headless --trace t.jsonl --start-at " + std::to_string(inside), MUSIC_ANSWERS);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ReadText(dir / "t.jsonl"), unattendedTrace_);
}

TEST_F(StartAt, DumpsTraceAndSoundFromTheMarkOnAreThoseOfTheWholeRun) {
  struct Case {
    std::string where;
    long firstShown;
  };
  const Case cases[] = {
      {"C", marks_["C"]},
      {"E", marks_["E"]},
      {"H", marks_["H"]},
      // A retrace inside a part.
      {std::to_string(marks_["inside D"]), marks_["inside D"]},
      // ESC is held from inside E: F and G do not run, so a start at F shows the end part.
      {"F", FirstShown(parts_, 'H')},
  };
  for (const Case& c : cases) CheckStartAt(c.where, c.firstShown);
}

TEST_F(StartAt, TheVideoStartsWithTheMarkAndEndsWithTheRun) {
  TempDir dir;
  const long mark = marks_["E"];
  const auto result = RunDemo(dir,
                              "--headless --trace t.jsonl --video v.mkv --hold-esc-from " +
                                  std::to_string(escFrom_) + " --start-at e",
                              MUSIC_ANSWERS);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const long retraces = Field(ReadText(dir / "t.jsonl"), "retraces");
  EXPECT_EQ(Probe(dir / "v.mkv", "v:0")["nb_read_frames"], std::to_string(retraces - mark + 1));
  // Frame 0 is the mark's picture; frame 40 that of mark + 40.
  const std::vector<uint8_t> frames = DecodeRgbFrames(dir / "v.mkv", {0, 40});
  const std::size_t frameBytes = 320 * 400 * 3;
  ASSERT_EQ(frames.size(), 2 * frameBytes);
  for (const long offset : {0L, 40L}) {
    const std::vector<uint8_t> dump = DecodeRgb(*whole_ / ("fr/" + DumpName(mark + offset)));
    const int height = static_cast<int>(dump.size() / (320 * 3));
    ASSERT_TRUE(height == 200 || height == 400) << height;
    const uint8_t* frame = frames.data() + (offset == 0 ? 0 : frameBytes);
    bool same = true;
    for (int line = 0; line < 400 && same; ++line) {
      same = std::equal(frame + line * 320 * 3, frame + (line + 1) * 320 * 3,
                        dump.begin() + static_cast<std::ptrdiff_t>(line * height / 400) * 320 * 3);
    }
    EXPECT_TRUE(same) << "frame " << offset;
  }
  // The sound begins with the sample of the retrace period before the mark.
  const std::vector<int16_t> sound = DecodeSound(dir / "v.mkv");
  const std::vector<unsigned char> wholeSound = WavData(*whole_ / "m.wav");
  const std::size_t from = FirstSample(mark) * 4;
  ASSERT_GT(sound.size() * 2, 4096u);
  EXPECT_TRUE(std::equal(reinterpret_cast<const unsigned char*>(sound.data()),
                         reinterpret_cast<const unsigned char*>(sound.data()) + 4096,
                         wholeSound.begin() + from));
}

TEST(StartAtOptions, BadMarksAreRefusedAndAMarkPastTheEndIsReported) {
  for (const char* bad : {"I", "0", "x1", "-3", "BC"}) {
    SCOPED_TRACE(bad);
    TempDir dir;
    const auto result = RunDemo(dir, std::string("--headless --start-at ") + bad, "n\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("--start-at"), std::string::npos) << result.err;
  }
  TempDir dir;
  const auto result =
      RunDemo(dir, "--headless --hold-esc-from 100 --dump-frames fr --start-at 100000", "n\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(Dumped(dir / "fr").empty());
  EXPECT_NE(result.err.find("before --start-at 100000"), std::string::npos) << result.err;
  // An output that cannot be opened refuses the run before it starts: the one line says why,
  // and no run is said to have ended before its mark.
  TempDir refused;
  const auto bad = RunDemo(refused, "--headless --start-at E --wav no/such/dir/m.wav", "n\n");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("m.wav"), std::string::npos) << bad.err;
  EXPECT_EQ(bad.err.find("before --start-at"), std::string::npos) << bad.err;
}

// The window host under SDL's stand-in drivers: the seek shows nothing, the part shows at once.
TEST(StartAtWindow, TheWindowShowsPartEFromItsFirstRetraceSoonAfterTheDialogue) {
  TempDir probeDir;
  ASSERT_EQ(RunDemo(probeDir, "--headless --trace t.jsonl --hold-esc-from 6000", "n\n").exitCode,
            0);
  const long e = FirstShown(Parts(ReadText(probeDir / "t.jsonl")), 'E');
  ASSERT_GT(e, 0);
  TempDir dir;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto result = RunDemo(
      dir,
      "--start-at E --dump-frames fr --trace t.jsonl --hold-esc-from " + std::to_string(e + 35),
      "n\n");
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::set<long> dumped = Dumped(dir / "fr");
  ASSERT_FALSE(dumped.empty());
  EXPECT_EQ(*dumped.begin(), e);
  EXPECT_EQ(Parts(ReadText(dir / "t.jsonl")).size(), Parts(ReadText(probeDir / "t.jsonl")).size());
}

}  // namespace
