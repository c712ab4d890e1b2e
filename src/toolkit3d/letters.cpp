// SPDX-License-Identifier: MIT
#include "toolkit3d/letters.h"

#include "toolkit3d/numbers.h"

namespace toolkit {

// Draws letters by reading a flat word stream: the index gives a letter's first word, and the
// drawer then reads counts and coordinates strictly in sequence. Each point is centred, scaled,
// turned three times and projected into letterPoints, and each finished polygon goes to
// FillPolygon with letterEdges as its row buffer. Both buffers are null until InitToolkit
// allocates them, and the same call fills the angle tables, so it must run before the first letter
// is drawn. A compile-time walk of the same stream ties the index to the outlines.
PolygonPoint* letterPoints = nullptr;
// Scratch space of 800 bytes: 200 page rows of one 4-byte entry each. Every polygon reuses it.
EdgeEntry* letterEdges = nullptr;

// clang-format off
constexpr int16_t LetterOutlines[LETTER_STREAM_WORDS] = {
    // A
    4,
    4, 16, 0, 40, 0, 40, 10, 10, 10,
    4, 10, 13, 20, 13, 10, 40, 0, 40,
    4, 30, 13, 40, 13, 40, 40, 30, 40,
    4, 21, 20, 35, 20, 40, 25, 19, 25,
    // B
    4,
    4, 0, 0, 20, 0, 30, 10, 0, 10,
    4, 0, 13, 30, 13, 30, 23, 0, 23,
    4, 0, 30, 30, 30, 30, 40, 0, 40,
    4, 30, 13, 40, 20, 40, 30, 30, 40,
    // C
    3,
    4, 10, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 30, 0, 30,
    4, 0, 30, 40, 30, 30, 40, 10, 40,
    // D
    4,
    4, 0, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 40, 0, 40,
    4, 30, 13, 40, 13, 40, 40, 30, 40,
    4, 10, 30, 30, 30, 30, 40, 10, 40,
    // E
    4,
    4, 0, 0, 40, 0, 40, 10, 0, 10,
    4, 10, 13, 40, 13, 40, 23, 10, 23,
    4, 0, 30, 40, 30, 40, 40, 0, 40,
    4, 0, 13, 10, 13, 10, 30, 0, 30,
    // F
    3,
    4, 0, 0, 40, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 40, 0, 40,
    4, 10, 13, 30, 13, 30, 23, 10, 23,
    // G
    4,
    4, 10, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 30, 0, 30,
    4, 0, 30, 40, 30, 30, 40, 10, 40,
    3, 30, 20, 40, 30, 30, 30,
    // H
    3,
    4, 0, 0, 10, 0, 10, 40, 0, 40,
    4, 30, 0, 40, 0, 40, 40, 30, 40,
    4, 13, 15, 30, 15, 30, 23, 13, 23,
    // I
    1,
    4, 30, 0, 40, 0, 40, 40, 30, 40,
    // J
    2,
    4, 20, 0, 30, 0, 30, 27, 20, 27,
    4, 0, 30, 30, 30, 20, 40, 10, 40,
    // K
    3,
    3, 0, 0, 30, 0, 0, 20,
    4, 0, 23, 10, 17, 10, 40, 0, 40,
    4, 10, 17, 40, 40, 25, 40, 10, 30,
    // L
    2,
    4, 0, 0, 10, 0, 10, 27, 0, 27,
    4, 0, 30, 40, 30, 40, 40, 0, 40,
    // M
    4,
    4, 0, 0, 10, 10, 10, 40, 0, 40,
    4, 10, 10, 20, 20, 20, 30, 10, 20,
    4, 20, 20, 27, 10, 27, 20, 20, 30,
    4, 30, 10, 40, 0, 40, 40, 30, 40,
    // N
    3,
    4, 0, 0, 10, 10, 10, 40, 0, 40,
    4, 30, 0, 40, 0, 40, 37, 30, 27,
    4, 10, 10, 40, 40, 30, 40, 10, 20,
    // O
    4,
    4, 10, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 30, 0, 30,
    4, 0, 30, 40, 30, 30, 40, 10, 40,
    4, 30, 13, 40, 13, 40, 30, 30, 30,
    // P
    3,
    4, 0, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 40, 0, 40,
    4, 10, 13, 40, 13, 30, 23, 10, 23,
    // Q
    5,
    4, 10, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 30, 0, 30,
    4, 0, 30, 40, 30, 30, 40, 10, 40,
    4, 30, 13, 40, 13, 40, 30, 30, 30,
    3, 40, 33, 40, 40, 33, 40,
    // R
    4,
    4, 0, 0, 30, 0, 40, 10, 0, 10,
    4, 0, 13, 10, 13, 10, 40, 0, 40,
    4, 10, 13, 40, 13, 30, 23, 10, 23,
    4, 10, 23, 24, 23, 40, 40, 30, 40,
    // S
    4,
    4, 10, 0, 30, 0, 40, 7, 0, 7,
    4, 0, 13, 30, 13, 30, 23, 10, 23,
    4, 30, 13, 40, 13, 40, 30, 30, 30,
    4, 0, 30, 40, 30, 30, 40, 10, 40,
    // T
    2,
    4, 0, 0, 40, 0, 40, 10, 0, 10,
    4, 15, 13, 25, 13, 25, 40, 15, 40,
    // U
    3,
    4, 0, 0, 10, 0, 10, 27, 0, 27,
    4, 0, 30, 40, 30, 30, 40, 10, 40,
    4, 30, 0, 40, 0, 40, 27, 30, 27,
    // V
    2,
    4, 0, 0, 10, 0, 20, 40, 10, 40,
    4, 20, 30, 30, 0, 40, 0, 23, 40,
    // W
    4,
    4, 0, 0, 10, 10, 10, 40, 0, 30,
    4, 10, 30, 20, 20, 20, 30, 10, 40,
    4, 20, 20, 27, 30, 27, 40, 20, 30,
    4, 30, 10, 40, 0, 40, 30, 30, 40,
    // X
    3,
    4, 0, 0, 10, 0, 20, 10, 14, 18,
    4, 30, 0, 40, 0, 10, 40, 0, 40,
    4, 27, 17, 40, 40, 30, 40, 20, 26,
    // Y
    3,
    4, 0, 0, 10, 0, 20, 10, 14, 18,
    4, 30, 0, 40, 0, 26, 20, 16, 20,
    4, 16, 20, 26, 20, 26, 40, 16, 40,
};
// clang-format on

constexpr int16_t LetterIndex[26] = {0,   37,  74,  102, 139, 176, 204, 239, 267,
                                     277, 296, 322, 341, 378, 406, 443, 471, 515,
                                     552, 589, 608, 636, 655, 692, 720, 748};

namespace {

// Walks the stream as the drawer does and checks that every letter starts where the index says
// and that the stream ends with Y.
constexpr bool IndexFollowsFromOutlines(const int16_t (&stream)[LETTER_STREAM_WORDS],
                                        const int16_t (&index)[26]) {
  int word = 0;
  // Stops at Y, because Z has an index entry but no words in the stream.
  for (int letter = 0; letter < 25; ++letter) {
    if (index[letter] != word) return false;
    const int polygons = stream[word++];
    // Skips the point count and its x, y pairs: a count of 4 advances 9 words. A, with four such
    // polygons, takes 1 + 4 * 9 = 37 words, which is where B starts.
    for (int p = 0; p < polygons; ++p) word += 1 + 2 * stream[word];
  }
  return word == LETTER_STREAM_WORDS && index[25] == LETTER_STREAM_WORDS;
}

}  // namespace

void DrawVectorLetter(uint8_t letter, int16_t centreX, int16_t centreY, int16_t angleX,
                      int16_t angleY, int16_t angleZ, double scale, int16_t colour, int16_t page,
                      int16_t distance, int16_t depth) {
  // Z must be turned away too: its index entry is 748, one past the last word.
  if (letter < FIRST_LETTER || letter > LAST_LETTER) return;  // no outline: nothing to draw
  // The angles are used directly as table indices, with no wrapping here, so the caller keeps them
  // in range.
  const Extended cX = CosTable[angleX], sX = SinTable[angleX];
  const Extended cY = CosTable[angleY], sY = SinTable[angleY];
  const Extended cZ = CosTable[angleZ], sZ = SinTable[angleZ];
  const Extended d = distance;
  // Page 3 gives 48000. The offset is kept modulo 65536, so pages above 4 wrap.
  const auto pageOffset = static_cast<uint16_t>(page * PAGE_BYTES_200);

  int word = LetterIndex[letter - FIRST_LETTER];
  const int polygons = LetterOutlines[word++];
  for (int p = 0; p < polygons; ++p) {
    const uint16_t count = static_cast<uint16_t>(LetterOutlines[word++]);
    // The outlines use 3 or 4 points per polygon. letterPoints has room for 15, and this loop does
    // not check the count against that.
    for (uint16_t i = 0; i < count; ++i) {
      const int16_t px = LetterOutlines[word++];
      const int16_t py = LetterOutlines[word++];
      // Grid 0..40 becomes -20..20 before scaling, so the letter turns about its cell's centre: px
      // = 40 at scale 1.5 gives 30.
      const auto x = static_cast<double>(Extended(px - LETTER_CENTRE) * scale);
      const auto y = static_cast<double>(Extended(py - LETTER_CENTRE) * scale);
      const Extended z = depth;
      // About y (the x-z plane), then z (x-y), then x (y-z).
      const auto x1 = static_cast<int16_t>(Round(cY * x - sY * z));
      // Uses the unturned x, not x1, since both halves of a turn need the coordinates from before
      // it. Each turn rounds to whole units, so the order of the turns affects the low digits as
      // well as the pose.
      const auto z1 = static_cast<int16_t>(Round(sY * x + cY * z));
      const int32_t x2 = Round(cZ * x1 + sZ * y);
      // Takes x1, not x2, for the same reason.
      const auto y1 = static_cast<int16_t>(Round(cZ * y - sZ * x1));
      const int32_t z2 = Round(cX * z1 - sX * y1);
      const int32_t y2 = Round(sX * z1 + cX * y1);
      // Perspective toward the eye at z = distance.
      const Extended q = Extended(z2) - d;
      // q is negative for points in front of the eye, and the minus sign cancels that. With
      // distance 256, x2 = 20 stays 20 at z2 = 0 and becomes -5120 / -128 = 40 at z2 = 128. z2
      // must not equal distance, where q is zero; beyond it the image is mirrored.
      letterPoints[i].x = static_cast<int16_t>(centreX + Trunc(Divide(-(d * x2), q)));
      letterPoints[i].y = static_cast<int16_t>(centreY + Trunc(Divide(-(d * y2), q)));
    }
    // The fill has to happen inside the loop, because the next polygon overwrites letterPoints.
    // Only the low byte of the colour is used.
    FillPolygon(count, letterPoints, pageOffset, static_cast<uint8_t>(colour), letterEdges);
  }
}

// Adding a 4-point polygon to a letter moves every later index entry and LETTER_STREAM_WORDS up by
// 9; the build stops here until they agree.
static_assert(IndexFollowsFromOutlines(LetterOutlines, LetterIndex));

}  // namespace toolkit
