// SPDX-License-Identifier: MIT
// The window host: an SDL window shows the VGA picture, the sound device plays the music, the
// keyboard becomes scan codes and the machine time is the monotonic clock.
//
// The program runs on a thread of its own (the demo thread); the main thread owns everything of
// SDL's video and events. The two meet in three places: the latest picture (handed over at each
// retrace, behind a mutex), the queue of key bytes (filled by the main thread, emptied at each
// retrace, behind another) and the atomic "window closed" flag. The demo thread paces itself by the
// machine clock and never waits for the display; the main thread presents the newest picture at
// whatever rate the display allows.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/captures.h"
#include "platform/host.h"
#include "platform/scancodes.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_picture.h"
#include "platform/window_layout.h"

namespace pc::detail {

namespace {

constexpr int DEFAULT_SCALE = 3;  // 960x720

// SDL's stand-ins when there is no display: they draw nowhere.
bool IsStandInVideoDriver(const char* name) {
  return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

// Whether SDL_VIDEODRIVER names this driver (it may be a comma-separated list).
bool VideoDriverRequested(const char* name) {
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (!requested) return false;
  const std::string list = requested;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    const std::string item =
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (SDL_strcasecmp(item.c_str(), name) == 0) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

// Standard error diverted to a temporary file, to be shown or dropped afterwards.
class HeldStandardError {
 public:
  HeldStandardError() {
    std::fflush(stderr);
    held_ = std::tmpfile();
    saved_ = held_ ? dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) dup2(fileno(held_), STDERR_FILENO);
  }
  ~HeldStandardError() { Release(true); }
  HeldStandardError(const HeldStandardError&) = delete;
  HeldStandardError& operator=(const HeldStandardError&) = delete;

  void Release(bool show) {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
      if (show) {
        std::rewind(held_);
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, held_)) > 0)
          std::fwrite(buffer, 1, n, stderr);
        std::fflush(stderr);
      }
    }
    if (held_) std::fclose(held_);
    held_ = nullptr;
  }

 private:
  std::FILE* held_ = nullptr;
  int saved_ = -1;
};

// The window's sound device: SDL's, quiet while it looks for a device, and with what to do when
// there is none.
class WindowAudio final : public SdlAudio {
 public:
  bool Open(int rate, AudioRenderFn render, void* user, std::string& error) override {
    bool opened = false;
    {
      // SDL's sound drivers, and the libraries under them (ALSA's own error handler), write to
      // standard error while they look for a device; SDL has no way to quiet them. What
      // matters is the one line made of SDL's error below.
      HeldStandardError probing;
      opened = SdlAudio::Open(rate, render, user, error);
      probing.Release(/*show=*/false);
    }
    if (!opened) {
      error = "no sound device could be opened (SDL: " + error +
              "); answer N to run silent, or play it unheard with --mute (or "
              "SDL_AUDIODRIVER=dummy), or record it with --headless";
    }
    return opened;
  }
};

class WindowHost final : public Host {
 public:
  explicit WindowHost(const HostOptions& options) : options_(options) {
    audio_.SetVolume(options.volume);
  }
  ~WindowHost() override { Shutdown(); }

  Clock& HostClock() override { return clock_; }
  Console& HostConsole() override { return console_; }
  // --mute: no sound device at all; the machine's own renderer plays the music in step with the
  // clock (the song position stays true, the recordings have the sound), so a muted run needs
  // no working device.
  AudioDevice* HostAudio() override { return options_.mute ? nullptr : &audio_; }

