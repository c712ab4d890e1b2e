// SPDX-License-Identifier: MIT
#include "platform/console.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace pc::detail {
namespace {

// Turns raw input into answer lines of bounded length. For standard input, ReadLine calls ReadSome
// until Take has queued a whole line, the input ends or a stop is requested; the scripted console
// cuts its lines straight out of a string. Both drop one trailing CR last.
void DropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

void StandardConsole::Write(std::string_view text) {
  std::cout << text;
  std::cout.flush();
}

// Splits what was read into lines, keeping at most MAX_LINE_CHARS of each.
void StandardConsole::Take(const char* bytes, std::size_t count) {
  while (count > 0) {
    const auto* end = static_cast<const char*>(std::memchr(bytes, '\n', count));
    const std::size_t length = end ? static_cast<std::size_t>(end - bytes) : count;
    if (current_.size() < MAX_LINE_CHARS)
      current_.append(bytes, std::min(length, MAX_LINE_CHARS - current_.size()));
    // Counts the dropped bytes too: a 300-byte line keeps 255 characters but counts 300, so the
    // limit below still notices a line that never ends.
    currentBytes_ += length;
    if (!end) break;
    lines_.push_back(std::move(current_));
    current_.clear();
    currentBytes_ = 0;
    bytes = end + 1;
    count -= length + 1;
  }
  if (currentBytes_ > MAX_UNENDED_LINE_BYTES) {
    std::cerr << "demo: standard input: a line of more than " << (MAX_UNENDED_LINE_BYTES >> 20)
              << " MB without its end; taken as the end of input" << std::endl;
    current_.clear();
    // With the count at zero, ReadLine hands out the lines already queued and then reports kEnd.
    currentBytes_ = 0;
    ended_ = true;
  }
}

ReadResult StandardConsole::ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    if (!lines_.empty()) {
      line = std::move(lines_.front());
      lines_.pop_front();
      break;
    }
    if (ended_) {
      // The last line may lack its end.
      if (currentBytes_ == 0) return ReadResult::kEnd;
      line.swap(current_);
      current_.clear();
      currentBytes_ = 0;
      break;
    }
    // Reached only with the queue empty, so lines already read are still delivered after a stop.
    if (StopRequested()) return ReadResult::kStopped;
    ReadSome();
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
  // Cut before the CR is dropped: 255 characters plus a CR lose just the CR, as in
  // StandardConsole.
  if (line.size() > MAX_LINE_CHARS) line.resize(MAX_LINE_CHARS);
  DropCarriageReturn(line);
  return ReadResult::kLine;
}

}  // namespace pc::detail
