// SPDX-License-Identifier: MIT
// Standard input, output and error on Windows. A program started without a console or with one
// of them closed has no handle behind that descriptor of the C library; the next file opened
// could take it and then receive the prompts.
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>

#include "platform/pc.h"

namespace pc {

void KeepStandardStreamsOpen() {
  for (int fd = 0; fd <= 2; ++fd) {
    const intptr_t handle = _get_osfhandle(fd);
    // -2: the descriptor belongs to a stream without a handle (no console).
    if (handle != -1 && handle != -2) continue;
    const int opened = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
    if (opened < 0) continue;
    if (opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
}

}  // namespace pc
