// SPDX-License-Identifier: MIT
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

// Puts every subsystem above the machine back to its program-start state: the VGA at power-on,
// the Mode-X library, the toolkit, the music layer, the parts and the driver's own answers.
// DemoMain's first step; the machine itself starts afresh with pc::StartHost.
void ResetProgramState();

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
