// SPDX-License-Identifier: MIT
// The key table of a 102/105-key PC keyboard with the usual multimedia extras, by USB usage
// (SDL scan code), in scan-code set 1.
#include "platform/scancodes.h"

#include <initializer_list>

#include "platform/pc.h"

namespace pc::detail {
namespace {

constexpr uint8_t EXTENDED_PREFIX = 0xE0;
// Set in a make code to form its break code. The make codes in KEYS are all below 80h, so the bit
// is free.
constexpr uint8_t BREAK_BIT = 0x80;

// One key's row in the table. The make code alone does not identify a key: Return and keypad Enter
// share 1Ch and differ only in the prefix.
struct KeyEntry {
  SDL_Scancode code;
  uint8_t make;
  bool extended;  // sent with the E0h prefix
};

// Each SDL code appears once, so the order of the rows does not affect Lookup. Pause and Print
// Screen are left out because TranslateKey answers for them before it looks here; their sequences
// do not fit the pattern of one make code with an optional prefix.
constexpr KeyEntry KEYS[] = {
    // Letters, by keyboard row.
    {SDL_SCANCODE_Q, 0x10, false},
    {SDL_SCANCODE_W, 0x11, false},
    {SDL_SCANCODE_E, 0x12, false},
    {SDL_SCANCODE_R, 0x13, false},
    {SDL_SCANCODE_T, 0x14, false},
    {SDL_SCANCODE_Y, 0x15, false},
    {SDL_SCANCODE_U, 0x16, false},
    {SDL_SCANCODE_I, 0x17, false},
    {SDL_SCANCODE_O, 0x18, false},
    {SDL_SCANCODE_P, 0x19, false},
    {SDL_SCANCODE_A, 0x1E, false},
    {SDL_SCANCODE_S, 0x1F, false},
    {SDL_SCANCODE_D, 0x20, false},
    {SDL_SCANCODE_F, 0x21, false},
    {SDL_SCANCODE_G, 0x22, false},
    {SDL_SCANCODE_H, 0x23, false},
    {SDL_SCANCODE_J, 0x24, false},
    {SDL_SCANCODE_K, 0x25, false},
    {SDL_SCANCODE_L, 0x26, false},
    {SDL_SCANCODE_Z, 0x2C, false},
    {SDL_SCANCODE_X, 0x2D, false},
    {SDL_SCANCODE_C, 0x2E, false},
    {SDL_SCANCODE_V, 0x2F, false},
    {SDL_SCANCODE_B, 0x30, false},
    {SDL_SCANCODE_N, 0x31, false},
    {SDL_SCANCODE_M, 0x32, false},
    // The digit row and its neighbours.
    {SDL_SCANCODE_ESCAPE, 0x01, false},
    {SDL_SCANCODE_1, 0x02, false},
    {SDL_SCANCODE_2, 0x03, false},
    {SDL_SCANCODE_3, 0x04, false},
    {SDL_SCANCODE_4, 0x05, false},
    {SDL_SCANCODE_5, 0x06, false},
    {SDL_SCANCODE_6, 0x07, false},
    {SDL_SCANCODE_7, 0x08, false},
    {SDL_SCANCODE_8, 0x09, false},
    {SDL_SCANCODE_9, 0x0A, false},
    {SDL_SCANCODE_0, 0x0B, false},
    {SDL_SCANCODE_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, 0x0D, false},
    {SDL_SCANCODE_BACKSPACE, 0x0E, false},
    {SDL_SCANCODE_TAB, 0x0F, false},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, false},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, false},
    {SDL_SCANCODE_RETURN, 0x1C, false},
    {SDL_SCANCODE_LCTRL, 0x1D, false},
    {SDL_SCANCODE_SEMICOLON, 0x27, false},
    {SDL_SCANCODE_APOSTROPHE, 0x28, false},
    {SDL_SCANCODE_GRAVE, 0x29, false},
    {SDL_SCANCODE_LSHIFT, 0x2A, false},
    {SDL_SCANCODE_BACKSLASH, 0x2B, false},
    {SDL_SCANCODE_NONUSHASH, 0x2B, false},  // the same key position on ISO keyboards
    {SDL_SCANCODE_COMMA, 0x33, false},
    {SDL_SCANCODE_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, 0x35, false},
    {SDL_SCANCODE_RSHIFT, 0x36, false},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, false},
    {SDL_SCANCODE_LALT, 0x38, false},
    {SDL_SCANCODE_SPACE, 0x39, false},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, false},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, false},
    // Function keys.
    {SDL_SCANCODE_F1, 0x3B, false},
    {SDL_SCANCODE_F2, 0x3C, false},
    {SDL_SCANCODE_F3, 0x3D, false},
    {SDL_SCANCODE_F4, 0x3E, false},
    {SDL_SCANCODE_F5, 0x3F, false},
    {SDL_SCANCODE_F6, 0x40, false},
    {SDL_SCANCODE_F7, 0x41, false},
    {SDL_SCANCODE_F8, 0x42, false},
    {SDL_SCANCODE_F9, 0x43, false},
    {SDL_SCANCODE_F10, 0x44, false},
    {SDL_SCANCODE_F11, 0x57, false},
    {SDL_SCANCODE_F12, 0x58, false},
    // Lock keys and the numeric keypad.
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, false},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, false},
    {SDL_SCANCODE_KP_7, 0x47, false},
    {SDL_SCANCODE_KP_8, 0x48, false},
    {SDL_SCANCODE_KP_9, 0x49, false},
    {SDL_SCANCODE_KP_MINUS, 0x4A, false},
    {SDL_SCANCODE_KP_4, 0x4B, false},
    {SDL_SCANCODE_KP_5, 0x4C, false},
    {SDL_SCANCODE_KP_6, 0x4D, false},
    {SDL_SCANCODE_KP_PLUS, 0x4E, false},
    {SDL_SCANCODE_KP_1, 0x4F, false},
    {SDL_SCANCODE_KP_2, 0x50, false},
    {SDL_SCANCODE_KP_3, 0x51, false},
    {SDL_SCANCODE_KP_0, 0x52, false},
    {SDL_SCANCODE_KP_PERIOD, 0x53, false},
    // Keys of Japanese and Brazilian keyboards.
    {SDL_SCANCODE_INTERNATIONAL1, 0x73, false},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70, false},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D, false},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79, false},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B, false},
    // The extended keys: the cursor block, the right-hand modifiers, keypad Enter and /.
    {SDL_SCANCODE_KP_ENTER, 0x1C, true},
    {SDL_SCANCODE_RCTRL, 0x1D, true},
    {SDL_SCANCODE_KP_DIVIDE, 0x35, true},
    {SDL_SCANCODE_RALT, 0x38, true},
    {SDL_SCANCODE_HOME, 0x47, true},
    {SDL_SCANCODE_UP, 0x48, true},
    {SDL_SCANCODE_PAGEUP, 0x49, true},
    {SDL_SCANCODE_LEFT, 0x4B, true},
    {SDL_SCANCODE_RIGHT, 0x4D, true},
    {SDL_SCANCODE_END, 0x4F, true},
    {SDL_SCANCODE_DOWN, 0x50, true},
    {SDL_SCANCODE_PAGEDOWN, 0x51, true},
    {SDL_SCANCODE_INSERT, 0x52, true},
    {SDL_SCANCODE_DELETE, 0x53, true},
    {SDL_SCANCODE_LGUI, 0x5B, true},
    {SDL_SCANCODE_RGUI, 0x5C, true},
    {SDL_SCANCODE_APPLICATION, 0x5D, true},
    {SDL_SCANCODE_POWER, 0x5E, true},
    {SDL_SCANCODE_SLEEP, 0x5F, true},
    // Multimedia and browser keys.
    {SDL_SCANCODE_AUDIOPREV, 0x10, true},
    {SDL_SCANCODE_AUDIONEXT, 0x19, true},
    {SDL_SCANCODE_AUDIOMUTE, 0x20, true},
    {SDL_SCANCODE_CALCULATOR, 0x21, true},
    {SDL_SCANCODE_AUDIOPLAY, 0x22, true},
    {SDL_SCANCODE_AUDIOSTOP, 0x24, true},
    {SDL_SCANCODE_VOLUMEDOWN, 0x2E, true},
    {SDL_SCANCODE_VOLUMEUP, 0x30, true},
    {SDL_SCANCODE_AC_HOME, 0x32, true},
    {SDL_SCANCODE_AC_SEARCH, 0x65, true},
    {SDL_SCANCODE_AC_BOOKMARKS, 0x66, true},
    {SDL_SCANCODE_AC_REFRESH, 0x67, true},
    {SDL_SCANCODE_AC_STOP, 0x68, true},
    {SDL_SCANCODE_AC_FORWARD, 0x69, true},
    {SDL_SCANCODE_AC_BACK, 0x6A, true},
    {SDL_SCANCODE_COMPUTER, 0x6B, true},
    {SDL_SCANCODE_MAIL, 0x6C, true},
    {SDL_SCANCODE_MEDIASELECT, 0x6D, true},
};

