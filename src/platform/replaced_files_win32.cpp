// SPDX-License-Identifier: MIT
// Files written beside their place and renamed into it, on Windows: UTF-16 names, and a rename
// that replaces the old file (which the C library's rename refuses to do).
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>

#include "platform/files.h"
#include "platform/replaced_files.h"
#include "platform/text_win32.h"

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
  // The entry itself: a link (a reparse point) is replaced, not followed.
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(name).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;
  }
  // Beside the old file, in the same folder, so that the rename replaces it in one step.
  const std::string part = name + ".part";
  if (!RemoveFile(part) && errno != ENOENT) return errno;  // left by a killed run
  fd = _wopen(WideFromUtf8(part).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
              _S_IREAD | _S_IWRITE);
  if (fd < 0) return errno;
  Pending()[fd] = {part, name, false};
  return 0;
}

int WriteReplacingFile(int fd, const void* bytes, std::size_t count) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  while (count > 0) {
    const unsigned chunk = count < (1u << 30) ? static_cast<unsigned>(count) : (1u << 30);
    const int n = _write(fd, at, chunk);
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
  int error = _close(fd) == 0 ? 0 : errno;
  if (!file.failed && error == 0 && !RenameReplacing(file.part, file.name)) error = errno;
  if (file.failed || error != 0) RemoveFile(file.part);
  return error;
}

}  // namespace pc::detail
