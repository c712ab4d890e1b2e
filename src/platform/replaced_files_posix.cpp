// SPDX-License-Identifier: MIT
// What a file written beside its place needs of a POSIX system: the entry looked at without
// following a link, the new file created exclusively, raw writes and the close.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/replaced_files.h"

namespace pc::detail {

int RefuseReplacedEntry(const std::string& name) {
  struct stat existing;
  if (::lstat(name.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return EISDIR;
    if (S_ISREG(existing.st_mode) && !(existing.st_mode & S_IWUSR)) return EACCES;
  }
  return 0;
}

int CreateNewFile(const std::string& path, int& fd) {
  fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  return fd < 0 ? errno : 0;
}

long WriteSome(int fd, const void* bytes, std::size_t count) {
  for (;;) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

int CloseDescriptor(int fd) { return ::close(fd) == 0 ? 0 : errno; }

long ThisProcess() { return static_cast<long>(::getpid()); }

}  // namespace pc::detail
