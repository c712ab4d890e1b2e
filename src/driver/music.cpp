// SPDX-License-Identifier: MIT
#include "driver/music.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <memory>

#include "modex/vga.h"
#include "platform/pc.h"

namespace music {

MusicSettingsRecord MusicSettings{};

struct Module {
  std::unique_ptr<openmpt::module> player;
};

namespace {

// Sound Blaster defaults of device slot 3.
constexpr uint16_t SB_DEFAULT_PORT = 0x220;
constexpr uint8_t SB_DEFAULT_IRQ = 5;
constexpr uint8_t SB_DEFAULT_DMA = 1;
constexpr int16_t SB_DEVICE_SLOT = 3;

SoundDeviceState device{};
bool deviceOpen = false;
ModuleHandle playing = nullptr;
PlayerInfo playerInfo{};
std::vector<std::string> callLog;
std::string shutdownFault;

void Log(const std::string& call) { callLog.push_back(call); }

// The sound card mixes in blocks of one size, like the halves of a DMA buffer, however much the
// device asks for at a time: the player's samples depend on how its output is cut into reads,
// so one block size gives the same sound in every host (a window's callback, the page's, the
// headless renderer's steps). A block starts with the module or with its end.
constexpr std::size_t MIX_BLOCK_FRAMES = 1024;
float mixBlock[2 * MIX_BLOCK_FRAMES];
std::size_t mixBlockServed = MIX_BLOCK_FRAMES;  // frames of mixBlock already handed out
uint64_t framesServed = 0;                      // frames handed to the device since it opened

// Where the player stood when each of the latest blocks began, so that a part reads the song
// position of the sound being heard, not of the sound mixed ahead of it (by the device's buffer,
// which differs between hosts). Enough blocks for any device buffer ahead of the hearing.
struct MixedBlock {
  uint64_t firstFrame;  // in framesServed's count
  PlayerInfo info;
};
constexpr std::size_t KEPT_BLOCKS = 32;
MixedBlock mixedBlocks[KEPT_BLOCKS];
std::size_t mixedBlockCount = 0;  // all blocks mixed since the module began; the latest are kept

PlayerInfo PlayerState(openmpt::module& m) {
  PlayerInfo info{};
  info.numChannels = static_cast<uint16_t>(m.get_num_channels());
  info.speed = static_cast<uint16_t>(m.get_current_speed());
  info.tempo = static_cast<uint16_t>(m.get_current_tempo());
  info.pattern = static_cast<uint16_t>(m.get_current_pattern());
  info.songPosition = static_cast<uint16_t>(m.get_current_order());
  info.row = static_cast<uint16_t>(m.get_current_row());
  return info;
}

// A new block from the player (silence once the module is gone).
void MixBlock() {
  if (playing) {
    mixedBlocks[mixedBlockCount % KEPT_BLOCKS] = {framesServed, PlayerState(*playing->player)};
    ++mixedBlockCount;
  }
  std::size_t done = 0;
  while (playing && done < MIX_BLOCK_FRAMES) {
    const std::size_t n = playing->player->read_interleaved_stereo(
        device.mixRate, MIX_BLOCK_FRAMES - done, mixBlock + 2 * done);
    if (n == 0) break;
    done += n;
  }
  std::fill(mixBlock + 2 * done, mixBlock + 2 * MIX_BLOCK_FRAMES, 0.0f);
  mixBlockServed = 0;
}

// Fills the sound card's buffer from the mixed blocks: the playing module, or silence.
void Render(float* frames, int count, void*) {
  auto left = static_cast<std::size_t>(count);
  while (left > 0) {
    if (mixBlockServed == MIX_BLOCK_FRAMES) MixBlock();
    const std::size_t n = std::min(left, MIX_BLOCK_FRAMES - mixBlockServed);
    frames = std::copy_n(mixBlock + 2 * mixBlockServed, 2 * n, frames);
    mixBlockServed += n;
    framesServed += n;
    left -= n;
  }
}

// "A220 I5 D1 T4": the card's settings as the BLASTER variable gives them.
void ReadBlasterVariable() {
  const char* blaster = std::getenv("BLASTER");
  if (!blaster) return;
  for (const char* p = blaster; *p;) {
    while (*p == ' ') ++p;
    if (!*p) break;
    const char key = static_cast<char>(*p | 0x20);
    char* end = nullptr;
    const long value = std::strtol(p + 1, &end, key == 'a' ? 16 : 10);
    if (end == p + 1) {
      while (*p && *p != ' ') ++p;
      continue;
    }
    if (key == 'a') device.port = static_cast<uint16_t>(value);
    if (key == 'i') device.irq = static_cast<uint8_t>(value);
    if (key == 'd') device.dma = static_cast<uint8_t>(value);
    if (key == 't') device.cardType = static_cast<int16_t>(value);
    device.fromBlasterVariable = true;
    p = end;
    while (*p && *p != ' ') ++p;
  }
}

// Closes the device; returns the failure text, or "" on success.
std::string ShutDownDevice() {
  // The sound card's thread reads `playing` while the device is open.
  pc::LockAudio();
  playing = nullptr;
  pc::UnlockAudio();
  if (deviceOpen) {
    pc::CloseAudio();
    deviceOpen = false;
  }
  std::string fault;
  fault.swap(shutdownFault);
  return fault;
}

// The record of the block being heard at frame `heard`: the latest kept block that has begun
// by then (the oldest kept one when all began later); nullptr before the first block, or when
// the device lags behind the clock and the heard frame is past every block mixed.
const PlayerInfo* HeardBlockInfo(uint64_t heard) {
  if (mixedBlockCount == 0) return nullptr;
  std::size_t k = mixedBlockCount - 1;
  if (mixedBlocks[k % KEPT_BLOCKS].firstFrame + MIX_BLOCK_FRAMES <= heard) return nullptr;
  const std::size_t oldest = mixedBlockCount > KEPT_BLOCKS ? mixedBlockCount - KEPT_BLOCKS : 0;
  while (k > oldest && mixedBlocks[k % KEPT_BLOCKS].firstFrame > heard) --k;
  return &mixedBlocks[k % KEPT_BLOCKS].info;
}

// The player's record as heard now; the player's own state when no mixed block is heard.
void QueryPlayerInfo(PlayerInfo** info) {
  const uint64_t heard = pc::AudioFramesPlayed();
  pc::LockAudio();
  if (playing) {
    const PlayerInfo* block = HeardBlockInfo(heard);
    playerInfo = block ? *block : PlayerState(*playing->player);
  }
  pc::UnlockAudio();
  *info = &playerInfo;
}

}  // namespace

const ModulePlayer S3M_PLAYER = {"S3M player", QueryPlayerInfo};

const SoundDeviceState& GetSoundDevice() { return device; }
const std::vector<std::string>& GetMusicCallLog() { return callLog; }
void SetShutdownFaultForTest(std::string_view text) { shutdownFault = text; }

void MusicStartup() {
  device = SoundDeviceState{SB_DEFAULT_PORT, SB_DEFAULT_IRQ, SB_DEFAULT_DMA, -1, 0, 0, false};
  deviceOpen = false;
  playing = nullptr;
  mixBlockServed = MIX_BLOCK_FRAMES;
  framesServed = 0;
  mixedBlockCount = 0;
  playerInfo = PlayerInfo{};
  callLog.clear();
}

void MusicSetDefaults() {
  Log("setDefaults");
  MusicSettings = MusicSettingsRecord{-1, -1, -1, -1, -1, 44100, 0};
}

void MusicInit() {
  Log("init");
  if (MusicSettings.soundDevice == SB_DEVICE_SLOT && MusicSettings.soundPort == -1 &&
      MusicSettings.soundIrq == -1 && MusicSettings.soundDma == -1) {
    ReadBlasterVariable();
  }
  if (MusicSettings.soundPort != -1) device.port = static_cast<uint16_t>(MusicSettings.soundPort);
  if (MusicSettings.soundIrq != -1) device.irq = static_cast<uint8_t>(MusicSettings.soundIrq);
  if (MusicSettings.soundDma != -1) device.dma = static_cast<uint8_t>(MusicSettings.soundDma);
  if (MusicSettings.soundCardType != -1) device.cardType = MusicSettings.soundCardType;
  device.mixRate = MusicSettings.mixRate;
  device.outputMode = MusicSettings.outputMode;
  framesServed = 0;  // the device counts from its opening
  mixBlockServed = MIX_BLOCK_FRAMES;
  std::string error;
  if (!pc::OpenAudio(device.mixRate, Render, nullptr, error)) {
    // The original's line; then the host's reason, with what to do, for the user of today.
    MusicErrorExit("Sound Device hardware failure", 1, error);
  }
  deviceOpen = true;
}

namespace {
// The largest module file read: far more than any module a DOS machine could hold.
constexpr std::uintmax_t MAX_MODULE_BYTES = 64u << 20;
}  // namespace

ModuleHandle MusicLoadModule(const char* fileName, const ModulePlayer*, void*) {
  Log("load");
  // Read up to the size the file has: a name that is not a plain file (a device that never ends,
  // such as /dev/zero) is no module file.
  std::error_code ec;
  const auto status = std::filesystem::status(fileName, ec);
  const std::uintmax_t size = std::filesystem::is_regular_file(status)
                                  ? std::filesystem::file_size(fileName, ec)
                                  : std::uintmax_t{0};
  std::ifstream file(fileName, std::ios::binary);
  if (!file || ec || !std::filesystem::is_regular_file(status))
    MusicErrorExit("Unable to open file");
  if (size > MAX_MODULE_BYTES) MusicErrorExit("Invalid module file");
  std::vector<char> bytes(static_cast<std::size_t>(size));
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  auto module = std::make_unique<Module>();
  try {
    module->player = std::make_unique<openmpt::module>(bytes);
  } catch (const std::exception&) {
    MusicErrorExit("Invalid module file");
  }
  // A DOS player loops the order list for as long as the demo runs.
  module->player->set_repeat_count(-1);
  return module.release();
}

void MusicPlayModule(ModuleHandle module, int16_t) {
  Log("play");
  pc::LockAudio();
  module->player->set_position_order_row(0, 0);
  playing = module;
  mixBlockServed = MIX_BLOCK_FRAMES;  // the module from the next frame the device asks for
  mixedBlockCount = 0;
  pc::UnlockAudio();
}

void MusicStopPlayback(ModuleHandle module) {
  Log("stop");
  pc::LockAudio();
  if (playing == module) {
    playing = nullptr;
    mixBlockServed = MIX_BLOCK_FRAMES;  // silence from the next frame on
  }
  pc::UnlockAudio();
}

void MusicFreeModule(ModuleHandle module) {
  Log("free");
  delete module;
}

void MusicClose() {
  Log("close");
  const std::string fault = ShutDownDevice();
  if (!fault.empty()) {
    vga::BiosSetMode(0x03);
    pc::ConsoleWriteLine("FATAL MIDAS uninitialization failure: " + fault);
    pc::Halt(0);
  }
}

void MusicErrorExit(std::string_view text, int exitCode, const std::string& explanation) {
  Log("errorExit");
  const std::string fault = ShutDownDevice();
  vga::BiosSetMode(0x03);
  if (!fault.empty()) {
    pc::ConsoleWriteLine("FATAL MIDAS uninitialization failure: " + fault);
  } else {
    pc::ConsoleWriteLine("MIDAS Error: " + std::string(text));
  }
  if (!explanation.empty()) std::cerr << "demo: " << explanation << std::endl;
  pc::Halt(exitCode);
}

}  // namespace music
