// SPDX-License-Identifier: MIT
// compose_module: composes the demo's music and writes it as a Scream Tracker 3 module.
//
//   usage: compose_module OUTPUT_FILE
//
// The piece is a four-channel tracker tune in A minor at 107 beats per minute: drums on channel 1
// (kick, snare and hihats share it, one hit per row), a bass line on channel 2, chords on channel 3
// (arpeggios with effect J, or held chord samples) and the lead melody on channel 4. Sections:
// intro (orders 0-1, about 18 seconds, so the first scene of the demo ends when the main groove
// starts at order 2), main theme, a drumless break, a second theme, a bridge with a build-up, the
// return of the main theme with a solo, and an outro that fades into the intro when the song loops.
//
// Every sample is synthesised here as 8-bit unsigned PCM: the drums are short decaying sounds, the
// melodic instruments are band-limited waveforms made of sine harmonics whose loops span a whole
// number of periods and start at an upward zero crossing, after an attack that ramps up from
// silence. The file is exactly MODULE_SIZE bytes: everything else is laid out first, and the last
// sample in the file (the crash cymbal, whose decay stretches to any length) takes the rest.
//
// File layout (all offsets multiples of 16, as S3M parapointers count 16-byte paragraphs):
//   0     header, order list, instrument and pattern parapointers, channel pan table
//   240   21 instrument headers of 80 bytes
//   1920  15 packed patterns
//   ...   sample data, the crash last
//
// The output depends only on this source (a fixed noise generator, no time, no input).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tune {

constexpr std::size_t MODULE_SIZE = 14224;
constexpr int CHANNELS = 4;
constexpr int ROWS = 64;
constexpr int ROWS_PER_BAR = 16;
constexpr int ORDER_COUNT = 30;
constexpr int PATTERN_COUNT = 15;
constexpr int INSTRUMENT_COUNT = 21;
constexpr int INITIAL_SPEED = 6;
constexpr int INITIAL_TEMPO = 107;  // 6 ticks of 2.5/107 s: a row lasts 0.1402 s, a pattern 8.97 s
constexpr int GLOBAL_VOLUME = 64;
constexpr int MASTER_VOLUME = 0x80 | 48;  // stereo, the usual mixing level
constexpr std::size_t HEADER_BYTES = 96;
constexpr std::size_t INSTRUMENT_BYTES = 80;
constexpr std::size_t INSTRUMENTS_AT = 240;
constexpr std::size_t PATTERNS_AT = INSTRUMENTS_AT + INSTRUMENT_COUNT * INSTRUMENT_BYTES;
constexpr std::size_t MIN_CRASH_BYTES = 1024;
constexpr long double PI = 3.141592653589793238462643383279502884L;
constexpr long double MIDDLE_C_HZ = 261.6255653005986347L;

// ---------------------------------------------------------------------------------------------
// Instruments, numbered as the patterns use them.

enum Instrument : uint8_t {
  KICK = 1,
  SNARE,
  HAT,
  OPEN_HAT,
  TOM,
  RIM,
  CRASH,
  BASS_SQUARE,
  BASS_SAW,
  ARP_PULSE,
  ARP_THIN,
  LEAD_SQUARE,
  LEAD_SAW,
  FLUTE,
  ORGAN,
  STRINGS_MINOR,
  STRINGS_MAJOR,
  BELL,
  PLUCK,
  SOFT_LEAD,
  BASS_RESO,
};

struct Sample {
  std::string name;      // up to 27 characters
  std::string fileName;  // up to 12 characters
  std::vector<uint8_t> data;
  bool loop = false;
  uint32_t loopStart = 0;
  uint32_t loopEnd = 0;
  uint8_t volume = 64;
  uint32_t c2spd = 8363;  // playback rate of note C-5
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "compose_module: %s\n", what.c_str());
  std::exit(1);
}

void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

// A fixed linear congruential generator: the noise of the drums is the same on every run.
uint32_t noiseState = 0x1234567u;

long double Noise() {
  noiseState = noiseState * 1664525u + 1013904223u;
  return static_cast<long double>(noiseState >> 8) / 8388608.0L - 1.0L;
}

// Scales a signal to the given peak and stores it as unsigned 8-bit PCM (128 is silence).
std::vector<uint8_t> ToPcm(const std::vector<long double>& signal, long double peak) {
  long double biggest = 0.0L;
  for (long double v : signal) biggest = std::max(biggest, fabsl(v));
  const long double scale = biggest > 0.0L ? peak / biggest : 0.0L;
  std::vector<uint8_t> pcm(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const long double v = roundl(signal[i] * scale * 127.0L);
    pcm[i] = static_cast<uint8_t>(128 + std::clamp(static_cast<int>(v), -127, 127));
  }
  return pcm;
}

// Fades the last `count` samples of a one-shot sound to silence.
void FadeOut(std::vector<long double>& signal, std::size_t count) {
  count = std::min(count, signal.size());
  for (std::size_t i = 0; i < count; ++i) {
    const long double g = static_cast<long double>(i) / static_cast<long double>(count);
    signal[signal.size() - 1 - i] *= g;
  }
}

// Ramps the first `count` samples up from silence.
void FadeIn(std::vector<long double>& signal, std::size_t count) {
  count = std::min(count, signal.size());
  for (std::size_t i = 0; i < count; ++i) {
    signal[i] *= static_cast<long double>(i) / static_cast<long double>(count);
  }
}

// ---------------------------------------------------------------------------------------------
// Melodic samples: sums of harmonics over a period of `period` samples.

struct Harmonic {
  int number;             // 1 = fundamental
  long double amplitude;  // may be negative
  long double phase;      // radians, added to the sine
};

using Spectrum = std::vector<Harmonic>;

// Band-limits a spectrum to harmonics below half the period and smooths the cut-off with
// Lanczos factors, so that the edges of square and saw waves do not ring and overshoot.
Spectrum BandLimit(const Spectrum& spectrum, int period) {
  const int highest = period / 2 - 1;
  Spectrum out;
  for (const Harmonic& h : spectrum) {
    if (h.number > highest) continue;
    const long double x = PI * h.number / (highest + 1);
    out.push_back({h.number, h.amplitude * sinl(x) / x, h.phase});
  }
  return out;
}

Spectrum Pulse(long double duty, int count, long double rolloff = 0.0L) {
  Spectrum s;
  for (int k = 1; k <= count; ++k) {
    long double a = 2.0L / (k * PI) * sinl(PI * k * duty);
    if (rolloff > 0.0L) a /= 1.0L + (k / rolloff) * (k / rolloff);
    if (fabsl(a) > 1e-9L) s.push_back({k, a, PI / 2.0L});
  }
  return s;
}

Spectrum Saw(int count, long double rolloff = 0.0L) {
  Spectrum s;
  for (int k = 1; k <= count; ++k) {
    long double a = 1.0L / k;
    if (rolloff > 0.0L) a /= 1.0L + (k / rolloff) * (k / rolloff);
    s.push_back({k, a, 0.0L});
  }
  return s;
}

