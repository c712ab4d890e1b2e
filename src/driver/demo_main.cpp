// SPDX-License-Identifier: MIT
#include "driver/demo_main.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/module.h"
#include "driver/music.h"
#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "parts/music_link.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"
#include "toolkit3d/numbers.h"

namespace driver {

char soundAnswer = 0;
int16_t portDigit = 0;

namespace {

pc::InterruptHandler savedKeyboardVector = nullptr;
music::ModuleHandle moduleHandle = nullptr;

constexpr const char* SOUND_QUESTION = "You have Sound Blaster Pro?  (Y/N): ";
constexpr const char* PORT_QUESTION = "Input base port (2x0) <for \"220\" input \"2\": ";
constexpr const char* IRQ_QUESTION = "Input IRQ: ";
constexpr const char* DMA_QUESTION = "Input DMA: ";
// The line end that an empty answer line gives as its first character.
constexpr char LINE_END = '\r';

// Reads a whole number the way the console's Readln does: blanks and line ends before it are
// skipped, the first word is the answer, the rest of the line is discarded. The end of input
// gives 0; a word that is not a whole number ends the program with error 106.
int16_t ReadNumber(const char* site) {
  std::string line;
  while (pc::ConsoleReadLine(line)) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const std::size_t end = line.find_first_of(" \t", start);
    const std::string word =
        line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t i = 0;
    bool negative = false;
    if (word[i] == '+' || word[i] == '-') negative = word[i++] == '-';
    int base = 10;
    if (i < word.size() && word[i] == '$') {
      base = 16;
      ++i;
    }
    if (i == word.size()) pc::RuntimeError(106, site);
    long value = 0;
    for (; i < word.size(); ++i) {
      const int c = std::tolower(static_cast<unsigned char>(word[i]));
      int digit;
      if (c >= '0' && c <= '9') {
        digit = c - '0';
      } else if (base == 16 && c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else {
        pc::RuntimeError(106, site);
      }
      value = value * base + digit;
      if (value > 65535) pc::RuntimeError(106, site);
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) {
      if (base != 16) pc::RuntimeError(106, site);
    }
    return static_cast<int16_t>(static_cast<uint16_t>(value));
  }
  return 0;
}

// The song position as the playing S3M player reports it.
uint16_t QuerySongPosition() {
  music::PlayerInfo* info = nullptr;
  music::S3M_PLAYER.QueryPlayerInfo(&info);
  return info->songPosition;
}

void RunPart(const parts::PartEntry& part, bool endPart) {
  if (!part.run) return;
  pc::PartBegins({part.letter, part.name, endPart});
  modex::ResetFlipStats();
  part.run();
  std::string line = "{\"part\":\"" + std::string(1, part.letter) + "\",\"name\":\"" + part.name +
                     "\",\"frames\":" + std::to_string(modex::FlipCount()) +
                     ",\"first_retrace\":" + std::to_string(modex::FirstFlipRetrace()) +
                     ",\"last_retrace\":" + std::to_string(modex::LastFlipRetrace());
  if (parts::songPositionQuery) {
    line += ",\"song_position\":" + std::to_string(parts::songPositionQuery());
  }
  pc::TraceLine(line + "}");
}

// Restores interrupt 9 on every way out of the visual parts, error exits included.
struct KeyboardHookGuard {
  KeyboardHookGuard() { InstallKeyboardHook(); }
  ~KeyboardHookGuard() { RemoveKeyboardHook(); }
};

}  // namespace

bool MusicAnswered() { return soundAnswer == 'Y' || soundAnswer == 'y'; }

bool WindowsHostPresent() {
  if (pc::MultiplexInterrupt(0x1687) == 0) return true;              // DPMI host installed
  if ((pc::MultiplexInterrupt(0x1600) & 0xFF) == 0x01) return true;  // enhanced-mode Windows
  if (pc::MultiplexInterrupt(0x160A) == 0) return true;  // Windows version query answered
  if (pc::MultiplexInterrupt(0x4680) == 0) return true;  // real- or standard-mode Windows
  return false;
}

void WriteModuleFile() {
  int handle = -1;
  if (int error = pc::FileCreate(MODULE_FILE_NAME, handle))
    pc::RuntimeError(error, "WriteModuleFile.create");
  for (std::size_t i = 0; i < MODULE_SIZE; ++i) {
    if (int error = pc::FileWriteByte(handle, EmbeddedModule[i])) {
      pc::FileClose(handle);
      pc::RuntimeError(error, "WriteModuleFile.write");
    }
  }
  if (int error = pc::FileClose(handle)) pc::RuntimeError(error, "WriteModuleFile.close");
}

void RunSoundDialogue() {
  std::string line;
  for (;;) {
    pc::ConsoleWriteLine(SOUND_QUESTION);
    if (!pc::ConsoleReadLine(line)) {
      // Asking again could never be answered: take the end of input as "N".
      pc::ConsoleWriteLine("No answer (end of input): running without sound.");
      soundAnswer = 'N';
      break;
    }
    soundAnswer = line.empty() ? LINE_END : line[0];
    if (soundAnswer == 'n' || soundAnswer == 'N' || soundAnswer == 'y' || soundAnswer == 'Y') break;
  }
  if (!MusicAnswered()) return;

  pc::ConsoleWriteLine(PORT_QUESTION);
  portDigit = ReadNumber("RunSoundDialogue.port");
  if (portDigit >= 1 && portDigit <= 6)
    music::MusicSettings.soundPort = static_cast<int16_t>(SB_PORT_TABLE[portDigit]);
  pc::ConsoleWriteLine(IRQ_QUESTION);
  music::MusicSettings.soundIrq = ReadNumber("RunSoundDialogue.irq");
  pc::ConsoleWriteLine(DMA_QUESTION);
  music::MusicSettings.soundDma = ReadNumber("RunSoundDialogue.dma");

  music::MusicInit();
  moduleHandle = music::MusicLoadModule(MODULE_FILE_NAME, &music::S3M_PLAYER, nullptr);
  music::MusicPlayModule(moduleHandle, 0);
}

void KeyboardHook() {
  pc::EnableInterrupts();
  const uint8_t byte = pc::InPort(pc::PORT_KEYBOARD_DATA);
  if ((byte & 0x7F) == 0x61) {
    // 61h or E1h (the Pause key's prefix): swallowed and acknowledged here.
    const uint8_t control = pc::InPort(pc::PORT_SYSTEM_CONTROL);
    pc::OutPort(pc::PORT_SYSTEM_CONTROL, control | 0x80);
    pc::OutPort(pc::PORT_SYSTEM_CONTROL, control);
    pc::DisableInterrupts();
    pc::OutPort(pc::PORT_PIC_COMMAND, 0x20);
    return;
  }
  if (savedKeyboardVector) savedKeyboardVector();
}

void InstallKeyboardHook() {
  savedKeyboardVector = pc::GetInterruptVector(9);
  pc::SetInterruptVector(9, KeyboardHook);
}

void RemoveKeyboardHook() {
  if (pc::GetInterruptVector(9) == KeyboardHook) pc::SetInterruptVector(9, savedKeyboardVector);
}

void RunVisualParts(const parts::PartEntry (&sequence)[parts::PART_COUNT]) {
  std::vector<pc::PartLength> lengths;
  for (const parts::PartEntry& part : sequence) lengths.push_back({part.letter, part.frames});
  pc::ExpectParts(lengths);
  RunPart(sequence[0], false);
  // B..G, each only if the last keyboard event is not the ESC press.
  for (int i = 1; i <= 6; ++i) {
    if (parts::EscPressed()) break;
    RunPart(sequence[i], false);
  }
  RunPart(sequence[parts::PART_COUNT - 1], true);
}

void ResetProgramState() {
  soundAnswer = 0;
  portDigit = 0;
  moduleHandle = nullptr;
  savedKeyboardVector = nullptr;
  parts::songPositionQuery = nullptr;
  vga::Reset();  // the machine starts in text mode with the VGA at its power-on state
  modex::ResetModeX();
  toolkit::ResetToolkit();
  music::MusicStartup();
  parts::ResetParts();
}

void DemoMain() {
  ResetProgramState();
  parts::AllocateWorkBuffers();
  toolkit::InitToolkit();
  // What the parts can make ahead, the host may make in the time its waits would sleep.
  pc::SetIdleWork(parts::PrepareStep);

  if (WindowsHostPresent()) {
    pc::ConsoleWriteLine("Ops! Windows load! ");
    pc::Halt(0);
  }
  WriteModuleFile();

  music::MusicSetDefaults();
  music::MusicSettings.soundDevice = 3;
  music::MusicSettings.soundCardType = 4;
  music::MusicSettings.outputMode = 6;
  music::MusicSettings.mixRate = 44100;
  RunSoundDialogue();
  // Part A follows the music; it may ask the player for the song position while music plays.
  parts::songPositionQuery = MusicAnswered() ? QuerySongPosition : nullptr;

  {
    KeyboardHookGuard hook;
    RunVisualParts(parts::PART_SEQUENCE);
    parts::FreeWorkBuffers();
    if (MusicAnswered()) {
      parts::songPositionQuery = nullptr;
      music::MusicStopPlayback(moduleHandle);
      music::MusicFreeModule(moduleHandle);
      moduleHandle = nullptr;
      music::MusicClose();
    }
  }
  pc::Halt(0);
}

}  // namespace driver
