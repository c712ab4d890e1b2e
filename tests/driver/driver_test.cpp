// SPDX-License-Identifier: MIT
// The driver on the headless machine: the Windows test, the keyboard hook, the part sequence, the
// work buffers and the music layer's set-up and error exits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "driver/demo_main.h"
#include "driver/music.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "test_support.h"

namespace {

// Calls the driver inside the test process on a simulated PC and reads back what that PC recorded.
// A test starts the machine, adds its own handlers, console streams or limits, then calls driver
// functions directly or runs the whole DemoMain through pc::RunProgram, which hands back the exit
// code. The handlers and part doubles are plain functions, so their settings and results pass
// through the globals current, queries, ran and keyAfter, which a test must set or clear before
// use. Tests that run DemoMain switch to a temporary folder, as swaps3m is created in the current
// one.
class MachineTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {}
  // DemoMain does the toolkit's start-up itself.
  void Start(pc::HostOptions options = {}) { StartProgram(options, /*toolkit=*/false); }
};

// ---------------------------------------------------------------------------------------------
// WindowsHostPresent: four multiplex queries, each with its own rule.

struct MultiplexCase {
  uint16_t query;
  uint16_t answer;
  bool reportsHost;
};
MultiplexCase current;
// Changes AX for the chosen query only; returning AX as it came is how an unanswered multiplex
// call looks.
uint16_t AnswerOne(uint16_t ax) { return ax == current.query ? current.answer : ax; }

class WindowsTest : public MachineTest, public ::testing::WithParamInterface<MultiplexCase> {};

TEST_P(WindowsTest, OneAnsweringQuery) {
  Start();
  current = GetParam();
  pc::SetMultiplexHandler(AnswerOne);
  EXPECT_EQ(driver::WindowsHostPresent(), current.reportsHost)
      << std::hex << current.query << " -> " << current.answer;
}

// For 1687h, 160Ah and 4680h an AX of 0 means a host. For 1600h the low byte decides: 0301h has AL
// = 1 and counts, 0003h has AL = 3 and does not.
INSTANTIATE_TEST_SUITE_P(
    Rules, WindowsTest,
    ::testing::Values(MultiplexCase{0x1687, 0x0000, true},  // DPMI host
                      MultiplexCase{0x1687, 0x0001, false},
                      MultiplexCase{0x1600, 0x0001, true},  // AL = 1 only
                      MultiplexCase{0x1600, 0x0301, true}, MultiplexCase{0x1600, 0x0080, false},
                      MultiplexCase{0x1600, 0x00FF, false}, MultiplexCase{0x1600, 0x0003, false},
                      MultiplexCase{0x160A, 0x0000, true}, MultiplexCase{0x160A, 0x160B, false},
                      MultiplexCase{0x4680, 0x0000, true}, MultiplexCase{0x4680, 0x0001, false}));

TEST_F(MachineTest, NobodyAnswersTheMultiplexInterrupt) {
  Start();
  EXPECT_FALSE(driver::WindowsHostPresent());
}

std::vector<uint16_t> queries;
uint16_t RecordQuery(uint16_t ax) {
  queries.push_back(ax);
  return ax == 0x160A ? 0 : ax;
}

TEST_F(MachineTest, WindowsQueriesStopAtTheFirstHost) {
  Start();
  queries.clear();
  pc::SetMultiplexHandler(RecordQuery);
  EXPECT_TRUE(driver::WindowsHostPresent());
  // 4680h is missing: the third query found a host, so the fourth is not made.
  EXPECT_EQ(queries, (std::vector<uint16_t>{0x1687, 0x1600, 0x160A}));
}

// ---------------------------------------------------------------------------------------------
// KeyboardHook on the interrupt-9 chain.

TEST_F(MachineTest, HookSwallowsPauseBytesAndPassesTheRest) {
  Start();
  driver::InstallKeyboardHook();
  // Of these nine bytes E1h, E1h and 61h are swallowed. 61h is E1h without its top bit, and the
  // hook treats both forms alike.
  for (uint8_t b : {0x01, 0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5, 0x61, 0x81})
    pc::DeliverKeyboardByte(b);
  // A reference to the live record, so the check after RemoveKeyboardHook sees the byte added
  // since.
  const auto& record = pc::GetKeyboardRecord();
  EXPECT_EQ(record.biosBytes, (std::vector<uint8_t>{0x01, 0x1D, 0x45, 0x9D, 0xC5, 0x81}));
  EXPECT_EQ(record.acknowledgements, 3);     // the two E1h and the 61h
  EXPECT_EQ(record.endOfInterrupts, 3 + 6);  // the hook's own three, the BIOS handler's six
  // The port still shows the last byte; the ESC test reads it, not a key buffer.
  EXPECT_EQ(pc::InPort(pc::PORT_KEYBOARD_DATA), 0x81);
  driver::RemoveKeyboardHook();
  pc::DeliverKeyboardByte(0xE1);
  EXPECT_EQ(record.biosBytes.back(), 0xE1);
}

