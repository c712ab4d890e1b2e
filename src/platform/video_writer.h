// SPDX-License-Identifier: MIT
// --video: picture and sound of a run in one file, one video frame per retrace, written through
// FFmpeg's libraries on a thread of its own, so the program never waits for the encoder (unless
// the encoder falls more than a short queue behind).
//
// The frame rate is the VGA's, exactly: 25 175 000 / (800 x 449) = 125875/1796 frames a second.
// Frame k shows what the retrace k after the first recorded one scanned out (a text-mode retrace
// is a black frame); a retrace without a picture repeats the frame before it. The sound track is
// the mix the sound card played, starting with frame 0, silence where it played nothing, and at
// least as long as the pictures.
//
// The extension chooses the kind of file:
//  - .mkv, lossless for keeping: the VGA's 400-line scan-out (320 x 400; the 200-line modes are
//    double-scanned, as the monitor shows them), sample aspect 5:3 so that players show 4:3;
//    lossless RGB H.264 (High 4:4:4 Predictive), which also carries the exact frame rate in the
//    stream (Matroska's own timestamps are whole milliseconds); FLAC sound.
//  - .mp4, for sharing: H.264 yuv420p at 1600 x 1200 (each pixel of the 400-line picture a 5 x 3
//    block, exact in both line modes), BT.709, AAC sound, the index at the front of the file.
//
// The writer is a shared object of its own (libdemo_video.so beside the executable), loaded only
// when a run asks for a video: FFmpeg's libraries are many, and loading them at every start would
// cost more than a whole headless part. LoadVideoWriter (machine.cpp) finds it through the
// entry point below.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pc.h"
#include "platform/recorder.h"

namespace pc::detail {

class VideoWriter final : public Recorder {
 public:
  enum class Kind { LOSSLESS, SHARING };
  // The kind of file an output path asks for; false for an extension that is not known.
  static bool KindOf(const std::string& path, Kind& kind) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".mkv") kind = Kind::LOSSLESS;
    if (ext == ".mp4") kind = Kind::SHARING;
    return ext == ".mkv" || ext == ".mp4";
  }
  // Why a --video path is refused, or empty.
  static std::string Refusal(const std::string& path) {
    Kind kind;
    if (KindOf(path, kind)) return "";
    return "--video " + path + ": the file must end in .mkv (lossless) or .mp4 (for sharing)";
  }

  // The sample rate of the sound track; sound at another rate is refused.
  static constexpr int AUDIO_RATE = 44100;
  // The frame rate as a fraction.
  static constexpr int FRAME_RATE_NUM = 125875;
  static constexpr int FRAME_RATE_DEN = 1796;

  explicit VideoWriter(std::string path);
  ~VideoWriter() override;
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // Creates the file, prepares the encoders, writes the header and starts the encoder thread.
  bool Open(std::string& error) override;
  // Every retrace is wanted: one frame each.
  bool WantsPicture(uint32_t /*number*/) const override { return true; }
  // The picture scanned out at retrace `number`. False (with the reason) once the encoder has
  // failed, for instance on a full disk.
  bool Picture(uint32_t number, const pc::Picture& picture, std::string& error) override;
  // `count` frames of the mix, interleaved signed 16-bit left and right, at `rate` Hz.
  bool Audio(const int16_t* frames, int count, int rate, std::string& error) override;
  // Encodes what is queued, pads the sound to the length of the pictures, finalises the file.
  bool Finish(std::string& error) override;

  std::optional<FileIdentity> WrittenFile() const override;
  std::string Path() const override { return path_; }

  // Frames encoded so far (for progress reports).
  uint64_t FramesDone() const;

 private:
  class Encoder;
  std::string path_;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace pc::detail

// Made by the shared object; the caller owns the result.
extern "C" pc::detail::Recorder* DemoNewVideoWriter(const char* path);
using DemoNewVideoWriterFn = pc::detail::Recorder* (*)(const char* path);
