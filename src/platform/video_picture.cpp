// SPDX-License-Identifier: MIT
#include "platform/video_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/pc.h"

namespace pc::detail {

void ToBgr0(const VideoPicture& item, uint8_t* data, int stride) {
  const bool graphics = item.graphics && item.width > 0 && item.height > 0;
  if (!graphics) {
    // Cleared row by row, so any padding between SCAN_WIDTH * 4 and the stride is left untouched.
    for (int y = 0; y < SCAN_LINES; ++y) std::memset(data + y * stride, 0, SCAN_WIDTH * 4);
    return;
  }
  uint8_t bgr0[256][4];
  // Converting the 256 entries once leaves one table lookup per pixel. The DAC entries run red,
  // green, blue, so the indices are reversed here.
  for (int i = 0; i < 256; ++i) {
    bgr0[i][0] = WidenDac(item.palette[i][2]);
    bgr0[i][1] = WidenDac(item.palette[i][1]);
    bgr0[i][2] = WidenDac(item.palette[i][0]);
    bgr0[i][3] = 0;
  }
  int previousRow = -1;
  for (int line = 0; line < SCAN_LINES; ++line) {
    uint8_t* out = data + line * stride;
    const int row = line * item.height / SCAN_LINES;
    if (row == previousRow) {
      std::memcpy(out, out - stride, SCAN_WIDTH * 4);
      continue;
    }
    previousRow = row;
    const uint8_t* in = item.pixels + static_cast<std::size_t>(row) * item.width;
    for (int x = 0; x < SCAN_WIDTH; ++x)
      std::memcpy(out + 4 * x, bgr0[in[x * item.width / SCAN_WIDTH]], 4);
  }
}

void PaletteToYuv(const uint8_t (*palette)[3], uint8_t (&y)[256], uint8_t (&u)[256],
                  uint8_t (&v)[256]) {
  // KG is derived so that the three weights sum to 1: a grey then has luma equal to its r, g and
  // b, and both colour differences are zero (U and V 128).
  constexpr double KR = 0.2126, KB = 0.0722, KG = 1.0 - KR - KB;
  for (int i = 0; i < 256; ++i) {
    const double r = WidenDac(palette[i][0]), g = WidenDac(palette[i][1]),
                 b = WidenDac(palette[i][2]);
    const double luma = KR * r + KG * g + KB * b;  // 0..255
    const auto clamp = [](double value, int low, int high) {
      return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(value)), low, high));
    };
    y[i] = clamp(16.0 + 219.0 * luma / 255.0, 16, 235);
    // The divisor scales b - luma to -0.5..0.5. For pure blue at 255, luma is 18.4, and 236.6 /
    // 473.2 = 0.5 gives 128 + 112 = 240.
    u[i] = clamp(128.0 + 224.0 * (b - luma) / (255.0 * 2.0 * (1.0 - KB)), 16, 240);
    v[i] = clamp(128.0 + 224.0 * (r - luma) / (255.0 * 2.0 * (1.0 - KR)), 16, 240);
  }
}

