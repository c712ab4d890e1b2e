// SPDX-License-Identifier: MIT
// The page's host, in the WebAssembly build: what the window host is natively, on the browser's
// one thread. The picture goes to the page as RGBA pixels at its own size (the page scales it
// into the largest 4:3 area by the shared picture layout), keys come from SDL's key events on
// the canvas as set-1 scan codes, the sound is SDL's audio callback on a Web Audio context at the
// mix rate (the page makes it, so that no resampling happens): the mix's float samples are what Web
// Audio plays. Waits yield to the browser (with Asyncify), so that it can show pictures, play sound
// and deliver events meanwhile. The console dialogue is text in the page and is answered by typing
// or by the page's start buttons. ESC, the page's close button or leaving the page end the demo
// through its own path (ESC held).
#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/scaled_rows.h"
#include "platform/scancodes.h"
#include "platform/sdl_audio.h"

namespace pc::detail {
namespace {

constexpr int CANVAS_WIDTH = 960;  // the 4:3 picture area, 320 x 240 three times
constexpr int CANVAS_HEIGHT = 720;
constexpr double NANOS_PER_MS = 1e6;
constexpr int CONSOLE_POLL_MS = 30;
// A step of the program's idle work is begun only this long before a wait's end: the rest of
// the wait is the browser's, for its own work between the program's (drawing the picture, the
// sound's callbacks), which at the first part's first pictures takes several milliseconds.
constexpr int64_t IDLE_MARGIN_NANOS = 8'000'000;
// Nor in the first second after the pictures begin to show (the end of the text screen): the
// browser's first frames with the picture are its longest (the canvas's first buffers, code it
// compiles as it first runs it).
constexpr uint32_t IDLE_QUIET_RETRACES = 70;

// The page's side (index.html).
EM_JS(void, PageWrite, (const char* text), { Module.demoPage.write(UTF8ToString(text)); });
EM_JS(int, PageLineLength, (), { return Module.demoPage.nextLineLength(); });
EM_JS(void, PageTakeLine, (char* buffer, int size),
      { stringToUTF8(Module.demoPage.takeLine(), buffer, size); });
EM_JS(int, PageClosing, (), { return Module.demoPage.closing ? 1 : 0; });
EM_JS(void, PageShowPicture, (int shown), { Module.demoPage.showPicture(shown != 0); });
// Rows [top, bottom) of the width x height picture at its own size changed: their RGBA bytes,
// row after row (the page keeps the picture for its PNG).
EM_JS(void, PagePictureRows, (const uint32_t* rows, int width, int height, int top, int bottom), {
  Module.demoPage.pictureRows(HEAPU8.subarray(rows, rows + 4 * width * (bottom - top)), width,
                              height, top, bottom);
});
// The output the page lays the picture out in: its width and height in device pixels, the
// scaling (its place in SCALINGS) and the CRT look (1 or 0), into output[0..3].
EM_JS(void, PageOutput, (int* output), { HEAP32.set(Module.demoPage.output(), output >> 2); });
// Rows [top, bottom) of the picture's area changed: `width` kept columns by `height` kept rows
// (the area's, or every ScaledArea::ColumnRepeat()-th and RowRepeat()-th); their RGBA bytes, row
// after row, onto the canvas.
EM_JS(void, PageDrawArea, (const uint32_t* rows, int width, int height, int top, int bottom), {
  Module.demoPage.drawArea(new Uint8ClampedArray(HEAPU8.buffer, rows, 4 * width * (bottom - top)),
                           width, height, top, bottom);
});
// Returns when the page's clock (performance.now(), in ms) has reached `until`.
EM_ASYNC_JS(void, PageWaitUntil, (double until), { await Module.demoPage.waitUntil(until); });
// A part begins at this retrace.
EM_JS(void, PagePartBegins, (int letter, uint32_t retrace),
      { Module.demoPage.partBegins(String.fromCharCode(letter), retrace); });
// Returns once the browser has drawn a frame with what the page shows now (or after a time, as a
// hidden page draws none).
EM_ASYNC_JS(void, PageFrameDrawn, (), { await Module.demoPage.frameDrawn(); });
// A picture went to the canvas at this retrace (the page counts them against the retraces).
EM_JS(void, PagePictureShown, (uint32_t retrace), { Module.demoPage.pictureShown(retrace); });
// The page's pause (its button, Space, P, or the page hidden; a close ends it) and what is
// heard (0..100).
EM_JS(int, PagePaused, (), { return Module.demoPage.holding() ? 1 : 0; });
EM_JS(int, PageVolume, (), { return Module.demoPage.volume; });
// The machine held at this retrace for this long (ms).
EM_JS(void, PageHeld, (uint32_t retrace, double ms), { Module.demoPage.held(retrace, ms); });
// A run that does not wait (a start at a part runs unseen at full speed) hands the thread to the
// browser this often, telling the page how far it is, so that the page stays alive and shows it.
// It gives the thread for one task, not for a timer: a hidden page's timers come a second or more
// late, which would stretch a start at a part begun before the tab was left to many minutes.
EM_JS(void, PageProgress, (uint32_t retrace), { Module.demoPage.progress(retrace); });
EM_ASYNC_JS(void, PageYield, (), { await Module.demoPage.yieldToBrowser(); });
constexpr double BUSY_YIELD_MS = 50;
// The host's settings from the words, for the page's controls.
EM_JS(void, PageSettings, (const char* scaling, int crt, int volume, int mute),
      { Module.demoPage.settings(UTF8ToString(scaling), crt, volume, mute); });
// The sound device opened at this machine time, in retrace periods (the page's tests measure the
// song's timing from it).
EM_JS(void, PageSoundOpened, (double retraces), { Module.demoPage.soundOpened(retraces); });

// Machine time from the page's monotonic clock; a wait hands the thread back to the browser
// until the page's clock has reached the first nanosecond of machine time t (the page wakes on
// time to a fraction of a millisecond, where a plain timer would come whole milliseconds late).
// The page's pause holds the machine in a wait: the page wakes the wait as it pauses (a hidden
// page's timers may come a second late; meanwhile no machine time may pass), and the wait goes
// on once the hold is over, from the same machine time.
class PageClock final : public Clock {
 public:
  explicit PageClock(std::function<void()> hold) : hold_(std::move(hold)) { Restart(0); }
  int64_t Now() override { return DotsFromNanos(Nanos() - originNanos_); }
  void SleepUntil(int64_t t) override {
    // The end moves with the clock's origin when a hold restarts it.
    const auto until = [&] { return originNanos_ + NanosFromDots(t) + 1; };
    // The program's idle work first, while a step surely ends in time.
    while (!PagePaused() && Nanos() + IDLE_MARGIN_NANOS < until() &&
           RetraceCount() >= idleFromRetrace_ && RunIdleStep()) {
    }
    for (;;) {
      if (PagePaused()) hold_();
      if (Nanos() >= until()) break;
      PageWaitUntil(static_cast<double>(until()) / NANOS_PER_MS);
    }
    lastWaitMs_ = emscripten_get_now();
  }
  // No idle work before this retrace.
  void QuietUntil(uint32_t retrace) { idleFromRetrace_ = retrace; }
  // When a wait last handed the thread to the browser (ms of the page's clock).
  double LastWaitMs() const { return lastWaitMs_; }
  TimeOfDay LocalTime() override { return LocalTimeOfDay(); }
  void Restart(int64_t start) override { originNanos_ = Nanos() - NanosFromDots(start); }