long double Evaluate(const Spectrum& s, long double x, int period) {
  long double v = 0.0L;
  for (const Harmonic& h : s) v += h.amplitude * sinl(2.0L * PI * h.number * x / period + h.phase);
  return v;
}

// The first position (in samples, fractional) where the wave crosses zero going up.
long double UpwardZeroCrossing(const Spectrum& s, int period) {
  const int steps = period * 64;
  const long double step = static_cast<long double>(period) / steps;
  long double previous = Evaluate(s, -step, period);
  for (int i = 0; i < steps; ++i) {
    const long double x = i * step;
    const long double v = Evaluate(s, x, period);
    if (previous < 0.0L && v >= 0.0L) {
      long double lo = x - step, hi = x;
      for (int j = 0; j < 60; ++j) {
        const long double mid = (lo + hi) / 2.0L;
        (Evaluate(s, mid, period) < 0.0L ? lo : hi) = mid;
      }
      return hi;
    }
    previous = v;
  }
  return 0.0L;
}

// A sustained instrument: `attackCycles` periods that ramp up from silence, then `loopCycles`
// periods at full level that loop. `c2spd` makes note C-5 sound at middle C.
Sample Looped(std::string name, std::string file, const Spectrum& spectrum, int period,
              int attackCycles, int loopCycles, uint8_t volume, long double peak = 0.9L) {
  const Spectrum s = BandLimit(spectrum, period);
  const long double start = UpwardZeroCrossing(s, period);
  const int attack = attackCycles * period;
  const int length = (attackCycles + loopCycles) * period;
  std::vector<long double> signal(length);
  for (int n = 0; n < length; ++n) {
    long double v = Evaluate(s, n + start, period);
    if (n < attack) v *= static_cast<long double>(n) / attack;
    signal[n] = v;
  }
  Sample sample{std::move(name),
                std::move(file),
                ToPcm(signal, peak),
                true,
                static_cast<uint32_t>(attack),
                static_cast<uint32_t>(length),
                volume,
                static_cast<uint32_t>(lroundl(MIDDLE_C_HZ * period))};
  return sample;
}

// A struck instrument: the spectrum moves from `bright` to `mellow` and the level falls from 1 to
// `sustain` over `attackCycles` periods; the last, mellow period loops (the patterns fade it).
Sample Struck(std::string name, std::string file, const Spectrum& bright, const Spectrum& mellow,
              int period, int attackCycles, long double sustain, uint8_t volume) {
  const Spectrum b = BandLimit(bright, period);
  const Spectrum m = BandLimit(mellow, period);
  const long double start = UpwardZeroCrossing(m, period);
  const int attack = attackCycles * period;
  const int length = attack + period;
  const int ramp = period / 4;
  std::vector<long double> signal(length);
  for (int n = 0; n < length; ++n) {
    const long double t = n < attack ? static_cast<long double>(n) / attack : 1.0L;
    const long double mix = (1.0L - t) * (1.0L - t);  // share of the bright spectrum
    const long double level = sustain + (1.0L - sustain) * mix;
    long double v = level * ((1.0L - mix) * Evaluate(m, n + start, period) +
                             mix * Evaluate(b, n + start, period));
    if (n < ramp) v *= static_cast<long double>(n) / ramp;
    signal[n] = v;
  }
  return Sample{std::move(name),
                std::move(file),
                ToPcm(signal, 0.9L),
                true,
                static_cast<uint32_t>(attack),
                static_cast<uint32_t>(length),
                volume,
                static_cast<uint32_t>(lroundl(MIDDLE_C_HZ * period))};
}

// A chord in one loop: the tones are in just intonation, `cycles` periods of each in `loop`
// samples, so the loop is seamless; note C-5 sounds a chord on middle C.
Sample Chord(std::string name, std::string file, std::array<int, 3> cycles, int loop,
             uint8_t volume) {
  const std::array<long double, 4> partials = {1.0L, 0.5L, 0.3L, 0.18L};
  Spectrum s;
  for (int tone : cycles) {
    for (int k = 1; k <= 4; ++k) {
      if (tone * k < loop / 2) s.push_back({tone * k, partials[k - 1], 0.0L});
    }
  }
  const int length = 2 * loop;
  std::vector<long double> signal(length);
  for (int n = 0; n < length; ++n) {
    long double v = Evaluate(s, n, loop);
    if (n < loop) v *= static_cast<long double>(n) / loop;
    signal[n] = v;
  }
  return Sample{std::move(name),
                std::move(file),
                ToPcm(signal, 0.9L),
                true,
                static_cast<uint32_t>(loop),
                static_cast<uint32_t>(length),
                volume,
                static_cast<uint32_t>(lroundl(MIDDLE_C_HZ * loop / cycles[0]))};
}

// ---------------------------------------------------------------------------------------------
// Drums: one-shot sounds at their own sampling rates, played at C-5.

Sample OneShot(std::string name, std::string file, std::vector<long double> signal, uint32_t rate,
               uint8_t volume, long double peak) {
  FadeIn(signal, rate / 2000);  // half a millisecond
  FadeOut(signal, signal.size() / 10);
  return Sample{std::move(name), std::move(file), ToPcm(signal, peak), false, 0, 0, volume, rate};
}

// A sine whose pitch falls from base + drop to base, decaying, soft-clipped by `drive`.
std::vector<long double> Thump(std::size_t length, uint32_t rate, long double base,
                               long double drop, long double pitchTime, long double decay,
                               long double drive = 1.5L) {
  std::vector<long double> s(length);
  long double phase = 0.0L;
  for (std::size_t n = 0; n < length; ++n) {
    const long double t = static_cast<long double>(n) / rate;
    s[n] = tanhl(drive * sinl(phase) * expl(-t / decay)) / tanhl(drive);
    phase += 2.0L * PI * (base + drop * expl(-t / pitchTime)) / rate;
  }
  return s;
}

// White noise through a first-order high-pass filter, decaying.
std::vector<long double> Hiss(std::size_t length, uint32_t rate, long double decay,
                              long double highPass) {
  std::vector<long double> s(length);
  long double previousIn = 0.0L, out = 0.0L;
  for (std::size_t n = 0; n < length; ++n) {
    const long double t = static_cast<long double>(n) / rate;
    const long double in = Noise();
    out = highPass * (out + in - previousIn);
    previousIn = in;
    s[n] = out * expl(-t / decay);
  }
  return s;
}

Sample MakeKick() {
  const uint32_t rate = 6000;
  return OneShot("Kick", "KICK.SMP", Thump(544, rate, 48.0L, 130.0L, 0.025L, 0.09L, 3.0L), rate, 64,
                 0.95L);
}