  // SDL video, the (hidden) window and its renderer. False with a one-line reason on failure.
  bool Start(std::string& error) {
    // Ctrl+C in the terminal ends the program as usual, also during the console dialogue.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // While SDL tries its video drivers one after another, the display libraries it loads may
    // complain on standard error about the displays they do not find. That is kept for when a
    // window can be opened after all; otherwise the one line below says what matters.
    HeldStandardError probing;
    const bool started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    const bool standIn = started && IsStandInVideoDriver(driver) && !VideoDriverRequested(driver);
    probing.Release(/*show=*/started && !standIn);
    if (!started) {
      error = std::string("no window can be opened (") + SDL_GetError() + "); " + WITHOUT_A_WINDOW;
      return false;
    }
    sdlStarted_ = true;
    if (standIn) {
      error = std::string("no display to open a window on (SDL fell back to its ") + driver +
              " video driver); " + WITHOUT_A_WINDOW;
      return false;
    }
    const int scale = options_.scale > 0 ? options_.scale : DEFAULT_SCALE;
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 320 * scale,
                               240 * scale, flags);
    if (!window_) {
      error = std::string("no window can be opened (") + SDL_GetError() + "); " + WITHOUT_A_WINDOW;
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    // Vsync where the display has it, so that a picture is never torn; presenting blocks only
    // the main thread.
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
      error =
          std::string("no renderer for the window (") + SDL_GetError() + "); " + WITHOUT_A_WINDOW;
      return false;
    }
    picture_ = std::make_unique<SdlPicture>(renderer_);
    const Uint32 events = SDL_RegisterEvents(3);
    if (events == static_cast<Uint32>(-1)) {
      error = std::string("no SDL user events (") + SDL_GetError() + "); " + WITHOUT_A_WINDOW;
      return false;
    }
    pictureEvent_ = events;
    finishedEvent_ = events + 1;
    titleEvent_ = events + 2;
    return true;
  }

  // --- Pictures and keys (demo thread) --------------------------------------------------------

  bool WantsPicture() override { return !windowClosed_.load(); }

  void ShowPicture(const Picture& picture) override {
    // In text mode nothing changes from one retrace to the next: hand over the change only.
    if (!picture.graphics && handedOver_ && !handedGraphics_) return;
    if (!handedOver_) {
      // The first picture: a start at a mark (--start-at) has reached it.
      shownOnce_.store(true);
      PushEvent(titleEvent_);
    }
    handedOver_ = true;
    handedGraphics_ = picture.graphics;
    CopyPicture(picture, *scanned_);
    {
      std::lock_guard lock(pictureMutex_);
      std::swap(scanned_, handed_);
      pictureFresh_ = true;
    }
    if (!pictureEventPending_.exchange(true)) PushEvent(pictureEvent_);
  }

  void DeliverHostKeys(uint32_t /*retrace*/) override {
    // Recordings start and stop at a retrace, on the program's thread, which feeds them.
    if (toggleWav_.exchange(false)) ToggleRecording(wav_);
    if (toggleVideo_.exchange(false)) ToggleRecording(video_);
    if (pauseWanted_.load()) HoldHere();
    keys_.DeliverOneRetrace();
    if (windowClosed_.load()) DeliverKeyboardByte(SCAN_ESC);
  }

  // --- Main thread ----------------------------------------------------------------------------

  int Run(void (*entry)()) override {
    std::atomic<bool> finished{false};
    int exitCode = 0;
    std::thread demo([&] {
      // Wake-ups on time: the demo sleeps to every retrace.
      WakeOnTime();
      exitCode = RunEntry(entry);
      finished.store(true);
      PushEvent(finishedEvent_);
    });
    while (!finished.load()) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 100)) {
        do {
          HandleEvent(event);
        } while (SDL_PollEvent(&event));
      }
      ShowLatestPicture();
    }
    demo.join();
    return exitCode;
  }

  void PartBegins(const PartInfo& part, uint32_t /*retrace*/) override {
    part_.store(part.letter);
    PushEvent(titleEvent_);
  }

  void Finish() override {
    // The machine has finished every recorder; say where the ones still running went.
    wav_.RunFinished();
    video_.RunFinished();
    Shutdown();
  }

 private:
  static void CopyPicture(const Picture& from, Picture& to) {
    to.graphics = from.graphics;
    to.width = from.width;
    to.height = from.height;
    const int size = from.width * from.height;
    if (size > 0 && size <= MAX_PICTURE_WIDTH * MAX_PICTURE_HEIGHT) {
      std::memcpy(to.pixels, from.pixels, static_cast<std::size_t>(size));
    }
    std::memcpy(to.palette, from.palette, sizeof to.palette);
  }

  void PushEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
  }

  void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        CloseWindow();
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            CloseWindow();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (visible_) Present();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        HandleKey(event.key);
        break;
      default:
        if (event.type == pictureEvent_) pictureEventPending_.store(false);
        if (event.type == titleEvent_) UpdateTitle();
        break;
    }
  }

  void HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool pressed = key.type == SDL_KEYDOWN;
    // Alt+Enter belongs to the host: it toggles full screen, and the Enter key never reaches
    // the machine (neither its repeats nor its release).
    const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
    if (enter && pressed && !key.repeat && (key.keysym.mod & KMOD_ALT)) {
      swallowedKey_ = code;
      ToggleFullscreen();
      return;
    }
    // The other host hotkeys, as a DOS emulator's: F11 full screen, Ctrl+F5 a screenshot,
    // Ctrl+F6 a sound recording on and off, Ctrl+Alt+F5 (or Ctrl+Shift+F5) a video recording on
    // and off.
    if (pressed && HostHotkey(code, key.keysym.mod, key.repeat != 0)) {
      swallowedKey_ = code;
      return;
    }
    if (code == swallowedKey_) {
      if (!pressed) swallowedKey_ = SDL_SCANCODE_UNKNOWN;
      return;
    }
    keys_.Push(code, !pressed     ? KeyAction::kRelease
                     : key.repeat ? KeyAction::kRepeat
                                  : KeyAction::kPress);
  }

  // Alt+Pause: the machine stops at this retrace (no retrace passes, the music holds) until
  // Alt+Pause again, the window closes or the run is asked to stop; then its clock goes on from
  // the same machine time and the music from the same sample.
  void HoldHere() {
    const long double now = clock_.Now();
    audio_.Hold(true);
    paused_.store(true);
    PushEvent(titleEvent_);
    {
      std::unique_lock lock(pauseMutex_);
      while (pauseWanted_.load() && !windowClosed_.load() && !StopRequested()) {
        pauseChanged_.wait_for(lock, std::chrono::milliseconds(50));
      }
    }
    pauseWanted_.store(false);
    paused_.store(false);
    clock_.Restart(now);
    audio_.Hold(false);
    PushEvent(titleEvent_);
  }

  // Whether the key is a host hotkey (taken here, never delivered); does what it asks.
  bool HostHotkey(SDL_Scancode code, Uint16 mod, bool repeat) {
    const bool ctrl = (mod & KMOD_CTRL) != 0, alt = (mod & KMOD_ALT) != 0;
    // Ctrl+Shift+F5 does what Ctrl+Alt+F5 does: on Linux desktops Ctrl+Alt+F5 switches to a text
    // console before a window sees it.
    const bool shift = (mod & KMOD_SHIFT) != 0;
    if (code == SDL_SCANCODE_F11 && !ctrl && !alt) {
      if (!repeat) ToggleFullscreen();
      return true;
    }
    if (code == SDL_SCANCODE_F5 && ctrl) {
      if (!repeat) {
        if (alt || shift) {
          toggleVideo_.store(true);
        } else {
          Screenshot();
        }
      }
      return true;
    }
    if (code == SDL_SCANCODE_F6 && ctrl && !alt) {
      if (!repeat) toggleWav_.store(true);
      return true;
    }
    if (code == SDL_SCANCODE_PAUSE && alt) {
      if (!repeat) {
        std::lock_guard lock(pauseMutex_);
        pauseWanted_.store(!pauseWanted_.load());
        pauseChanged_.notify_all();
      }
      return true;
    }
    return false;
  }

  // Ctrl+F5: the picture on screen.
  void Screenshot() {
    if (visible_ && shown_->graphics) CaptureScreenshot(*shown_);
  }

  // Starts or stops a recording (program's thread).
  void ToggleRecording(CaptureRecording& recording) {
    recording.Toggle();
    recordingNow_.store(wav_.Running() || video_.Running());
    PushEvent(titleEvent_);
  }

  // The title says the demo's name, the part on screen and whether a recording runs.
  void UpdateTitle() {
    std::string title = "demo";
    if (!shownOnce_.load() && options_.startAtPart != 0) {
      // The parts run unseen up to the mark: the title names where the demo will be seen.
      title += std::string(" - part ") + options_.startAtPart;
    } else if (!shownOnce_.load() && options_.startAtRetrace > 1) {
      title += " - from retrace " + std::to_string(options_.startAtRetrace);
    } else if (const char part = part_.load(); part != 0) {
      title += std::string(" - part ") + part;
    }
    if (paused_.load()) title += " - paused";
    if (recordingNow_.load()) title += " - recording";
    SDL_SetWindowTitle(window_, title.c_str());
  }

  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Closing the window is ESC held down from now on; the program winds down on its own.
  void CloseWindow() {
    windowClosed_.store(true);
    pauseChanged_.notify_all();
    if (visible_) {
      SDL_HideWindow(window_);
      visible_ = false;
    }
  }

  void ShowLatestPicture() {
    {
      std::lock_guard lock(pictureMutex_);
      if (!pictureFresh_) return;
      std::swap(handed_, shown_);
      pictureFresh_ = false;
    }
    if (windowClosed_.load()) return;
    if (!shown_->graphics) {
      if (visible_) {
        SDL_HideWindow(window_);
        visible_ = false;
      }
      return;
    }
    if (!UploadPicture(*shown_)) return;
    if (!visible_) {
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
      visible_ = true;
    }
    Present();
  }

  // The indexed picture through its palette, handed to the drawing at its own size.
  bool UploadPicture(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || picture.width > MAX_PICTURE_WIDTH ||
        picture.height > MAX_PICTURE_HEIGHT) {
      return false;
    }
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
      uint32_t rgb = 0xFF000000u;
      for (int c = 0; c < 3; ++c) rgb |= uint32_t{WidenDac(picture.palette[i][c])} << (16 - 8 * c);
      colours[i] = rgb;
    }
    return picture_->SetPicture(picture.pixels, colours, picture.width, picture.height);
  }

  void Present() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (picture_->width() > 0) {
      const PictureLayout layout = LayoutPicture(
          width, height, picture_->width(), picture_->height(), options_.scaling, options_.crt);
      if (layout.crtTooLow && !crtTooLowSaid_) {
        crtTooLowSaid_ = true;
        std::fprintf(stderr,
                     "demo: --crt: the picture is %d pixels high here, its %d scan lines need %d; "
                     "shown %s without them until the window is taller\n",
                     layout.area.height, CRT_SCAN_LINES,
                     (CRT_SCAN_LINES * CRT_MIN_TENTHS_PER_LINE + 9) / 10,
                     ScalingName(options_.scaling));
      }
      picture_->Draw(layout);
    }
    SDL_RenderPresent(renderer_);
  }

  void Shutdown() {
    audio_.Close();
    picture_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
  }

  HostOptions options_;
  WallClock clock_;
  StandardConsole console_;
  WindowAudio audio_;
  bool sdlStarted_ = false;

  // Main thread only.
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPicture> picture_;  // the picture's textures and how they are drawn
  bool crtTooLowSaid_ = false;
  bool visible_ = false;
  SDL_Scancode swallowedKey_ = SDL_SCANCODE_UNKNOWN;
  Uint32 pictureEvent_ = 0;
  Uint32 finishedEvent_ = 0;
  Uint32 titleEvent_ = 0;

  // Hotkeys: asked for on the main thread, done on the program's thread.
  std::atomic<bool> toggleWav_{false};
  std::atomic<bool> toggleVideo_{false};
  CaptureRecording wav_{"wav"};    // program's thread
  CaptureRecording video_{"mkv"};  // program's thread
  std::atomic<bool> recordingNow_{false};
  std::atomic<bool> pauseWanted_{false};
  std::atomic<bool> paused_{false};
  std::mutex pauseMutex_;
  std::condition_variable pauseChanged_;
  std::atomic<char> part_{0};
  std::atomic<bool> shownOnce_{false};  // a picture has been handed over

  // The picture: scanned_ belongs to the demo thread, shown_ to the main thread, handed_ to
  // whoever holds pictureMutex_.
  std::unique_ptr<Picture> scanned_ = std::make_unique<Picture>();
  std::unique_ptr<Picture> handed_ = std::make_unique<Picture>();
  std::unique_ptr<Picture> shown_ = std::make_unique<Picture>();
  std::mutex pictureMutex_;
  bool pictureFresh_ = false;
  std::atomic<bool> pictureEventPending_{false};
  bool handedOver_ = false;      // demo thread
  bool handedGraphics_ = false;  // demo thread

  // Key bytes from the main thread to the demo thread.
  KeyQueue keys_;
  std::atomic<bool> windowClosed_{false};
};

}  // namespace

std::unique_ptr<Host> MakeLiveHost(const HostOptions& options, std::string& error) {
  auto host = std::make_unique<WindowHost>(options);
  if (!host->Start(error)) return nullptr;
  return host;
}

}  // namespace pc::detail
