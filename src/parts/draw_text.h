// SPDX-License-Identifier: MIT
// Text for the parts that sample a title pixel by pixel: a length-prefixed string drawn with the
// Mode-X library's 8 x 8 characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace parts {

// The longest text DrawText takes; longer text is cut to this length, as a string of this
// capacity would hold it.
inline constexpr int DRAW_TEXT_MAX_LENGTH = 136;

// Draws `text` with DrawString at (x, y) in `colour` on the active page: its characters at x,
// x + 8, ..., each glyph's set bits in colour. Like DrawString it stops at a zero byte.
void DrawText(std::string_view text, int16_t x, int16_t y, uint8_t colour);

}  // namespace parts
