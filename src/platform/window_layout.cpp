#include "platform/window_layout.h"

#include <algorithm>

namespace pc {

namespace {

// The brightness of a scan line's lit band and of its gap (of 255); the band is two thirds of
// the line.
constexpr int CRT_LIT = 255;
constexpr int CRT_GAP = 70;

// The largest 4:3 rectangle in the output, centred.
PictureRect LargestFourByThree(int outputWidth, int outputHeight) {
  int width, height;
  if (outputWidth * 3 <= outputHeight * 4) {
    width = outputWidth;
    height = outputWidth * 3 / 4;
  } else {
    width = outputHeight * 4 / 3;
    height = outputHeight;
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

// The whole factor that takes `from` pixels to at least `to` (at least 1), within the largest
// intermediate side.
int PrescaleFactor(int to, int from) {
  const int factor = std::max(1, (to + from - 1) / from);
  return std::max(1, std::min(factor, MAX_PRESCALED_SIDE / from));
}

}  // namespace

const char* ScalingName(Scaling scaling) {
  switch (scaling) {
    case Scaling::kSharp:
      return "sharp";
    case Scaling::kInteger:
      return "integer";
    case Scaling::kNearest:
      return "nearest";
  }
  return "sharp";
}

bool ParseScaling(const std::string& word, Scaling& scaling) {
  for (Scaling s : {Scaling::kSharp, Scaling::kInteger, Scaling::kNearest}) {
    if (word == ScalingName(s)) {
      scaling = s;
      return true;
    }
  }
  return false;
}

PictureLayout LayoutPicture(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight,
                            Scaling scaling, bool crt) {
  PictureLayout layout;
  if (outputWidth <= 0 || outputHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
    return layout;
  }
  const PictureRect largest = LargestFourByThree(outputWidth, outputHeight);
  layout.area = largest;
  layout.integerScale = largest.height / sourceHeight;
  if (scaling == Scaling::kInteger && layout.integerScale == 0) scaling = Scaling::kSharp;
  if (scaling == Scaling::kInteger) {
    const int height = layout.integerScale * sourceHeight;
    // The 4:3 width, to the nearest pixel (never wider than the output: height <= 3/4 of it).
    const int width = (height * 8 + 3) / 6;
    layout.area = {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
  }
  const PictureRect& area = layout.area;
  if (area.width <= 0 || area.height <= 0) {
    layout.area = {0, 0, 0, 0};
    return layout;
  }

  const bool crtLines = crt && area.height * 10 >= CRT_MIN_TENTHS_PER_LINE * CRT_SCAN_LINES;
  layout.crtTooLow = crt && !crtLines;
  if (crtLines) {
    // Scan lines per source row: 2 in the 200-line modes (double-scanned), 1 in the 400-line.
    const int linesPerRow = std::max(1, CRT_SCAN_LINES / sourceHeight);
    const int period =
        std::min({PrescaleFactor(area.height, sourceHeight * linesPerRow), CRT_MAX_PERIOD,
                  MAX_PRESCALED_SIDE / (sourceHeight * linesPerRow)});
    layout.prescaleX = PrescaleFactor(area.width, sourceWidth);
    layout.prescaleY = period * linesPerRow;
    layout.linear = true;
    layout.crtPeriod = period;
    // Each intermediate row of a line gets the mean brightness of the part of the line it covers:
    // the top two thirds lit, the rest the gap (in thirds of a row: 3 = all lit).
    for (int i = 0; i < period; ++i) {
      const int litThirds = std::clamp(2 * period - 3 * i, 0, 3);
      layout.crtRows[static_cast<std::size_t>(i)] =
          static_cast<uint8_t>((CRT_LIT * litThirds + CRT_GAP * (3 - litThirds) + 1) / 3);
    }
    return layout;
  }
  if (scaling == Scaling::kSharp) {
    layout.prescaleX = PrescaleFactor(area.width, sourceWidth);
    layout.prescaleY = PrescaleFactor(area.height, sourceHeight);
    layout.linear = true;
  }
  return layout;
}

std::string PictureLayoutJson(const PictureLayout& layout) {
  auto number = [](const char* name, int value) {
    return std::string("\"") + name + "\":" + std::to_string(value);
  };
  auto flag = [](const char* name, bool value) {
    return std::string("\"") + name + "\":" + (value ? "true" : "false");
  };
  std::string rows;
  for (int i = 0; i < layout.crtPeriod; ++i) {
    if (i > 0) rows += ",";
    rows += std::to_string(layout.crtRows[static_cast<std::size_t>(i)]);
  }
  return "{" + number("x", layout.area.x) + "," + number("y", layout.area.y) + "," +
         number("width", layout.area.width) + "," + number("height", layout.area.height) + "," +
         number("prescaleX", layout.prescaleX) + "," + number("prescaleY", layout.prescaleY) + "," +
         flag("linear", layout.linear) + "," + number("integerScale", layout.integerScale) + "," +
         number("crtPeriod", layout.crtPeriod) + ",\"crtRows\":[" + rows + "]," +
         flag("crtTooLow", layout.crtTooLow) + "}";
}

}  // namespace pc
