// SPDX-License-Identifier: MIT
// What the program writes, as a user sees it from the shell: outputs opened before the first
// prompt or refused with one line and exit code 1, a failed write that stops the run, clean ends
// on SIGINT and SIGTERM (every output closed and valid), a WAV that stays readable when the
// process is killed outright, and an unattended headless run that ends on its own.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using testing_support::DemoProcess;
using testing_support::ReadFile;
using testing_support::ReadText;
using testing_support::RunDemo;
using testing_support::TempDir;
using testing_support::TraceField;
using testing_support::WriteText;

const std::string MUSIC_ANSWERS = "y\n2\n5\n1\n";
const std::string SOUND_QUESTION = "You have Sound Blaster Pro?";

// ---------------------------------------------------------------------------------------------
// Small readers

// A strict reader of one JSON value; true when `text` is exactly one valid JSON value.
class JsonChecker {
 public:
  static bool Valid(const std::string& text) {
    JsonChecker c{text};
    return c.Value() && (c.Blank(), c.at_ == text.size());
  }

 private:
  explicit JsonChecker(const std::string& text) : s_(text) {}
  void Blank() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t')) ++at_;
  }
  bool Eat(char c) {
    Blank();
    if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
    return false;
  }
  bool String() {
    if (!Eat('"')) return false;
    while (at_ < s_.size() && s_[at_] != '"') {
      if (static_cast<unsigned char>(s_[at_]) < 0x20) return false;
      if (s_[at_] == '\\') ++at_;
      ++at_;
    }
    return at_ < s_.size() && s_[at_++] == '"';
  }
  bool Number() {
    Blank();
    const std::size_t start = at_;
    if (at_ < s_.size() && s_[at_] == '-') ++at_;
    while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) ++at_;
    return at_ > start && std::isdigit(static_cast<unsigned char>(s_[at_ - 1]));
  }
  bool Value() {
    Blank();
    if (at_ >= s_.size()) return false;
    if (s_[at_] == '"') return String();
    if (s_[at_] == '{') {
      ++at_;
      if (Eat('}')) return true;
      do {
        if (!String() || !Eat(':') || !Value()) return false;
      } while (Eat(','));
      return Eat('}');
    }
    return Number();
  }
  const std::string& s_;
  std::size_t at_ = 0;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

struct WavFile {
  bool valid = false;
  uint32_t headerFrames = 0;  // what the header says
  uint64_t fileFrames = 0;    // what the file holds
};

WavFile ReadWav(const std::string& path) {
  const auto b = ReadFile(path);
  WavFile wav;
  if (b.size() < 44) return wav;
  wav.valid = std::string(b.begin(), b.begin() + 4) == "RIFF" &&
              std::string(b.begin() + 8, b.begin() + 16) == "WAVEfmt " && Le32(b, 24) == 44100 &&
              std::string(b.begin() + 36, b.begin() + 40) == "data" &&
              Le32(b, 4) == 36 + Le32(b, 40) && Le32(b, 40) % 4 == 0;
  wav.headerFrames = Le32(b, 40) / 4;
  wav.fileFrames = (b.size() - 44) / 4;
  return wav;
}

uintmax_t FileSize(const std::string& path) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

std::vector<std::string> Args(std::initializer_list<std::string> args) { return args; }

// ---------------------------------------------------------------------------------------------
// Outputs opened before the dialogue

TEST(Outputs, AMissingDumpFolderIsMadeWithItsParents) {
  TempDir dir;
  const auto run = RunDemo(
      dir, "--headless --hold-esc-from 5 --dump-frames new/deeper/frames --dump-at 4", "n\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "new/deeper/frames/000004.png"));
}

struct RefusedCase {
  const char* option;
  const char* path;  // relative to the run's folder; "file" exists there as a plain file
};

class RefusedOutput : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOutput, IsOneLineAndExit1BeforeAnyPrompt) {
  TempDir dir;
  WriteText(dir / "file", "a plain file\n");
  const auto run =
      RunDemo(dir, std::string("--headless ") + GetParam().option + " " + GetParam().path, "n\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "") << "no prompt before the refusal";
  EXPECT_EQ(testing_support::CountOccurrences(run.err, "\n"), 1) << run.err;
  EXPECT_NE(run.err.find(GetParam().path), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "swaps3m"));
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedOutput,
                         ::testing::Values(RefusedCase{"--wav", "no/such/folder/a.wav"},
                                           RefusedCase{"--wav", "file/a.wav"},
                                           RefusedCase{"--wav", "/dev/full"},
                                           RefusedCase{"--trace", "no/such/folder/t.jsonl"},
                                           RefusedCase{"--trace", "/proc/version/t.jsonl"},
                                           RefusedCase{"--dump-frames", "file"},
                                           RefusedCase{"--dump-frames", "/proc/version"},
                                           RefusedCase{"--dump-frames", "file/frames"}));

