// SPDX-License-Identifier: MIT
// The modelled PC: everything the demo code may touch of the machine it was written for.
//
// The demo, the Mode-X library and the parts talk only to this interface: the clock (vertical
// retrace, BIOS tick counter, time of day), the keyboard controller with its interrupt-9 chain,
// the DOS console, files and heap, the multiplex interrupt, the run-time's error exit and an
// audio output for the music layer. Underneath, a host (window or headless) makes it real.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window_layout.h"

namespace pc {

// ---------------------------------------------------------------------------------------------
// Host set-up

struct HostOptions {
  bool headless = true;
  // Scripted keyboard bytes: at retrace R the controller delivers byte B.
  std::vector<std::pair<uint32_t, uint8_t>> input;
  // From this retrace on, ESC (01h) is delivered at every retrace; 0 = never.
  uint32_t holdEscFrom = 0;
  std::string tracePath;  // JSON Lines trace; empty = none
  std::string dumpDir;    // picture dumps; empty = none
  // Retrace ranges [first, last] to dump; empty = every retrace.
  std::vector<std::pair<uint32_t, uint32_t>> dumpAt;
  std::string wavPath;  // mixed music as WAV; empty = none
  // Picture hashes (one "R hex" line per wanted retrace) and the retrace ranges; empty = none.
  std::string hashPath;
  std::vector<std::pair<uint32_t, uint32_t>> hashAt;
  // Picture and sound in one file (.mkv lossless, .mp4 for sharing); empty = none.
  std::string videoPath;
  // Where the run is first seen (--start-at): the first part at or after this letter, or this
  // retrace; everything before runs unseen at full speed. 0 = from the start.
  char startAtPart = 0;
  uint32_t startAtRetrace = 0;
  int scale = 0;      // window: 0 = default size (960x720)
  int volume = 100;   // window: the sound device's loudness in percent (not the recordings')
  bool mute = false;  // window: nothing heard (the recordings still have the sound)
  bool fullscreen = false;
  // window: how the picture is scaled to the window or screen (platform/window_layout.h)
  Scaling scaling = Scaling::kSharp;
  bool crt = false;  // window: a CRT look (scan lines with gaps, where the output is tall enough)
  // Whether the headless machine has a sound card for the music layer to open (tests set false).
  bool soundCard = true;
};

// Why a --video path is refused (its extension names no kind of file we write), or empty.
std::string VideoPathRefusal(const std::string& path);
// The command line's words in UTF-8, whatever the system passed to main (Windows passes them in
// its code page); file names are UTF-8 everywhere in the program.
void UseUtf8Arguments(int& argc, char**& argv);

// Holds each of standard input, output and error that the process was started without with the
// null device, so that no output opened later takes its place. Called first thing.
void KeepStandardStreamsOpen();

// Prepares the machine and the chosen host. The window host checks here that a window can be
// opened; on failure it returns false with a one-line reason in error.
bool StartHost(const HostOptions& options, std::string& error);

// Runs the program entry on the machine and returns the process exit code. The window host runs
// the entry on a thread of its own while the main thread serves the window; the headless host
// runs it directly. Halt() and RuntimeError() anywhere in the entry end up here.
int RunProgram(void (*entry)());

// Finishes the run: completes every recording, closes the trace (writing the exit line) and the
// window. Returns the process exit code: exitCode, or 1 when an output could not be written.
// Called by RunProgram; tests that drive the machine directly call it themselves.
int StopHost(int exitCode);

// The stop flag: asks the running program to end at the next retrace (or in its wait for a
// console line) with this exit code; every output is closed as on any other end. Safe to call
// from a signal handler. The first request wins.
void RequestStop(int exitCode);
// SIGINT, SIGTERM and SIGHUP raise the stop flag (exit code 130, 143 and 129); a second one
// ends the process at once. SIGPIPE is ignored: a closed standard output only loses the
// console's text. Called before anything is opened.
void CatchStopSignals();
// The exit code after StartHost failed: 1 (an output that cannot be opened), or the stop
// signal's when one interrupted the start.
int StartFailureExitCode();

// The driver's part sequence is about to run a part.
struct PartInfo {
  char letter;
  const char* name;
  bool endPart;  // the part that ends the demo (it runs until ESC)
};
void PartBegins(const PartInfo& part);
// The parts in running order and how many retraces each lasts when nothing ends it early (0:
// until ESC), told once by the driver before the first part; the progress line estimates from
// them how long the run will take.
struct PartLength {
  char letter;
  uint32_t retraces;
};
void ExpectParts(const std::vector<PartLength>& parts);

// ---------------------------------------------------------------------------------------------
// Time

// The machine counts time in cycles of the VGA's dot clock (25.175 MHz), so that every time it
// derives (retraces, BIOS ticks, audio frames, the time of day) is exact integer arithmetic, the
// same in every build.
inline constexpr int64_t DOT_CLOCK_HZ = 25175000;
// One frame of the VGA's 400-line timing: 800 dots x 449 lines (70.086 Hz).
inline constexpr int64_t RETRACE_DOTS = 800 * 449;
// The vertical retrace pulse: 2 lines.
inline constexpr int64_t RETRACE_PULSE_DOTS = 2 * 800;
// The PIT input clock and the BIOS tick divisor.
inline constexpr int64_t PIT_CLOCK_HZ = 1193182;
inline constexpr int64_t TICK_DIVISOR_COUNT = 65536;

// The same in seconds and as real numbers, for readers and tests.
inline constexpr double RETRACE_PERIOD = static_cast<double>(RETRACE_DOTS) / DOT_CLOCK_HZ;
inline constexpr double RETRACE_LENGTH = static_cast<double>(RETRACE_PULSE_DOTS) / DOT_CLOCK_HZ;
inline constexpr double PIT_HZ = PIT_CLOCK_HZ;
inline constexpr double TICK_DIVISOR = TICK_DIVISOR_COUNT;

int64_t MachineDots();    // dot-clock cycles since program start
double MachineTime();     // seconds since program start
uint32_t RetraceCount();  // retraces since program start (the first one is number 1)
uint32_t BiosTicks();     // the BIOS tick counter at 0040:006Ch; monotonic, never wraps at midnight
bool InVerticalRetrace();  // bit 3 of input status 1 (3DAh)
void WaitRetraceEnd();     // returns when no vertical retrace is in progress
void WaitRetraceStart();   // returns at the start of the next vertical retrace

struct TimeOfDay {
  uint8_t hours, minutes, seconds, hundredths;
};
TimeOfDay GetTimeOfDay();  // DOS time: local time (window) or 00:00:00.00 + machine time (headless)

// ---------------------------------------------------------------------------------------------
// Picture hand-over. At each retrace the host asks the registered scan-out for the picture the
// VGA shows (only when it needs one: a window to fill or a frame to dump).

inline constexpr int MAX_PICTURE_WIDTH = 360;
inline constexpr int MAX_PICTURE_HEIGHT = 480;

struct Picture {
  bool graphics = false;  // false: text mode, nothing to show (the window host closes its window)
  int width = 0;
  int height = 0;
  uint8_t pixels[MAX_PICTURE_WIDTH * MAX_PICTURE_HEIGHT];  // width x height, row after row
  uint8_t palette[256][3];                                 // 6-bit DAC values
};
// A 6-bit DAC value widened to 8 bits, 63 becoming 255: the colours of every picture that leaves
// the machine (the display, the PNG dumps, the video).
inline constexpr uint8_t WidenDac(uint8_t v) {
  v &= 63;
  return static_cast<uint8_t>((v << 2) | (v >> 4));
}
using ScanOutFn = void (*)(Picture& picture);
void SetScanOut(ScanOutFn scanOut);

// ---------------------------------------------------------------------------------------------
// Keyboard controller, interrupt controller and interrupt vectors

// Scan code set 1: the ESC key's press.
inline constexpr uint8_t SCAN_ESC = 0x01;

using InterruptHandler = void (*)();
InterruptHandler GetInterruptVector(uint8_t number);
void SetInterruptVector(uint8_t number, InterruptHandler handler);

inline constexpr uint16_t PORT_KEYBOARD_DATA = 0x60;
inline constexpr uint16_t PORT_SYSTEM_CONTROL = 0x61;
inline constexpr uint16_t PORT_PIC_COMMAND = 0x20;

uint8_t InPort(uint16_t port);               // 60h: last byte delivered; 61h: system control
void OutPort(uint16_t port, uint8_t value);  // 61h, 20h
void EnableInterrupts();                     // STI: a keyboard interrupt held meanwhile runs now
void DisableInterrupts();                    // CLI
bool InterruptsEnabled();

// The keyboard controller delivers one byte: port 60h takes it, then interrupt 9 runs (once
// interrupts are enabled, if they are not).
void DeliverKeyboardByte(uint8_t byte);

// What reached the machine's own (BIOS) keyboard handler and the acknowledgements seen; for tests.
struct KeyboardRecord {
  std::vector<uint8_t> biosBytes;  // bytes the BIOS handler received
  int acknowledgements = 0;        // 61h bit-7 pulses (set then restored)
  int endOfInterrupts = 0;         // 20h written to port 20h
};
const KeyboardRecord& GetKeyboardRecord();

// ---------------------------------------------------------------------------------------------
// DOS services

// Multiplex interrupt 2Fh: AX on entry, AX on return. Nothing answers on this machine: AX comes
// back unchanged. Tests may install a handler that answers.
uint16_t MultiplexInterrupt(uint16_t ax);
using MultiplexHandler = uint16_t (*)(uint16_t ax);
void SetMultiplexHandler(MultiplexHandler handler);  // nullptr: nobody answers

// Console: prompts go to the host's console (standard output), answers come from it (standard
// input), line by line. A wait for a line ends the program when the stop flag is raised.
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text);
bool ConsoleReadLine(std::string& line);  // false at the end of input
// Tests: streams instead of the host's console; nullptr = the host's. StartHost goes back to
// the host's console.
void SetConsoleStreams(std::istream* in, std::ostream* out);

