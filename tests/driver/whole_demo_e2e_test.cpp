// SPDX-License-Identifier: MIT
// The whole demo, headless and silent, with ESC held from retrace 20000: every part in running
// order, exit 0, the same trace and the same pictures on every run, and within 64 MiB.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "parts/parts.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;

// The dump list as the option takes it: every 250th retrace from 100 on, through all parts.
std::string DumpList() {
  std::string list;
  for (int r = 100; r <= 12400; r += 250) list += (list.empty() ? "" : ",") + std::to_string(r);
  return list;
}

std::string Args() {
  return "--headless --hold-esc-from 20000 --trace t.jsonl --dump-frames frames --dump-at " +
         DumpList();
}

TEST(WholeDemo, AllPartsInOrderTwiceAlikeWithin64MiB) {
  TempDir first, second;
  const auto a = RunDemo(first, Args(), "n\n");
  const auto b = RunDemo(second, Args(), "n\n");
  ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
  ASSERT_EQ(b.exitCode, 0) << b.out << b.err;

  // A to H in order, each once, then the exit line.
  const std::string trace = ReadText(first / "t.jsonl");
  const std::regex part("\\{\"part\":\"([A-H])\",\"name\":\"([a-z_]+)\",[^\n]*\\}\n");
  std::string order;
  for (std::sregex_iterator it(trace.begin(), trace.end(), part), end; it != end; ++it) {
    order += (*it)[1].str();
  }
  EXPECT_EQ(order, "ABCDEFGH") << trace;
  EXPECT_NE(trace.find("{\"exit\":0,"), std::string::npos) << trace;
  EXPECT_EQ(trace.rfind("{\"exit\":0,"), trace.rfind('{')) << trace;  // the last line
  // Each part's frames as the sequence states them (the progress line's estimate of the run).
  for (const parts::PartEntry& entry : parts::PART_SEQUENCE) {
    if (entry.frames == 0) continue;
    const std::string line = testing_support::TracePartLine(trace, entry.letter);
    EXPECT_EQ(testing_support::TraceField(line, "frames"), static_cast<long>(entry.frames)) << line;
  }

  // The same run twice: trace and every dumped picture byte for byte.
  EXPECT_EQ(ReadFile(second / "t.jsonl"), ReadFile(first / "t.jsonl"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(first.path() / "frames")) {
    names.push_back(entry.path().filename().string());
  }
  // The run ends at the end part's own deadline, before the last retraces of the list.
  EXPECT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    const auto picture = ReadFile(first / ("frames/" + name));
    ASSERT_FALSE(picture.empty()) << name;
    EXPECT_EQ(ReadFile(second / ("frames/" + name)), picture) << name;
  }

  // Peak resident set of the largest child of this test: the demo (kilobytes on Linux). The
  // sanitizers' shadow memory would count too, so only the plain build is held to it.
  rusage usage{};
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LE(usage.ru_maxrss, 64 * 1024) << "peak RSS " << usage.ru_maxrss << " KiB";
#endif
  RecordProperty("peak_rss_kib", static_cast<int>(usage.ru_maxrss));
}

}  // namespace