Sample MakeSnare() {
  const uint32_t rate = 11025;
  std::vector<long double> s = Hiss(640, rate, 0.032L, 0.7L);
  for (std::size_t n = 0; n < s.size(); ++n) {
    const long double t = static_cast<long double>(n) / rate;
    s[n] = 1.1L * s[n] + 0.55L * sinl(2.0L * PI * 185.0L * t) * expl(-t / 0.03L) +
           0.25L * sinl(2.0L * PI * 330.0L * t) * expl(-t / 0.02L);
  }
  return OneShot("Snare", "SNARE.SMP", s, rate, 60, 0.9L);
}

Sample MakeHat(bool open) {
  const uint32_t rate = 16000;
  std::vector<long double> s =
      open ? Hiss(512, rate, 0.016L, 0.35L) : Hiss(320, rate, 0.006L, 0.35L);
  return open ? OneShot("Open hihat", "OHAT.SMP", s, rate, 36, 0.8L)
              : OneShot("Closed hihat", "HAT.SMP", s, rate, 36, 0.8L);
}

Sample MakeTom() {
  const uint32_t rate = 6000;
  std::vector<long double> s = Thump(448, rate, 95.0L, 70.0L, 0.05L, 0.06L);
  for (std::size_t n = 0; n < 60; ++n) s[n] += 0.3L * Noise() * (1.0L - n / 60.0L);
  return OneShot("Tom", "TOM.SMP", s, rate, 58, 0.9L);
}

Sample MakeRim() {
  const uint32_t rate = 11025;
  std::vector<long double> s(192);
  for (std::size_t n = 0; n < s.size(); ++n) {
    const long double t = static_cast<long double>(n) / rate;
    s[n] =
        (sinl(2.0L * PI * 1650.0L * t) + 0.6L * sinl(2.0L * PI * 820.0L * t)) * expl(-t / 0.006L);
  }
  return OneShot("Rim", "RIM.SMP", s, rate, 36, 0.85L);
}

// A kick with a crash on top, so that the downbeat of a section keeps its weight on the single
// drum channel. Its length is whatever the file has left.
Sample MakeCrash(std::size_t length) {
  const uint32_t rate = 11025;
  const long double seconds = static_cast<long double>(length) / rate;
  std::vector<long double> s = Hiss(length, rate, seconds / 3.0L, 0.5L);
  const std::vector<long double> kick = Thump(length, rate, 48.0L, 130.0L, 0.025L, 0.06L);
  for (std::size_t n = 0; n < length; ++n) s[n] = 0.8L * s[n] + 0.7L * kick[n];
  return OneShot("Crash", "CRASH.SMP", s, rate, 44, 0.9L);
}

std::vector<Sample> MakeInstruments(std::size_t crashBytes) {
  noiseState = 0x1234567u;
  std::vector<Sample> ins(INSTRUMENT_COUNT);
  ins[KICK - 1] = MakeKick();
  ins[SNARE - 1] = MakeSnare();
  ins[HAT - 1] = MakeHat(false);
  ins[OPEN_HAT - 1] = MakeHat(true);
  ins[TOM - 1] = MakeTom();
  ins[RIM - 1] = MakeRim();
  ins[CRASH - 1] = MakeCrash(crashBytes);
  ins[BASS_SQUARE - 1] = Looped("Square bass", "SQBASS.SMP", Pulse(0.5L, 31, 9.0L), 64, 1, 1, 30);
  ins[BASS_SAW - 1] = Looped("Saw bass", "SAWBASS.SMP", Saw(31, 11.0L), 64, 1, 1, 30);
  ins[ARP_PULSE - 1] = Looped("Pulse arpeggio", "ARP25.SMP", Pulse(0.25L, 15), 32, 2, 1, 22);
  ins[ARP_THIN - 1] = Looped("Thin arpeggio", "ARP12.SMP", Pulse(0.125L, 15), 32, 2, 1, 24);
  ins[LEAD_SQUARE - 1] = Looped("Square lead", "SQLEAD.SMP", Pulse(0.5L, 15), 32, 2, 1, 30);
  ins[LEAD_SAW - 1] = Looped("Saw lead", "SAWLEAD.SMP", Saw(15), 32, 2, 1, 32);
  ins[FLUTE - 1] = Looped("Flute", "FLUTE.SMP",
                          {{1, 1.0L, 0}, {2, 0.12L, 0}, {3, 0.2L, 0}, {5, 0.05L, 0}}, 32, 2, 1, 40);
  ins[ORGAN - 1] =
      Looped("Organ", "ORGAN.SMP",
             {{1, 1.0L, 0}, {2, 0.6L, 0}, {3, 0.5L, 0}, {4, 0.35L, 0}, {6, 0.25L, 0}, {8, 0.2L, 0}},
             64, 1, 1, 26);
  ins[STRINGS_MINOR - 1] = Chord("Minor strings", "MINOR.SMP", {10, 12, 15}, 120, 34);
  ins[STRINGS_MAJOR - 1] = Chord("Major strings", "MAJOR.SMP", {4, 5, 6}, 60, 34);
  ins[BELL - 1] = Struck("Bell", "BELL.SMP",
                         {{1, 1.0L, 0},
                          {2, 0.5L, 0},
                          {3, 0.6L, 0},
                          {4, 0.3L, 0},
                          {5, 0.4L, 0},
                          {7, 0.3L, 0},
                          {9, 0.2L, 0}},
                         {{1, 1.0L, 0}, {2, 0.15L, 0}, {3, 0.1L, 0}}, 32, 4, 0.55L, 44);
  ins[PLUCK - 1] = Struck("Pluck", "PLUCK.SMP", Saw(15), {{1, 1.0L, 0}, {2, 0.3L, 0}, {3, 0.1L, 0}},
                          32, 4, 0.5L, 40);
  ins[SOFT_LEAD - 1] =
      Looped("Soft lead", "SOFT.SMP", {{1, 1.0L, 0}, {2, 0.25L, 0}, {3, 0.12L, 0}}, 32, 2, 1, 40);
  Spectrum reso = Saw(31);
  for (Harmonic& h : reso) {
    const long double d = h.number - 6.0L;
    h.amplitude *=
        (1.0L + 2.5L * expl(-d * d / 3.0L)) / (1.0L + (h.number / 14.0L) * (h.number / 14.0L));
  }
  ins[BASS_RESO - 1] = Looped("Resonant bass", "RESO.SMP", reso, 64, 1, 1, 30);
  return ins;
}

// ---------------------------------------------------------------------------------------------
// Patterns.

constexpr uint8_t NO_NOTE = 255;
constexpr uint8_t NOTE_CUT = 254;
constexpr uint8_t NO_VOLUME = 255;
constexpr uint8_t CMD_VIBRATO = 'H' - 'A' + 1;
constexpr uint8_t CMD_ARPEGGIO = 'J' - 'A' + 1;

struct Cell {
  uint8_t note = NO_NOTE;
  uint8_t instrument = 0;
  uint8_t volume = NO_VOLUME;
  uint8_t command = 0;
  uint8_t info = 0;
};

struct Pattern {
  std::array<std::array<Cell, CHANNELS>, ROWS> rows{};
};

enum Channel { DRUMS = 0, BASS = 1, CHORDS = 2, LEAD = 3 };

