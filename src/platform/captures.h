// SPDX-License-Identifier: MIT
// Host captures (the window's hotkeys): files in a captures/ folder of the current directory,
// made when needed, with numbered names that never overwrite one another; a screenshot as the
// PNG dumper writes it, a sound or video recording through the machine's recorders from the
// retrace it starts at.
#pragma once

#include <string>
#include <utility>

#include "platform/pc.h"

namespace pc::detail {

// "captures/demo_NNNN.<extension>" with the first number that no capture of any kind has yet
// (any entry takes a number, a link too), made as a new empty file for the capture to write;
// empty with a one-line reason when the folder or the file cannot be made.
std::string NextCapturePath(const std::string& extension, std::string& error);

// The picture as an indexed PNG, as --dump-frames writes it; says where on standard error.
void CaptureScreenshot(const Picture& picture);

class Recorder;

// A recording a hotkey starts and stops: a WAV ("wav") or a video ("mkv") recorder added to the
// running machine. On the program's thread, which feeds the recorders.
class CaptureRecording {
 public:
  explicit CaptureRecording(std::string extension) : extension_(std::move(extension)) {}
  // Starts a recording to the next capture file, or finishes the one running; says so on
  // standard error.
  void Toggle();
  bool Running() const { return recorder_ != nullptr; }
  // The machine has finished every recorder: says where a running one went.
  void RunFinished();

 private:
  std::string extension_;
  Recorder* recorder_ = nullptr;  // owned by the machine while it records
  std::string path_;
};

}  // namespace pc::detail
