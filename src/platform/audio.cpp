// SPDX-License-Identifier: MIT
// The sound card the music layer opens: the host's sound device, which pulls the mix on its own
// thread and hands back what it played, or, in a host without one, the machine's offline renderer,
// which renders the mix in step with the machine time. Either way what is played goes to the
// recorders.
#include <algorithm>
#include <iostream>
#include <vector>

#include "platform/machine.h"

namespace pc {
namespace {

detail::OfflineAudio offlineAudio;
bool deviceAudioOpen = false;
int audioRate = 44100;
int64_t audioOpenedAt = 0;  // machine time
std::vector<float> played;  // what the sound device played, on its way to the recorders
// Diverted (DivertAudio): where the offline renderer's mix goes instead of the recorders, and
// the render function a sound device held back is to be opened with.
detail::OfflineAudio::Sink divertedTo = nullptr;
AudioRenderFn heldRender = nullptr;
void* heldUser = nullptr;

detail::OfflineAudio::Sink Sink() { return divertedTo ? divertedTo : detail::RecordAudio; }

void RenderSilence(float* frames, int count, void*) { std::fill(frames, frames + 2 * count, 0.0f); }

detail::AudioDevice* HostAudio() { return detail::CurrentHost()->HostAudio(); }

}  // namespace

bool OpenAudio(int rate, AudioRenderFn render, void* user, std::string& error) {
  CloseAudio();
  if (!detail::MachineOptions().soundCard) {
    error = "no sound card";
    return false;
  }
  audioRate = rate;
  audioOpenedAt = detail::Now();
  if (detail::AudioDevice* device = HostAudio(); device && divertedTo) {
    // Unheard until the sound is restored, where the device opens to play. It must be there now
    // as without the diversion, so it is opened once on silence and closed again.
    if (!device->Open(rate, RenderSilence, nullptr, error)) return false;
    device->Close();
    played.clear();
    device->TakePlayed(played);
    played.clear();
    heldRender = render;
    heldUser = user;
  } else if (device) {
    if (!device->Open(rate, render, user, error)) return false;
    deviceAudioOpen = true;
    return true;
  }
  offlineAudio.Open(rate, render, user, detail::Now());
  return true;
}

uint64_t AudioFramesPlayed() {
  const int64_t since = detail::Now() - audioOpenedAt;
  return since > 0 ? static_cast<uint64_t>(detail::UnitsIn(since, audioRate)) : 0;
}

void LockAudio() {
  if (deviceAudioOpen) HostAudio()->Lock();
}

void UnlockAudio() {
  if (deviceAudioOpen) HostAudio()->Unlock();
}

void CloseAudio() {
  if (deviceAudioOpen) {
    HostAudio()->Close();
    deviceAudioOpen = false;
    detail::TakeDeviceAudio();
  }
  if (offlineAudio.IsOpen()) {
    offlineAudio.RenderUpTo(detail::Now(), Sink());
    offlineAudio.Close();
  }
  heldRender = nullptr;
}

namespace detail {

void ResetAudio() {
  offlineAudio.Close();
  deviceAudioOpen = false;
  played.clear();
  divertedTo = nullptr;
  heldRender = nullptr;
  heldUser = nullptr;
}

void TakeDeviceAudio() {
  AudioDevice* device = HostAudio();
  if (!device) return;
  played.clear();
  device->TakePlayed(played);
  if (!played.empty()) RecordAudio(played.data(), static_cast<int>(played.size() / 2), audioRate);
}

void RenderAudioUpToNow() { offlineAudio.RenderUpTo(Now(), Sink()); }

void DivertAudio(OfflineAudio::Sink sink) { divertedTo = sink; }

void RestoreAudio() {
  divertedTo = nullptr;
  if (!heldRender) return;
  offlineAudio.Close();
  std::string error;
  if (HostAudio()->Open(audioRate, heldRender, heldUser, error)) {
    deviceAudioOpen = true;
  } else {
    std::cerr << "demo: no sound from here on: " << error << std::endl;
  }
  heldRender = nullptr;
}

const OfflineAudio& OfflineSound() { return offlineAudio; }

bool SoundCardOpen() { return deviceAudioOpen || offlineAudio.IsOpen() || heldRender != nullptr; }

int AudioRate() { return audioRate; }

}  // namespace detail
}  // namespace pc
