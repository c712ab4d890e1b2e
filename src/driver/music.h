// SPDX-License-Identifier: MIT
// The music layer: a sound and music kit with an S3M player, played here with libopenmpt through
// the modelled PC's audio output. The card's port, IRQ and DMA are kept in the settings as the
// dialogue gives them; a modern sound device needs none of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace music {

struct MusicSettingsRecord {
  int16_t soundDevice;    // index into the five device slots; 3 = the Sound Blaster series
  int16_t soundPort;      // -1 keeps the device's default (220h)
  int16_t soundIrq;       // -1 keeps the device's default (5)
  int16_t soundDma;       // -1 keeps the device's default (1)
  int16_t soundCardType;  // 1..5, -1 = from the DSP version
  uint16_t mixRate;       // Hz
  int16_t outputMode;     // bits: 1 mono, 2 stereo, 4 8-bit, 8 16-bit
};
extern MusicSettingsRecord MusicSettings;

// What the Sound Blaster driver in device slot 3 ends up using after MusicInit.
struct SoundDeviceState {
  uint16_t port;
  uint8_t irq;
  uint8_t dma;
  int16_t cardType;
  uint16_t mixRate;
  int16_t outputMode;
  bool fromBlasterVariable;
};
const SoundDeviceState& GetSoundDevice();

// The player's information record; the song position (index into the order list) is the
// 16-bit word at byte offset 8.
struct PlayerInfo {
  uint16_t numChannels;
  uint16_t speed;
  uint16_t tempo;
  uint16_t pattern;
  uint16_t songPosition;
  uint16_t row;
};
static_assert(offsetof(PlayerInfo, songPosition) == 8);

struct ModulePlayer {
  const char* name;
  // Sets *info to the playing module's information record.
  // NOLINTNEXTLINE(readability-identifier-naming): an operation, named as one
  void (*QueryPlayerInfo)(PlayerInfo** info);
};
extern const ModulePlayer S3M_PLAYER;

struct Module;  // a loaded module
using ModuleHandle = Module*;

// The music layer's own start-up: the Sound Blaster driver takes device slot 3 with its defaults.
void MusicStartup();
void MusicSetDefaults();
void MusicInit();
ModuleHandle MusicLoadModule(const char* fileName, const ModulePlayer* player, void* callback);
void MusicPlayModule(ModuleHandle module, int16_t extraChannels);
void MusicStopPlayback(ModuleHandle module);
void MusicFreeModule(ModuleHandle module);
void MusicClose();
// Shuts down what the layer started, sets text mode 3, writes "MIDAS Error: <text>" (or the
// uninitialization failure line when the shut-down fails) and exits with `exitCode` (0 as the
// original did; 1 when no sound device opened, a failure that must not read as success).
// `explanation`, if given, goes to standard error after the line: why, and what to do.
[[noreturn]] void MusicErrorExit(std::string_view text, int exitCode = 0,
                                 const std::string& explanation = "");

// The order of the layer's operations as they were called, for tests ("init", "load", ...).
const std::vector<std::string>& GetMusicCallLog();
// Tests: make the next shut-down of the sound device fail with this text ("" = never).
void SetShutdownFaultForTest(std::string_view text);

}  // namespace music
