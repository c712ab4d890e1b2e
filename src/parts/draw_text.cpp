// SPDX-License-Identifier: MIT
#include "parts/draw_text.h"

#include <algorithm>
#include <cstring>

#include "modex/modex.h"

namespace parts {

void DrawText(std::string_view text, int16_t x, int16_t y, uint8_t colour) {
  // The string as it is held: a length byte and up to DRAW_TEXT_MAX_LENGTH characters.
  uint8_t characters[DRAW_TEXT_MAX_LENGTH];
  const std::size_t length = std::min<std::size_t>(text.size(), DRAW_TEXT_MAX_LENGTH);
  std::memcpy(characters, text.data(), length);
  modex::DrawString(characters, static_cast<int16_t>(length), x, y, colour);
}

}  // namespace parts
