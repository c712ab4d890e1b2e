#include "platform/console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace pc::detail {
namespace {

// How often a wait for input looks at the stop flag when no signal wakes it.
constexpr int STOP_POLL_MILLISECONDS = 50;

// Takes the first line out of `text` when there is a whole one; `searched` bytes at its start are
// known to hold no line end (so a long line is searched once, not again at every read).
bool TakeLine(std::string& text, std::size_t& searched, std::string& line) {
  const std::size_t end = text.find('\n', searched);
  if (end == std::string::npos) {
    searched = text.size();
    return false;
  }
  line.assign(text, 0, end);
  text.erase(0, end + 1);
  searched = 0;
  return true;
}

void DropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

void StandardConsole::Write(std::string_view text) {
  std::cout << text;
  std::cout.flush();
}

ReadResult StandardConsole::ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    if (TakeLine(pending_, searched_, line)) break;
    if (ended_) {
      // The last line may lack its end.
      if (pending_.empty()) return ReadResult::kEnd;
      line.swap(pending_);
      pending_.clear();
      searched_ = 0;
      break;
    }
    if (StopRequested()) return ReadResult::kStopped;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&input, 1, STOP_POLL_MILLISECONDS);
    if (ready < 0 && errno != EINTR) {
      ended_ = true;
      continue;
    }
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      ended_ = true;
    }
  }
  DropCarriageReturn(line);
  return ReadResult::kLine;
}

ReadResult ScriptedConsole::ReadLine(std::string& line) {
  line.clear();
  if (StopRequested()) return ReadResult::kStopped;
  if (position_ >= input_.size()) return ReadResult::kEnd;
  const std::size_t end = input_.find('\n', position_);
  if (end == std::string::npos) {
    line.assign(input_, position_);
    position_ = input_.size();
  } else {
    line.assign(input_, position_, end - position_);
    position_ = end + 1;
  }
  DropCarriageReturn(line);
  return ReadResult::kLine;
}

}  // namespace pc::detail
