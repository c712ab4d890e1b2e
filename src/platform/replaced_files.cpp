// SPDX-License-Identifier: MIT
// Files written beside their place and renamed into it: the bookkeeping of the files not yet
// closed, the same on every system; what the system does to the entry, the new file and its
// descriptor is in replaced_files_posix.cpp or replaced_files_win32.cpp.
#include "platform/replaced_files.h"

#include <cerrno>
#include <map>
#include <string>

#include "platform/files.h"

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

std::string PartialName(const std::string& name) {
  return name + "." + std::to_string(ThisProcess()) + ".part";
}

int CreateReplacingFile(const std::string& name, int& fd) {
  fd = -1;
  if (const int refused = RefuseReplacedEntry(name); refused != 0) return refused;
  // Beside the old file, in the same folder, so that the rename replaces it in one step.
  const std::string part = PartialName(name);
  if (!RemoveFile(part) && errno != ENOENT) return errno;  // left by a killed run
  if (const int error = CreateNewFile(part, fd); error != 0) return error;
  Pending()[fd] = {part, name, false};
  return 0;
}

int WriteReplacingFile(int fd, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  while (count > 0) {
    const long n = WriteSome(fd, at, count);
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
  int error = CloseDescriptor(fd);
  if (!file.failed && error == 0 && !RenameReplacing(file.part, file.name)) error = errno;
  if (file.failed || error != 0) RemoveFile(file.part);
  return error;
}

}  // namespace pc::detail