// S3M note byte: octave in the high nibble, semitone in the low one. With the instruments tuned
// so that C-5 is middle C, MIDI note m is octave m / 12.
uint8_t S3mNote(int midi) {
  Check(midi >= 12 && midi < 96, "note out of range");
  return static_cast<uint8_t>(((midi / 12) << 4) | (midi % 12));
}

// "A4", "C#5", "Bb3" as MIDI note numbers (A4 = 69).
int ParseNote(std::string_view name) {
  static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  Check(!name.empty() && name[0] >= 'A' && name[0] <= 'G', "bad note name");
  int pc = semitone[name[0] - 'A'];
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#') ++pc, ++i;
  if (i < name.size() && name[i] == 'b') --pc, ++i;
  Check(i < name.size(), "note without octave");
  const int octave = name[i] - '0';
  return 12 * (octave + 1) + pc;
}

struct ChordName {
  int root;  // pitch class, C = 0
  bool minor;
};

ChordName ParseChord(std::string_view name) {
  const int midi = ParseNote(
      std::string(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1)) +
      "4");
  return {midi % 12, name.back() == 'm'};
}

// The chord's root in the octave starting at `lowest`.
int RootFrom(const ChordName& chord, int lowest) {
  return lowest + ((chord.root - lowest % 12) % 12 + 12) % 12;
}

std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

Cell& At(Pattern& p, int row, int channel) {
  Check(row >= 0 && row < ROWS, "row out of range");
  return p.rows[row][channel];
}

void Note(Pattern& p, int row, int channel, int midi, uint8_t instrument,
          uint8_t volume = NO_VOLUME) {
  Cell& c = At(p, row, channel);
  c.note = S3mNote(midi);
  c.instrument = instrument;
  c.volume = volume;
}

void Cut(Pattern& p, int row, int channel) { At(p, row, channel).note = NOTE_CUT; }

// Sets the channel's volume without a new note.
void Volume(Pattern& p, int row, int channel, int volume) {
  At(p, row, channel).volume = static_cast<uint8_t>(std::clamp(volume, 0, 64));
}

// Volume steps every `every` rows from `from` to `to` over rows [first, last].
void Fade(Pattern& p, int channel, int first, int last, int from, int to, int every = 2) {
  for (int row = first; row <= last; row += every) {
    const long double t = last > first ? static_cast<long double>(row - first) / (last - first) : 1;
    Volume(p, row, channel, static_cast<int>(lroundl(from + (to - from) * t)));
  }
}

struct LineStyle {
  uint8_t volume = NO_VOLUME;  // volume of every note, or the instrument's own
  bool vibrato = false;      // notes of 8 rows or more get vibrato from their fifth to twelfth row
  long double decay = 0.0L;  // if > 0: the note fades by this factor every 2 rows
  int decayFrom = 48;        // the volume a fading note starts from
};

// A melody line: tokens "E5/4" (note and length in rows), "r/4" (rest: the note is cut).
// Returns the number of rows written.
int Line(Pattern& p, int channel, int row, uint8_t instrument, std::string_view text,
         const LineStyle& style = {}) {
  const int start = row;
  for (const std::string& token : Tokens(text)) {
    const std::size_t slash = token.find('/');
    Check(slash != std::string::npos, "melody token without length: " + token);
    const int length = std::stoi(token.substr(slash + 1));
    const std::string name = token.substr(0, slash);
    if (name == "r") {
      Cut(p, row, channel);
    } else {
      const uint8_t volume =
          style.decay > 0.0L ? static_cast<uint8_t>(style.decayFrom) : style.volume;
      Note(p, row, channel, ParseNote(name), instrument, volume);
      if (style.vibrato && length >= 8) {
        for (int r = row + 4; r < row + std::min(length, 12); ++r) {
          At(p, r, channel).command = CMD_VIBRATO;
          At(p, r, channel).info = 0x51;
        }
      }
      if (style.decay > 0.0L) {
        long double v = style.decayFrom;
        for (int r = row + 2; r < row + length; r += 2) {
          v *= style.decay;
          if (v < 4.0L) break;
          Volume(p, r, channel, static_cast<int>(lroundl(v)));
        }
      }
    }
    row += length;
  }
  return row - start;
}

// A whole pattern of melody: four bars, separated by '|', each exactly 16 rows.
void Melody(Pattern& p, int channel, uint8_t instrument, std::string_view text,
            const LineStyle& style = {}) {
  int bar = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find('|', from);
    if (to == std::string_view::npos) to = text.size();
    const int rows =
        Line(p, channel, bar * ROWS_PER_BAR, instrument, text.substr(from, to - from), style);
    Check(rows == ROWS_PER_BAR, "a bar of melody is not 16 rows: " + std::string(text));
    ++bar;
    from = to + 1;
  }
  Check(bar == 4, "a melody is not four bars");
}

// One bar of drums, one character a row: k kick, s snare, g ghost snare, h hihat, o open hihat,
// c crash, r rim, t m l high, middle and low tom, . nothing. `ramp` > 0 makes the volume of the
// hits rise from `ramp` to full across the bar.
void Drums(Pattern& p, int bar, std::string_view hits, int ramp = 0) {
  Check(hits.size() == ROWS_PER_BAR, "a bar of drums is not 16 rows");
  for (int i = 0; i < ROWS_PER_BAR; ++i) {
    const int row = bar * ROWS_PER_BAR + i;
    uint8_t volume = NO_VOLUME;
    if (ramp > 0) volume = static_cast<uint8_t>(ramp + (64 - ramp) * i / (ROWS_PER_BAR - 1));
    switch (hits[i]) {
      case 'k':
        Note(p, row, DRUMS, 60, KICK, volume);
        break;
      case 's':
        Note(p, row, DRUMS, 60, SNARE, volume);
        break;
      case 'g':
        Note(p, row, DRUMS, 60, SNARE, 22);
        break;
      case 'h':
        Note(p, row, DRUMS, 60, HAT, volume);
        break;
      case 'o':
        Note(p, row, DRUMS, 60, OPEN_HAT, volume);
        break;
      case 'c':
        Note(p, row, DRUMS, 60, CRASH, volume);
        break;
      case 'r':
        Note(p, row, DRUMS, 60, RIM, volume);
        break;
      case 't':
        Note(p, row, DRUMS, 67, TOM, volume);
        break;
      case 'm':
        Note(p, row, DRUMS, 62, TOM, volume);
        break;
      case 'l':
        Note(p, row, DRUMS, 57, TOM, volume);
        break;
      case '.':
        break;
      default:
        Fail("unknown drum " + std::string(1, hits[i]));
    }
  }
}

// Hihats on the drum channel whose volume rises from `from` to `to` over the bar.
void HatRamp(Pattern& p, int bar, int from, int to, int every = 2) {
  for (int i = 0; i < ROWS_PER_BAR; i += every) {
    Note(p, bar * ROWS_PER_BAR + i, DRUMS, 60, HAT,
         static_cast<uint8_t>(from + (to - from) * i / (ROWS_PER_BAR - every)));
  }
}

