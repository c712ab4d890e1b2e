// SPDX-License-Identifier: MIT
// The DOS console behind the host: where prompts go and answers come from. Natively that is
// standard output and standard input; tests and the web page give a script of answer lines.
// A read waits for a whole line but gives up when the machine's stop flag is raised.
#pragma once

#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>

namespace pc::detail {

enum class ReadResult { kLine, kEnd, kStopped };

class Console {
 public:
  virtual ~Console() = default;
  virtual void Write(std::string_view text) = 0;
  // One line without its end (a trailing CR is dropped too). kEnd at the end of input; kStopped
  // when the stop flag was raised while waiting.
  virtual ReadResult ReadLine(std::string& line) = 0;
};

// The longest answer line kept, as a DOS line buffer holds it; the rest of a longer line is
// read and thrown away (the dialogue needs only its first character or word).
inline constexpr std::size_t MAX_LINE_CHARS = 255;
// A line that goes on this long without its end (binary input such as /dev/zero) ends the
// input: no answer will come from it.
inline constexpr std::size_t MAX_UNENDED_LINE_BYTES = 1 << 20;

// Standard output, and standard input read so that a wait for a line can watch the stop flag
// (console_posix.cpp: descriptor 0 with poll; console_win32.cpp: a console or a pipe).
class StandardConsole final : public Console {
 public:
  void Write(std::string_view text) override;
  ReadResult ReadLine(std::string& line) override;

 private:
  void Take(const char* bytes, std::size_t count);
  // Waits a little (up to 50 ms) for input: what comes goes to Take; the end of input sets
  // ended_. The operating system's side (console_posix.cpp, console_win32.cpp).
  void ReadSome();

  std::deque<std::string> lines_;  // whole lines read, each cut to MAX_LINE_CHARS
  std::string current_;            // the start of the line being read
  std::size_t currentBytes_ = 0;   // its length so far, the bytes thrown away included
  bool ended_ = false;
};

// Answers from a script (lines separated by '\n'); what is written is kept.
class ScriptedConsole final : public Console {
 public:
  explicit ScriptedConsole(std::string input) : input_(std::move(input)) {}
  void Write(std::string_view text) override { output_ += text; }
  ReadResult ReadLine(std::string& line) override;
  const std::string& Output() const { return output_; }

 private:
  std::string input_;
  std::size_t position_ = 0;
  std::string output_;
};

// Whether the stop flag is raised (machine.cpp).
bool StopRequested();

}  // namespace pc::detail
