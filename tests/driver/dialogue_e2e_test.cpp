// SPDX-License-Identifier: MIT
// The program end to end: the dialogue on standard input, the exit code, standard output and the
// module file "swaps3m".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "driver/module.h"
#include "test_support.h"

namespace {

using testing_support::CountOccurrences;
using testing_support::ReadFile;
using testing_support::RunDemo;
using testing_support::TempDir;

// Feeds scripted answers to the demo in a temporary folder and checks how far the dialogue gets,
// how the run ends and what becomes of swaps3m. The prompt strings are compared exactly, blanks
// and newlines included. DialogueTable maps answers to the prompts they bring out, and BadOption
// lists command lines that are turned down. Several tests rest on the order the program keeps:
// options, then the module file, then the first question.
const std::string SOUND_PROMPT = "You have Sound Blaster Pro?  (Y/N): \n";
const std::string PORT_PROMPT = "Input base port (2x0) <for \"220\" input \"2\": \n";
const std::string IRQ_PROMPT = "Input IRQ: \n";
const std::string DMA_PROMPT = "Input DMA: \n";
const std::string EOF_LINE = "No answer (end of input): running without sound.\n";
// With ESC held from retrace 1 the driver leaves the visual parts early, so a run stays short.
const std::string HEADLESS = "--headless --hold-esc-from 1";

TEST(DialogueEndToEnd, AnswerNWritesTheModuleAndRunsSilent) {
  TempDir dir;
  const auto result = RunDemo(dir, HEADLESS + " --trace t.jsonl", "n\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, SOUND_PROMPT);
  const auto written = ReadFile(dir / "swaps3m");
  // The size has to match first: std::equal reads as many bytes from EmbeddedModule as the file
  // has.
  ASSERT_EQ(written.size(), driver::MODULE_SIZE);
  EXPECT_TRUE(std::equal(written.begin(), written.end(), driver::EmbeddedModule));
  // CR, LF and Ctrl-Z are bytes that text-mode writing could change or stop at; finding them shows
  // that the comparison above covers such bytes.
  for (unsigned char special : {0x0D, 0x0A, 0x1A}) {
    EXPECT_NE(std::find(written.begin(), written.end(), special), written.end()) << int(special);
  }
  // No music: no part line carries a song position.
  EXPECT_EQ(testing_support::ReadText(dir / "t.jsonl").find("song_position"), std::string::npos);
}

// name becomes part of the test's name, so it must differ from row to row.
struct DialogueCase {
  const char* name;
  std::string input;
  std::string expectedOut;
  int exitCode;
};

class DialogueTable : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(DialogueTable, PromptsAndExit) {
  const DialogueCase& c = GetParam();
  TempDir dir;
  const auto result = RunDemo(dir, HEADLESS, c.input);
  EXPECT_EQ(result.exitCode, c.exitCode);
  // 106 is Pascal's error for a number that cannot be read. The text after "at " is not fixed
  // here, so the check takes the start of the line and its single newline.
  if (c.exitCode == 106) {
    // An ASSERT, because substr below throws when the output is shorter than the expected prompts.
    ASSERT_EQ(result.out.rfind(c.expectedOut, 0), 0u) << result.out;
    const std::string rest = result.out.substr(c.expectedOut.size());
    EXPECT_EQ(rest.rfind("Runtime error 106 at ", 0), 0u) << rest;
    EXPECT_EQ(CountOccurrences(rest, "\n"), 1) << rest;
  } else {
    EXPECT_EQ(result.out, c.expectedOut);
  }
}

const std::string FULL_Y = SOUND_PROMPT + PORT_PROMPT + IRQ_PROMPT + DMA_PROMPT;

// The first character of a line decides the sound question: "yes" counts as y, while a leading
// blank, an empty line or x brings the prompt again. So x, Y, 2, 5, 1 gives the sound prompt twice
// and then the other three. Numbers skip blank lines and end at a blank: "2 and more" is 2, but 2x
// is error 106. Input that ends at the numbers is no error.
INSTANTIATE_TEST_SUITE_P(
    Answers, DialogueTable,
    ::testing::Values(
        DialogueCase{"yes", "yes\n2\n5\n1\n", FULL_Y, 0},
        DialogueCase{"LeadingBlankAsksAgain", " y\nN\n", SOUND_PROMPT + SOUND_PROMPT, 0},
        DialogueCase{"EmptyLineAsksAgain", "\nn\n", SOUND_PROMPT + SOUND_PROMPT, 0},
        DialogueCase{"OtherLetterAsksAgain", "x\nY\n2\n5\n1\n", SOUND_PROMPT + FULL_Y, 0},
        DialogueCase{"EndOfInputMeansNo", "", SOUND_PROMPT + EOF_LINE, 0},
        DialogueCase{"EndOfInputAfterRefusedAnswers", "x\n\n",
                     SOUND_PROMPT + SOUND_PROMPT + SOUND_PROMPT + EOF_LINE, 0},
        DialogueCase{"PortZero", "y\n0\n5\n1\n", FULL_Y, 0},
        DialogueCase{"PortSeven", "y\n7\n5\n1\n", FULL_Y, 0},
        DialogueCase{"EmptyLinesBeforeNumber", "y\n\n  \n2 and more\n5\n1\n", FULL_Y, 0},
        DialogueCase{"EndOfInputAtNumbersGivesZero", "y\n", FULL_Y, 0},
        DialogueCase{"PortNotANumber", "y\n2x\n5\n1\n", SOUND_PROMPT + PORT_PROMPT, 106},
        DialogueCase{"IrqNotANumber", "y\n2\nfive\n1\n", SOUND_PROMPT + PORT_PROMPT + IRQ_PROMPT,
                     106}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogueEndToEnd, ReadOnlyModuleFileEndsWithError5BeforeAnyPrompt) {
  TempDir dir;
  testing_support::WriteText(dir / "swaps3m", "old");
  chmod((dir / "swaps3m").c_str(), 0444);
  const auto result = RunDemo(dir, HEADLESS, "n\n");
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_EQ(result.out.rfind("Runtime error 5 at ", 0), 0u) << result.out;
  // These words are in the first prompt, so their absence shows that the file was opened before
  // any question.
  EXPECT_EQ(result.out.find("Sound Blaster"), std::string::npos);
}

TEST(DialogueEndToEnd, UnwritableFolderEndsWithError5BeforeAnyPrompt) {
  // Works for root too: a directory named swaps3m cannot be opened for writing.
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "swaps3m");
  const auto result = RunDemo(dir, HEADLESS, "n\n");
  EXPECT_EQ(result.exitCode, 5);
  EXPECT_EQ(result.out.rfind("Runtime error 5 at ", 0), 0u) << result.out;
}

TEST(DialogueEndToEnd, FullDiskEndsWithError101) {
  TempDir dir;
  // DemoProcess is used directly to set the size limit, so the answers have to be put into .stdin
  // here.
  testing_support::WriteText(dir / ".stdin", "n\n");
  testing_support::WriteText(dir / "swaps3m", "an older module\n");
  // Every file may grow to 10 000 bytes: the module does not fit.
  testing_support::DemoProcess demo(dir, {"--headless"}, dir / ".stdin", 10000);
  EXPECT_EQ(demo.Wait(), 101);
  EXPECT_EQ(demo.Out().rfind("Runtime error 101 at ", 0), 0u) << demo.Out();
  EXPECT_EQ(demo.Out().find("Sound Blaster"), std::string::npos);
  // The part written is not left behind; the older file stays as it was.
  EXPECT_EQ(testing_support::ReadText(dir / "swaps3m"), "an older module\n");
  // A leftover partial file would raise the count to 5.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            4)
      << "swaps3m and the process's .stdin, .stdout and .stderr only";
}

class BadOption : public ::testing::TestWithParam<const char*> {};

// A bad option is one short line on standard error, exit code 2, and no dialogue.
TEST_P(BadOption, IsOneShortLineAndExitCode2) {
  TempDir dir;
  // The answer n is supplied all the same: a wrongly accepted option would go on to the dialogue
  // and show up as output.
  const auto result = RunDemo(dir, GetParam(), "n\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(CountOccurrences(result.err, "\n"), 1) << result.err;
  EXPECT_LE(result.err.size(), 120u) << result.err;
  EXPECT_TRUE(result.out.empty()) << result.out;
  EXPECT_FALSE(std::filesystem::exists(dir / "swaps3m"));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadOption,
    ::testing::Values("--no-such-option", "--headless extra", "--headless --input 5",
                      "--headless --input 5:256", "--headless --dump-at 3-1 --dump-frames x",
                      "--headless --dump-at 5", "--headless --dump-at '' --dump-frames x",
                      "--headless --hold-esc-from 0", "--headless --hold-esc-from -3",
                      "--headless --hold-esc-from abc", "--scale 0", "--headless --start-at I",
                      "--headless --video x.avi", "--headless=0", "--headless --mute=1",
                      "--headless --trace ''", "--headless --volume 101", "--scaling bilinear",
                      "--scaling"));

TEST(CommandLine, HelpAndVersion) {
  TempDir dir;
  const auto help = RunDemo(dir, "--help", "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  const auto version = RunDemo(dir, "--version", "");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.out.find("demo "), std::string::npos);
}

TEST(CommandLine, NoDisplayFailsBeforeTheDialogue) {
  if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) GTEST_SKIP() << "a display is available";
  if (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "a display is available";
  TempDir dir;
  // Without --headless the program needs a display; it gives up with 1, where a bad option gives
  // 2.
  const auto result = RunDemo(dir, "", "n\n");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(result.out.empty()) << result.out;
  // The line points to the ways to see it without a display.
  EXPECT_NE(result.err.find("--headless --video demo.mp4"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("xvfb-run"), std::string::npos) << result.err;
  EXPECT_EQ(CountOccurrences(result.err, "\n"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "swaps3m"));
}

}  // namespace
