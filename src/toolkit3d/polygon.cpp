// SPDX-License-Identifier: MIT
// FillPolygon: edge pass in 16.16 fixed point into the caller's edge buffer, then a fill pass
// with whole-byte writes (four pixels per byte through map mask 0Fh) between the edge bytes.
#include <cstdint>

#include "modex/modex.h"
#include "modex/vga.h"
#include "toolkit3d/fillers.h"

namespace toolkit {
namespace {

constexpr int16_t RIGHTMOST_X = POLYGON_PAGE_WIDTH - 1;  // 319
constexpr int16_t BOTTOM_ROW = POLYGON_PAGE_HEIGHT - 1;  // 199

// 16.16 position of an integer x; the 32-bit product, as the 386 forms it.
int32_t ToFixed(int16_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x) << 16); }

// The integer part of a 16.16 position (arithmetic shift: toward minus infinity).
int16_t FixedColumn(int32_t position) { return static_cast<int16_t>(position >> 16); }

int16_t ClampToPage(int16_t x) { return x < 0 ? 0 : (x > RIGHTMOST_X ? RIGHTMOST_X : x); }

// 32-bit signed division truncating toward zero; the quotient wraps to 32 bits.
int32_t Divide32(int32_t numerator, int32_t denominator) {
  return static_cast<int32_t>(static_cast<int64_t>(numerator) / denominator);
}

int32_t Add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// One side of the boundary: current position, slope, the index of its edge's end point and the
// row on which that edge ends.
struct Side {
  int32_t x;
  int32_t slope;
  uint16_t end;
  int16_t endY;
};

// Starts the side's next edge at row y from point `from` toward point `to`.
void StartEdge(Side& side, const PolygonPoint* points, uint16_t from, uint16_t to, int16_t y) {
  side.x = ToFixed(points[from].x);
  side.end = to;
  side.endY = points[to].y;
  const int32_t rows = static_cast<int32_t>(side.endY) - y;
  side.slope = rows == 0 ? 0 : Divide32(Add32(ToFixed(points[to].x), -side.x), rows);
}

}  // namespace

void FillPolygon(uint16_t count, const PolygonPoint* points, uint16_t pageOffset, uint8_t colour,
                 EdgeEntry* edgeBuffer) {
  if (count > POLYGON_MAX_POINTS || count == 0) return;

  int16_t minX = 32767, minY = 32767, maxX = 0, maxY = 0;
  uint16_t top = 0;
  for (uint16_t i = 0; i < count; ++i) {
    const PolygonPoint& p = points[i];
    if (p.x < minX) minX = p.x;
    if (p.x > maxX) maxX = p.x;
    if (p.y < minY) {
      minY = p.y;
      top = i;
    }
    if (p.y > maxY) maxY = p.y;
  }
  if (minX > RIGHTMOST_X || maxX <= 0 || minY > BOTTOM_ROW || maxY <= 0) return;
  if (minY == maxY || minX == maxX) return;
  const int16_t bottom = maxY < BOTTOM_ROW ? maxY : BOTTOM_ROW;

  auto next = [count](uint16_t i) { return static_cast<uint16_t>(i + 1 == count ? 0 : i + 1); };
  auto previous = [count](uint16_t i) { return static_cast<uint16_t>(i == 0 ? count - 1 : i - 1); };

  // The top run: the points on the top row next to the top vertex, forward and backward.
  uint16_t forwardStart = top;
  while (points[next(forwardStart)].y == minY) forwardStart = next(forwardStart);
  uint16_t backwardStart = top;
  while (points[previous(backwardStart)].y == minY) backwardStart = previous(backwardStart);

  Side forward{}, backward{};
  StartEdge(forward, points, forwardStart, next(forwardStart), minY);
  StartEdge(backward, points, backwardStart, previous(backwardStart), minY);

  // Edge pass: one entry per row on the page, each side advancing at most one vertex per row.
  EdgeEntry* entry = edgeBuffer;
  int16_t y = minY;
  for (;;) {
    if (y >= 0 && y < POLYGON_PAGE_HEIGHT) {
      const int16_t a = FixedColumn(backward.x);
      const int16_t b = FixedColumn(forward.x);
      // Both x clamped to the page; a row with both left of it or both right of it is empty.
      const bool empty = (a < 0 && b < 0) || (a > RIGHTMOST_X && b > RIGHTMOST_X);
      entry->backwardX = ClampToPage(a);
      entry->forwardX = empty ? EDGE_EMPTY : ClampToPage(b);
      ++entry;
    }
    forward.x = Add32(forward.x, forward.slope);
    backward.x = Add32(backward.x, backward.slope);
    ++y;
    if (y > bottom) break;
    if (y >= forward.endY) StartEdge(forward, points, forward.end, next(forward.end), y);
    if (y >= backward.endY) StartEdge(backward, points, backward.end, previous(backward.end), y);
  }

  // Fill pass.
  entry = edgeBuffer;
  for (int16_t row = minY < 0 ? 0 : minY; row <= bottom; ++row, ++entry) {
    const int16_t a = entry->backwardX;
    const int16_t b = entry->forwardX;
    if (b == EDGE_EMPTY) continue;
    const int16_t l = a < b ? a : b;
    const int16_t r = a < b ? b : a;
    modex::SpanAt(static_cast<uint16_t>(pageOffset + POLYGON_BYTES_PER_ROW * row), l, r, colour);
  }
}

}  // namespace toolkit
