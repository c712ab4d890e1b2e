// The program: start-up checks, the module file, the sound dialogue, the keyboard hook, the
// visual parts in order with the ESC test between them, shutdown.
#pragma once

#include <cstdint>

#include "parts/parts.h"

namespace driver {

inline constexpr uint16_t SB_PORT_TABLE[7] = {0, 0x210, 0x220, 0x230, 0x240, 0x250, 0x260};

extern char soundAnswer;
extern int16_t portDigit;

// The program entry; ends the process through pc::Halt.
[[noreturn]] void DemoMain();

bool WindowsHostPresent();
void WriteModuleFile();
// The sound-card questions; on "Y" the music layer is set up and started.
void RunSoundDialogue();
bool MusicAnswered();  // soundAnswer is "Y" or "y"

void KeyboardHook();
void InstallKeyboardHook();
void RemoveKeyboardHook();

// Part A, then B..G each after an ESC test, then the end part on every path. Parts not built
// yet (no entry operation) are passed over. Writes a trace line for every part that ran.
void RunVisualParts(const parts::PartEntry (&sequence)[parts::PART_COUNT]);

}  // namespace driver