 private:
  static int64_t Nanos() { return static_cast<int64_t>(emscripten_get_now() * NANOS_PER_MS); }
  std::function<void()> hold_;
  int64_t originNanos_ = 0;
  uint32_t idleFromRetrace_ = 0;
  double lastWaitMs_ = 0;
};

// The dialogue as text in the page; a line comes when the user has typed it (or a start button
// has answered).
class PageConsole final : public Console {
 public:
  void Write(std::string_view text) override { PageWrite(std::string(text).c_str()); }
  ReadResult ReadLine(std::string& line) override {
    for (;;) {
      if (StopRequested()) return ReadResult::kStopped;
      const int length = PageLineLength();
      if (length >= 0) {
        std::string buffer(4 * static_cast<std::size_t>(length) + 1, '\0');
        PageTakeLine(buffer.data(), static_cast<int>(buffer.size()));
        line = buffer.c_str();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return ReadResult::kLine;
      }
      if (PageClosing()) return ReadResult::kEnd;
      emscripten_sleep(CONSOLE_POLL_MS);
    }
  }
};

// The SDL sound device, which tells the page when it has opened and is heard at the page's
// volume (its mute included). Web Audio asks for its first buffers only some 50 to 100 ms after
// the device opens, and then several at once when the thread was busy meanwhile (the first
// part's set-up): the machine holds at the opening, its clock stopped and the device playing
// silence, until the device has asked for its first buffers, so that the music begins on a
// device that already runs at its pace and the browser has had its turn. Natively the sound
// opens at once; here the machine goes on from the same machine time, so the music is where it
// would be. A device that never asks (a suspended audio context) is waited for only so long.
class PageAudio final : public SdlAudio {
 public:
  explicit PageAudio(Clock& clock) : clock_(clock) {}
  bool Open(int rate, AudioRenderFn render, void* user, std::string& error) override {
    const int64_t openedAt = clock_.Now();
    render_ = render;
    renderUser_ = user;
    silentBuffers_ = 0;
    if (!SdlAudio::Open(rate, &PageAudio::Render, this, error)) return false;
    const double since = emscripten_get_now();
    while (silentBuffers_ < OPENING_BUFFERS && emscripten_get_now() - since < OPENING_WAIT_MS &&
           !StopRequested()) {
      emscripten_sleep(1);
    }
    clock_.Restart(openedAt);
    PageSoundOpened(static_cast<double>(openedAt) / RETRACE_DOTS);
    return true;
  }

