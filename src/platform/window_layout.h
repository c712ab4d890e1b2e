// SPDX-License-Identifier: MIT
// Where a host draws the scanned-out picture in its output (a window, a full screen, a canvas), and
// how it scales it there. The same numbers serve the window host and the web page, so that both
// show the picture alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

enum class Scaling {
  // The largest 4:3 area; the picture is first enlarged by whole factors with nearest-neighbour
  // sampling, then brought to the area with one linear pass, so that every source row and column
  // covers the same share of the area, with at most one soft row or column at its edges.
  kSharp,
  // The largest 4:3 area whose height is a whole multiple of the picture's lines, black around
  // it, nearest-neighbour sampling: no soft row or column at all.
  kInteger,
  // The largest 4:3 area, nearest-neighbour sampling (rows and columns may differ by a pixel).
  kNearest,
};

// Every scaling, numbered as the web page numbers them (0 sharp, 1 integer, 2 nearest).
constexpr Scaling SCALINGS[] = {Scaling::kSharp, Scaling::kInteger, Scaling::kNearest};

// "sharp", "integer", "nearest": the word of the command line and of the page.
const char* ScalingName(Scaling scaling);
bool ParseScaling(const std::string& word, Scaling& scaling);
// The scaling of that number in SCALINGS; false (and `scaling` untouched) for none.
bool ScalingNumbered(int number, Scaling& scaling);

struct PictureRect {
  int x, y, width, height;
};

// The CRT look: the 400 scan lines of the VGA's 400-line timing (the 200-line modes
// double-scanned), each brightest in its middle and dimmed towards a dark gap between it and the
// next, laid over the sharp picture at the output's own rows.
constexpr int CRT_SCAN_LINES = 400;
// The fewest output rows (in tenths) a scan line needs to be seen as a line with a gap below it.
constexpr int CRT_MIN_TENTHS_PER_LINE = 25;
// The brightness left between two scan lines (of 255).
constexpr int CRT_GAP_BRIGHTNESS = 70;
// The largest side of the intermediate (prescaled) picture the linear pass reads; beyond it the
// linear pass enlarges (a host's largest texture side when its renderer gives none).
constexpr int MAX_PRESCALED_SIDE = 4096;

struct PictureLayout {
  PictureRect area{0, 0, 0, 0};  // where the picture goes; the rest of the output is black
  // The first pass: every source pixel becomes prescaleX x prescaleY pixels of an intermediate
  // picture (nearest-neighbour). 1 x 1 when there is no first pass.
  int prescaleX = 1, prescaleY = 1;
  // The pass onto `area` is linear (sharp, CRT); otherwise nearest-neighbour.
  bool linear = false;
  // Output rows per source row of the `integer` area (0: the output is lower than the picture's
  // lines, and the `sharp` layout stands in).
  int integerScale = 0;
  // --crt: the brightness (of 255) each row of the area is multiplied by, area.height of them;
  // empty = no scan lines.
  std::vector<uint8_t> crtRows;
  // --crt was asked for, but the area is too low for scan lines (fewer than 2.5 rows each): the
  // picture is shown without them.
  bool crtTooLow = false;
};

// The layout of a sourceWidth x sourceHeight picture (320 x 200, 320 x 400) in an output of
// outputWidth x outputHeight pixels. Sizes of 0 or less give an empty area.
PictureLayout LayoutPicture(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight,
                            Scaling scaling, bool crt);

// How one axis of the area samples the picture: for each output pixel along it, the source pixel
// it shows and the share (of 256) of the next source pixel mixed into it. With the linear pass it
// is what the whole-factor nearest-neighbour prescale followed by one linear pass gives, worked out
// directly (the edges clamped); without it, nearest-neighbour sampling (every share 0).
struct AxisSample {
  uint16_t source;
  uint16_t nextShare;  // 0..255; 0 for a pixel that shows its source pixel alone
};
std::vector<AxisSample> SampleAxis(int areaLength, int sourceLength, int prescale, bool linear);

// The layout as one JSON object (for the web page): {"x":240,"y":0,"width":1440,"height":1080,
// "prescaleX":5,"prescaleY":6,"linear":true,"integerScale":5,"crtRows":[],"crtTooLow":false}.
std::string PictureLayoutJson(const PictureLayout& layout);

// The layout's samples of a sourceWidth x sourceHeight picture, for a host that works out every
// pixel of the area itself (the web page, on its graphics card), as one JSON object:
// {"columns":[...],"rows":[...]}, one number for each column of the area, then each row, packed
// as source | nextShare << 16 | brightness << 24. The brightness is the row's CRT brightness
// (255 without scan lines, and for every column). The area's pixel at (x, y) is source row y's
// sample of column x, mixed with the next row's by row y's share, times its brightness / 255.
std::string PictureSamplesJson(const PictureLayout& layout, int sourceWidth, int sourceHeight);

}  // namespace pc
