// SPDX-License-Identifier: MIT
#include "platform/sdl_audio.h"

#include <algorithm>

namespace pc::detail {

bool SdlAudio::Open(int rate, AudioRenderFn render, void* user, std::string& error) {
  // Closing first stops the old device's callback before the render function it uses is replaced.
  Close();
  render_ = render;
  renderUser_ = user;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = SDL_AUDIO_BUFFER_FRAMES;
  wanted.callback = Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  // A device number of 0 means failure, and as device_ stays 0, Hold, Lock, Unlock and Close then
  // do nothing.
  if (device_ == 0) {
    error = SDL_GetError();
    if (error.empty()) error = "no sound device";
    return false;
  }
  // SDL opens a device paused; this starts the callbacks.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Hold(bool hold) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, hold ? 1 : 0);
}

void SdlAudio::Lock() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudio::Unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlAudio::SetVolume(int volume) { volume_ = std::clamp(volume, 0, FULL_VOLUME); }

// Appends to the caller's frames and empties the store. The mutex is the one Callback takes while
// adding.
void SdlAudio::TakePlayed(std::vector<float>& frames) {
  std::lock_guard lock(playedMutex_);
  frames.insert(frames.end(), played_.begin(), played_.end());
  played_.clear();
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  auto* frames = reinterpret_cast<float*>(stream);
  // A frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
  const int count = bytes / static_cast<int>(2 * sizeof(float));
  audio->render_(frames, count, audio->renderUser_);
  {
    // The mix is recorded as it is made, whatever the volume it is heard at.
    std::lock_guard lock(audio->playedMutex_);
    audio->played_.insert(audio->played_.end(), frames, frames + 2 * count);
  }
  // Applied after recording, so volume 50 halves what is heard but not what TakePlayed returns.
  const int volume = audio->HeardVolume();
  if (volume < FULL_VOLUME) {
    const float gain = static_cast<float>(volume) / FULL_VOLUME;
    for (int i = 0; i < 2 * count; ++i) frames[i] *= gain;
  }
}

}  // namespace pc::detail
