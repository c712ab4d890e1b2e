// SPDX-License-Identifier: MIT
// File identities on Windows: the volume's serial number and the file's index on it.
#include <windows.h>
// After windows.h:
#include <io.h>

#include "platform/file_identity.h"
#include "platform/text_win32.h"

namespace pc::detail {
namespace {

std::optional<FileIdentity> IdentityOfHandle(HANDLE file) {
  if (GetFileType(file) != FILE_TYPE_DISK) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
  // Folders and links are no regular files.
  if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
    return std::nullopt;
  }
  return FileIdentity{info.dwVolumeSerialNumber,
                      (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE || file == nullptr) return std::nullopt;
  return IdentityOfHandle(file);
}

std::optional<FileIdentity> IdentityOfName(const std::string& path) {
  // The entry itself, not what a link leads to; a folder opens too (and is then refused).
  const HANDLE file =
      CreateFileW(WideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileIdentity> identity = IdentityOfHandle(file);
  CloseHandle(file);
  return identity;
}

}  // namespace pc::detail
