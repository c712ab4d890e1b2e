// SPDX-License-Identifier: MIT
// Files written beside their place and renamed into it, on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>

#include "platform/replaced_files.h"

namespace pc::detail {
namespace {

struct PendingFile {
  std::string part;  // the name it is written under
  std::string name;  // its place
  bool failed = false;
};

// The files created and not yet closed, by descriptor.
std::map<int, PendingFile>& Pending() {
  static auto& pending = *new std::map<int, PendingFile>;
  return pending;
}

}  // namespace

int CreateReplacingFile(const std::string& name, int& fd) {
  fd = -1;
  struct stat existing;
  if (::lstat(name.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return EISDIR;
    if (S_ISREG(existing.st_mode) && !(existing.st_mode & S_IWUSR)) return EACCES;
  }
  // Beside the old file, in the same folder, so that the rename replaces it in one step.
  const std::string part = name + ".part";
  if (::unlink(part.c_str()) != 0 && errno != ENOENT) return errno;  // left by a killed run
  fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  Pending()[fd] = {part, name, false};
  return 0;
}

int WriteReplacingFile(int fd, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  while (count > 0) {
    const ssize_t n = ::write(fd, at, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      if (const auto it = Pending().find(fd); it != Pending().end()) it->second.failed = true;
      return error;
    }
    at += n;
    count -= static_cast<std::size_t>(n);
  }
  return 0;
}

int CloseReplacingFile(int fd) {
  const auto it = Pending().find(fd);
  if (it == Pending().end()) return EBADF;
  const PendingFile file = it->second;
  Pending().erase(it);
  int error = ::close(fd) == 0 ? 0 : errno;
  if (!file.failed && error == 0 && ::rename(file.part.c_str(), file.name.c_str()) != 0) {
    error = errno;
  }
  if (file.failed || error != 0) ::unlink(file.part.c_str());
  return error;
}

}  // namespace pc::detail