// ---------------------------------------------------------------------------------------------
// The part sequence, with recording test doubles.

std::string ran;
// The bytes the keyboard delivers while part i runs.
std::vector<std::vector<uint8_t>> keyAfter;
// Notes the part's letter, then sends its keys through interrupt 9, so the last byte is what the
// driver's ESC test finds after the part. keyAfter needs an entry for every part that runs, as the
// index is not checked.
void Part(int i) {
  ran += static_cast<char>('A' + i);
  for (uint8_t b : keyAfter[i]) pc::DeliverKeyboardByte(b);
}
template <int I>
void PartN() {
  Part(I);
}
const parts::PartEntry DOUBLES[parts::PART_COUNT] = {
    {'A', "a", 0, PartN<0>}, {'B', "b", 0, PartN<1>}, {'C', "c", 0, PartN<2>},
    {'D', "d", 0, PartN<3>}, {'E', "e", 0, PartN<4>}, {'F', "f", 0, PartN<5>},
    {'G', "g", 0, PartN<6>}, {'H', "h", 0, PartN<7>},
};

struct SequenceCase {
  const char* name;
  std::vector<std::vector<uint8_t>> keys;
  std::string expected;
};
class SequenceTest : public MachineTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceTest, EscTestBetweenParts) {
  Start();
  driver::InstallKeyboardHook();
  ran.clear();
  keyAfter = GetParam().keys;
  driver::RunVisualParts(DOUBLES);
  EXPECT_EQ(ran, GetParam().expected);
  driver::RemoveKeyboardHook();
}

