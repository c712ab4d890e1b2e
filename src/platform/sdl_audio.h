// SPDX-License-Identifier: MIT
// The sound device of both SDL hosts (the window, the page): float stereo at the mix rate, a
// small buffer (so the song position a part reads is what is heard), no format changes allowed
// (SDL converts to whatever the device really plays), started at once. SDL's audio callback pulls
// the mix (on SDL's audio thread in the window, between the program's waits in the page); what it
// played is kept for the recorders, which take it on the program's thread.
#pragma once

#include <SDL2/SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/host.h"

namespace pc::detail {

inline constexpr int SDL_AUDIO_BUFFER_FRAMES = 1024;

class SdlAudio : public AudioDevice {
 public:
  ~SdlAudio() override { Close(); }

  bool Open(int rate, AudioRenderFn render, void* user, std::string& error) override;
  // Holds the sound where it is (the song does not move on) and lets it go on from there.
  void Hold(bool hold);
  // SDL's device lock keeps the callback out (in the page, where the callback never runs while
  // the program does, it is no lock at all).
  void Lock() override;
  void Unlock() override;
  void Close() override;

  // The loudness heard, 0..FULL_VOLUME (--volume, --mute); the recordings keep the mix as made.
  void SetVolume(int volume);
  static constexpr int FULL_VOLUME = 100;

  void TakePlayed(std::vector<float>& frames) override;

 protected:
  // The loudness the sound is heard at now, 0..FULL_VOLUME; asked at each callback.
  virtual int HeardVolume() const { return volume_; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  int volume_ = FULL_VOLUME;  // set before the device opens
  AudioRenderFn render_ = nullptr;
  void* renderUser_ = nullptr;
  std::mutex playedMutex_;
  std::vector<float> played_;
};

}  // namespace pc::detail