// One bar of bass: 16 tokens, each a number of semitones above the chord's root, "." (nothing) or
// "-" (cut). Roots lie between E2 and D#3.
void Bass(Pattern& p, int bar, std::string_view chord, uint8_t instrument, std::string_view line,
          uint8_t volume = NO_VOLUME) {
  const std::vector<std::string> tokens = Tokens(line);
  Check(tokens.size() == ROWS_PER_BAR, "a bar of bass is not 16 rows");
  const int root = RootFrom(ParseChord(chord), 40);
  for (int i = 0; i < ROWS_PER_BAR; ++i) {
    const int row = bar * ROWS_PER_BAR + i;
    if (tokens[i] == ".") continue;
    if (tokens[i] == "-") {
      Cut(p, row, BASS);
    } else {
      Note(p, row, BASS, root + std::stoi(tokens[i]), instrument, volume);
    }
  }
}

// One bar of arpeggio with effect J: the chord's root (D4 to C#5) with its third and fifth
// cycled every tick. `gate` has one character a row: x strikes the note, . lets it sound, - cuts.
void Arpeggio(Pattern& p, int bar, std::string_view chord, uint8_t instrument,
              std::string_view gate, int lowest = 62, uint8_t volume = NO_VOLUME) {
  Check(gate.size() == ROWS_PER_BAR, "a bar of arpeggio is not 16 rows");
  const ChordName c = ParseChord(chord);
  const int root = RootFrom(c, lowest);
  bool sounding = false;
  for (int i = 0; i < ROWS_PER_BAR; ++i) {
    const int row = bar * ROWS_PER_BAR + i;
    if (gate[i] == '-') {
      Cut(p, row, CHORDS);
      sounding = false;
      continue;
    }
    if (gate[i] == 'x') {
      Note(p, row, CHORDS, root, instrument, volume);
      sounding = true;
    }
    if (sounding) {
      At(p, row, CHORDS).command = CMD_ARPEGGIO;
      At(p, row, CHORDS).info = c.minor ? 0x37 : 0x47;
    }
  }
}

// A held chord sample for the bar, root between A3 and G#4.
void Strings(Pattern& p, int bar, std::string_view chord, uint8_t volume = NO_VOLUME) {
  const ChordName c = ParseChord(chord);
  Note(p, bar * ROWS_PER_BAR, CHORDS, RootFrom(c, 57), c.minor ? STRINGS_MINOR : STRINGS_MAJOR,
       volume);
}

// A bar of broken chord in eighths: root, third, fifth, octave, fifth, third, fifth, octave.
void Broken(Pattern& p, int channel, int bar, std::string_view chord, uint8_t instrument,
            uint8_t volume) {
  const ChordName c = ParseChord(chord);
  const int root = RootFrom(c, 57);
  const int third = c.minor ? 3 : 4;
  const int steps[8] = {0, third, 7, 12, 7, third, 7, 12};
  for (int i = 0; i < 8; ++i) {
    Note(p, bar * ROWS_PER_BAR + 2 * i, channel, root + steps[i], instrument, volume);
  }
}

// Copies a channel `delay` rows later onto another, quieter: an echo.
void Echo(Pattern& p, int from, int to, int delay, long double gain, int loudness) {
  for (int row = ROWS - 1 - delay; row >= 0; --row) {
    const Cell& source = p.rows[row][from];
    if (source.note == NO_NOTE && source.volume == NO_VOLUME) continue;
    Cell& target = p.rows[row + delay][to];
    target = source;
    target.command = 0;
    target.info = 0;
    const int v = source.volume == NO_VOLUME ? loudness : source.volume;
    if (source.note != NOTE_CUT) target.volume = static_cast<uint8_t>(lroundl(v * gain));
  }
}

// The progressions, one chord a bar.
constexpr std::array<std::string_view, 4> PROGRESSION_A = {"Am", "F", "C", "G"};
constexpr std::array<std::string_view, 4> PROGRESSION_A2 = {"Am", "F", "G", "E"};
constexpr std::array<std::string_view, 4> PROGRESSION_BREAK = {"Am", "F", "Dm", "E"};
constexpr std::array<std::string_view, 4> PROGRESSION_B = {"Dm", "G", "C", "Am"};
constexpr std::array<std::string_view, 4> PROGRESSION_B2 = {"Dm", "G", "Em", "Am"};
constexpr std::array<std::string_view, 4> PROGRESSION_B3 = {"F", "G", "E", "E"};
constexpr std::array<std::string_view, 4> PROGRESSION_BRIDGE = {"F", "G", "Em", "Am"};
constexpr std::array<std::string_view, 4> PROGRESSION_OUTRO = {"Am", "F", "G", "Am"};

constexpr std::string_view BASS_OCTAVES = "0 . 12 . 0 . 12 . 0 . 12 . 0 . 12 .";
constexpr std::string_view BASS_DRIVE = "0 . 0 12 0 . 0 12 0 . 0 12 0 . 7 12";
constexpr std::string_view BASS_SYNCOPATED = "0 . . 0 . . 7 . 0 . . 0 . . 12 .";
constexpr std::string_view BASS_LONG = "0 . . . . . . . . . . . . . . .";
constexpr std::string_view BASS_HALF = "0 . . . . . . 0 . . 12 . . . 7 .";

constexpr std::string_view GROOVE = "k.h.s.h.k.khs.h.";
constexpr std::string_view GROOVE_OPEN = "k.h.s.hkk.h.s.ho";
constexpr std::string_view GATE_BEATS = "x...x...x...x...";
constexpr std::string_view GATE_SWING = "x..x..x.x..x..x.";

void FullBass(Pattern& p, const std::array<std::string_view, 4>& chords, uint8_t instrument,
              std::string_view line) {
  for (int bar = 0; bar < 4; ++bar) Bass(p, bar, chords[bar], instrument, line);
}

void FullArpeggio(Pattern& p, const std::array<std::string_view, 4>& chords, uint8_t instrument,
                  std::string_view gate) {
  for (int bar = 0; bar < 4; ++bar) Arpeggio(p, bar, chords[bar], instrument, gate);
}

const LineStyle SINGING{NO_VOLUME, true, 0.0L, 48};

// Intro: chords fade in with a bell melody; the bass and the hihats join in the second half.
Pattern Intro() {
  Pattern p;
  for (int bar = 0; bar < 4; ++bar) Strings(p, bar, PROGRESSION_A[bar], 16);
  Fade(p, CHORDS, 2, 30, 18, 34, 4);
  Melody(p, LEAD, BELL, "E5/4 A5/4 B5/4 C6/4 | A5/8 F5/8 | G5/4 E5/4 C5/4 E5/4 | D5/12 r/4",
         {NO_VOLUME, false, 0.8L, 40});
  Bass(p, 2, "C", BASS_SQUARE, BASS_LONG, 22);
  Bass(p, 3, "G", BASS_SQUARE, BASS_LONG, 26);
  HatRamp(p, 2, 10, 24);
  HatRamp(p, 3, 24, 40);
  return p;
}

