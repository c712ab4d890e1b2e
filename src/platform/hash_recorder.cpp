// SPDX-License-Identifier: MIT
#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/recorder.h"
#include "platform/sha256.h"

namespace pc::detail {

// Writes a line for each graphics picture: its number and a SHA-256 of its pixels, then its
// palette. Open comes before Picture; Finish closes the file and reports a failed close, which the
// destructor ignores.
HashRecorder::~HashRecorder() {
  if (file_) std::fclose(file_);
}

std::string HashRecorder::Fault() const {
  // Callers zero errno first, so a failure that sets none reads as EIO, not as an older error.
  return "cannot write the picture hashes " + path_ + ": " +
         std::strerror(errno != 0 ? errno : EIO);
}

bool HashRecorder::Open(std::string& error) {
  errno = 0;
  file_ = OpenFile(path_, "wb");  // LF line ends on every system
  if (!file_) {
    error = Fault();
    return false;
  }
  identity_ = IdentityOfOpenFile(fileno(file_));
  return true;
}

std::string HashRecorder::PictureHash(const pc::Picture& picture) {
  Sha256 sha;
  sha.Update(picture.pixels, static_cast<std::size_t>(picture.width) * picture.height);
  sha.Update(&picture.palette[0][0], sizeof picture.palette);
  return sha.FinishHex();
}

bool HashRecorder::Picture(uint32_t number, const pc::Picture& picture, std::string& error) {
  if (!picture.graphics) return true;
  errno = 0;
  const std::string line = std::to_string(number) + " " + PictureHash(picture) + "\n";
  if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) {
    error = Fault();
    return false;
  }
  return true;
}

bool HashRecorder::Finish(std::string& error) {
  if (!file_) return true;
  errno = 0;
  const bool closed = std::fclose(file_) == 0;
  // fclose ends the stream even when it fails; null keeps the destructor from closing it twice.
  file_ = nullptr;
  if (!closed) error = Fault();
  return closed;
}

}  // namespace pc::detail
