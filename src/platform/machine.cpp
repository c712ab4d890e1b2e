// The modelled PC: clock and retraces, keyboard controller and interrupt vectors, DOS console,
// files and heap, the run-time's error exit, the stop flag. The host underneath supplies the
// clock, the console, keys, the display and maybe a sound device; the machine feeds the
// recorders from its one scan-out and its one mix.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unordered_set>

#include "platform/host.h"
#include "platform/pc.h"
#include "platform/progress.h"
#include "platform/recorder.h"
#include "platform/video_writer.h"

namespace pc {
namespace {

std::unique_ptr<detail::Host> host;
HostOptions options;
uint32_t lastRetrace = 0;

std::array<InterruptHandler, 256> vectors{};
uint8_t port60 = 0;
uint8_t port61 = 0;
bool interruptsEnabled = true;
bool keyboardInterruptHeld = false;
KeyboardRecord keyboardRecord;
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

ScanOutFn scanOut = nullptr;
std::unique_ptr<Picture> picture = std::make_unique<Picture>();

// Recording.
std::vector<std::unique_ptr<detail::Recorder>> recorders;
bool recording = true;  // false once an output failed
detail::OfflineAudio offlineAudio;
bool deviceAudioOpen = false;
int audioRate = 44100;
int64_t audioOpenedAt = 0;  // machine time
std::vector<float> played;  // what the sound device played, on its way to the recorders
std::vector<int16_t> pcm;   // the mix as the recorders take it
std::FILE* traceFile = nullptr;

// A start at a part or a retrace (--start-at). Until the mark the run goes on unseen, as fast as
// it can, on a virtual clock of its own: no picture for the display or the recorders, the mix
// rendered and thrown away, so that the song position stays true. At the mark the host's clock
// (and its sound device) take over from the machine time reached.
struct Seek {
  bool active = false;
  char part = 0;         // the first part at or after this letter ends the seek
  uint32_t retrace = 0;  // or this retrace does
  detail::VirtualClock clock{0};
  // The host's sound device, opened at the mark with the music layer's render function.
  AudioRenderFn deviceRender = nullptr;
  void* deviceUser = nullptr;
  // The last stretch of the mix thrown away: the recordings start with the sound of the retrace
  // period before the first retrace they show, as a whole run's do.
  std::vector<float> tail;
};
Seek seek;
// Frames of the mix kept while seeking: more than a retrace period and a rendered block.
constexpr std::size_t SEEK_TAIL_FRAMES = 4096;
detail::Progress progress;

// The stop flag: 0, or the exit code the run is to end with.
std::atomic<int> stopCode{0};
std::atomic<int> stopSignal{0};
// Set once an output failed: the one line that said so.
std::string failure;
bool finishing = false;

constexpr int EXIT_OUTPUT_FAILED = 1;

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
  keyboardInterruptHeld = false;
  keyboardRecord = KeyboardRecord{};
  multiplexHandler = nullptr;
  heapLimit = DEFAULT_HEAP_BYTES;
  heapUsed = 0;
  heapLog.clear();
  scanOut = nullptr;  // the VGA registers its scan-out when it is reset
  consoleIn = nullptr;
  consoleOut = nullptr;
  recorders.clear();
  recording = true;
  offlineAudio.Close();
  deviceAudioOpen = false;
  played.clear();
  if (traceFile) std::fclose(traceFile);
  traceFile = nullptr;
  stopCode.store(0);
  stopSignal.store(0);
  failure.clear();
  finishing = false;
  seek = Seek{};
  seek.part = newOptions.startAtPart;
  seek.retrace = newOptions.startAtRetrace;
  seek.active = seek.part != 0 || seek.retrace > 1;
}

detail::Console& HostConsole() { return host ? host->HostConsole() : standardConsole; }

// Ends the program now with the stop flag's exit code.
[[noreturn]] void StopNow() { throw ProgramExit{stopCode.load()}; }

// An output could not be written: one line on standard error, no more recording, and the run
// ends with exit code 1 (at once, unless it is already ending).
void OutputFailed(const std::string& error) {
  if (failure.empty()) {
    failure = error;
    progress.Clear();
    std::cerr << "demo: " << error << std::endl;
  }
  recording = false;
  RequestStop(EXIT_OUTPUT_FAILED);
  if (!finishing) StopNow();
}

void RecordAudio(const float* frames, int count, int rate) {
  if (!recording || seek.active || recorders.empty()) return;
  pcm.resize(2 * static_cast<std::size_t>(count));
  std::transform(frames, frames + pcm.size(), pcm.begin(), detail::Pcm16Sample);
  std::string error;
  for (const auto& recorder : recorders) {
    if (!recorder->Audio(pcm.data(), count, rate, error)) OutputFailed(error);
  }
}

// What the sound device played since the last look goes to the recorders.
void TakeDeviceAudio() {
  detail::AudioDevice* device = host->HostAudio();
  if (!device) return;
  played.clear();
  device->TakePlayed(played);
  if (!played.empty()) RecordAudio(played.data(), static_cast<int>(played.size() / 2), audioRate);
}

void RecordRetrace(uint32_t number, bool latest) {
  bool wanted = false;
  if (recording) {
    for (const auto& recorder : recorders) wanted = wanted || recorder->WantsPicture(number);
  }
  const bool show = latest && host->WantsPicture();
  if ((!wanted && !show) || !scanOut) return;
  scanOut(*picture);
  if (wanted) {
    std::string error;
    for (const auto& recorder : recorders) {
      if (recorder->WantsPicture(number) && !recorder->Picture(number, *picture, error)) {
        OutputFailed(error);
      }
    }
  }
  if (show) host->ShowPicture(*picture);
}

detail::Clock& CurrentClock() { return seek.active ? seek.clock : host->HostClock(); }

// Machine time in dot-clock cycles.
int64_t Now() { return CurrentClock().Now(); }

int64_t RetraceTime(uint32_t number) { return static_cast<int64_t>(number) * RETRACE_DOTS; }

void RenderSilence(float* frames, int count, void*) { std::fill(frames, frames + 2 * count, 0.0f); }

// While seeking, the mix goes nowhere but the tail kept for the mark.
void KeepSeekAudio(const float* frames, int count, int /*rate*/) {
  seek.tail.insert(seek.tail.end(), frames, frames + 2 * count);
  if (seek.tail.size() > 4 * SEEK_TAIL_FRAMES) {
    seek.tail.erase(seek.tail.begin(), seek.tail.end() - 2 * SEEK_TAIL_FRAMES);
  }
}

void SleepUntil(int64_t t) {
  CurrentClock().SleepUntil(t);
  offlineAudio.RenderUpTo(Now(), seek.active ? KeepSeekAudio : RecordAudio);
}

// The mark is reached; the first retrace shown will be lastRetrace + 1.
void EndSeek() {
  seek.active = false;
  const int64_t now = seek.clock.Now();
  host->HostClock().Restart(now);
  // The recordings' sound starts with the sample that plays when the retrace period before the
  // first retrace shown begins, as a whole run's starts with the one at time 0.
  if (offlineAudio.IsOpen()) {
    const int64_t sinceOpen = RetraceTime(lastRetrace) - offlineAudio.Start();
    const int64_t first = sinceOpen > 0 ? detail::UnitsIn(sinceOpen, audioRate) : 0;
    const auto rendered = static_cast<int64_t>(offlineAudio.FramesRendered());
    const int64_t kept = static_cast<int64_t>(seek.tail.size() / 2);
    const int64_t from = std::clamp<int64_t>(first, rendered - kept, rendered);
    if (from < rendered) {
      RecordAudio(seek.tail.data() + 2 * (kept - (rendered - from)),
                  static_cast<int>(rendered - from), audioRate);
    }
  }
  seek.tail.clear();
  // A host with a sound device plays from here on.
  if (seek.deviceRender) {
    offlineAudio.Close();
    std::string error;
    if (host->HostAudio()->Open(audioRate, seek.deviceRender, seek.deviceUser, error)) {
      deviceAudioOpen = true;
    } else {
      std::cerr << "demo: no sound from here on: " << error << std::endl;
    }
    seek.deviceRender = nullptr;
  }
  progress.SeekEnded(lastRetrace);
}

// The latest retrace that has begun by machine time `now` (0 before the first).
uint32_t RetraceAt(int64_t now) {
  const auto n = static_cast<uint32_t>(now / RETRACE_DOTS);
  return n > lastRetrace ? n : lastRetrace;
}

// The end of the vertical retrace in progress at `now`, or 0 when none is.
int64_t RetraceInProgressEnd(int64_t now) {
  const uint32_t n = RetraceAt(now);
  const int64_t end = RetraceTime(n) + RETRACE_PULSE_DOTS;
  return n >= 1 && now < end ? end : 0;
}

void ProcessRetraces(uint32_t upTo) {
  while (lastRetrace < upTo) {
    if (stopCode.load() != 0) StopNow();
    if (seek.active && seek.retrace != 0 && lastRetrace + 1 >= seek.retrace) EndSeek();
    const uint32_t number = ++lastRetrace;
    for (const auto& [retrace, byte] : options.input) {
      if (retrace == number) DeliverKeyboardByte(byte);
    }
    if (options.holdEscFrom != 0 && number >= options.holdEscFrom) DeliverKeyboardByte(SCAN_ESC);
    const bool latest = number == upTo;
    if (latest) host->DeliverHostKeys(number);
    TakeDeviceAudio();
    if (!seek.active) RecordRetrace(number, latest);
    progress.Retrace(number, static_cast<double>(Now()) / DOT_CLOCK_HZ);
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

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool WriteTrace(const std::string& line) {
  errno = 0;
  return std::fputs(line.c_str(), traceFile) >= 0 && std::fputc('\n', traceFile) != EOF &&
         std::fflush(traceFile) == 0;
}

std::string TraceError() {
  return "cannot write the trace file " + options.tracePath + ": " +
         std::strerror(errno != 0 ? errno : EIO);
}

extern "C" void OnStopSignal(int signal) {
  const int code = 128 + signal;
  int expected = 0;
  // A second signal: the first one's orderly end is not waited for.
  if (!stopCode.compare_exchange_strong(expected, code)) _exit(code);
  stopSignal.store(signal);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Host set-up

bool StartHost(const HostOptions& newOptions, std::string& error) {
  StopHost(0);
  ResetMachine(newOptions);
  if (newOptions.headless) {
    host = detail::MakeHeadlessHost(newOptions);
  } else {
    host = detail::MakeWindowHost(newOptions, error);
    if (!host) return false;
  }
  // Every output is opened now, before the program asks anything.
  if (!newOptions.tracePath.empty()) {
    traceFile = std::fopen(newOptions.tracePath.c_str(), "w");
    if (!traceFile) {
      error = TraceError();
      host.reset();
      return false;
    }
  }
  for (auto& recorder : detail::MakeRecorders(newOptions)) {
    if (!detail::AddRecorder(std::move(recorder), error)) {
      StopHost(0);
      return false;
    }
  }
  progress.Start(newOptions.headless && !recorders.empty(), seek.active, seek.retrace);
  return true;
}

int RunProgram(void (*entry)()) {
  const int code = host->Run(entry);
  return StopHost(code);
}

int StopHost(int exitCode) {
  if (!host) return exitCode;
  finishing = true;
  CloseAudio();
  progress.Finish();
  if (seek.active) {
    std::cerr << "demo: the run ended at retrace " << lastRetrace << " before --start-at "
              << (seek.part != 0 ? std::string(1, seek.part) : std::to_string(seek.retrace))
              << ": nothing was shown or recorded" << std::endl;
  }
  std::string error;
  for (const auto& recorder : recorders) {
    if (!recorder->Finish(error)) OutputFailed(error);
  }
  recorders.clear();
  if (!failure.empty()) exitCode = EXIT_OUTPUT_FAILED;
  if (traceFile) {
    std::string line =
        "{\"exit\":" + std::to_string(exitCode) + ",\"retraces\":" + std::to_string(lastRetrace);
    if (const int signal = stopSignal.load(); signal != 0) {
      line += ",\"ended_by\":";
      line += signal == SIGINT ? "\"SIGINT\"" : signal == SIGTERM ? "\"SIGTERM\"" : "\"signal\"";
    } else if (!failure.empty()) {
      line += ",\"ended_by\":" + JsonString(failure);
    }
    const bool written = WriteTrace(line + "}");
    const std::string traceError = written ? "" : TraceError();
    if (std::fclose(traceFile) != 0 || !written) {
      OutputFailed(written ? TraceError() : traceError);
      exitCode = EXIT_OUTPUT_FAILED;
    }
    traceFile = nullptr;
  }
  host->Finish();
  host.reset();
  finishing = false;
  return exitCode;
}

void RequestStop(int exitCode) {
  int expected = 0;
  stopCode.compare_exchange_strong(expected, exitCode);
}

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait for input wakes up
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void PartBegins(const PartInfo& part) {
  if (!host) return;
  if (seek.active && seek.part != 0 && part.letter >= seek.part) EndSeek();
  // The host reads its own clock; during a seek it is brought to the machine time first.
  if (seek.active) host->HostClock().Restart(seek.clock.Now());
  progress.PartBegins(part.letter);
  host->PartBegins(part, lastRetrace);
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

bool StopRequested() { return stopCode.load() != 0; }

bool AddRecorder(std::unique_ptr<Recorder> recorder, std::string& error) {
  if (!recorder->Open(error)) return false;
  recorders.push_back(std::move(recorder));
  return true;
}

namespace {

// A recorder that could not be made: its Open reports why, so the run is refused before the
// dialogue like any other output that cannot be opened.
class UnavailableRecorder final : public Recorder {
 public:
  explicit UnavailableRecorder(std::string reason) : reason_(std::move(reason)) {}
  bool Open(std::string& error) override {
    error = reason_;
    return false;
  }
  bool Finish(std::string&) override { return true; }

 private:
  std::string reason_;
};

constexpr const char* VIDEO_WRITER_LIBRARY = "libdemo_video.so";

// The video writer from its shared object beside the executable (or on the library path). The
// object stays loaded until the process ends, so the writer's code outlives every writer.
std::unique_ptr<Recorder> LoadVideoWriter(const std::string& path) {
  std::string reason = "--video " + path + ": cannot load the video writer";
  void* library = nullptr;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    std::string beside(self, static_cast<std::size_t>(length));
    beside = beside.substr(0, beside.find_last_of('/') + 1) + VIDEO_WRITER_LIBRARY;
    library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!library) library = dlopen(VIDEO_WRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    return std::make_unique<UnavailableRecorder>(reason + (why ? std::string(": ") + why : ""));
  }
  const auto make = reinterpret_cast<DemoNewVideoWriterFn>(dlsym(library, "DemoNewVideoWriter"));
  if (!make) return std::make_unique<UnavailableRecorder>(reason + ": no entry point");
  return std::unique_ptr<Recorder>(make(path.c_str()));
}

}  // namespace

std::unique_ptr<Recorder> MakeVideoWriter(const std::string& path) { return LoadVideoWriter(path); }

bool RemoveRecorder(Recorder* recorder, std::string& error) {
  for (auto it = recorders.begin(); it != recorders.end(); ++it) {
    if (it->get() != recorder) continue;
    const bool finished = recorder->Finish(error);
    recorders.erase(it);
    return finished;
  }
  return true;
}

std::vector<std::unique_ptr<Recorder>> MakeRecorders(const HostOptions& options) {
  std::vector<std::unique_ptr<Recorder>> made;
#if !defined(__EMSCRIPTEN__)  // the page writes no picture files (it has no libpng)
  if (!options.dumpDir.empty())
    made.push_back(std::make_unique<PngDumper>(options.dumpDir, options.dumpAt));
#endif
  if (!options.wavPath.empty()) made.push_back(std::make_unique<WavWriter>(options.wavPath));
  if (!options.hashPath.empty())
    made.push_back(std::make_unique<HashRecorder>(options.hashPath, options.hashAt));
  if (!options.videoPath.empty()) made.push_back(LoadVideoWriter(options.videoPath));
  return made;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Time

int64_t MachineDots() { return Now(); }

double MachineTime() { return static_cast<double>(Now()) / DOT_CLOCK_HZ; }

uint32_t RetraceCount() { return lastRetrace; }

uint32_t BiosTicks() {
  return static_cast<uint32_t>(detail::UnitsIn(Now(), PIT_CLOCK_HZ) / TICK_DIVISOR_COUNT);
}

bool InVerticalRetrace() { return RetraceInProgressEnd(Now()) != 0; }

void WaitRetraceEnd() {
  if (const int64_t end = RetraceInProgressEnd(Now()); end != 0) SleepUntil(end);
}

void WaitRetraceStart() {
  const uint32_t next = RetraceAt(Now()) + 1;
  SleepUntil(RetraceTime(next));
  ProcessRetraces(RetraceAt(Now()));
}

TimeOfDay GetTimeOfDay() { return CurrentClock().LocalTime(); }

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

namespace {

void RunKeyboardInterrupt() {
  if (InterruptHandler handler = vectors[9]) handler();
  interruptsEnabled = true;  // IRET restores the flags of the interrupted code
}

}  // namespace

void EnableInterrupts() {
  interruptsEnabled = true;
  if (keyboardInterruptHeld) {
    keyboardInterruptHeld = false;
    RunKeyboardInterrupt();
  }
}

void DisableInterrupts() { interruptsEnabled = false; }

bool InterruptsEnabled() { return interruptsEnabled; }

void DeliverKeyboardByte(uint8_t byte) {
  port60 = byte;
  if (!interruptsEnabled) {
    keyboardInterruptHeld = true;  // the interrupt controller holds the request until STI
    return;
  }
  RunKeyboardInterrupt();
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
  progress.Clear();
  if (!consoleOut) return HostConsole().Write(text);
  *consoleOut << text;
  consoleOut->flush();
}

void ConsoleWriteLine(std::string_view text) { ConsoleWrite(std::string(text) + '\n'); }

bool ConsoleReadLine(std::string& line) {
  if (stopCode.load() != 0) StopNow();
  if (!consoleIn) {
    const detail::ReadResult result = HostConsole().ReadLine(line);
    if (result == detail::ReadResult::kStopped) StopNow();
    return result == detail::ReadResult::kLine;
  }
  line.clear();
  if (!std::getline(*consoleIn, line) && line.empty()) return false;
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
  ConsoleWriteLine("Runtime error " + std::to_string(code) + " at " + RuntimeErrorAddress(site) +
                   ".");
  Halt(code);
}

// ---------------------------------------------------------------------------------------------
// Audio and trace

bool OpenAudio(int rate, AudioRenderFn render, void* user, std::string& error) {
  CloseAudio();
  if (!options.soundCard) {
    error = "no sound card";
    return false;
  }
  audioRate = rate;
  audioOpenedAt = Now();
  if (detail::AudioDevice* device = host->HostAudio(); device && seek.active) {
    // Unheard until the mark, where the device opens to play. It must be there now as in a run
    // without a seek, so it is opened once on silence and closed again.
    if (!device->Open(rate, RenderSilence, nullptr, error)) return false;
    device->Close();
    played.clear();
    device->TakePlayed(played);
    played.clear();
    seek.deviceRender = render;
    seek.deviceUser = user;
  } else if (device) {
    if (!device->Open(rate, render, user, error)) return false;
    deviceAudioOpen = true;
    return true;
  }
  offlineAudio.Open(rate, render, user, Now());
  return true;
}

uint64_t AudioFramesPlayed() {
  const int64_t since = Now() - audioOpenedAt;
  return since > 0 ? static_cast<uint64_t>(detail::UnitsIn(since, audioRate)) : 0;
}

void LockAudio() {
  if (deviceAudioOpen) host->HostAudio()->Lock();
}

void UnlockAudio() {
  if (deviceAudioOpen) host->HostAudio()->Unlock();
}

void CloseAudio() {
  if (deviceAudioOpen) {
    host->HostAudio()->Close();
    deviceAudioOpen = false;
    TakeDeviceAudio();
  }
  if (offlineAudio.IsOpen()) {
    offlineAudio.RenderUpTo(Now(), seek.active ? KeepSeekAudio : RecordAudio);
    offlineAudio.Close();
  }
  seek.deviceRender = nullptr;
}

void TraceLine(const std::string& json) {
  if (traceFile && !WriteTrace(json)) OutputFailed(TraceError());
}

}  // namespace pc

namespace pc {

std::string VideoPathRefusal(const std::string& path) { return detail::VideoWriter::Refusal(path); }

}  // namespace pc