// nullptr: no such key on the PC keyboard.
const KeyEntry* Lookup(SDL_Scancode code) {
  // A plain scan from the top. The pointer returned is into the constant table, so it stays valid
  // and is not to be freed.
  for (const KeyEntry& key : KEYS) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

// Adds at the end of what is already there and does not check the room. The caller must keep the
// total within the six bytes of ScanCodeBytes, which Pause fills exactly.
void Append(ScanCodeBytes& out, std::initializer_list<uint8_t> bytes) {
  for (uint8_t byte : bytes) out.bytes[out.count++] = byte;
}

}  // namespace

// Starts from an empty result and handles the two irregular keys first, then the table. A count of
// 0 is a normal answer, for an unknown key as for Pause on a repeat or release, and KeyQueue::Push
// drops such events.
ScanCodeBytes TranslateKey(SDL_Scancode code, KeyAction action) {
  ScanCodeBytes out;
  if (code == SDL_SCANCODE_PAUSE) {
    // Pause has no break code and does not repeat: the whole sequence goes out on the press.
    if (action == KeyAction::kPress) {
      // The second half is the first with the break bit set: 1Dh becomes 9Dh and 45h becomes C5h.
      // Press and release thus go out together.
      Append(out, {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5});
    }
    return out;
  }
  if (code == SDL_SCANCODE_PRINTSCREEN) {
    // Print Screen comes with a fake left shift around it; the typematic repeat is E0h 37h.
    switch (action) {
      case KeyAction::kPress:
        // The shift's make code (2Ah) goes first, then the key's own (37h), each with its prefix.
        Append(out, {0xE0, 0x2A, 0xE0, 0x37});
        break;
      case KeyAction::kRepeat:
        Append(out, {0xE0, 0x37});
        break;
      case KeyAction::kRelease:
        // The release undoes the press in reverse order: B7h is 37h with the break bit, then AAh
        // is 2Ah with it.
        Append(out, {0xE0, 0xB7, 0xE0, 0xAA});
        break;
    }
    return out;
  }
  const KeyEntry* key = Lookup(code);
  if (!key) return out;
  // The prefix goes before the code on presses, repeats and releases alike. Releasing Delete gives
  // E0h D3h, as 53h | 80h is D3h.
  if (key->extended) Append(out, {EXTENDED_PREFIX});
  // The cast is needed because the | yields an int, which a braced list of uint8_t does not accept
  // without one.
  Append(out,
         {action == KeyAction::kRelease ? static_cast<uint8_t>(key->make | BREAK_BIT) : key->make});
  return out;
}

