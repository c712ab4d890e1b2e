// Files by name on Windows: UTF-8 names turned into UTF-16 for the wide-character API, and the
// command line taken in UTF-16 from the system (the narrow one is in the code page, where a name
// such as "Übung" or "演示" may not fit).
#include <windows.h>
// After windows.h:
#include <shellapi.h>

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

std::FILE* OpenFile(const std::string& path, const char* mode) {
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(WideFromUtf8(path).c_str(), wideMode.c_str());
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
  errno = why == ERROR_ACCESS_DENIED ? EACCES : why == ERROR_PATH_NOT_FOUND ? ENOENT : EIO;
  return false;
}

}  // namespace detail
}  // namespace pc