// Fills Y at full size first, then U and V at half size each way. Both passes use the same column
// table and rowOf, which keeps colour and brightness aligned.
void ToYuv420(const VideoPicture& item, uint8_t* const planes[3], const int strides[3]) {
  const bool graphics = item.graphics && item.width > 0 && item.height > 0;
  uint8_t* const planeY = planes[0];
  uint8_t* const planeU = planes[1];
  uint8_t* const planeV = planes[2];
  const int strideY = strides[0], strideU = strides[1], strideV = strides[2];
  if (!graphics) {
    // Black at limited range is Y 16 with neutral chroma 128, not zero bytes.
    for (int y = 0; y < SHARE_HEIGHT; ++y) std::memset(planeY + y * strideY, 16, SHARE_WIDTH);
    for (int y = 0; y < SHARE_HEIGHT / 2; ++y) {
      std::memset(planeU + y * strideU, 128, SHARE_WIDTH / 2);
      std::memset(planeV + y * strideV, 128, SHARE_WIDTH / 2);
    }
    return;
  }
  uint8_t lumaOf[256], blueOf[256], redOf[256];
  PaletteToYuv(item.palette, lumaOf, blueOf, redOf);
  // The picture column and row under each output column and row.
  int column[SHARE_WIDTH];
  // The division by the block width must come first, to pick the scan-out column: at width 160, x
  // = 7 gives column 1, then 1 * 160 / 320 = 0.
  for (int x = 0; x < SHARE_WIDTH; ++x) column[x] = x / SHARE_BLOCK_WIDTH * item.width / SCAN_WIDTH;
  const auto rowOf = [&](int outputRow) {
    return outputRow / SHARE_BLOCK_HEIGHT * item.height / SCAN_LINES;
  };
  const auto pixelsOf = [&](int row) {
    return item.pixels + static_cast<std::size_t>(row) * item.width;
  };

  int previousRow = -1;
  for (int y = 0; y < SHARE_HEIGHT; ++y) {
    uint8_t* out = planeY + y * strideY;
    const int row = rowOf(y);
    // At height 200 six output rows share a picture row, so one is looked up and five are copied.
    if (row == previousRow) {
      std::memcpy(out, out - strideY, SHARE_WIDTH);
      continue;
    }
    previousRow = row;
    const uint8_t* in = pixelsOf(row);
    for (int x = 0; x < SHARE_WIDTH; ++x) out[x] = lumaOf[in[column[x]]];
  }
  // Each chroma sample is the mean of the four output pixels it covers: the sums of the two
  // across in its top and its bottom row, made once per picture row.
  constexpr int CHROMA_WIDTH = SHARE_WIDTH / 2;
  // Two chroma values add up to as much as 480, too much for 8 bits.
  uint16_t sumsU[2][CHROMA_WIDTH], sumsV[2][CHROMA_WIDTH];
  int sumsRow[2] = {-1, -1};
  // The slot holding the sums of `row`, made in the slot other than `keep` if need be.
  const auto sumsOf = [&](int row, int keep) {
    if (sumsRow[0] == row) return 0;
    if (sumsRow[1] == row) return 1;
    // The bottom row must not overwrite the top row's sums, which are still needed; with keep at
    // -1, slot 0 is reused.
    const int slot = keep == 0 ? 1 : 0;
    sumsRow[slot] = row;
    const uint8_t* in = pixelsOf(row);
    for (int x = 0; x < CHROMA_WIDTH; ++x) {
      // Blocks are 5 wide, so a pair can straddle two of them: x = 2 covers output columns 4 and
      // 5, from scan-out columns 0 and 1.
      const uint8_t a = in[column[2 * x]], b = in[column[2 * x + 1]];
      sumsU[slot][x] = static_cast<uint16_t>(blueOf[a] + blueOf[b]);
      sumsV[slot][x] = static_cast<uint16_t>(redOf[a] + redOf[b]);
    }
    return slot;
  };
  int previousTop = -1, previousBottom = -1;
  for (int y = 0; y < SHARE_HEIGHT / 2; ++y) {
    uint8_t* outU = planeU + y * strideU;
    uint8_t* outV = planeV + y * strideV;
    const int topRow = rowOf(2 * y), bottomRow = rowOf(2 * y + 1);
    // Both rows must match, since a chroma row can span two picture rows: at height 400, y = 1
    // covers output rows 2 and 3, from picture rows 0 and 1.
    if (topRow == previousTop && bottomRow == previousBottom) {
      std::memcpy(outU, outU - strideU, CHROMA_WIDTH);
      std::memcpy(outV, outV - strideV, CHROMA_WIDTH);
      continue;
    }
    previousTop = topRow;
    previousBottom = bottomRow;
    const int top = sumsOf(topRow, -1), bottom = sumsOf(bottomRow, top);
    for (int x = 0; x < CHROMA_WIDTH; ++x) {
      // Adding 2 before dividing by 4 rounds to nearest; the largest sum, 960, still gives 240.
      outU[x] = static_cast<uint8_t>((sumsU[top][x] + sumsU[bottom][x] + 2) / 4);
      outV[x] = static_cast<uint8_t>((sumsV[top][x] + sumsV[bottom][x] + 2) / 4);
    }
  }
}

}  // namespace pc::detail
