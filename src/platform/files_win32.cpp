// SPDX-License-Identifier: MIT
// Files by name on Windows: UTF-8 names turned into UTF-16 for the wide-character API, and the
// command line taken in UTF-16 from the system (the narrow one is in the code page, where a name
// such as "Übung" or "演示" may not fit).
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "platform/files.h"
#include "platform/pc.h"
#include "platform/text_win32.h"

namespace pc {

void UseUtf8Arguments(int& argc, char**& argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return;
  // Kept until the process ends, as the system's own argv is.
  static std::vector<std::string>& words = *new std::vector<std::string>;
  static std::vector<char*>& pointers = *new std::vector<char*>;
  words.clear();
  for (int i = 0; i < count; ++i) words.push_back(detail::Utf8FromWide(wide[i]));
  LocalFree(wide);
  pointers.clear();
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  argc = count;
  argv = pointers.data();
}

namespace detail {

namespace {

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

}  // namespace

std::FILE* OpenFile(const std::string& path, const char* mode) {
  const std::wstring name = WideFromUtf8(path);
  std::string plain(mode);
  const std::size_t exclusive = plain.find('x');
  if (exclusive == std::string::npos) {
    const std::wstring wideMode(plain.begin(), plain.end());
    return _wfopen(name.c_str(), wideMode.c_str());
  }
  // "x" (C11: fail if the file exists) is not known to the C library MinGW links with.
  plain.erase(exclusive, 1);
  const int kind = plain.find('b') != std::string::npos ? _O_BINARY : _O_TEXT;
  const int fd =
      _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TRUNC | kind, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* file = _fdopen(fd, plain.c_str());
  if (!file) _close(fd);
  return file;
}

bool RemoveFile(const std::string& path) { return _wremove(WideFromUtf8(path).c_str()) == 0; }

bool RenameReplacing(const std::string& from, const std::string& to) {
  if (MoveFileExW(WideFromUtf8(from).c_str(), WideFromUtf8(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING)) {
    return true;
  }
  errno = ErrnoOf(GetLastError());
  return false;
}

bool FolderWritable(const std::string& dir) {
  // A folder's read-only attribute says nothing about writing in it: a file is made and
  // removed again to know.
  const std::wstring probe = WideFromUtf8(dir) + L"\\.demo-write-test";
  const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return true;
  }
  const DWORD why = GetLastError();
  // A probe left behind by a run that was killed is no reason to refuse.
  if (why == ERROR_FILE_EXISTS) return true;
  errno = ErrnoOf(why);
  return false;
}

}  // namespace detail
}  // namespace pc
