// SPDX-License-Identifier: MIT
// SDL key events as the bytes a PC keyboard sends in scan-code set 1, and the queue that takes
// them to the keyboard controller a retrace at a time (the window's and the page's keys).
#pragma once

#include <SDL2/SDL_scancode.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace pc::detail {

enum class KeyAction { kPress, kRepeat, kRelease };

// Up to six bytes (Pause is the longest sequence).
struct ScanCodeBytes {
  int count = 0;
  uint8_t bytes[6] = {};
};

// The set-1 bytes for one key event: the make code on a press, the make code again on a
// typematic repeat, the break code (make | 80h) on a release; extended keys carry an E0h prefix.
// Pause sends E1h 1Dh 45h E1h 9Dh C5h on the press and nothing else. Keys a PC keyboard does
// not have give no bytes.
ScanCodeBytes TranslateKey(SDL_Scancode code, KeyAction action);

// How many of the queued key events (in order; true = a release) the keyboard delivers at one
// retrace: all of them, except that a release never follows a press in the same retrace. A real
// key is held for several frames; a host that reports a quick tap's press and release together
// must not hide the press from a part's end-of-frame test.
std::size_t KeyEventsForOneRetrace(const std::vector<bool>& releases);

// Key events on their way to the keyboard controller: pushed as the host learns of them (from
// any thread), delivered at each retrace on the program's thread, as many as
// KeyEventsForOneRetrace lets through.
class KeyQueue {
 public:
  // A keyboard left unread for long (a program that stopped looking) keeps only this much.
  static constexpr std::size_t MAX_EVENTS = 1024;

  // Queues the event's bytes (none for a key a PC keyboard does not have).
  void Push(SDL_Scancode code, KeyAction action);
  // The keyboard controller delivers this retrace's share (pc::DeliverKeyboardByte).
  void DeliverOneRetrace();

 private:
  struct QueuedKey {
    ScanCodeBytes bytes;
    bool release;
  };
  std::mutex mutex_;
  std::vector<QueuedKey> queue_;
  std::vector<QueuedKey> delivering_;  // program's thread
  std::vector<bool> releases_;         // program's thread
};

}  // namespace pc::detail
