// SPDX-License-Identifier: MIT
// The WAV writer: RIFF/WAVE, 16-bit stereo PCM, the header kept up to date as the file grows.
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/recorder.h"

namespace pc::detail {
namespace {

constexpr uint16_t CHANNELS = 2;
constexpr uint16_t BITS = 16;
constexpr uint32_t BYTES_PER_FRAME = CHANNELS * BITS / 8;
constexpr long HEADER_BYTES = 44;

void Put32(unsigned char* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* at, uint16_t v) {
  at[0] = static_cast<unsigned char>(v);
  at[1] = static_cast<unsigned char>(v >> 8);
}

}  // namespace

WavWriter::~WavWriter() {
  if (file_) std::fclose(file_);
}

bool WavWriter::Open(std::string& error) {
  file_ = OpenFile(path_, "wb");
  if (!file_) return Fail(error);
  identity_ = IdentityOfOpenFile(fileno(file_));
  // Unbuffered: a write that fails (a full disk) says how much of it reached the file, so that
  // the header can count exactly that.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  if (!WriteHeader() || std::fflush(file_) != 0) return Fail(error);
  return true;
}

bool WavWriter::WriteHeader() {
  unsigned char h[HEADER_BYTES];
  std::memcpy(h, "RIFF", 4);
  Put32(h + 4, 36 + dataBytes_);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, CHANNELS);
  Put32(h + 24, static_cast<uint32_t>(rate_));
  Put32(h + 28, static_cast<uint32_t>(rate_) * BYTES_PER_FRAME);
  Put16(h + 32, BYTES_PER_FRAME);
  Put16(h + 34, BITS);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, dataBytes_);
  return std::fwrite(h, 1, sizeof h, file_) == sizeof h;
}

bool WavWriter::Audio(const int16_t* frames, int count, int rate, std::string& error) {
  if (!file_) return true;
  if (dataBytes_ == 0) rate_ = rate;
  if (static_cast<uint64_t>(count) * BYTES_PER_FRAME > maxDataBytes_ - dataBytes_) {
    // The header could no longer count the sound: the file is finished as it is.
    error = "the WAV file " + path_ + " is full (a WAV file holds at most 4 GB of sound)";
    std::string closing;
    if (!Finish(closing)) error = closing;
    return false;
  }
  bytes_.resize(static_cast<std::size_t>(count) * BYTES_PER_FRAME);
  for (int i = 0; i < count * CHANNELS; ++i)
    Put16(&bytes_[2 * i], static_cast<uint16_t>(frames[i]));
  const std::size_t written = std::fwrite(bytes_.data(), 1, bytes_.size(), file_);
  dataBytes_ += static_cast<uint32_t>(written - written % BYTES_PER_FRAME);
  if (written != bytes_.size()) {
    // What did reach the file stays playable: the header is brought up to it (rewriting bytes
    // that exist needs no more room on a full disk).
    const int cause = errno;
    if (std::fseek(file_, 0, SEEK_SET) == 0) WriteHeader();
    errno = cause;
    return Fail(error);
  }
  framesSinceHeader_ += static_cast<uint32_t>(count);
  if (framesSinceHeader_ >= static_cast<uint32_t>(rate_)) {
    // What is in the file first, then a header that counts it.
    framesSinceHeader_ = 0;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0 || !WriteHeader() ||
        std::fseek(file_, 0, SEEK_END) != 0 || std::fflush(file_) != 0) {
      return Fail(error);
    }
  }
  return true;
}

bool WavWriter::Finish(std::string& error) {
  if (!file_) return true;
  const bool written = std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0 &&
                       WriteHeader() && std::fflush(file_) == 0;
  const int saved = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written) errno = saved;
  if (!written || !closed) return Fail(error);
  return true;
}

bool WavWriter::Fail(std::string& error) {
  const int cause = errno != 0 ? errno : EIO;
  error = "cannot write the WAV file " + path_ + ": " + std::strerror(cause);
  if (file_) std::fclose(file_);
  file_ = nullptr;
  return false;
}

}  // namespace pc::detail
