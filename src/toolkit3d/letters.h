// SPDX-License-Identifier: MIT
// Solid block letters A..Y that turn in space: flat polygons on a 40 x 40 grid, turned about
// three axes with the angle tables, projected with a perspective divide and filled with
// FillPolygon on a 320 x 200 page.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit3d/fillers.h"

namespace toolkit {

// The outline stream: per letter the polygon count, then per polygon its point count and that
// many x, y pairs (grid units, 0..40, y downward).
inline constexpr int LETTER_STREAM_WORDS = 748;
extern const int16_t LetterOutlines[LETTER_STREAM_WORDS];
// First word of each letter A..Z in LetterOutlines. Z has no outline: its entry is the end of
// the stream.
extern const int16_t LetterIndex[26];

inline constexpr int16_t LETTER_CENTRE = 20;  // subtracted from both coordinates
inline constexpr char FIRST_LETTER = 'A';
inline constexpr char LAST_LETTER = 'Y';  // the last letter with an outline

// Heap blocks of the letter drawer, allocated once by InitToolkit: the projected points of one
// polygon and FillPolygon's edge buffer.
inline constexpr std::size_t LETTER_POINTS_BYTES = 62;
inline constexpr std::size_t LETTER_EDGES_BYTES = 800;
extern PolygonPoint* letterPoints;
extern EdgeEntry* letterEdges;

// Draws `letter` ('A'..'Y') with its origin, the centre of its cell, at (centreX, centreY): the
// points are scaled by `scale` pixels per grid unit, placed at z = depth, turned about y, z and
// x by the angle indices (-360..360), projected toward the eye at distance `distance` and filled
// in `colour` on page `page` of the 320 x 200 layout. Any other character (blank, Z, digits,
// lower case) has no outline and draws nothing.
void DrawVectorLetter(uint8_t letter, int16_t centreX, int16_t centreY, int16_t angleX,
                      int16_t angleY, int16_t angleZ, double scale, int16_t colour, int16_t page,
                      int16_t distance, int16_t depth);

}  // namespace toolkit
