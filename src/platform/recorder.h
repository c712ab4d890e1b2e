// SPDX-License-Identifier: MIT
// Recorders: what a run writes down (picture dumps, the WAV, later video, picture hashes,
// progress). The machine owns them and feeds them, the same way in every host: the picture of a
// retrace from its one scan-out, the mix as the sound card plays it. All calls come from the
// thread that runs the program; a host with an audio thread of its own hands the played sound
// over at each retrace.
//
// Every output is opened before the program starts (Open), so that a bad path is reported before
// the first prompt; a write that fails later makes the call return false, and the machine ends
// the run with exit code 1. Errors are one line that names the output and says why.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_identity.h"
#include "platform/pc.h"

namespace pc::detail {

class Recorder {
 public:
  virtual ~Recorder() = default;

  // Opens the output. False with a one-line reason on failure.
  virtual bool Open(std::string& error) = 0;
  // Whether the picture of retrace `number` is wanted (the machine scans out only when someone
  // wants the picture).
  virtual bool WantsPicture(uint32_t /*number*/) const { return false; }
  // The picture scanned out at retrace `number` (graphics or text mode).
  virtual bool Picture(uint32_t /*number*/, const pc::Picture& /*picture*/,
                       std::string& /*error*/) {
    return true;
  }
  // `count` frames of the mix, interleaved signed 16-bit left and right, at `rate` Hz.
  virtual bool Audio(const int16_t* /*frames*/, int /*count*/, int /*rate*/,
                     std::string& /*error*/) {
    return true;
  }
  // The run is over (however it ended): completes and closes the output.
  virtual bool Finish(std::string& error) = 0;
  // Once open: the regular file the output writes, if it writes one, so that two outputs on one
  // file are refused.
  virtual std::optional<FileIdentity> WrittenFile() const { return std::nullopt; }
  // The file or folder the output was given, for the messages that name it.
  virtual std::string Path() const { return ""; }
  // Whether the output would put a file of its own in place of `file` (another output's) under
  // a name it writes, as the picture folder does with its NNNNNN.png.
  virtual bool WouldReplace(const FileIdentity& /*file*/) const { return false; }
};

// A recorder that could not be made: its Open reports why, so the run is refused before the
// dialogue like any other output that cannot be opened.
class UnavailableRecorder final : public Recorder {
 public:
  explicit UnavailableRecorder(std::string reason) : reason_(std::move(reason)) {}
  bool Open(std::string& error) override {
    error = reason_;
    return false;
  }
  bool Finish(std::string&) override { return true; }

 private:
  std::string reason_;
};

using RetraceRanges = std::vector<std::pair<uint32_t, uint32_t>>;
// Whether `number` lies in one of the ranges; empty ranges hold every retrace.
inline bool InRanges(const RetraceRanges& ranges, uint32_t number) {
  if (ranges.empty()) return true;
  for (const auto& [first, last] : ranges) {
    if (number >= first && number <= last) return true;
  }
  return false;
}

// --dump-frames: each wanted retrace in graphics mode as DIR/NNNNNN.png, an 8-bit indexed PNG
// whose palette is the DAC expanded as (v << 2) | (v >> 4). Open makes the folder (with its
// parents). `at` empty = every retrace.
class PngDumper final : public Recorder {
 public:
  PngDumper(std::string dir, RetraceRanges at) : dir_(std::move(dir)), at_(std::move(at)) {}
  bool Open(std::string& error) override;
  bool WantsPicture(uint32_t number) const override;
  bool Picture(uint32_t number, const pc::Picture& picture, std::string& error) override;
  bool Finish(std::string&) override { return true; }
  bool WouldReplace(const FileIdentity& file) const override;
  std::string Path() const override { return dir_; }

 private:
  std::string dir_;
  RetraceRanges at_;
};

// The --dump-frames recorder of this build: a PngDumper (png_recorder.cpp), or in a build
// without libpng one that refuses to open (no_png_recorder.cpp).
std::unique_ptr<Recorder> MakePngDumper(const std::string& dir, const RetraceRanges& at);

// --wav: the mix as a RIFF/WAVE file, 16-bit stereo. The header is written at Open (no frames)
// and brought up to date at least once a second of sound, so a run that is killed outright
// still leaves a file that players read up to that point.
class WavWriter final : public Recorder {
 public:
  // The RIFF sizes are 32-bit: a file holds at most MAX_DATA_BYTES of sound (about 6 h 45 min).
  // Sound beyond `maxDataBytes` is refused with an error (the file stays valid), as a full disk.
  static constexpr uint32_t MAX_DATA_BYTES = 0xFFFFFFFFu - 36u - 3u;  // whole frames
  explicit WavWriter(std::string path, uint32_t maxDataBytes = MAX_DATA_BYTES)
      : path_(std::move(path)), maxDataBytes_(maxDataBytes) {}
  ~WavWriter() override;
  bool Open(std::string& error) override;
  bool Audio(const int16_t* frames, int count, int rate, std::string& error) override;
  bool Finish(std::string& error) override;
  std::optional<FileIdentity> WrittenFile() const override { return identity_; }
  std::string Path() const override { return path_; }

  static constexpr int DEFAULT_RATE = 44100;

 private:
  bool WriteHeader();
  bool Fail(std::string& error);

  std::string path_;
  uint32_t maxDataBytes_;
  std::FILE* file_ = nullptr;
  std::optional<FileIdentity> identity_;
  int rate_ = DEFAULT_RATE;
  uint32_t dataBytes_ = 0;
  uint32_t framesSinceHeader_ = 0;
  std::vector<unsigned char> bytes_;
};

// Picture hashes: for each wanted retrace in graphics mode one line "R hex" in the file, the
// SHA-256 of the picture's 8-bit indices row by row (width x height) followed by its 768 six-bit
// DAC values. `at` empty = every retrace.
class HashRecorder final : public Recorder {
 public:
  HashRecorder(std::string path, RetraceRanges at) : path_(std::move(path)), at_(std::move(at)) {}
  ~HashRecorder() override;
  bool Open(std::string& error) override;
  bool WantsPicture(uint32_t number) const override { return InRanges(at_, number); }
  bool Picture(uint32_t number, const pc::Picture& picture, std::string& error) override;
  bool Finish(std::string& error) override;
  std::optional<FileIdentity> WrittenFile() const override { return identity_; }
  std::string Path() const override { return path_; }

  // The hash of one picture, as written.
  static std::string PictureHash(const pc::Picture& picture);

 private:
  std::string Fault() const;

  std::string path_;
  RetraceRanges at_;
  std::FILE* file_ = nullptr;
  std::optional<FileIdentity> identity_;
};

// The recorders the options ask for, in a fixed order (dumps, the WAV, the video).
std::vector<std::unique_ptr<Recorder>> MakeRecorders(const HostOptions& options);

// Writes an 8-bit indexed PNG; the palette is the DAC expanded as (v << 2) | (v >> 4).
// False with errno set (or EIO) on failure.
bool WriteIndexedPng(const std::string& path, const pc::Picture& picture);

}  // namespace pc::detail
