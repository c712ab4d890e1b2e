// The sound device as both SDL hosts open it: float stereo at the mix rate, a small buffer (so
// the song position a part reads is what is heard), no format changes allowed (SDL converts to
// whatever the device really plays), started at once.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <SDL2/SDL.h>
#else
#include <SDL.h>
#endif

#include <string>

namespace pc::detail {

inline constexpr int SDL_AUDIO_BUFFER_FRAMES = 1024;

// The opened device, or 0 with the reason in `error`.
inline SDL_AudioDeviceID OpenSdlAudio(int rate, SDL_AudioCallback callback, void* user,
                                      std::string& error) {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return 0;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = SDL_AUDIO_BUFFER_FRAMES;
  wanted.callback = callback;
  wanted.userdata = user;
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    error = SDL_GetError();
    if (error.empty()) error = "no sound device";
    return 0;
  }
  SDL_PauseAudioDevice(device, 0);
  return device;
}

}  // namespace pc::detail