 private:
  static constexpr int OPENING_BUFFERS = 3;
  static constexpr double OPENING_WAIT_MS = 500;

  // Silence for the device's first buffers, then the music.
  static void Render(float* frames, int count, void* self) {
    auto* audio = static_cast<PageAudio*>(self);
    if (audio->silentBuffers_ < OPENING_BUFFERS) {
      ++audio->silentBuffers_;
      std::fill(frames, frames + 2 * count, 0.0f);
      return;
    }
    audio->render_(frames, count, audio->renderUser_);
  }
  int HeardVolume() const override { return std::clamp(PageVolume(), 0, FULL_VOLUME); }

  Clock& clock_;
  AudioRenderFn render_ = nullptr;
  void* renderUser_ = nullptr;
  int silentBuffers_ = 0;  // of the device's first buffers, those it has had
};

class WebHost;
WebHost* activeHost = nullptr;  // the page's host while it runs

class WebHost final : public Host {
 public:
  ~WebHost() override {
    if (activeHost == this) activeHost = nullptr;
    if (window_) SDL_DestroyWindow(window_);
  }

  // SDL's window is the canvas for its key events only: the page draws the picture itself with
  // the canvas's 2D context, which costs a fraction of a millisecond a picture where SDL's WebGL
  // renderer took several (so much that pictures were missed in real time).
  bool Start(const HostOptions& options, std::string& error) {
    // Keys are taken from the canvas only, so that the page's answer field can be typed into.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("no canvas (") + SDL_GetError() + ")";
      return false;
    }
    window_ = SDL_CreateWindow("demo", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               CANVAS_WIDTH, CANVAS_HEIGHT, 0);
    if (!window_) {
      error = std::string("no canvas (") + SDL_GetError() + ")";
      return false;
    }
    rgba_.resize(static_cast<std::size_t>(MAX_PICTURE_WIDTH) * MAX_PICTURE_HEIGHT);
    PageSettings(ScalingName(options.scaling), options.crt ? 1 : 0, options.volume,
                 options.mute ? 1 : 0);
    // The canvas made now at a black 320 x 200 picture's area, under the text screen: the
    // browser's first frame with a canvas of a new size (its buffer, its layer) takes longer
    // than a retrace, and so it is not in the demo's first pictures.
    black_.assign(std::size_t{320} * 200, 0xFF000000u);
    areaSource_ = black_.data();
    areaWidth_ = 320;
    areaHeight_ = 200;
    DrawArea(true);
    activeHost = this;
    return true;
  }

  Clock& HostClock() override { return clock_; }
  Console& HostConsole() override { return console_; }
  AudioDevice* HostAudio() override { return &audio_; }

