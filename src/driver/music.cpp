#include "driver/music.h"

#include <cstdlib>
#include <fstream>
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

// Fills the sound card's buffer: the playing module, or silence.
void Render(int16_t* frames, int count, void*) {
  if (playing) {
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(count)) {
      const std::size_t n = playing->player->read_interleaved_stereo(
          device.mixRate, static_cast<std::size_t>(count) - done, frames + 2 * done);
      if (n == 0) break;
      done += n;
    }
    for (std::size_t i = 2 * done; i < 2 * static_cast<std::size_t>(count); ++i) frames[i] = 0;
  } else {
    for (int i = 0; i < 2 * count; ++i) frames[i] = 0;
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

void QueryPlayerInfo(PlayerInfo** info) {
  pc::LockAudio();
  if (playing) {
    openmpt::module& m = *playing->player;
    playerInfo.numChannels = static_cast<uint16_t>(m.get_num_channels());
    playerInfo.speed = static_cast<uint16_t>(m.get_current_speed());
    playerInfo.tempo = static_cast<uint16_t>(m.get_current_tempo());
    playerInfo.pattern = static_cast<uint16_t>(m.get_current_pattern());
    playerInfo.songPosition = static_cast<uint16_t>(m.get_current_order());
    playerInfo.row = static_cast<uint16_t>(m.get_current_row());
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
  std::string error;
  if (!pc::OpenAudio(device.mixRate, Render, nullptr, error)) {
    MusicErrorExit("Sound Device hardware failure");
  }
  deviceOpen = true;
}

ModuleHandle MusicLoadModule(const char* fileName, const ModulePlayer*, void*) {
  Log("load");
  std::ifstream file(fileName, std::ios::binary);
  if (!file) MusicErrorExit("Unable to open file");
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  auto module = std::make_unique<Module>();
  try {
    module->player = std::make_unique<openmpt::module>(bytes);
  } catch (const std::exception&) {
    MusicErrorExit("Invalid module file");
  }
  // A DOS player loops the order list for as long as the demo runs.
  module->player->set_repeat_count(-1);
  // No dither on the 16-bit output: its noise is random, so two runs would differ.
  module->player->ctl_set_integer("dither", 0);
  return module.release();
}

void MusicPlayModule(ModuleHandle module, int16_t) {
  Log("play");
  pc::LockAudio();
  module->player->set_position_order_row(0, 0);
  playing = module;
  pc::UnlockAudio();
}

void MusicStopPlayback(ModuleHandle module) {
  Log("stop");
  pc::LockAudio();
  if (playing == module) playing = nullptr;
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

void MusicErrorExit(std::string_view text) {
  Log("errorExit");
  const std::string fault = ShutDownDevice();
  vga::BiosSetMode(0x03);
  if (!fault.empty()) {
    pc::ConsoleWriteLine("FATAL MIDAS uninitialization failure: " + fault);
  } else {
    pc::ConsoleWriteLine("MIDAS Error: " + std::string(text));
  }
  pc::Halt(0);
}

}  // namespace music
