// SPDX-License-Identifier: MIT
// Standard input, output and error on POSIX: descriptors 0, 1 and 2.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/pc.h"

namespace pc {

void KeepStandardStreamsOpen() {
  // A descriptor left closed by the caller (">&-") would be the next file opened: an output
  // would then receive the prompts. Each closed one is held by /dev/null instead.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // open takes the lowest free descriptor, which is this one.
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

}  // namespace pc