  bool WantsPicture() override { return true; }

  void ShowPicture(const Picture& picture) override {
    const bool first = picture.graphics && !showing_;
    if (picture.graphics != showing_) {
      showing_ = picture.graphics;
      PageShowPicture(showing_);
      if (showing_) clock_.QuietUntil(RetraceCount() + IDLE_QUIET_RETRACES);
    }
    if (!picture.graphics) return;
    // Bytes R, G, B, A in memory: the words are little-endian ABGR.
    uint32_t colours[256];
    for (int c = 0; c < 256; ++c) {
      uint32_t abgr = 0xFF000000u;
      for (int k = 0; k < 3; ++k) abgr |= uint32_t{WidenDac(picture.palette[c][k])} << (8 * k);
      colours[c] = abgr;
    }
    const int count = picture.width * picture.height;
    for (int i = 0; i < count; ++i) rgba_[i] = colours[picture.pixels[i]];
    // Only the rows that differ from the picture shown go to the page: many pictures change a
    // band of rows or none at all (the canvas keeps what it shows, so an equal picture is shown
    // already).
    const RowBand band = TakeChangedRows(shown_, rgba_.data(), picture.width, picture.height);
    if (band.top < band.bottom) {
      const uint32_t* rows = rgba_.data() + static_cast<std::size_t>(band.top) * picture.width;
      PagePictureRows(rows, picture.width, picture.height, band.top, band.bottom);
    }
    areaSource_ = shown_.data();
    areaWidth_ = picture.width;
    areaHeight_ = picture.height;
    DrawArea(false);
    PagePictureShown(RetraceCount());
    if (first) HoldForFirstFrame();
  }

  void DeliverHostKeys(uint32_t retrace) override {
    const double now = emscripten_get_now();
    if (now - std::max(lastYieldMs_, clock_.LastWaitMs()) > BUSY_YIELD_MS) {
      PageProgress(retrace);
      PageYield();
      lastYieldMs_ = emscripten_get_now();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) continue;
      const KeyAction action = event.type == SDL_KEYUP ? KeyAction::kRelease
                               : event.key.repeat != 0 ? KeyAction::kRepeat
                                                       : KeyAction::kPress;
      keys_.Push(event.key.keysym.scancode, action);
    }
    keys_.DeliverOneRetrace();
    // The page's close button, or the page going away: ESC held, as a closed window.
    if (PageClosing()) DeliverKeyboardByte(SCAN_ESC);
  }

  void PartBegins(const PartInfo& part, uint32_t retrace) override {
    PagePartBegins(part.letter, retrace);
  }

  int Run(void (*entry)()) override { return RunEntry(entry); }

  // The picture's area at the page's layout onto the canvas, scaled as the window scales it
  // (ScaledArea): the rows that changed since the last, or `whole`, all of it (a canvas laid out
  // again while the program waits).
  void DrawArea(bool whole) {
    int output[4] = {0, 0, 0, 0};
    PageOutput(output);
    const int key[] = {output[0], output[1], output[2], output[3], areaWidth_, areaHeight_};
    if (!std::equal(std::begin(key), std::end(key), std::begin(layoutKey_))) {
      std::copy(std::begin(key), std::end(key), std::begin(layoutKey_));
      Scaling scaling = Scaling::kSharp;
      ScalingNumbered(output[2], scaling);
      layout_ =
          LayoutPicture(output[0], output[1], areaWidth_, areaHeight_, scaling, output[3] != 0);
    }
    if (layout_.area.width <= 0 || !areaSource_) return;
    ScaledArea::Band band = area_.Update(areaSource_, areaWidth_, areaHeight_, layout_);
    if (whole) band = {0, area_.height()};
    if (band.top >= band.bottom) return;
    const std::size_t width = static_cast<std::size_t>(area_.width());
    const uint32_t* rows = area_.pixels() + width * band.top;
    if (layout_.crtRows.empty()) {
      PageDrawArea(rows, area_.width(), area_.height(), band.top, band.bottom);
      return;
    }
    // The scan lines: every row of the area (a kept row stands for RowRepeat() of them) times its
    // brightness, the alpha kept.
    const int repeat = area_.RowRepeat(), top = band.top * repeat, bottom = band.bottom * repeat;
    scanned_.resize(width * (bottom - top));
    for (int y = top; y < bottom; ++y) {
      const uint32_t bright = layout_.crtRows[static_cast<std::size_t>(y)];
      const uint32_t* from = area_.pixels() + width * (y / repeat);
      uint32_t* to = scanned_.data() + width * (y - top);
      for (std::size_t x = 0; x < width; ++x) {
        uint32_t pixel = from[x] & 0xFF000000u;
        for (int k = 0; k < 24; k += 8) pixel |= ((from[x] >> k & 0xFFu) * bright + 127) / 255 << k;
        to[x] = pixel;
      }
    }
    PageDrawArea(scanned_.data(), area_.width(), area_.height() * repeat, top, bottom);
  }

