// SDL key events as the bytes a PC keyboard sends in scan-code set 1.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <cstddef>
#include <cstdint>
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

}  // namespace pc::detail
