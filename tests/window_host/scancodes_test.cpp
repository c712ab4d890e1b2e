// SPDX-License-Identifier: MIT
// Host key events as PC scan-code set 1 bytes.
#include "platform/scancodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using pc::detail::KeyAction;

// Copies just the first count bytes of the result into a vector, so comparing two vectors checks
// the number of bytes as well as their values and order. A key that sends nothing gives an empty
// vector.
std::vector<int> Bytes(SDL_Scancode code, KeyAction action) {
  const pc::detail::ScanCodeBytes out = pc::detail::TranslateKey(code, action);
  return std::vector<int>(out.bytes, out.bytes + out.count);
}

// The three sequences are listed apart because a repeat is not always the press again: PrintScreen
// drops its leading 0xE0, 0x2A when it repeats, and Pause sends nothing on repeat or release.
struct KeyCase {
  const char* name;
  SDL_Scancode code;
  std::vector<int> press, repeat, release;
};

class ScanCodeTest : public testing::TestWithParam<KeyCase> {};

// Each action is translated on its own, with no press before the release, so the expected bytes
// depend on the key and the action alone.
TEST_P(ScanCodeTest, PressRepeatAndRelease) {
  const KeyCase& key = GetParam();
  EXPECT_EQ(Bytes(key.code, KeyAction::kPress), key.press);
  EXPECT_EQ(Bytes(key.code, KeyAction::kRepeat), key.repeat);
  EXPECT_EQ(Bytes(key.code, KeyAction::kRelease), key.release);
}