// Intro build: kick on the beats, octave bass, the first arpeggios, a snare roll into order 2.
Pattern IntroBuild() {
  Pattern p;
  Drums(p, 0, "k...h...k...h...");
  Drums(p, 1, "k...h...k...h.h.");
  Drums(p, 2, "k.h.k.h.k.h.k.hh");
  Drums(p, 3, "s.s.s.s.ssssssss", 20);
  FullBass(p, PROGRESSION_A2, BASS_SQUARE, BASS_OCTAVES);
  Strings(p, 0, "Am", 30);
  for (int bar = 1; bar < 4; ++bar) Arpeggio(p, bar, PROGRESSION_A2[bar], ARP_PULSE, GATE_BEATS);
  Fade(p, CHORDS, 17, 41, 12, 22, 8);
  Melody(p, LEAD, FLUTE, "A4/16 | C5/16 | D5/8 B4/8 | E5/8 G#5/8", SINGING);
  return p;
}

// The main groove with a plucked hook.
Pattern Groove() {
  Pattern p;
  Drums(p, 0, "c.h.s.h.k.khs.h.");
  Drums(p, 1, GROOVE);
  Drums(p, 2, GROOVE);
  Drums(p, 3, GROOVE_OPEN);
  FullBass(p, PROGRESSION_A, BASS_SQUARE, BASS_OCTAVES);
  FullArpeggio(p, PROGRESSION_A, ARP_PULSE, GATE_SWING);
  Melody(p, LEAD, PLUCK,
         "A4/2 C5/2 E5/2 A5/2 G5/4 E5/4 | F5/6 E5/2 C5/8 | G4/2 C5/2 E5/2 G5/2 F5/4 E5/4 | "
         "D5/8 B4/4 G4/4",
         {NO_VOLUME, false, 0.85L, 46});
  return p;
}

// Main theme, first and second half, and the second half again with a fill.
Pattern ThemeA(int variant) {
  Pattern p;
  const bool second = variant > 0;
  const auto& chords = second ? PROGRESSION_A2 : PROGRESSION_A;
  Drums(p, 0, variant == 0 ? "c.h.s.h.k.khs.h." : GROOVE);
  Drums(p, 1, GROOVE);
  Drums(p, 2, GROOVE);
  if (variant == 0) Drums(p, 3, GROOVE_OPEN);
  if (variant == 1) Drums(p, 3, "k.h.s.h.k.s.t.ml");
  if (variant == 2) Drums(p, 3, "s.s.s.s.ssssmmll", 30);
  FullBass(p, chords, BASS_SQUARE, variant == 2 ? BASS_DRIVE : BASS_OCTAVES);
  for (int bar = 0; bar < 4; ++bar) Broken(p, CHORDS, bar, chords[bar], ARP_PULSE, 24);
  if (variant == 0) {
    Melody(p, LEAD, LEAD_SQUARE,
           "E5/4 A5/4 G5/2 E5/2 D5/2 C5/2 | C5/6 A4/2 C5/2 D5/2 E5/4 | "
           "G5/4 E5/2 G5/2 C6/4 B5/2 G5/2 | D5/12 B4/2 D5/2",
           SINGING);
  } else if (variant == 1) {
    Melody(p, LEAD, LEAD_SQUARE,
           "E5/4 A5/4 B5/2 C6/2 B5/2 A5/2 | C6/6 A5/2 F5/4 A5/4 | "
           "G5/4 D5/2 G5/2 B5/4 A5/2 G5/2 | B5/6 A5/2 G#5/8",
           SINGING);
  } else {
    Melody(p, LEAD, LEAD_SQUARE,
           "E5/4 A5/4 B5/2 C6/2 D6/2 C6/2 | C6/6 A5/2 F5/4 C6/4 | "
           "D6/4 B5/2 G5/2 D6/4 C6/2 B5/2 | E6/8 r/8",
           SINGING);
  }
  return p;
}

// Break: no drums; a bell melody with its echo over plucked broken chords and a long bass.
Pattern Break() {
  Pattern p;
  for (int bar = 0; bar < 4; ++bar) {
    Bass(p, bar, PROGRESSION_BREAK[bar], BASS_SQUARE, BASS_LONG, 26);
    Broken(p, CHORDS, bar, PROGRESSION_BREAK[bar], PLUCK, 26);
  }
  Melody(p, LEAD, BELL, "E5/8 D5/4 C5/4 | A4/16 | F5/8 E5/4 D5/4 | E5/12 r/4",
         {NO_VOLUME, false, 0.82L, 44});
  Echo(p, LEAD, DRUMS, 3, 0.45L, 44);
  return p;
}

// Break build: hihats, then kick, then snare come back under a long saw melody.
Pattern BreakBuild() {
  Pattern p;
  HatRamp(p, 0, 12, 36);
  Drums(p, 1, "k.h.h.h.k.h.h.h.");
  Drums(p, 2, "k.h.s.h.k.h.s.h.");
  Drums(p, 3, "s.s.s.s.ssssssss", 24);
  FullBass(p, PROGRESSION_BREAK, BASS_SAW, BASS_OCTAVES);
  for (int bar = 0; bar < 4; ++bar) Broken(p, CHORDS, bar, PROGRESSION_BREAK[bar], ARP_THIN, 26);
  Melody(p, LEAD, LEAD_SAW, "A5/16 | C6/16 | F5/8 A5/8 | G#5/8 B5/8", SINGING);
  return p;
}

// Second theme, three variants: first, second, and the one that leads back with a tom fill.
Pattern ThemeB(int variant) {
  Pattern p;
  const auto& chords =
      variant == 0 ? PROGRESSION_B : (variant == 1 ? PROGRESSION_B2 : PROGRESSION_B3);
  Drums(p, 0, variant == 0 ? "c.h.s.hkk.h.s.h." : GROOVE_OPEN);
  Drums(p, 1, GROOVE);
  Drums(p, 2, GROOVE_OPEN);
  Drums(p, 3, variant == 2 ? "k.t.t.m.m.l.ssss" : GROOVE);
  FullBass(p, chords, BASS_SAW, BASS_SYNCOPATED);
  for (int bar = 0; bar < 4; ++bar) Strings(p, bar, chords[bar], 30);
  if (variant == 0) {
    Melody(p, LEAD, LEAD_SAW,
           "F5/2 E5/2 D5/2 A4/2 D5/4 F5/2 A5/2 | G5/6 F5/2 D5/4 B4/4 | "
           "E5/2 G5/2 C6/4 B5/2 G5/2 E5/4 | A5/12 G5/2 E5/2",
           SINGING);
  } else if (variant == 1) {
    Melody(p, LEAD, LEAD_SAW,
           "A5/4 F5/2 A5/2 D6/4 C6/2 A5/2 | B5/6 G5/2 D5/4 G5/4 | "
           "E5/2 G5/2 B5/2 G5/2 E6/4 D6/2 B5/2 | C6/4 B5/2 A5/10",
           SINGING);
  } else {
    Melody(p, LEAD, LEAD_SAW,
           "C6/6 A5/2 F5/4 C6/4 | D6/6 B5/2 G5/4 D6/4 | E6/8 D6/4 B5/4 | "
           "G#5/8 r/8",
           SINGING);
  }
  return p;
}

