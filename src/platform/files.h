// SPDX-License-Identifier: MIT
// Files by name. The program keeps every file name as UTF-8 (as it came on the command line);
// the operating system's side (files_posix.cpp, files_win32.cpp) opens them so that any name
// works: on Windows through the wide-character API, where a name need not fit the code page.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace pc::detail {

// std::fopen for a UTF-8 name; null with errno set when it cannot be opened.
std::FILE* OpenFile(const std::string& path, const char* mode);

// std::remove and std::rename for UTF-8 names; a rename replaces a file that has the new name
// (on every system). False with errno set on failure.
bool RemoveFile(const std::string& path);
bool RenameReplacing(const std::string& from, const std::string& to);

// Whether a file can be made in the folder `dir` (which exists); if not, false with errno set.
bool FolderWritable(const std::string& dir);

// A UTF-8 name as a std::filesystem path, and back.
inline std::filesystem::path FilePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string Utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace pc::detail
