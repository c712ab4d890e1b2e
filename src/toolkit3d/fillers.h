// SPDX-License-Identifier: MIT
// The polygon filler and the five triangle fillers.
//
// FillPolygon fills a convex polygon on a 320 x 200 page given by its byte address, clipped to
// the page, in two passes: a 16.16 fixed-point walk down both boundaries writes one pair of x
// values per row into a caller's edge buffer, then the rows are filled from it with whole-byte
// writes where possible.
//
// The triangle fillers come in two families with different arithmetic; within a family they
// differ only in the span operation a row is drawn with, so any clipping is that operation's.
#pragma once

#include <cstdint>

#include "modex/modex.h"

namespace toolkit {

// ---------------------------------------------------------------------------------------------
// Polygon filler

struct PolygonPoint {
  int16_t x;
  int16_t y;
};

// One row of the edge buffer: the x of the backward boundary, then of the forward boundary.
struct EdgeEntry {
  int16_t backwardX;
  int16_t forwardX;
};

inline constexpr uint16_t POLYGON_MAX_POINTS = 32;
// Stored as the second x of a row whose span lies wholly left or wholly right of the page.
inline constexpr int16_t EDGE_EMPTY = -123;  // FF85h
inline constexpr int16_t POLYGON_PAGE_WIDTH = 320;
inline constexpr int16_t POLYGON_PAGE_HEIGHT = 200;
inline constexpr uint16_t POLYGON_BYTES_PER_ROW = 80;
// Page k of the 320 x 200 layout starts at byte k * PAGE_BYTES_200.
inline constexpr uint16_t PAGE_BYTES_200 = 16000;

// Fills the convex polygon of `count` points (1..32, boundary order, either direction) in
// `colour` on the page at byte address `pageOffset`, clipped to 320 x 200. `edgeBuffer` takes one
// entry per row from max(top, 0) to min(bottom, 199): 800 bytes at most. Polygons with more than
// 32 points, wholly off the page, or without height or width are not drawn.
void FillPolygon(uint16_t count, const PolygonPoint* points, uint16_t pageOffset, uint8_t colour,
                 EdgeEntry* edgeBuffer);

// ---------------------------------------------------------------------------------------------
// Triangle fillers: (x1, y1, x2, y2, x3, y3, colour), vertices in any order; the low byte of the
// colour is drawn.

// Family 1 through HLine200: rows outside 0..199 skipped, x not clipped.
void FillTriangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                  int16_t colour);
// Family 1 through DrawLine on screen row 2y, without any clipping.
void FillTriangleEvenRows(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          int16_t colour);
// Family 2 through AddHLine200: adds the colour to the pixels; rows outside 0..199 skipped.
void FillTriangleAdditive(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          int16_t colour);
// Family 2 through HLine400 on screen row 2y; rows 2y outside 0..399 skipped.
void FillTriangle400(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                     int16_t colour);
// Family 2 through HLine200 with x clamped to 0..319 and the colour raised by Trunc(y / 3.125) on
// row y: a vertical ramp of 64 palette entries over the 200 rows.
void FillTriangleGradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                          int16_t colour);

// The rows of a triangle as each family computes them, in drawing order, before any span
// operation sees them: row(y, xa, xb, context) per row. Family 1 gives the middle vertex's row
// twice (once from each half).
using TriangleRowFn = void (*)(int16_t y, int16_t xa, int16_t xb, void* context);
void TriangleRowsFamily1(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                         TriangleRowFn row, void* context);
void TriangleRowsFamily2(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                         TriangleRowFn row, void* context);

// The signature every triangle filler shares (the object renderer takes one).
using TriangleFn = void (*)(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                            int16_t colour);

}  // namespace toolkit