// Files, with DOS error codes (0 = success, 5 = access denied, 101 = disk full, ...).
int FileCreate(const char* name, int& handle);
int FileWriteByte(int handle, uint8_t byte);
int FileClose(int handle);

// Heap: GetMem ends the program with run-time error 203 when the heap cannot supply the block.
void* GetMem(std::size_t bytes, std::string_view site);
void FreeMem(void* block, std::size_t bytes);
void SetHeapLimit(std::size_t bytes);  // tests: a smaller heap; 0 = the full 640 KB machine
struct HeapEvent {
  bool allocate;
  std::size_t bytes;
};
const std::vector<HeapEvent>& GetHeapLog();

// ---------------------------------------------------------------------------------------------
// Program end

// Thrown by Halt; caught by RunProgram. Nothing else may catch it.
struct ProgramExit {
  int code;
};
[[noreturn]] void Halt(int code);
// "Runtime error N at SSSS:OOOO." on the console, then exit code N. The address is derived
// from the site name, so it is stable for a given failure site.
[[noreturn]] void RuntimeError(int code, std::string_view site);
std::string RuntimeErrorAddress(std::string_view site);

// ---------------------------------------------------------------------------------------------
// Audio output for the music layer: interleaved stereo at the given rate, each sample a float at
// full scale -1..1, as the mixer makes it. The devices play these samples as they are; the
// recordings (WAV, video) take them as 16-bit (Pcm16Sample).

using AudioRenderFn = void (*)(float* frames, int count, void* user);
bool OpenAudio(int rate, AudioRenderFn render, void* user, std::string& error);
// The frames the sound card has played since OpenAudio, by machine time: the one that is being
// heard now. The device (or the offline renderer) has asked for at least these, usually more.
uint64_t AudioFramesPlayed();
void LockAudio();
void UnlockAudio();
void CloseAudio();

// ---------------------------------------------------------------------------------------------
// Work the program would rather do ahead of time, in the time a wait for the retrace sleeps:
// each call of `work` does one small step and returns false once nothing is left. A host whose
// waits have time to spare (the page, where the arithmetic is slow) runs steps before it sleeps;
// the program does whatever is left itself when it needs the result, so what the work makes
// never depends on whether, when or where it ran.
using IdleWork = bool (*)();
void SetIdleWork(IdleWork work);  // nullptr: none
// One step of the idle work; false when there is none (any more).
bool RunIdleStep();

// ---------------------------------------------------------------------------------------------
// Trace (JSON Lines): the driver writes one object per visual part; StopHost adds the exit line
// (with "ended_by" when a signal or a failed output ended the run).
void TraceLine(const std::string& json);

}  // namespace pc