  void Finish() override {
    audio_.Close();
    if (showing_) PageShowPicture(0);
    showing_ = false;
  }

 private:
  // The page's pause, in a wait of the clock: the machine stops at this machine time (no
  // retrace passes, the sound holds) until the page goes on or closes; then its clock goes on
  // from the same machine time and the sound from the same sample. The page is told the retrace
  // that comes next, the first whose picture it gets after the hold.
  void HoldHere() {
    const int64_t now = clock_.Now();
    const auto begun = static_cast<uint32_t>(std::max<int64_t>(now, 0) / RETRACE_DOTS);
    const uint32_t next = std::max(RetraceCount() + 1, begun);
    const double heldFrom = emscripten_get_now();
    audio_.Hold(true);
    while (PagePaused() && !StopRequested()) emscripten_sleep(CONSOLE_POLL_MS);
    clock_.Restart(now);
    audio_.Hold(false);
    PageHeld(next, emscripten_get_now() - heldFrom);
  }

  // The browser's first frame with the pictures (the text screen gone, the whole canvas new) is
  // its longest, longer than a retrace: the machine holds after the first picture, its clock
  // stopped, until the browser has drawn that frame, so that the retraces after it are not
  // missed. The clock then goes on from the start of the picture's retrace, not from the hold's:
  // what the page did since belongs to that first frame too (the browser compiling the code that
  // takes a retrace and shows its picture as it first runs it, a timer late as the part began,
  // the text screen hidden) and at times took more than a retrace, which the program would then
  // have lost. The program is inside its wait for this retrace and has seen no time after its
  // start, so its time still only goes on. The music plays on during the hold: the pictures
  // follow it that much later, some milliseconds.
  void HoldForFirstFrame() {
    PageFrameDrawn();
    clock_.Restart(RetraceTime(RetraceCount()));
  }

  PageClock clock_{[this] { HoldHere(); }};
  PageConsole console_;
  PageAudio audio_{clock_};
  SDL_Window* window_ = nullptr;
  std::vector<uint32_t> rgba_;   // the picture's colours, row after row
  std::vector<uint32_t> shown_;  // the colours on the canvas (empty before the first picture)
  std::vector<uint32_t> black_;  // the picture before the first
  const uint32_t* areaSource_ = nullptr;  // the picture the area is made from, areaWidth_ wide
  int areaWidth_ = 0, areaHeight_ = 0;
  int layoutKey_[6] = {};  // the output and picture size layout_ is for
  PictureLayout layout_;
  ScaledArea area_;
  std::vector<uint32_t> scanned_;  // the changed rows with the CRT look's scan lines
  bool showing_ = false;
  KeyQueue keys_;
  double lastYieldMs_ = 0;  // when the thread was last handed to the browser
};

}  // namespace

// The page laid the picture out again (a new size, scaling or CRT look) while the program waits:
// the picture's area drawn whole at once.
void RedrawPageArea() {
  if (activeHost) activeHost->DrawArea(true);
}

// In the page the window is the canvas.
std::unique_ptr<Host> MakeLiveHost(const HostOptions& options, std::string& error) {
  auto host = std::make_unique<WebHost>();
  if (!host->Start(options, error)) return nullptr;
  return host;
}

}  // namespace pc::detail

extern "C" EMSCRIPTEN_KEEPALIVE void demo_redraw_picture() { pc::detail::RedrawPageArea(); }