// The ESC test looks at the last byte on the keyboard port. A 1 left there by A skips B to G and
// goes straight to H, which runs in all these rows. A later byte, be it 81h, 1Eh or the swallowed
// E1h, replaces the 1 and the sequence goes on. In G an ESC changes nothing, since H is next
// anyway.
INSTANTIATE_TEST_SUITE_P(
    Keys, SequenceTest,
    ::testing::Values(
        SequenceCase{"NoKeys", {{}, {}, {}, {}, {}, {}, {}, {}}, "ABCDEFGH"},
        SequenceCase{"EscHeldInA", {{1}, {}, {}, {}, {}, {}, {}, {}}, "AH"},
        SequenceCase{"EscHeldInD", {{}, {}, {}, {1}, {}, {}, {}, {}}, "ABCDH"},
        SequenceCase{"EscPressedAndReleased", {{1, 0x81}, {}, {}, {}, {}, {}, {}, {}}, "ABCDEFGH"},
        SequenceCase{"OtherKeyAfterEsc", {{1, 0x1E}, {}, {}, {}, {}, {}, {}, {}}, "ABCDEFGH"},
        SequenceCase{
            "PauseAfterEscIsSwallowed", {{1, 0xE1}, {}, {}, {}, {}, {}, {}, {}}, "ABCDEFGH"},
        SequenceCase{"EscInGDoesNotMatter", {{}, {}, {}, {}, {}, {}, {1}, {}}, "ABCDEFGH"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MachineTest, PartsNotBuiltArePassedOver) {
  Start();
  ran.clear();
  keyAfter.assign(8, {});
  parts::PartEntry sequence[parts::PART_COUNT];
  std::copy(std::begin(DOUBLES), std::end(DOUBLES), sequence);
  // A null run marks a part that is not there, here B and E; the sequence must step over it
  // without a call.
  sequence[1].run = sequence[4].run = nullptr;
  driver::RunVisualParts(sequence);
  EXPECT_EQ(ran, "ACDFGH");
}

// ---------------------------------------------------------------------------------------------
// Work buffers.

TEST_F(MachineTest, WorkBuffersAllocatedAndReleasedInOrder) {
  Start();
  parts::AllocateWorkBuffers();
  parts::FreeWorkBuffers();
  // In order of allocation; the sum is 57501 bytes.
  const std::vector<std::size_t> sizes = {4002, 4002, 4002,  4002, 4002, 6622,
                                          62,   800,  18001, 4002, 4002, 4002};
  const auto& log = pc::GetHeapLog();
  // Twelve allocations, then twelve releases in the same order, not reversed. The loop reads up to
  // entry 23, so the size has to be right first.
  ASSERT_EQ(log.size(), 2 * sizes.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_TRUE(log[i].allocate);
    EXPECT_EQ(log[i].bytes, sizes[i]);
    EXPECT_FALSE(log[sizes.size() + i].allocate);
    EXPECT_EQ(log[sizes.size() + i].bytes, sizes[i]);
    total += sizes[i];
  }
  EXPECT_EQ(total, parts::WORK_BUFFERS_TOTAL_BYTES);
  EXPECT_EQ(parts::pointX, nullptr);
}

TEST_F(MachineTest, HeapTooSmallEndsWith203BeforeAnything) {
  Start();
  std::ostringstream out;
  std::istringstream in("n\n");
  pc::SetConsoleStreams(&in, &out);
  // Five buffers of 4002 bytes already need 20010, so the allocation fails partway and leaves the
  // first ones taken.
  pc::SetHeapLimit(20000);
  testing_support::TempDir dir;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const int code = pc::RunProgram(driver::DemoMain);
  // Restored before the checks, so a failed one cannot leave later tests in the temporary folder.
  std::filesystem::current_path(cwd);
  EXPECT_EQ(code, 203);
  EXPECT_EQ(out.str().rfind("Runtime error 203 at ", 0), 0u) << out.str();
  EXPECT_EQ(testing_support::CountOccurrences(out.str(), "\n"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "swaps3m"));
  parts::FreeWorkBuffers();  // what the failed start-up took
}

// ---------------------------------------------------------------------------------------------
// DemoMain with the music layer.

class DemoMainTest : public MachineTest {
 protected:
  // Starts a fresh machine and runs DemoMain in dir_ with input as the typed answers. holdEscFrom
  // is overwritten whatever the caller passed, which keeps the visual parts short.
  int Run(const std::string& input, pc::HostOptions options = {}) {
    options.holdEscFrom = 1;
    Start(options);
    in_.str(input);
    pc::SetConsoleStreams(&in_, &out_);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    const int code = pc::RunProgram(driver::DemoMain);
    std::filesystem::current_path(cwd);
    return code;
  }
  std::string Out() const { return out_.str(); }
  // Vector 9 must hold a handler other than the hook: an empty vector would also mean that the
  // earlier one was not put back.
  bool HookRemoved() const {
    return pc::GetInterruptVector(9) != driver::KeyboardHook && pc::GetInterruptVector(9);
  }

  testing_support::TempDir dir_;
  std::istringstream in_;
  std::ostringstream out_;
};

TEST_F(DemoMainTest, AnswerYSetsUpStartsAndStopsTheMusicInOrder) {
  EXPECT_EQ(Run("y\n2\n5\n1\n"), 0);
  EXPECT_EQ(music::GetMusicCallLog(), (std::vector<std::string>{"setDefaults", "init", "load",
                                                                "play", "stop", "free", "close"}));
  const auto& device = music::GetSoundDevice();
  EXPECT_EQ(device.port, 0x220);
  EXPECT_EQ(device.irq, 5);
  EXPECT_EQ(device.dma, 1);
  EXPECT_EQ(device.cardType, 4);
  EXPECT_EQ(device.mixRate, 44100);
  EXPECT_EQ(device.outputMode, 6);
  EXPECT_EQ(music::MusicSettings.soundDevice, 3);
  EXPECT_EQ(music::MusicSettings.soundPort, 0x220);
  EXPECT_TRUE(HookRemoved());
}

TEST_F(DemoMainTest, PortAnswersOutsideTheTableKeepTheDeviceDefault) {
  EXPECT_EQ(Run("Y\n7\n7\n3\n"), 0);
  // 7 has no entry in the port table, so soundPort stays at -1 and the device uses its own 220h.
  // IRQ 7 and DMA 3 are still taken as typed.
  EXPECT_EQ(music::MusicSettings.soundPort, -1);
  EXPECT_EQ(music::GetSoundDevice().port, 0x220);
  EXPECT_EQ(music::GetSoundDevice().irq, 7);
  EXPECT_EQ(music::GetSoundDevice().dma, 3);
}

// The port digit of the dialogue picks the card's base port 2x0h.
TEST_F(DemoMainTest, PortDigitChoosesTheBasePort) {
  const std::pair<const char*, uint16_t> cases[] = {{"1", 0x210}, {"2", 0x220}, {"3", 0x230},
                                                    {"4", 0x240}, {"5", 0x250}, {"6", 0x260}};
  for (const auto& [digit, port] : cases) {
    // str() replaces the text but keeps the stream's state, so an end of file met in the last run
    // has to be cleared.
    in_.clear();
    out_.str("");
    EXPECT_EQ(Run(std::string("y\n") + digit + "\n5\n1\n"), 0) << digit;
    EXPECT_EQ(music::GetSoundDevice().port, port) << digit;
  }
}

TEST_F(DemoMainTest, AnswerNCallsNoMusicOperation) {
  EXPECT_EQ(Run("n\n"), 0);
  // setDefaults is logged for either answer; without an init there is no close either.
  EXPECT_EQ(music::GetMusicCallLog(), (std::vector<std::string>{"setDefaults"}));
  EXPECT_TRUE(HookRemoved());
}

TEST_F(DemoMainTest, WindowsHostRefusesBeforeTheFile) {
  pc::HostOptions options;
  options.holdEscFrom = 1;
  Start(options);
  // Only the last of the four queries answers, so the first three must pass without a host. The
  // handler goes in after Start and before the run, which Run() leaves no room for.
  pc::SetMultiplexHandler([](uint16_t ax) -> uint16_t { return ax == 0x4680 ? 0 : ax; });
  pc::SetConsoleStreams(&in_, &out_);
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir_.path());
  const int code = pc::RunProgram(driver::DemoMain);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Out(), "Ops! Windows load! \n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "swaps3m"));
}

TEST_F(DemoMainTest, NoSoundCardIsTheMusicLayersErrorExit) {
  pc::HostOptions options;
  options.soundCard = false;
  options.tracePath = dir_ / "t.jsonl";
  // The original's line, and exit code 1: no sound device is a failure, not a success.
  EXPECT_EQ(Run("y\n2\n5\n1\n", options), 1);
  const std::string out = Out();
  EXPECT_NE(out.find("Input DMA: \nMIDAS Error: Sound Device hardware failure\n"),
            std::string::npos)
      << out;
  // Zero retraces and no part line: the program ended before part A.
  EXPECT_EQ(testing_support::ReadText(dir_ / "t.jsonl"), "{\"exit\":1,\"retraces\":0}\n");
}

TEST_F(DemoMainTest, ShutdownFailureIsFatalAndStillRemovesTheHook) {
  music::SetShutdownFaultForTest("Sound Device hardware failure");
  const int code = Run("y\n2\n5\n1\n");
  // Reset before the checks, since the fault is a global setting that later tests would meet.
  music::SetShutdownFaultForTest("");
  // The failed shutdown is printed as fatal but leaves the exit code at 0.
  EXPECT_EQ(code, 0);
  const std::string out = Out();
  const std::string line = "FATAL MIDAS uninitialization failure: Sound Device hardware failure\n";
  // Guards the subtraction below, which would wrap round for a shorter output.
  ASSERT_GE(out.size(), line.size());
  EXPECT_EQ(out.substr(out.size() - line.size()), line);
  EXPECT_TRUE(HookRemoved());
}

// A name that is not a plain file is no module file: /dev/zero would never end.
TEST_F(MachineTest, LoadingAMissingOrBrokenModuleIsAnError) {
  Start();
  std::ostringstream out;
  pc::SetConsoleStreams(nullptr, &out);
  testing_support::TempDir dir;
  const std::string broken = dir / "broken";
  testing_support::WriteText(broken, "not a module at all");
  const std::string endless = dir / "endless";
  std::filesystem::create_symlink("/dev/zero", endless);
  for (const auto& [file, text] :
       {std::pair{std::string(dir / "missing"), "MIDAS Error: Unable to open file\n"},
        std::pair{broken, "MIDAS Error: Invalid module file\n"},
        std::pair{endless, "MIDAS Error: Unable to open file\n"},
        std::pair{std::string(dir.path()), "MIDAS Error: Unable to open file\n"}}) {
    out.str("");
    music::MusicStartup();
    // No RunProgram is here to catch it, so the ProgramExit with which the music layer ends the
    // program arrives in the test.
    try {
      music::MusicLoadModule(file.c_str(), &music::S3M_PLAYER, nullptr);
      ADD_FAILURE() << "loaded " << file;
    } catch (const pc::ProgramExit& exit) {
      // 0 here, while a missing sound card gives 1.
      EXPECT_EQ(exit.code, 0);
    }
    EXPECT_EQ(out.str(), text);
  }
}

}  // namespace
