// SPDX-License-Identifier: MIT
// The DOS services the program uses: the multiplex interrupt, the console, files, the heap, and
// the run-time's end (Halt, "Runtime error N at SSSS:OOOO.").

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <unordered_set>

#include "platform/machine.h"
#include "platform/replaced_files.h"

namespace pc {
namespace {

MultiplexHandler multiplexHandler = nullptr;

detail::StandardConsole standardConsole;  // before any host is started
std::istream* consoleIn = nullptr;
std::ostream* consoleOut = nullptr;

// The free conventional memory of the modelled machine once the program is loaded.
constexpr std::size_t DEFAULT_HEAP_BYTES = 400 * 1024;
std::size_t heapLimit = DEFAULT_HEAP_BYTES;
std::size_t heapUsed = 0;
std::vector<HeapEvent> heapLog;
// Every block handed out and not freed. A program that ends early (an error, a stop) leaves its
// blocks here; they stay reachable until the process ends (the set is never destroyed).
std::unordered_set<void*>& liveBlocks = *new std::unordered_set<void*>;

detail::Console& HostConsole() {
  detail::Host* host = detail::CurrentHost();
  return host ? host->HostConsole() : standardConsole;
}

uint16_t SiteHash(std::string_view site) {
  uint32_t h = 2166136261u;
  for (char c : site) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<uint16_t>(h ^ (h >> 16));
}

int DosErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return 3;  // path not found
    case EMFILE:
    case ENFILE:
      return 4;  // too many open files
    case ENOSPC:
#ifdef EDQUOT  // not on Windows
    case EDQUOT:
#endif
    case EFBIG:
    case EIO:
      return 101;  // disk write error
    default:
      return 5;  // access denied
  }
}

}  // namespace

uint16_t MultiplexInterrupt(uint16_t ax) { return multiplexHandler ? multiplexHandler(ax) : ax; }

void SetMultiplexHandler(MultiplexHandler handler) { multiplexHandler = handler; }

void SetConsoleStreams(std::istream* in, std::ostream* out) {
  consoleIn = in;
  consoleOut = out;
}

void ConsoleWrite(std::string_view text) {
  detail::RunProgress().Clear();
  if (!consoleOut) return HostConsole().Write(text);
  *consoleOut << text;
  consoleOut->flush();
}

void ConsoleWriteLine(std::string_view text) { ConsoleWrite(std::string(text) + '\n'); }

bool ConsoleReadLine(std::string& line) {
  if (detail::StopRequested()) detail::StopNow();
  if (!consoleIn) {
    const detail::ReadResult result = HostConsole().ReadLine(line);
    if (result == detail::ReadResult::kStopped) detail::StopNow();
    return result == detail::ReadResult::kLine;
  }
  line.clear();
  if (!std::getline(*consoleIn, line) && line.empty()) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

int FileCreate(const char* name, int& handle) {
  handle = -1;
  // The program's own file would replace an output's: the run ends as for an output that
  // cannot be opened.
  if (const std::string clash = detail::OutputAtProgramFile(detail::OpenOutputs(), name);
      !clash.empty()) {
    detail::OutputFailed(clash);
  }
  // A file with the read-only attribute cannot be recreated, whoever runs the program; anything
  // else of that name (a link included) is replaced once the new file is complete.
  const int error = detail::CreateReplacingFile(name, handle);
  return error != 0 ? DosErrorFromErrno(error) : 0;
}

int FileWriteByte(int handle, uint8_t byte) {
  const int error = detail::WriteReplacingFile(handle, &byte, 1);
  return error != 0 ? DosErrorFromErrno(error) : 0;
}

int FileClose(int handle) {
  const int error = detail::CloseReplacingFile(handle);
  return error != 0 ? DosErrorFromErrno(error) : 0;
}

void* GetMem(std::size_t bytes, std::string_view site) {
  if (heapUsed + bytes > heapLimit) RuntimeError(203, site);
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (!block) RuntimeError(203, site);
  heapUsed += bytes;
  heapLog.push_back({true, bytes});
  liveBlocks.insert(block);
  return block;
}

void FreeMem(void* block, std::size_t bytes) {
  if (!block) return;
  liveBlocks.erase(block);
  std::free(block);
  heapUsed -= bytes < heapUsed ? bytes : heapUsed;
  heapLog.push_back({false, bytes});
}

void SetHeapLimit(std::size_t bytes) { heapLimit = bytes == 0 ? DEFAULT_HEAP_BYTES : bytes; }

const std::vector<HeapEvent>& GetHeapLog() { return heapLog; }

void Halt(int code) { throw ProgramExit{code}; }

std::string RuntimeErrorAddress(std::string_view site) {
  const uint16_t h = SiteHash(site);
  // A code segment of the program and an offset inside it, both fixed for a site.
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", 0x1000u + (h >> 12), h & 0x0FFFu);
  return text;
}

void RuntimeError(int code, std::string_view site) {
  ConsoleWriteLine("Runtime error " + std::to_string(code) + " at " + RuntimeErrorAddress(site) +
                   ".");
  Halt(code);
}

namespace detail {

void ResetDos() {
  multiplexHandler = nullptr;
  consoleIn = nullptr;
  consoleOut = nullptr;
  heapLimit = DEFAULT_HEAP_BYTES;
  heapUsed = 0;
  heapLog.clear();
}

}  // namespace detail
}  // namespace pc