// Counts from the front up to the first release that has a press before it. Press, release, press
// gives 1, and the remaining release and press then go together at the next retrace.
std::size_t KeyEventsForOneRetrace(const std::vector<bool>& releases) {
  bool pressed = false;
  for (std::size_t n = 0; n < releases.size(); ++n) {
    // Which key is released makes no difference: any press earlier in the batch holds it back. The
    // first event can never stop here, so a queue that is not empty always moves on by at least
    // one.
    if (releases[n] && pressed) return n;
    // Typematic repeats count as presses here, since only releases are flagged true.
    pressed = pressed || !releases[n];
  }
  return releases.size();
}

void KeyQueue::Push(SDL_Scancode code, KeyAction action) {
  // Translating needs no shared state, so it is done before the lock is taken.
  const ScanCodeBytes bytes = TranslateKey(code, action);
  if (bytes.count == 0) return;
  std::lock_guard lock(mutex_);
  // When the queue is full the new event is dropped and the older ones stay in order. The limit
  // counts events, not bytes, and is tested under the lock so that two pushing threads cannot both
  // take the last place.
  if (queue_.size() >= MAX_EVENTS) return;
  queue_.push_back({bytes, action == KeyAction::kRelease});
}

// Moves this retrace's share out of the queue under the lock, then delivers it without the lock.
// Its two work vectors are members outside the lock's protection, so only one thread may call
// this.
void KeyQueue::DeliverOneRetrace() {
  {
    std::lock_guard lock(mutex_);
    releases_.clear();
    // One flag for each queued event in the same order, so the count worked out from the flags is
    // also a count of queue entries.
    for (const QueuedKey& key : queue_) releases_.push_back(key.release);
    // Signed because it is added to iterators below. It never exceeds the queue's size, and is 0
    // for an empty queue.
    const auto n = static_cast<std::ptrdiff_t>(KeyEventsForOneRetrace(releases_));
    delivering_.assign(queue_.begin(), queue_.begin() + n);
    // Events held back move to the front and are looked at first at the next retrace.
    queue_.erase(queue_.begin(), queue_.begin() + n);
  }
  // The lock has been released by now, so other threads can push while the bytes go out. An
  // event's bytes are sent together and in order, so a prefix is never parted from its code.
  for (const QueuedKey& key : delivering_) {
    for (int i = 0; i < key.bytes.count; ++i) DeliverKeyboardByte(key.bytes.bytes[i]);
  }
  delivering_.clear();
}

}  // namespace pc::detail
