// SPDX-License-Identifier: MIT
// The program-start reset: the whole demo run twice in one process gives the same trace and the
// same pictures twice, with nothing reset by hand between the runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/demo_main.h"
#include "platform/host.h"
#include "platform/pc.h"
#include "platform/recorder.h"
#include "test_support.h"

namespace {

// A recorder that keeps a hash of every 25th retrace's picture (indices and DAC).
class PictureHashes final : public pc::detail::Recorder {
 public:
  explicit PictureHashes(std::vector<uint64_t>& hashes) : hashes_(hashes) {}
  bool Open(std::string&) override { return true; }
  bool WantsPicture(uint32_t number) const override { return number % 25 == 0; }
  bool Picture(uint32_t number, const pc::Picture& picture, std::string&) override {
    uint64_t h = 14695981039346656037ull ^ number;
    auto mix = [&h](uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
    mix(picture.graphics);
    for (int i = 0; i < picture.width * picture.height; ++i) mix(picture.pixels[i]);
    for (const auto& entry : picture.palette) {
      for (uint8_t v : entry) mix(v);
    }
    hashes_.push_back(h);
    return true;
  }
  bool Finish(std::string&) override { return true; }

 private:
  std::vector<uint64_t>& hashes_;
};

struct RunRecord {
  int exitCode = -1;
  std::string trace;
  std::string console;
  std::vector<uint64_t> hashes;
};

// One silent run of the whole demo, unattended (the headless host ends the end part).
RunRecord RunDemoInProcess(const testing_support::TempDir& dir, const std::string& traceName) {
  RunRecord run;
  pc::HostOptions options;
  options.headless = true;
  options.tracePath = dir / traceName;
  std::string error;
  EXPECT_TRUE(pc::StartHost(options, error)) << error;
  EXPECT_TRUE(pc::detail::AddRecorder(std::make_unique<PictureHashes>(run.hashes), error));
  std::istringstream in("n\n");
  std::ostringstream out;
  pc::SetConsoleStreams(&in, &out);
  run.exitCode = pc::RunProgram(driver::DemoMain);
  run.trace = testing_support::ReadText(dir / traceName);
  run.console = out.str();
  return run;
}

TEST(ProgramStart, TheDemoTwiceInOneProcessRunsTheSameBothTimes) {
  testing_support::TempDir dir;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const RunRecord first = RunDemoInProcess(dir, "first.jsonl");
  const RunRecord second = RunDemoInProcess(dir, "second.jsonl");
  std::filesystem::current_path(cwd);

  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_NE(first.trace.find("\"part\":\"H\""), std::string::npos) << first.trace;
  EXPECT_EQ(second.trace, first.trace);
  EXPECT_EQ(second.console, first.console);
  ASSERT_GT(first.hashes.size(), 100u);
  EXPECT_EQ(second.hashes, first.hashes);
}

}  // namespace
