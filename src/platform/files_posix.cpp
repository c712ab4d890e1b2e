// SPDX-License-Identifier: MIT
// Files by name on POSIX systems, where a name is bytes and UTF-8 passes through as it is.
#include <unistd.h>

#include "platform/files.h"
#include "platform/pc.h"

namespace pc {

void UseUtf8Arguments(int& /*argc*/, char**& /*argv*/) {}

namespace detail {

std::FILE* OpenFile(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool RenameReplacing(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FolderWritable(const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }

}  // namespace detail
}  // namespace pc
