// SPDX-License-Identifier: MIT
#include "platform/window_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace pc {

namespace {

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
  for (Scaling s : SCALINGS) {
    if (word == ScalingName(s)) {
      scaling = s;
      return true;
    }
  }
  return false;
}

bool ScalingNumbered(int number, Scaling& scaling) {
  if (number < 0 || number >= static_cast<int>(std::size(SCALINGS))) return false;
  scaling = SCALINGS[number];
  return true;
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

  // The scan lines lie over the sharp picture; where the area is too low for them, the picture
  // is shown as the scaling has it.
  layout.crtTooLow = crt && area.height * 10 < CRT_MIN_TENTHS_PER_LINE * CRT_SCAN_LINES;
  const bool crtLines = crt && !layout.crtTooLow;
  if (scaling == Scaling::kSharp || crtLines) {
    layout.prescaleX = PrescaleFactor(area.width, sourceWidth);
    layout.prescaleY = PrescaleFactor(area.height, sourceHeight);
    layout.linear = true;
  }
  if (crtLines) {
    // Across a scan line (t from 0 to 1) the brightness follows a raised cosine, the gap's at the
    // line's end, full in its middle: g + (1 - g) (1 - cos 2 pi t) / 2, shifted by half a row so
    // that with a whole number of rows a line the gap is the middle of the line's last row. Each
    // row gets its mean over the part of the lines it covers, so the pattern needs no further
    // resampling; the smooth profile keeps lines that fall between rows (2.7 rows a line at
    // 1080) nearly alike.
    const double gap = CRT_GAP_BRIGHTNESS / 255.0;
    const double linesPerRow = static_cast<double>(CRT_SCAN_LINES) / area.height;
    const double twoPi = 2 * std::numbers::pi;
    layout.crtRows.resize(static_cast<std::size_t>(area.height));
    for (int y = 0; y < area.height; ++y) {
      const double t0 = (y + 0.5) * linesPerRow, t1 = (y + 1.5) * linesPerRow;
      const double meanCos = (std::sin(twoPi * t1) - std::sin(twoPi * t0)) / (twoPi * linesPerRow);
      const double brightness = gap + (1 - gap) * (1 - meanCos) / 2;
      layout.crtRows[static_cast<std::size_t>(y)] =
          static_cast<uint8_t>(std::clamp(std::lround(255 * brightness), 0L, 255L));
    }
  }
  return layout;
}

std::vector<AxisSample> SampleAxis(int areaLength, int sourceLength, int prescale, bool linear) {
  std::vector<AxisSample> samples;
  if (areaLength <= 0 || sourceLength <= 0) return samples;
  samples.resize(static_cast<std::size_t>(areaLength));
  const int64_t area = areaLength, length = sourceLength;
  if (!linear) {
    // Each output pixel's centre, (o + 1/2) / area of the way along, falls in one source pixel.
    for (int64_t o = 0; o < area; ++o) {
      samples[static_cast<std::size_t>(o)] = {
          static_cast<uint16_t>((2 * o + 1) * length / (2 * area)), 0};
    }
    return samples;
  }
  // The linear pass reads the prescaled picture (length * prescale pixels) at
  // t = (o + 1/2) * length * prescale / area - 1/2 pixels: between pixel floor(t) and the next,
  // with the fraction of t as the next one's share. Both are copies of one source pixel except
  // where t crosses from one source pixel's copies to the next one's.
  const int64_t k = std::max(1, prescale), wide = length * k, twice = 2 * area;
  for (int64_t o = 0; o < area; ++o) {
    const int64_t numerator = (2 * o + 1) * wide - area;  // t = numerator / (2 area)
    AxisSample& sample = samples[static_cast<std::size_t>(o)];
    if (numerator < 0) {  // before the first pixel's centre: clamped to it
      sample = {0, 0};
      continue;
    }
    const int64_t pixel = numerator / twice, rest = numerator % twice;
    const int64_t share = (rest * 512 + twice) / (2 * twice);  // rest / (2 area) of 256, rounded
    const int64_t source = pixel / k;
    if (pixel + 1 >= wide || (pixel + 1) / k == source || share == 0) {
      sample = {static_cast<uint16_t>(source), 0};
    } else if (share >= 256) {
      sample = {static_cast<uint16_t>(source + 1), 0};
    } else {
      sample = {static_cast<uint16_t>(source), static_cast<uint16_t>(share)};
    }
  }
  return samples;
}

std::string PictureLayoutJson(const PictureLayout& layout) {
  auto number = [](const char* name, int value) {
    return std::string("\"") + name + "\":" + std::to_string(value);
  };
  auto flag = [](const char* name, bool value) {
    return std::string("\"") + name + "\":" + (value ? "true" : "false");
  };
  std::string rows;
  for (std::size_t i = 0; i < layout.crtRows.size(); ++i) {
    if (i > 0) rows += ",";
    rows += std::to_string(layout.crtRows[i]);
  }
  return "{" + number("x", layout.area.x) + "," + number("y", layout.area.y) + "," +
         number("width", layout.area.width) + "," + number("height", layout.area.height) + "," +
         number("prescaleX", layout.prescaleX) + "," + number("prescaleY", layout.prescaleY) + "," +
         flag("linear", layout.linear) + "," + number("integerScale", layout.integerScale) +
         ",\"crtRows\":[" + rows + "]," + flag("crtTooLow", layout.crtTooLow) + "}";
}

std::string PictureSamplesJson(const PictureLayout& layout, int sourceWidth, int sourceHeight) {
  const PictureRect& area = layout.area;
  auto list = [](const std::vector<AxisSample>& samples, const std::vector<uint8_t>& brightness) {
    std::string text;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const uint32_t bright = i < brightness.size() ? brightness[i] : 255u;
      const uint32_t packed =
          samples[i].source | uint32_t{samples[i].nextShare} << 16 | bright << 24;
      if (i > 0) text += ",";
      text += std::to_string(packed);
    }
    return text;
  };
  const std::vector<AxisSample> columns =
      SampleAxis(area.width, sourceWidth, layout.prescaleX, layout.linear);
  const std::vector<AxisSample> rows =
      SampleAxis(area.height, sourceHeight, layout.prescaleY, layout.linear);
  return "{\"columns\":[" + list(columns, {}) + "],\"rows\":[" + list(rows, layout.crtRows) + "]}";
}

}  // namespace pc