// Two outputs on one file would overwrite each other: refused like an output that cannot be
// opened, whatever way the path is written. Devices may be named twice.
TEST(Outputs, TwoOutputsOnOneFileAreRefusedBeforeAnyPrompt) {
  const char* const shared[] = {
      "--trace out.mkv --wav out.mkv",
      "--trace out.mkv --video out.mkv",
      "--wav out.mkv --video ./sub/../out.mkv",
  };
  for (const char* options : shared) {
    SCOPED_TRACE(options);
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    const auto run = RunDemo(dir, std::string("--headless ") + options, "n\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(testing_support::CountOccurrences(run.err, "\n"), 1) << run.err;
    EXPECT_NE(run.err.find("out.mkv"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "swaps3m"));
  }
  TempDir dir;
  const auto run =
      RunDemo(dir, "--headless --hold-esc-from 5 --trace /dev/null --wav /dev/null", "n\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

// ---------------------------------------------------------------------------------------------
// A write that fails during the run

TEST(Outputs, AWriteThatFailsDuringTheRunStopsItWithExit1) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  // Every file of the process may grow to 1 MB: the WAV reaches it after about 6 s of music.
  DemoProcess demo(dir, Args({"--headless", "--wav", "music.wav", "--trace", "t.jsonl"}),
                   dir / ".stdin", 1 << 20);
  EXPECT_EQ(demo.Wait(), 1);
  const auto lines = Lines(demo.Err());
  ASSERT_EQ(lines.size(), 1u) << demo.Err();
  EXPECT_NE(lines[0].find("music.wav"), std::string::npos) << lines[0];
  const auto trace = Lines(ReadText(dir / "t.jsonl"));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().rfind("{\"exit\":1,", 0), 0u) << trace.back();
  EXPECT_TRUE(JsonChecker::Valid(trace.back())) << trace.back();
}

// ---------------------------------------------------------------------------------------------
// Signals

struct SignalCase {
  int signal;
  int exitCode;
  const char* name;
};

class StopSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(StopSignal, EndsTheRunWithEveryOutputClosedAndValid) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  DemoProcess demo(dir, Args({"--headless", "--wav", "music.wav", "--trace", "t.jsonl"}),
                   dir / ".stdin");
  ASSERT_TRUE(demo.WaitFor([&] { return FileSize(dir / "music.wav") > (1u << 20); }))
      << "the run ended before a megabyte of music";
  demo.Signal(GetParam().signal);
  EXPECT_EQ(demo.Wait(), GetParam().exitCode);
  const WavFile wav = ReadWav(dir / "music.wav");
  EXPECT_TRUE(wav.valid);
  EXPECT_EQ(wav.headerFrames, wav.fileFrames);
  EXPECT_GT(wav.fileFrames, (1u << 20) / 4);
  const auto trace = Lines(ReadText(dir / "t.jsonl"));
  ASSERT_FALSE(trace.empty());
  for (const std::string& line : trace) EXPECT_TRUE(JsonChecker::Valid(line)) << line;
  const std::string last = trace.back();
  EXPECT_EQ(last.rfind("{\"exit\":" + std::to_string(GetParam().exitCode) + ",", 0), 0u) << last;
  EXPECT_NE(last.find(std::string("\"ended_by\":\"") + GetParam().name + "\""), std::string::npos)
      << last;
  // One line says at once that the run is ending, where, and what it is closing.
  const std::string stopping = std::string("demo: ") + GetParam().name + ": stopping at retrace " +
                               std::to_string(TraceField(last, "retraces").value_or(-1)) +
                               "; closing t.jsonl, music.wav\n";
  EXPECT_EQ(demo.Err(), stopping);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(SignalCase{SIGINT, 130, "SIGINT"},
                                           SignalCase{SIGTERM, 143, "SIGTERM"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Signals, AKilledRunLeavesAWavReadableUpToAboutASecondBeforeTheEnd) {
  TempDir dir;
  WriteText(dir / ".stdin", MUSIC_ANSWERS);
  DemoProcess demo(dir, Args({"--headless", "--wav", "music.wav"}), dir / ".stdin");
  ASSERT_TRUE(demo.WaitFor([&] { return FileSize(dir / "music.wav") > (1u << 20); }));
  demo.Signal(SIGKILL);
  EXPECT_EQ(demo.Wait(), 128 + SIGKILL);
  const WavFile wav = ReadWav(dir / "music.wav");
  EXPECT_TRUE(wav.valid);
  EXPECT_LE(wav.headerFrames, wav.fileFrames);
  // The header is brought up to date once a second of sound has been written since the last
  // time, so a kill between that second's last block and the header leaves it behind by a second
  // and that block (a retrace's sound, 630 frames; 2048 allows for a late retrace).
  EXPECT_GE(wav.headerFrames + 44100 + 2048, wav.fileFrames);
}

TEST(Signals, SigintInTheDialogueEndsTheWaitForAnAnswer) {
  TempDir dir;
  DemoProcess demo(dir, Args({"--headless", "--trace", "t.jsonl"}), "");
  ASSERT_TRUE(demo.WaitFor([&] { return demo.Out().find(SOUND_QUESTION) != std::string::npos; }));
  demo.Signal(SIGINT);
  EXPECT_EQ(demo.Wait(10), 130);
  EXPECT_EQ(ReadText(dir / "t.jsonl"), "{\"exit\":130,\"retraces\":0,\"ended_by\":\"SIGINT\"}\n");
}

// ---------------------------------------------------------------------------------------------
// Unattended runs and scripted keys

TEST(Unattended, AHeadlessRunWithoutKeysLeavesTheEndPartAfterTenSeconds) {
  TempDir dir;
  const auto run = RunDemo(dir, "--headless --trace t.jsonl", "n\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const auto trace = Lines(ReadText(dir / "t.jsonl"));
  ASSERT_GE(trace.size(), 2u);
  const std::string endPart = trace[trace.size() - 2];
  ASSERT_NE(endPart.find("\"part\":\"H\""), std::string::npos) << endPart;
  auto field = [&](const std::string& name) {
    const std::size_t at = endPart.find("\"" + name + "\":");
    return std::stol(endPart.substr(at + name.size() + 3));
  };
  // ESC is held from the first retrace 10 s after the part began; the part then ends at once.
  const long shown = field("last_retrace") - field("first_retrace");
  EXPECT_GE(shown, 700);
  EXPECT_LE(shown, 703);
}

// A key script that ends the end part later than the unattended end keeps its meaning: ESC held
// from a late retrace, or a scripted ESC press there, is what ends the run.
TEST(Unattended, AKeyScriptThatEndsTheRunLaterIsKept) {
  // ESC at retrace 300 skips to the end part, which then lasts until the script's ESC.
  const char* scripts[] = {"--input 300:1,301:129 --hold-esc-from 1500",
                           "--input 300:1,301:129,1500:1"};
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    TempDir dir;
    const auto run = RunDemo(dir, std::string("--headless --trace t.jsonl ") + script, "n\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string trace = ReadText(dir / "t.jsonl");
    EXPECT_NE(trace.find("\"retraces\":1500}"), std::string::npos) << trace;
  }
}

TEST(Unattended, ScriptedKeysTakeDecimalAndHexRetraces) {
  // ESC at retrace 10 ends the first part; a leading zero is no octal prefix.
  std::string traces[4];
  const char* inputs[4] = {"10:1", "010:1", "0x0A:1", "8:1"};
  for (int i = 0; i < 4; ++i) {
    TempDir dir;
    const auto run = RunDemo(
        dir, std::string("--headless --hold-esc-from 200 --trace t.jsonl --input ") + inputs[i],
        "n\n");
    EXPECT_EQ(run.exitCode, 0) << inputs[i] << run.err;
    traces[i] = ReadText(dir / "t.jsonl");
  }
  EXPECT_EQ(traces[1], traces[0]);
  EXPECT_EQ(traces[2], traces[0]);
  EXPECT_NE(traces[3], traces[0]);
  EXPECT_NE(traces[0].find("\"last_retrace\":10}"), std::string::npos) << traces[0];
}

}  // namespace
