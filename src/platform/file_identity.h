// SPDX-License-Identifier: MIT
// Which file an output writes, as the file system knows it (device and file number), so that two
// names for one file (a hard link, a symbolic link, "./a" and "a") are seen to be one output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pc::detail {

struct FileIdentity {
  uint64_t device = 0;
  uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The regular file open on descriptor `fd`; none for anything else (a device such as /dev/null,
// a pipe), which may take any number of outputs.
std::optional<FileIdentity> IdentityOfOpenFile(int fd);
// The regular file that the name `path` itself is (a symbolic link is not followed: it is a file
// of its own); none when there is no such entry or it is not a regular file.
std::optional<FileIdentity> IdentityOfName(const std::string& path);

}  // namespace pc::detail
