// SPDX-License-Identifier: MIT
// The video writer's pictures: a scanned-out picture (palette indices and the 6-bit DAC) turned
// into the frame an encoder takes, as pure functions apart from the encoder. Every picture is
// shown on the 400-line scan-out, each picture row on SCAN_LINES / height scan lines and likewise
// across (nearest neighbour), black in text mode.
#pragma once

#include <cstdint>

namespace pc::detail {

// The 400-line scan-out every picture is shown on: the lossless file's frame.
inline constexpr int SCAN_WIDTH = 320;
inline constexpr int SCAN_LINES = 400;
// The shared file's block of output pixels for each pixel of the 400-line picture.
inline constexpr int SHARE_BLOCK_WIDTH = 5;
inline constexpr int SHARE_BLOCK_HEIGHT = 3;
inline constexpr int SHARE_WIDTH = SCAN_WIDTH * SHARE_BLOCK_WIDTH;    // 1600
inline constexpr int SHARE_HEIGHT = SCAN_LINES * SHARE_BLOCK_HEIGHT;  // 1200

// A picture as the video writer keeps it: width x height indices, row after row.
struct VideoPicture {
  bool graphics = false;
  int width = 0;
  int height = 0;
  const uint8_t* pixels = nullptr;
  const uint8_t (*palette)[3] = nullptr;  // 256 entries, 6-bit DAC values
};

// The lossless file's frame: SCAN_WIDTH x SCAN_LINES pixels of 4 bytes (blue, green, red, 0),
// `stride` bytes a row.
void ToBgr0(const VideoPicture& picture, uint8_t* data, int stride);

// The palette in BT.709 at limited range (Y 16..235, U and V 16..240), from its 8-bit RGB.
void PaletteToYuv(const uint8_t (*palette)[3], uint8_t (&y)[256], uint8_t (&u)[256],
                  uint8_t (&v)[256]);

// The shared file's frame: SHARE_WIDTH x SHARE_HEIGHT in 4:2:0, planes Y, U and V with their
// strides; each chroma sample is the mean of the four output pixels it covers, rounded.
void ToYuv420(const VideoPicture& picture, uint8_t* const planes[3], const int strides[3]);

}  // namespace pc::detail
