// SPDX-License-Identifier: MIT
// The standard console's input on Windows. Standard input may be a console (cmd.exe, PowerShell,
// Windows Terminal), a pipe or a file; a reader thread of its own takes it as it comes (a console
// through ReadConsoleW, as UTF-16 turned into UTF-8; anything else as bytes), so that the
// program's wait for a line can look at the stop flag meanwhile, which no blocking read would
// let it do.
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/console.h"
#include "platform/text_win32.h"

namespace pc::detail {
namespace {

// How often a wait for input looks at the stop flag.
constexpr auto STOP_POLL = std::chrono::milliseconds(50);

// What the reader has taken from standard input and not yet handed out. Made once and never
// destroyed: the reader may still be blocked in a read while the process ends.
struct Input {
  std::mutex mutex;
  std::condition_variable arrived;
  std::string bytes;
  bool ended = false;
};

void ReadConsoleInput(HANDLE console, Input& input) {
  wchar_t buffer[1024];
  for (;;) {
    DWORD count = 0;
    if (!ReadConsoleW(console, buffer, static_cast<DWORD>(std::size(buffer)), &count, nullptr)) {
      // Ctrl-C and Ctrl-Break abort a read in progress; the stop flag tells the program.
      if (GetLastError() == ERROR_OPERATION_ABORTED) continue;
      return;
    }
    // Ctrl-Z at the start of a line is the console's end of input.
    const std::wstring_view text(buffer, count);
    const std::size_t eof = text.find(L'\x1a');
    const std::string bytes = Utf8FromWide(text.substr(0, eof));
    std::lock_guard lock(input.mutex);
    input.bytes += bytes;
    input.arrived.notify_all();
    if (eof != std::wstring_view::npos) return;
  }
}

// A UTF-8 byte order mark, which some tools (PowerShell among them) put before piped text.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

void ReadByteInput(HANDLE file, Input& input) {
  char buffer[4096];
  std::string head;  // the first bytes, until it is known whether they are a byte order mark
  bool headChecked = false;
  for (;;) {
    DWORD count = 0;
    // A pipe whose writer has gone and the end of a file both end the input.
    const bool ended = !ReadFile(file, buffer, sizeof buffer, &count, nullptr) || count == 0;
    std::string_view bytes(buffer, ended ? 0 : count);
    if (!headChecked) {
      head.append(bytes);
      // A line shorter than the mark ("n" and its end) must not wait for more.
      if (head.size() < BYTE_ORDER_MARK.size() && BYTE_ORDER_MARK.starts_with(head) && !ended) {
        continue;
      }
      headChecked = true;
      if (head.starts_with(BYTE_ORDER_MARK)) head.erase(0, BYTE_ORDER_MARK.size());
      bytes = head;
    }
    if (!bytes.empty()) {
      std::lock_guard lock(input.mutex);
      input.bytes.append(bytes);
      input.arrived.notify_all();
    }
    if (ended) return;
  }
}

Input& StartReader() {
  static Input& input = *[] {
    auto* made = new Input;
    std::thread([made] {
      const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
      DWORD mode = 0;
      if (in != nullptr && in != INVALID_HANDLE_VALUE) {
        if (GetFileType(in) == FILE_TYPE_CHAR && GetConsoleMode(in, &mode)) {
          ReadConsoleInput(in, *made);
        } else {
          ReadByteInput(in, *made);
        }
      }
      std::lock_guard lock(made->mutex);
      made->ended = true;
      made->arrived.notify_all();
    }).detach();
    return made;
  }();
  return input;
}

}  // namespace

void StandardConsole::ReadSome() {
  Input& input = StartReader();
  std::unique_lock lock(input.mutex);
  input.arrived.wait_for(lock, STOP_POLL, [&] { return !input.bytes.empty() || input.ended; });
  if (!input.bytes.empty()) {
    Take(input.bytes.data(), input.bytes.size());
    input.bytes.clear();
  } else if (input.ended) {
    ended_ = true;
  }
}

}  // namespace pc::detail