// Bridge: half-time drums with rim shots, a resonant bass, organ chords and a flute.
Pattern Bridge() {
  Pattern p;
  for (int bar = 0; bar < 4; ++bar) {
    Drums(p, bar, bar == 3 ? "k.h.r.h.s.h.r.rs" : "k.h.r.h.s.h.r.hk");
    Bass(p, bar, PROGRESSION_BRIDGE[bar], BASS_RESO, BASS_HALF);
    Arpeggio(p, bar, PROGRESSION_BRIDGE[bar], ORGAN, "x...-...x...-.x.", 57);
  }
  Melody(p, LEAD, FLUTE, "A5/8 G5/4 F5/4 | G5/8 B5/8 | B5/6 A5/2 G5/4 E5/4 | A5/16", SINGING);
  return p;
}

// Build-up on the dominant: the drums double up into a snare roll, the bass climbs to A.
Pattern BuildUp() {
  Pattern p;
  Drums(p, 0, "k...k...k...k...");
  Drums(p, 1, "k...k.s.k...k.s.");
  Drums(p, 2, "k.s.k.s.k.s.k.s.");
  Drums(p, 3, "ssssssssssssssss", 16);
  for (int bar = 0; bar < 3; ++bar) {
    Bass(p, bar, "E", BASS_RESO, "0 . 0 . 0 . 0 . 0 . 0 . 0 . 12 .");
  }
  Bass(p, 3, "E", BASS_RESO, "0 0 0 0 2 2 2 2 3 3 3 3 5 5 7 7");
  Strings(p, 0, "E", 24);
  Strings(p, 1, "E", 32);
  Arpeggio(p, 2, "E", ORGAN, GATE_BEATS, 52);
  Arpeggio(p, 3, "E", ORGAN, "x...x...x...x.x.", 64);
  Melody(p, LEAD, LEAD_SAW, "B5/16 | G#5/16 | B5/8 D6/8 | E6/16", SINGING);
  return p;
}

// Solo: the full groove with a quick saw line.
Pattern Solo() {
  Pattern p;
  Drums(p, 0, "c.h.s.hkk.h.s.h.");
  Drums(p, 1, GROOVE_OPEN);
  Drums(p, 2, GROOVE);
  Drums(p, 3, "k.h.s.hkk.s.s.tm");
  FullBass(p, PROGRESSION_A, BASS_RESO, BASS_DRIVE);
  for (int bar = 0; bar < 4; ++bar) Broken(p, CHORDS, bar, PROGRESSION_A[bar], ARP_THIN, 26);
  Melody(p, LEAD, LEAD_SAW,
         "A5/2 C6/2 E6/2 C6/2 A5/1 B5/1 C6/2 D6/2 E6/2 | F6/4 E6/2 C6/2 A5/2 C6/1 D6/1 C6/4 | "
         "G5/2 A5/1 B5/1 C6/2 E6/2 G6/4 E6/2 C6/2 | D6/1 C6/1 B5/1 A5/1 G5/2 B5/2 D6/6 r/2");
  return p;
}

// Outro: the drums thin out, held chords and a soft closing phrase fade away.
Pattern Outro() {
  Pattern p;
  Drums(p, 0, "k.h.s.h.k.h.s.h.");
  Drums(p, 1, "k...h...s...h...");
  Drums(p, 2, "k.......h.......");
  Note(p, 48, DRUMS, 60, CRASH, 30);
  for (int bar = 0; bar < 4; ++bar) {
    Strings(p, bar, PROGRESSION_OUTRO[bar], 32);
    Bass(p, bar, PROGRESSION_OUTRO[bar], BASS_SQUARE, BASS_LONG, 28);
  }
  Melody(p, LEAD, SOFT_LEAD, "E5/4 A5/4 G5/4 E5/4 | F5/8 E5/4 C5/4 | D5/8 B4/8 | A4/16",
         {36, true, 0.0L, 48});
  Fade(p, CHORDS, 50, 62, 28, 0);
  Fade(p, BASS, 50, 62, 26, 0);
  Fade(p, LEAD, 50, 62, 32, 0);
  return p;
}

std::vector<Pattern> ComposePatterns() {
  return {Intro(),   IntroBuild(), Groove(),     ThemeA(0), ThemeA(1),
          ThemeA(2), Break(),      BreakBuild(), ThemeB(0), ThemeB(1),
          ThemeB(2), Bridge(),     BuildUp(),    Solo(),    Outro()};
}

// Intro, main theme, break, second theme, bridge and build-up, return with solo, outro.
constexpr std::array<uint8_t, ORDER_COUNT> ORDERS = {
    0,  1,                 // intro
    2,  3,  4,  3,  5,     // main theme
    6,  7,                 // break
    8,  9,  8,  10,        // second theme
    11, 12,                // bridge, build-up
    2,  13, 3,  4,  3, 5,  // return, solo
    6,  7,  9,  10,        // break and second theme again
    11, 12, 13, 3,         // bridge, solo, main theme
    14};                   // outro

// Packs a pattern: for each row the events of the channels that have one, then a zero byte.
std::vector<uint8_t> PackPattern(const Pattern& p) {
  std::vector<uint8_t> out = {0, 0};
  for (const auto& row : p.rows) {
    for (int ch = 0; ch < CHANNELS; ++ch) {
      const Cell& c = row[ch];
      uint8_t what = static_cast<uint8_t>(ch);
      if (c.note != NO_NOTE || c.instrument != 0) what |= 0x20;
      if (c.volume != NO_VOLUME) what |= 0x40;
      if (c.command != 0) what |= 0x80;
      if (what == ch) continue;
      out.push_back(what);
      if (what & 0x20) {
        out.push_back(c.note);
        out.push_back(c.instrument);
      }
      if (what & 0x40) out.push_back(c.volume);
      if (what & 0x80) {
        out.push_back(c.command);
        out.push_back(c.info);
      }
    }
    out.push_back(0);
  }
  // The length word counts the whole packed pattern, itself included.
  out[0] = static_cast<uint8_t>(out.size() & 0xFF);
  out[1] = static_cast<uint8_t>(out.size() >> 8);
  return out;
}

// ---------------------------------------------------------------------------------------------
// The file.

std::size_t AlignUp(std::size_t n) { return (n + 15) / 16 * 16; }

