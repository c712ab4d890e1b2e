// SPDX-License-Identifier: MIT
// What a file written beside its place needs of Windows: the entry looked at without following
// a link (a reparse point), the new file created exclusively under its UTF-16 name, raw writes
// and the close. The rename that replaces the old file is RenameReplacing (files_win32.cpp).
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/replaced_files.h"
#include "platform/text_win32.h"

namespace pc::detail {

int RefuseReplacedEntry(const std::string& name) {
  // The entry itself: a link (a reparse point) is replaced, not followed.
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(name).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
    if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;
  }
  return 0;
}

int CreateNewFile(const std::string& path, int& fd) {
  fd = _wopen(WideFromUtf8(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
              _S_IREAD | _S_IWRITE);
  return fd < 0 ? errno : 0;
}

long WriteSome(int fd, const void* bytes, std::size_t count) {
  const unsigned chunk = count < (1u << 30) ? static_cast<unsigned>(count) : (1u << 30);
  return _write(fd, bytes, chunk);
}

int CloseDescriptor(int fd) { return _close(fd) == 0 ? 0 : errno; }

long ThisProcess() { return static_cast<long>(GetCurrentProcessId()); }

}  // namespace pc::detail