// For a plain key the release is the press with bit 7 set: A gives 0x1E, then 0x1E | 0x80 = 0x9E.
// After an 0xE0 prefix only the second byte changes, so Up goes from 0xE0, 0x48 to 0xE0, 0xC8. The
// name becomes part of the test's name and must be unique within the list.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScanCodeTest,
    testing::Values(
        KeyCase{"Escape", SDL_SCANCODE_ESCAPE, {0x01}, {0x01}, {0x81}},
        KeyCase{"A", SDL_SCANCODE_A, {0x1E}, {0x1E}, {0x9E}},
        KeyCase{"Q", SDL_SCANCODE_Q, {0x10}, {0x10}, {0x90}},
        KeyCase{"Z", SDL_SCANCODE_Z, {0x2C}, {0x2C}, {0xAC}},
        KeyCase{"M", SDL_SCANCODE_M, {0x32}, {0x32}, {0xB2}},
        KeyCase{"L", SDL_SCANCODE_L, {0x26}, {0x26}, {0xA6}},
        KeyCase{"Digit1", SDL_SCANCODE_1, {0x02}, {0x02}, {0x82}},
        KeyCase{"Digit0", SDL_SCANCODE_0, {0x0B}, {0x0B}, {0x8B}},
        KeyCase{"Return", SDL_SCANCODE_RETURN, {0x1C}, {0x1C}, {0x9C}},
        KeyCase{"Space", SDL_SCANCODE_SPACE, {0x39}, {0x39}, {0xB9}},
        KeyCase{"LeftShift", SDL_SCANCODE_LSHIFT, {0x2A}, {0x2A}, {0xAA}},
        KeyCase{"LeftAlt", SDL_SCANCODE_LALT, {0x38}, {0x38}, {0xB8}},
        KeyCase{"F1", SDL_SCANCODE_F1, {0x3B}, {0x3B}, {0xBB}},
        KeyCase{"F10", SDL_SCANCODE_F10, {0x44}, {0x44}, {0xC4}},
        KeyCase{"F11", SDL_SCANCODE_F11, {0x57}, {0x57}, {0xD7}},
        KeyCase{"F12", SDL_SCANCODE_F12, {0x58}, {0x58}, {0xD8}},
        KeyCase{"Keypad8", SDL_SCANCODE_KP_8, {0x48}, {0x48}, {0xC8}},
        KeyCase{"KeypadPeriod", SDL_SCANCODE_KP_PERIOD, {0x53}, {0x53}, {0xD3}},
        // The cursor keys share their codes with the keypad, told apart by E0h.
        KeyCase{"Up", SDL_SCANCODE_UP, {0xE0, 0x48}, {0xE0, 0x48}, {0xE0, 0xC8}},
        KeyCase{"Down", SDL_SCANCODE_DOWN, {0xE0, 0x50}, {0xE0, 0x50}, {0xE0, 0xD0}},
        KeyCase{"Left", SDL_SCANCODE_LEFT, {0xE0, 0x4B}, {0xE0, 0x4B}, {0xE0, 0xCB}},
        KeyCase{"Right", SDL_SCANCODE_RIGHT, {0xE0, 0x4D}, {0xE0, 0x4D}, {0xE0, 0xCD}},
        KeyCase{"Delete", SDL_SCANCODE_DELETE, {0xE0, 0x53}, {0xE0, 0x53}, {0xE0, 0xD3}},
        KeyCase{"KeypadEnter", SDL_SCANCODE_KP_ENTER, {0xE0, 0x1C}, {0xE0, 0x1C}, {0xE0, 0x9C}},
        KeyCase{"RightCtrl", SDL_SCANCODE_RCTRL, {0xE0, 0x1D}, {0xE0, 0x1D}, {0xE0, 0x9D}},
        KeyCase{"RightAlt", SDL_SCANCODE_RALT, {0xE0, 0x38}, {0xE0, 0x38}, {0xE0, 0xB8}},
        KeyCase{"KeypadDivide", SDL_SCANCODE_KP_DIVIDE, {0xE0, 0x35}, {0xE0, 0x35}, {0xE0, 0xB5}},
        // Pause sends its whole sequence on the press and nothing else.
        KeyCase{"Pause", SDL_SCANCODE_PAUSE, {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}, {}, {}},
        KeyCase{"PrintScreen",
                SDL_SCANCODE_PRINTSCREEN,
                {0xE0, 0x2A, 0xE0, 0x37},
                {0xE0, 0x37},
                {0xE0, 0xB7, 0xE0, 0xAA}},
        // Keys the PC keyboard does not have send nothing.
        KeyCase{"F13", SDL_SCANCODE_F13, {}, {}, {}},
        KeyCase{"Unknown", SDL_SCANCODE_UNKNOWN, {}, {}, {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Every key a PC keyboard has sends one make code (with at most the E0h prefix) and a break code
// that is the make code with bit 7 set; no two keys share a code.
TEST(ScanCodeTableTest, MakeAndBreakCodesAreConsistentAndDistinct) {
  // Holds the ids of the keys already passed, with the prefix folded in.
  std::vector<int> seen;
  // Runs through the whole range of SDL's numbers, including those that belong to no key.
  for (int c = 0; c < SDL_NUM_SCANCODES; ++c) {
    const auto code = static_cast<SDL_Scancode>(c);
    // Their presses are six and four bytes long and would fail the length check below; the table
    // above covers them.
    if (code == SDL_SCANCODE_PAUSE || code == SDL_SCANCODE_PRINTSCREEN) continue;
    const std::vector<int> make = Bytes(code, KeyAction::kPress);
    const std::vector<int> release = Bytes(code, KeyAction::kRelease);
    // A key without a make code must not send a break code either, or the machine would see a
    // release with no press.
    if (make.empty()) {
      EXPECT_TRUE(release.empty()) << "scan code " << c;
      continue;
    }
    // These two stop the test on failure, because the indexing below relies on both lengths.
    ASSERT_LE(make.size(), 2u) << "scan code " << c;
    ASSERT_EQ(release.size(), make.size()) << "scan code " << c;
    if (make.size() == 2) {
      EXPECT_EQ(make[0], 0xE0) << "scan code " << c;
      EXPECT_EQ(release[0], 0xE0) << "scan code " << c;
    }
    const int last = make.back();
    EXPECT_GE(last, 0x01) << "scan code " << c;
    // Bit 7 must be free in the make code, or the break code could not be told from it.
    EXPECT_LT(last, 0x80) << "scan code " << c;
    EXPECT_EQ(release.back(), last | 0x80) << "scan code " << c;
    // Bit 8 stands for the prefix, so Up (0x148) and Keypad8 (0x48) count as different codes.
    const int id = (make.size() == 2 ? 0x100 : 0) | last;
    // The ISO key beside Enter sits where the ANSI backslash is: the one shared code.
    if (code == SDL_SCANCODE_NONUSHASH) {
      EXPECT_EQ(id, 0x2B);
      // Skips both the comparison and the recording, so 0x2B enters the list once, whichever of
      // the two keys comes first.
      continue;
    }
    for (int other : seen) EXPECT_NE(other, id) << "scan code " << c << " repeats a code";
    seen.push_back(id);
  }
  // Pause, PrintScreen and the shared key were skipped, so they are not in this count.
  EXPECT_GE(seen.size(), 101u);  // a full PC keyboard
}

// The queue is listed oldest first; delivered is how many events are taken from its front.
struct RetraceKeysCase {
  const char* name;
  std::vector<bool> releases;  // the queue, true = a release
  std::size_t delivered;
};

class RetraceKeysTest : public testing::TestWithParam<RetraceKeysCase> {};

// The count stops at the first release that has a press before it. A press and its release in one
// retrace could otherwise pass before the program looks at the key.
TEST_P(RetraceKeysTest, AReleaseNeverFollowsAPressInOneRetrace) {
  EXPECT_EQ(pc::detail::KeyEventsForOneRetrace(GetParam().releases), GetParam().delivered);
}

// In TwoPresses the release at index 2 ends the count at 2, and the press behind it waits too,
// which keeps the order. In ReleasesFirst no press precedes the releases, so all 3 events go
// through.
INSTANTIATE_TEST_SUITE_P(
    Queues, RetraceKeysTest,
    testing::Values(RetraceKeysCase{"Empty", {}, 0}, RetraceKeysCase{"QuickTap", {false, true}, 1},
                    RetraceKeysCase{"ReleasesFirst", {true, true, false}, 3},
                    RetraceKeysCase{"TwoPresses", {false, false, true, false}, 2},
                    RetraceKeysCase{"ReleaseThenTap", {true, false, true}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
