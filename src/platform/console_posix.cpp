// SPDX-License-Identifier: MIT
// The standard console's input on POSIX systems: descriptor 0 read with poll(), so that a wait
// for a line wakes for the stop flag (a signal interrupts the wait; the flag is also looked at
// every 50 ms).
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console.h"

namespace pc::detail {
namespace {

// How often a wait for input looks at the stop flag when no signal wakes it.
constexpr int STOP_POLL_MILLISECONDS = 50;

}  // namespace

void StandardConsole::ReadSome() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = ::poll(&input, 1, STOP_POLL_MILLISECONDS);
  if (ready < 0 && errno != EINTR) {
    ended_ = true;
    return;
  }
  if (ready <= 0) return;
  char buffer[4096];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) {
    Take(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    ended_ = true;
  }
}

}  // namespace pc::detail
