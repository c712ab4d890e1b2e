// SPDX-License-Identifier: MIT
// The recorders and the display: the one scan-out at a retrace goes to the recorders that want
// the picture and to the host's display, the one mix to the recorders as 16-bit samples. The
// machine owns the recorders and feeds them on the program's thread, the same way in every host.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/machine.h"
#include "platform/recorder.h"

namespace pc {
namespace {

ScanOutFn scanOut = nullptr;
std::unique_ptr<Picture> picture = std::make_unique<Picture>();
std::vector<std::unique_ptr<detail::Recorder>> recorders;
bool shown = true;         // false: nothing reaches the recorders or the display
std::vector<int16_t> pcm;  // the mix as the recorders take it

}  // namespace

void SetScanOut(ScanOutFn fn) { scanOut = fn; }

namespace detail {

void ResetRecording() {
  scanOut = nullptr;  // the VGA registers its scan-out when it is reset
  recorders.clear();
  shown = true;
}

void SetOutputsShown(bool now) { shown = now; }

bool HasRecorders() { return !recorders.empty(); }

void RecordRetrace(uint32_t number, bool latest) {
  if (!shown) return;
  bool wanted = false;
  if (!OutputHasFailed()) {
    for (const auto& recorder : recorders) wanted = wanted || recorder->WantsPicture(number);
  }
  Host& host = *CurrentHost();
  const bool show = latest && host.WantsPicture();
  if ((!wanted && !show) || !scanOut) return;
  scanOut(*picture);
  if (wanted) {
    std::string error;
    for (const auto& recorder : recorders) {
      if (recorder->WantsPicture(number) && !recorder->Picture(number, *picture, error)) {
        OutputFailed(error);
      }
    }
  }
  if (show) host.ShowPicture(*picture);
}

void RecordAudio(const float* frames, int count, int rate) {
  if (OutputHasFailed() || !shown || recorders.empty()) return;
  pcm.resize(2 * static_cast<std::size_t>(count));
  std::transform(frames, frames + pcm.size(), pcm.begin(), Pcm16Sample);
  std::string error;
  for (const auto& recorder : recorders) {
    if (!recorder->Audio(pcm.data(), count, rate, error)) OutputFailed(error);
  }
}

std::vector<OpenOutput> OpenOutputs() {
  std::vector<OpenOutput> open;
  if (const std::optional<OpenOutput> trace = TraceOutput()) open.push_back(*trace);
  for (const auto& recorder : recorders)
    open.push_back({recorder->Path(), recorder->WrittenFile(), recorder.get()});
  return open;
}

bool AddRecorder(std::unique_ptr<Recorder> recorder, std::string& error) {
  if (!recorder->Open(error)) return false;
  // Two outputs on one file would write over each other: the second is refused.
  const std::string shared =
      SharedOutputFile(OpenOutputs(), {recorder->Path(), recorder->WrittenFile(), recorder.get()});
  if (!shared.empty()) {
    error = shared;
    return false;
  }
  recorders.push_back(std::move(recorder));
  return true;
}

bool RemoveRecorder(Recorder* recorder, std::string& error) {
  for (auto it = recorders.begin(); it != recorders.end(); ++it) {
    if (it->get() != recorder) continue;
    const bool finished = recorder->Finish(error);
    recorders.erase(it);
    return finished;
  }
  return true;
}

void FinishRecorders() {
  std::string error;
  for (const auto& recorder : recorders) {
    if (!recorder->Finish(error)) OutputFailed(error);
  }
  recorders.clear();
}

std::vector<std::unique_ptr<Recorder>> MakeRecorders(const HostOptions& options) {
  std::vector<std::unique_ptr<Recorder>> made;
  if (!options.dumpDir.empty()) made.push_back(MakePngDumper(options.dumpDir, options.dumpAt));
  if (!options.wavPath.empty()) made.push_back(std::make_unique<WavWriter>(options.wavPath));
  if (!options.hashPath.empty())
    made.push_back(std::make_unique<HashRecorder>(options.hashPath, options.hashAt));
  if (!options.videoPath.empty()) made.push_back(MakeVideoWriter(options.videoPath));
  return made;
}

}  // namespace detail
}  // namespace pc
