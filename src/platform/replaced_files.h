// SPDX-License-Identifier: MIT
// Files the program itself creates (the DOS create: a new file, or an old one of that name
// truncated), made so that nothing that had the name is ever written through: the new file is
// written beside its place and renamed into it when it is closed. A link planted under the name
// (to another user's file, to a device, dangling) is replaced, never followed.
#pragma once

#include <cstddef>
#include <string>

namespace pc::detail {

// The name a file is written under beside its place `name`: named after this process, so that
// runs at once in one folder never write through each other's partial files.
std::string PartialName(const std::string& name);

// Creates the file `name` to be written: 0 and a descriptor in `fd`, or an errno value. An old
// file without write permission (the read-only attribute) and a folder of that name are refused
// (EACCES, EISDIR).
int CreateReplacingFile(const std::string& name, int& fd);
// Writes `count` bytes: 0 or an errno value (ENOSPC when nothing more fits).
int WriteReplacingFile(int fd, const void* bytes, std::size_t count);
// Closes the file and puts it in place: 0 or an errno value. After a write that failed the new
// file is removed and whatever had the name stays.
int CloseReplacingFile(int fd);

// What each system gives them (replaced_files_posix.cpp, replaced_files_win32.cpp); errors as
// errno values. Whether an entry of that name may be replaced: 0, or EISDIR for a folder, EACCES
// for a read-only file; a link is looked at itself, not followed.
int RefuseReplacedEntry(const std::string& name);
// Creates `path` as a new file (never an existing one) open for writing.
int CreateNewFile(const std::string& path, int& fd);
// One write of at most `count` bytes: how many were written, or -1 with errno set.
long WriteSome(int fd, const void* bytes, std::size_t count);
int CloseDescriptor(int fd);
// The running process's number, which no other process running has.
long ThisProcess();

}  // namespace pc::detail
