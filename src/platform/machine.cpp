// The modelled PC: clock and retraces, keyboard controller and interrupt vectors, DOS console,
// files and heap, the run-time's error exit. The host underneath supplies time, keys, pictures
// and sound.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/host.h"
#include "platform/pc.h"

namespace pc {
namespace {

std::unique_ptr<detail::Host> host;
HostOptions options;
uint32_t lastRetrace = 0;

std::array<InterruptHandler, 256> vectors{};
uint8_t port60 = 0;
uint8_t port61 = 0;
bool interruptsEnabled = true;
KeyboardRecord keyboardRecord;
MultiplexHandler multiplexHandler = nullptr;

std::istream* consoleIn = nullptr;
std::ostream* consoleOut = nullptr;

// The free conventional memory of the modelled machine once the program is loaded.
constexpr std::size_t DEFAULT_HEAP_BYTES = 400 * 1024;
std::size_t heapLimit = DEFAULT_HEAP_BYTES;
std::size_t heapUsed = 0;
std::vector<HeapEvent> heapLog;

ScanOutFn scanOut = nullptr;
std::ofstream traceFile;

// The machine's own keyboard handler: takes the byte into its key buffer and ends the interrupt.
void BiosKeyboardHandler() {
  keyboardRecord.biosBytes.push_back(InPort(PORT_KEYBOARD_DATA));
  OutPort(PORT_PIC_COMMAND, 0x20);
}

void ResetMachine(const HostOptions& newOptions) {
  options = newOptions;
  lastRetrace = 0;
  vectors.fill(nullptr);
  vectors[9] = BiosKeyboardHandler;
  port60 = 0;
  port61 = 0;
  interruptsEnabled = true;
  keyboardRecord = KeyboardRecord{};
  multiplexHandler = nullptr;
  heapLimit = DEFAULT_HEAP_BYTES;
  heapUsed = 0;
  heapLog.clear();
  if (traceFile.is_open()) traceFile.close();
}

long double RetraceTime(uint32_t number) { return static_cast<long double>(number) * RETRACE_PERIOD; }

// The latest retrace that has begun by machine time `now` (0 before the first).
uint32_t RetraceAt(long double now) {
  uint32_t n = lastRetrace;
  while (RetraceTime(n + 1) <= now) ++n;
  return n;
}

// The end of the vertical retrace in progress at `now`, or 0 when none is.
long double RetraceInProgressEnd(long double now) {
  const uint32_t n = RetraceAt(now);
  const long double end = RetraceTime(n) + RETRACE_LENGTH;
  return n >= 1 && now < end ? end : 0.0L;
}

void ProcessRetraces(uint32_t upTo) {
  while (lastRetrace < upTo) {
    const uint32_t number = ++lastRetrace;
    for (const auto& [retrace, byte] : options.input) {
      if (retrace == number) DeliverKeyboardByte(byte);
    }
    if (options.holdEscFrom != 0 && number >= options.holdEscFrom) DeliverKeyboardByte(0x01);
    const bool latest = number == upTo;
    if (latest) host->DeliverHostKeys();
    host->OnRetrace(number, latest);
  }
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
    case EDQUOT:
    case EFBIG:
    case EIO:
      return 101;  // disk write error
    default:
      return 5;  // access denied
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Host set-up

bool StartHost(const HostOptions& newOptions, std::string& error) {
  host.reset();
  ResetMachine(newOptions);
  if (newOptions.headless) {
    host = detail::MakeHeadlessHost(newOptions);
  } else {
    host = detail::MakeWindowHost(newOptions, error);
    if (!host) return false;
  }
  if (!newOptions.tracePath.empty()) {
    traceFile.open(newOptions.tracePath, std::ios::out | std::ios::trunc);
    if (!traceFile) {
      error = "cannot write the trace file " + newOptions.tracePath;
      host.reset();
      return false;
    }
  }
  return true;
}

int RunProgram(void (*entry)()) {
  const int code = host->Run(entry);
  StopHost(code);
  return code;
}

void StopHost(int exitCode) {
  if (!host) return;
  if (traceFile.is_open()) {
    traceFile << "{\"exit\":" << exitCode << ",\"retraces\":" << lastRetrace << "}\n";
    traceFile.close();
  }
  host->Finish(exitCode);
  host.reset();
}

namespace detail {

int RunEntry(void (*entry)()) {
  try {
    entry();
    return 0;
  } catch (const ProgramExit& e) {
    return e.code;
  }
}

bool ScanOutPicture(Picture& picture) {
  if (!scanOut) return false;
  scanOut(picture);
  return true;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Time

long double MachineTime() { return host->Now(); }

uint32_t RetraceCount() { return lastRetrace; }

uint32_t BiosTicks() {
  return static_cast<uint32_t>(std::floor(host->Now() * PIT_HZ / TICK_DIVISOR));
}

bool InVerticalRetrace() { return RetraceInProgressEnd(host->Now()) != 0.0L; }

void WaitRetraceEnd() {
  if (const long double end = RetraceInProgressEnd(host->Now()); end != 0.0L) host->SleepUntil(end);
}

void WaitRetraceStart() {
  const uint32_t next = RetraceAt(host->Now()) + 1;
  host->SleepUntil(RetraceTime(next));
  ProcessRetraces(RetraceAt(host->Now()));
}

TimeOfDay GetTimeOfDay() { return host->LocalTime(); }

void SetScanOut(ScanOutFn fn) { scanOut = fn; }

// ---------------------------------------------------------------------------------------------
// Keyboard and interrupts

InterruptHandler GetInterruptVector(uint8_t number) { return vectors[number]; }

void SetInterruptVector(uint8_t number, InterruptHandler handler) { vectors[number] = handler; }

uint8_t InPort(uint16_t port) {
  switch (port) {
    case PORT_KEYBOARD_DATA:
      return port60;
    case PORT_SYSTEM_CONTROL:
      return port61;
    default:
      return 0xFF;
  }
}

void OutPort(uint16_t port, uint8_t value) {
  switch (port) {
    case PORT_SYSTEM_CONTROL:
      // Bit 7 set and then cleared again acknowledges the keyboard.
      if ((port61 & 0x80) && !(value & 0x80)) ++keyboardRecord.acknowledgements;
      port61 = value;
      break;
    case PORT_PIC_COMMAND:
      if (value == 0x20) ++keyboardRecord.endOfInterrupts;
      break;
    default:
      break;
  }
}

void EnableInterrupts() { interruptsEnabled = true; }
void DisableInterrupts() { interruptsEnabled = false; }

void DeliverKeyboardByte(uint8_t byte) {
  port60 = byte;
  if (InterruptHandler handler = vectors[9]) handler();
  interruptsEnabled = true;  // IRET restores the flags of the interrupted code
}

const KeyboardRecord& GetKeyboardRecord() { return keyboardRecord; }

// ---------------------------------------------------------------------------------------------
// DOS services

uint16_t MultiplexInterrupt(uint16_t ax) { return multiplexHandler ? multiplexHandler(ax) : ax; }

void SetMultiplexHandler(MultiplexHandler handler) { multiplexHandler = handler; }

void SetConsoleStreams(std::istream* in, std::ostream* out) {
  consoleIn = in;
  consoleOut = out;
}

void ConsoleWrite(std::string_view text) {
  std::ostream& out = consoleOut ? *consoleOut : std::cout;
  out << text;
  out.flush();
}

void ConsoleWriteLine(std::string_view text) {
  std::ostream& out = consoleOut ? *consoleOut : std::cout;
  out << text << '\n';
  out.flush();
}

bool ConsoleReadLine(std::string& line) {
  std::istream& in = consoleIn ? *consoleIn : std::cin;
  line.clear();
  if (!std::getline(in, line)) {
    if (line.empty()) return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

int FileCreate(const char* name, int& handle) {
  // A file with the read-only attribute cannot be recreated, whoever runs the program.
  struct stat existing;
  if (::stat(name, &existing) == 0 && S_ISREG(existing.st_mode) && !(existing.st_mode & S_IWUSR)) {
    handle = -1;
    return 5;
  }
  handle = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return handle < 0 ? DosErrorFromErrno(errno) : 0;
}

int FileWriteByte(int handle, uint8_t byte) {
  for (;;) {
    const ssize_t n = ::write(handle, &byte, 1);
    if (n == 1) return 0;
    if (n < 0 && errno == EINTR) continue;
    return n == 0 ? 101 : DosErrorFromErrno(errno);
  }
}

int FileClose(int handle) { return ::close(handle) == 0 ? 0 : DosErrorFromErrno(errno); }

void* GetMem(std::size_t bytes, std::string_view site) {
  if (heapUsed + bytes > heapLimit) RuntimeError(203, site);
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (!block) RuntimeError(203, site);
  heapUsed += bytes;
  heapLog.push_back({true, bytes});
  return block;
}

void FreeMem(void* block, std::size_t bytes) {
  if (!block) return;
  std::free(block);
  heapUsed -= bytes < heapUsed ? bytes : heapUsed;
  heapLog.push_back({false, bytes});
}

void SetHeapLimit(std::size_t bytes) { heapLimit = bytes == 0 ? DEFAULT_HEAP_BYTES : bytes; }

const std::vector<HeapEvent>& GetHeapLog() { return heapLog; }

// ---------------------------------------------------------------------------------------------
// Program end

void Halt(int code) { throw ProgramExit{code}; }

std::string RuntimeErrorAddress(std::string_view site) {
  const uint16_t h = SiteHash(site);
  // A code segment of the program and an offset inside it, both fixed for a site.
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", 0x1000u + (h >> 12), h & 0x0FFFu);
  return text;
}

void RuntimeError(int code, std::string_view site) {
  ConsoleWriteLine("Runtime error " + std::to_string(code) + " at " + RuntimeErrorAddress(site) + ".");
  Halt(code);
}

// ---------------------------------------------------------------------------------------------
// Audio and trace

bool OpenAudio(int rate, AudioRenderFn render, void* user, std::string& error) {
  return host->OpenAudio(rate, render, user, error);
}
void LockAudio() { host->LockAudio(); }
void UnlockAudio() { host->UnlockAudio(); }
void CloseAudio() { host->CloseAudio(); }

void TraceLine(const std::string& json) {
  if (traceFile.is_open()) {
    traceFile << json << '\n';
    traceFile.flush();
  }
}

}  // namespace pc
