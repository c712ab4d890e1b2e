// SPDX-License-Identifier: MIT
// The dot plotter: every frame each dot steps toward its target, is turned by the scene's three
// table angles, projected in perspective and written as one pixel whose colour follows its depth.
//
// The dots go in blocks: first every dot of the block is stepped and turned quickly in doubles
// (dot_turn.h), then, in dot order, each dot is turned again exactly if the quick turn was not
// sure of it, projected and written. The pictures are those of the extended arithmetic.
#include <algorithm>

#include "modex/vga.h"
#include "parts/morphing_dots/dot_turn.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "parts/work_buffers.h"
#include "platform/pc.h"

namespace morphing_dots {

namespace {

using parts::pointX;
using parts::pointY;
using parts::pointZ;
using parts::targetX;
using parts::targetY;
using parts::targetZ;
using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::SinTable;

constexpr uint8_t SEQ_MAP_MASK = 0x02;
constexpr int ERROR_DIVISION_BY_ZERO = 200;
constexpr const char* SITE_PROJECTION = "morphing_dots: dot projection";

// Dots start..start + count - 1 into the block: current positions and targets.
inline void LoadBlock(QuickBlock& b, int start, int count) {
  const int16_t* __restrict px = pointX + start;
  const int16_t* __restrict py = pointY + start;
  const int16_t* __restrict pz = pointZ + start;
  const int16_t* __restrict tx = targetX + start;
  const int16_t* __restrict ty = targetY + start;
  const int16_t* __restrict tz = targetZ + start;
  for (int k = 0; k < count; ++k) {
    b.x[k] = px[k], b.y[k] = py[k], b.z[k] = pz[k];
    b.tx[k] = tx[k], b.ty[k] = ty[k], b.tz[k] = tz[k];
  }
}

// The stepped positions back into the dot set.
inline void StoreBlock(const QuickBlock& b, int start, int count) {
  int16_t* __restrict px = pointX + start;
  int16_t* __restrict py = pointY + start;
  int16_t* __restrict pz = pointZ + start;
  for (int k = 0; k < count; ++k) {
    px[k] = static_cast<int16_t>(b.x[k]);
    py[k] = static_cast<int16_t>(b.y[k]);
    pz[k] = static_cast<int16_t>(b.z[k]);
  }
}

// Columns 0..310, rows 0..199.
inline bool OnPlottedArea(int32_t sx, int32_t sy) {
  return static_cast<uint32_t>(sx) <= PLOT_RIGHT && static_cast<uint32_t>(sy) <= PLOT_BOTTOM;
}

// Perspective toward the eye on the +z axis (larger y is lower on the screen), in integers.
inline void Project(const TurnedDot& t, int32_t& sx, int32_t& sy) {
  const int32_t d = EYE_DISTANCE - t.z3;
  // Out of the scene's reach: the run-time's integer division fault.
  if (d == 0) pc::RuntimeError(ERROR_DIVISION_BY_ZERO, SITE_PROJECTION);
  sx = centreX + 2 * (EYE_DISTANCE * t.x2 / d);
  sy = centreY + 2 * (EYE_DISTANCE * t.y3 / d);
}

// Depth colour: floor(z3 / 2) from the base, modulo 256, written straight into the page.
inline void Plot(int32_t sx, int32_t sy, int32_t z3, int16_t colourBase, uint16_t pageBase) {
  const auto colour = static_cast<uint8_t>(colourBase + (z3 >> 1));
  vga::Out16(vga::PORT_SEQUENCER_INDEX,
             static_cast<uint16_t>(SEQ_MAP_MASK | (1u << (sx & 3)) << 8));
  vga::WriteMemory(static_cast<uint16_t>(pageBase + sy * BYTES_PER_ROW + (sx >> 2)), colour);
}

}  // namespace

TurnedDot TurnDotExactly(int16_t x, int16_t y, int16_t z, const DotTurn& t) {
  const Extended ex = x, ey = y, ez = z;
  const auto x1 = static_cast<int16_t>(Round(ex * t.cosY - ez * t.sinY));
  const auto z1 = static_cast<int16_t>(Round(ex * t.sinY + ez * t.cosY));
  const Extended ex1 = x1, ez1 = z1;
  const auto x2 = static_cast<int16_t>(Round(ex1 * t.cosZ + ey * t.sinZ));
  const Extended y2 = static_cast<double>(ey * t.cosZ - ex1 * t.sinZ);  // not made whole
  const auto y3 = static_cast<int16_t>(Round(y2 * t.cosX + ez1 * t.sinX));
  const auto z3 = static_cast<int16_t>(Round(ez1 * t.cosX - y2 * t.sinX));
  return {x2, y3, z3};
}

void DrawDotRange(int16_t first, int16_t last, int16_t colourBase) {
  const DotTurn turn{CosTable[angleX], SinTable[angleX], CosTable[angleY],
                     SinTable[angleY], CosTable[angleZ], SinTable[angleZ]};
  const uint16_t pageBase = static_cast<uint16_t>(drawPage * PAGE_BYTES);

  QuickBlock block{};  // the lanes past the range's end hold dots that are never plotted
  for (int start = first; start <= last; start += QUICK_BLOCK) {
    const int count = std::min(QUICK_BLOCK, last - start + 1);
    // A whole block copies with a fixed count, which the compiler turns into vector moves.
    if (count == QUICK_BLOCK) {
      LoadBlock(block, start, QUICK_BLOCK);
    } else {
      LoadBlock(block, start, count);
    }
    StepBlock(block);
    if (count == QUICK_BLOCK) {
      StoreBlock(block, start, QUICK_BLOCK);
    } else {
      StoreBlock(block, start, count);
    }
    TurnAndProjectQuickly(block, turn, centreX, centreY, EYE_DISTANCE);
    // In dot order, so that a later dot on the same pixel wins.
    for (int k = 0; k < count; ++k) {
      int32_t sx = block.sx[k], sy = block.sy[k], z3 = block.z3[k];
      if (!block.sure[k]) {
        const TurnedDot exact =
            TurnDotExactly(static_cast<int16_t>(block.x[k]), static_cast<int16_t>(block.y[k]),
                           static_cast<int16_t>(block.z[k]), turn);
        Project(exact, sx, sy);
        z3 = exact.z3;
      }
      if (OnPlottedArea(sx, sy)) Plot(sx, sy, z3, colourBase, pageBase);
    }
  }
}

}  // namespace morphing_dots