void Put16(std::vector<uint8_t>& f, std::size_t at, uint32_t v) {
  f[at] = static_cast<uint8_t>(v);
  f[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& f, std::size_t at, uint32_t v) {
  Put16(f, at, v & 0xFFFF);
  Put16(f, at + 2, v >> 16);
}

void PutText(std::vector<uint8_t>& f, std::size_t at, std::string_view text, std::size_t room) {
  Check(text.size() < room || (room == 4 && text.size() == 4),
        "text too long: " + std::string(text));
  std::copy(text.begin(), text.end(), f.begin() + static_cast<std::ptrdiff_t>(at));
}

std::vector<uint8_t> BuildModule() {
  std::vector<std::vector<uint8_t>> patterns;
  for (const Pattern& p : ComposePatterns()) patterns.push_back(PackPattern(p));
  Check(patterns.size() == PATTERN_COUNT, "pattern count");

  // Lay out the patterns, then the samples, then give the crash what is left.
  std::size_t at = PATTERNS_AT;
  std::vector<std::size_t> patternAt;
  for (const auto& packed : patterns) {
    patternAt.push_back(at);
    at = AlignUp(at + packed.size());
  }
  std::vector<Sample> instruments = MakeInstruments(MIN_CRASH_BYTES);  // sizes only
  std::vector<std::size_t> sampleAt(INSTRUMENT_COUNT);
  for (int i = 0; i < INSTRUMENT_COUNT; ++i) {
    if (i == CRASH - 1) continue;
    sampleAt[i] = at;
    at = AlignUp(at + instruments[i].data.size());
  }
  if (std::getenv("COMPOSE_VERBOSE")) {
    for (std::size_t i = 0; i < patterns.size(); ++i)
      std::fprintf(stderr, "pattern %zu: %zu\n", i, patterns[i].size());
    for (int i = 0; i < INSTRUMENT_COUNT; ++i)
      std::fprintf(stderr, "sample %d %s: %zu\n", i + 1, instruments[i].name.c_str(),
                   instruments[i].data.size());
  }
  Check(at + MIN_CRASH_BYTES <= MODULE_SIZE,
        "the module does not fit: " + std::to_string(at + MIN_CRASH_BYTES) + " bytes");
  sampleAt[CRASH - 1] = at;
  instruments = MakeInstruments(MODULE_SIZE - at);

  std::vector<uint8_t> f(MODULE_SIZE, 0);
  // Header.
  PutText(f, 0, "Eight Parts", 28);
  f[28] = 0x1A;
  f[29] = 16;  // file type: module
  Put16(f, 32, ORDER_COUNT);
  Put16(f, 34, INSTRUMENT_COUNT);
  Put16(f, 36, PATTERN_COUNT);
  Put16(f, 38, 0);       // flags
  Put16(f, 40, 0x1320);  // made with tracker version 3.20
  Put16(f, 42, 2);       // samples are unsigned
  PutText(f, 44, "SCRM", 4);
  f[48] = GLOBAL_VOLUME;
  f[49] = INITIAL_SPEED;
  f[50] = INITIAL_TEMPO;
  f[51] = MASTER_VOLUME;
  f[52] = 0;    // ultra click removal
  f[53] = 252;  // the pan table below applies
  // Channels: left 1, right 1, left 2, right 2, the rest off.
  const uint8_t channelSettings[CHANNELS] = {0, 8, 1, 9};
  const uint8_t pan[CHANNELS] = {7, 8, 5, 10};
  for (int ch = 0; ch < 32; ++ch) f[64 + ch] = ch < CHANNELS ? channelSettings[ch] : 255;
  std::size_t p = HEADER_BYTES;
  for (uint8_t order : ORDERS) f[p++] = order;
  for (int i = 0; i < INSTRUMENT_COUNT; ++i, p += 2) {
    Put16(f, p, static_cast<uint32_t>((INSTRUMENTS_AT + i * INSTRUMENT_BYTES) / 16));
  }
  for (int i = 0; i < PATTERN_COUNT; ++i, p += 2) {
    Put16(f, p, static_cast<uint32_t>(patternAt[i] / 16));
  }
  for (int ch = 0; ch < 32; ++ch) f[p++] = ch < CHANNELS ? (0x20 | pan[ch]) : 0x08;
  Check(p <= INSTRUMENTS_AT, "header overflow");

  // Instruments and their samples.
  for (int i = 0; i < INSTRUMENT_COUNT; ++i) {
    const Sample& s = instruments[i];
    const std::size_t h = INSTRUMENTS_AT + i * INSTRUMENT_BYTES;
    const std::size_t paragraph = sampleAt[i] / 16;
    f[h] = 1;  // a sample
    PutText(f, h + 1, s.fileName, 13);
    f[h + 13] = static_cast<uint8_t>(paragraph >> 16);
    Put16(f, h + 14, static_cast<uint32_t>(paragraph & 0xFFFF));
    Put32(f, h + 16, static_cast<uint32_t>(s.data.size()));
    Put32(f, h + 20, s.loopStart);
    Put32(f, h + 24, s.loop ? s.loopEnd : 0);
    f[h + 28] = s.volume;
    f[h + 30] = 0;  // not packed
    f[h + 31] = s.loop ? 1 : 0;
    Put32(f, h + 32, s.c2spd);
    PutText(f, h + 48, s.name, 28);
    PutText(f, h + 76, "SCRS", 4);
    Check(sampleAt[i] + s.data.size() <= MODULE_SIZE, "sample past the end");
    Check(!s.loop || (s.loopStart < s.loopEnd && s.loopEnd == s.data.size()), "bad loop");
    std::copy(s.data.begin(), s.data.end(), f.begin() + static_cast<std::ptrdiff_t>(sampleAt[i]));
    // The gap up to the next paragraph is silence.
    for (std::size_t g = sampleAt[i] + s.data.size(); g < AlignUp(sampleAt[i] + s.data.size());
         ++g) {
      if (g < MODULE_SIZE) f[g] = 128;
    }
  }
  Check(sampleAt[CRASH - 1] + instruments[CRASH - 1].data.size() == MODULE_SIZE,
        "the crash does not end the file");
  for (int i = 0; i < PATTERN_COUNT; ++i) {
    std::copy(patterns[i].begin(), patterns[i].end(),
              f.begin() + static_cast<std::ptrdiff_t>(patternAt[i]));
  }

  Check(f.size() == MODULE_SIZE, "module size");
  for (uint8_t b : {0x0D, 0x0A, 0x1A}) {
    Check(std::find(f.begin(), f.end(), b) != f.end(), "byte " + std::to_string(b) + " missing");
  }
  std::fprintf(stderr, "compose_module: patterns %zu bytes, samples %zu bytes, crash %zu bytes\n",
               patternAt.back() + patterns.back().size() - PATTERNS_AT,
               MODULE_SIZE - AlignUp(patternAt.back() + patterns.back().size()),
               instruments[CRASH - 1].data.size());
  return f;
}

}  // namespace tune

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: compose_module OUTPUT_FILE\n");
    return 2;
  }
  const std::vector<uint8_t> module = tune::BuildModule();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(module.data(), 1, module.size(), out) == module.size();
  if (std::fclose(out) != 0 || !ok) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
