// SPDX-License-Identifier: MIT
// The texture strip along the right edge: a fixed plasma-like bitmap made once at set-up, whose
// palette entries 106..250 ripple every frame (so the strip moves without any pixel work beyond
// one bitmap copy), and whose left edge is cut into a wave that travels with the scene time.
#include <algorithm>

#include "modex/modex.h"
#include "parts/cube_letters/cube_letters.h"
#include "parts/work_buffers.h"

namespace cube_letters {

using toolkit::Cos;
using toolkit::Extended;
using toolkit::Sin;
using toolkit::Trunc;

namespace {

// The value function's constants (single precision).
constexpr float TEXTURE_AMPLITUDE = 30.0f;
constexpr float TEXTURE_BIAS = 190.0f;
constexpr float INNER_AMPLITUDE = 5.0f;
constexpr float INNER_OFFSET = 20.0f;
constexpr float B_DIVISOR = 20.0f;
constexpr float A_DIVISOR = 30.0f;

// The two passes over the bitmap: the first fills every byte, the second overwrites every other
// one from its own start.
struct TexturePass {
  int aFirst, aLast, bFirst, bLast, stride;
};
constexpr TexturePass TEXTURE_PASSES[2] = {{100, 399, 101, 190, 1}, {0, 100, 1, 90, 2}};

// The palette wave: width 2..32, entries (0, v div 2, v) with v in 0..24.
constexpr int16_t WAVE_AMPLITUDE = 15;
constexpr int16_t WAVE_CENTRE = 17;
constexpr int16_t WAVE_TIME_DIVISOR = 5;
constexpr int16_t RIPPLE_AMPLITUDE = 12;

constexpr int16_t EDGE_PHASE_AMPLITUDE = 160;
constexpr int16_t EDGE_ROW_OFFSET = -200;

}  // namespace

int32_t TextureValue(int a, int b) {
  const Extended ea = a, eb = b;
  const Extended first =
      Cos(ea / (INNER_AMPLITUDE * Sin(eb / B_DIVISOR) + static_cast<Extended>(INNER_OFFSET)));
  const Extended second =
      Sin(eb / (INNER_AMPLITUDE * Cos(ea / A_DIVISOR) + static_cast<Extended>(INNER_OFFSET)));
  return Trunc(TEXTURE_AMPLITUDE * first + TEXTURE_AMPLITUDE * second) +
         static_cast<int32_t>(TEXTURE_BIAS);
}

namespace {

// The texture as the two passes leave it, made ahead, and how far they have come: the pass, and
// the value within it (a row of b values for each a).
uint8_t texture[TEXTURE_BYTES];
int texturePass = 0;
int passValue = 0;
// Values made by one step: a fraction of a millisecond where the arithmetic is in software.
constexpr int VALUES_PER_STEP = 48;

}  // namespace

void ResetTexture() {
  texturePass = 0;
  passValue = 0;
}

bool PrepareTextureStep() {
  for (int made = 0; made < VALUES_PER_STEP && texturePass < 2;) {
    const TexturePass& pass = TEXTURE_PASSES[texturePass];
    const int bCount = pass.bLast - pass.bFirst + 1;
    const int a = pass.aFirst + passValue / bCount;
    const int k = passValue * pass.stride;
    // The passes make more values than the bitmap holds; the rest are dropped.
    if (a > pass.aLast || k >= TEXTURE_BYTES) {
      ++texturePass;
      passValue = 0;
      continue;
    }
    texture[k] = static_cast<uint8_t>(TextureValue(a, pass.bFirst + passValue % bCount));
    ++passValue;
    ++made;
  }
  return texturePass < 2;
}

void BuildTexture() {
  while (PrepareTextureStep()) {
  }
  std::copy(texture, texture + TEXTURE_BYTES, parts::bitmapBuffer);
}

void RippleStripPalette() {
  const Extended t = sceneTime;
  waveWidth = static_cast<double>(WAVE_AMPLITUDE * Cos(t / WAVE_TIME_DIVISOR) + WAVE_CENTRE);
  const Extended w = waveWidth;
  for (int16_t i = 1; i <= RIPPLE_COUNT; ++i) {
    const auto v =
        static_cast<int16_t>(Trunc(RIPPLE_AMPLITUDE * Cos(i / w + w) + RIPPLE_AMPLITUDE));
    modex::SetPaletteEntry(static_cast<int16_t>(RIPPLE_FIRST - 1 + i), 0,
                           static_cast<int16_t>(v / 2), v);
  }
}

void DrawStrip() {
  // No texture value is 0, so every pixel of the strip is drawn.
  modex::DrawBitmapTransparent(parts::bitmapBuffer, STRIP_X, 0, TEXTURE_WIDTH, TEXTURE_HEIGHT);

  edgePhase = static_cast<int16_t>(Trunc(EDGE_PHASE_AMPLITUDE * Sin(sceneTime)));
  for (int16_t y = 0; y < TEXTURE_HEIGHT; ++y) {
    // 2y - 200 + edgePhase stays within -360..358.
    const int index = 2 * y + EDGE_ROW_OFFSET + edgePhase;
    const auto edge =
        static_cast<int16_t>(EDGE_CENTRE + Trunc(EDGE_AMPLITUDE * toolkit::CosTable[index]));
    modex::HLine200(STRIP_X, y, edge, y, static_cast<uint8_t>(BACKGROUND_COLOUR));
  }
}

}  // namespace cube_letters
