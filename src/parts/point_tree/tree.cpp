// SPDX-License-Identifier: MIT
// The point tree: a 2D branching walk grown once at set-up, its first quarter turned into four 3D
// copies at right angles round the vertical axis, and every frame a growing range of those
// points turned with the floor, projected and plotted as single pixels, grey by depth.
#include <algorithm>
#include <cstring>

#include "modex/vga.h"
#include "parts/point_tree/point_tree.h"
#include "parts/work_buffers.h"

namespace point_tree {

using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::SinTable;
using toolkit::Trunc;

int16_t turnStep = TURN_STEP;
int16_t maxBranches = MAX_BRANCHES;
int16_t branchSpread = BRANCH_SPREAD;
int16_t treePointCount = 0;
int16_t quarterCount = 0;

namespace {

// Field offsets of a branch record.
constexpr int LENGTH_AT = 0;
constexpr int REMAINING_AT = 2;
constexpr int HEADING_AT = 4;
constexpr int X_AT = 6;
constexpr int Y_AT = 14;

constexpr Extended DEGREES_PER_HALF_TURN = 180.0f;

constexpr int POINT_BATCH = 64;

// One pixel into the page at drawPageOffset, through the plane of its column; off the page
// (signed tests) nothing is written.
inline void PlotPixel(int16_t x, int16_t y, int16_t colour) {
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return;
  vga::Out16(vga::PORT_SEQUENCER_INDEX,
             static_cast<uint16_t>(vga::SEQ_MAP_MASK | (1u << (x & 3)) << 8));
  vga::WriteMemory(static_cast<uint16_t>(y * BYTES_PER_ROW + x / 4 + drawPageOffset),
                   static_cast<uint8_t>(colour & 0xFF));
}

uint8_t* Record(int j) { return parts::recordBuffer + j * BRANCH_RECORD_BYTES; }

}  // namespace

BranchRecord LoadBranch(int j) {
  const uint8_t* at = Record(j);
  BranchRecord b;
  std::memcpy(&b.length, at + LENGTH_AT, sizeof b.length);
  std::memcpy(&b.remaining, at + REMAINING_AT, sizeof b.remaining);
  std::memcpy(&b.heading, at + HEADING_AT, sizeof b.heading);
  std::memcpy(&b.x, at + X_AT, sizeof b.x);
  std::memcpy(&b.y, at + Y_AT, sizeof b.y);
  return b;
}

void StoreBranch(int j, const BranchRecord& b) {
  uint8_t* at = Record(j);
  std::memcpy(at + LENGTH_AT, &b.length, sizeof b.length);
  std::memcpy(at + REMAINING_AT, &b.remaining, sizeof b.remaining);
  std::memcpy(at + HEADING_AT, &b.heading, sizeof b.heading);
  std::memcpy(at + X_AT, &b.x, sizeof b.x);
  std::memcpy(at + Y_AT, &b.y, sizeof b.y);
}

void PlantTrunk() {
  StoreBranch(0, BranchRecord{TRUNK_LENGTH, TRUNK_LENGTH, TRUNK_HEADING, 0.0, 0.0});
}

void GrowTree() {
  int16_t lastBranch = 0;
  treePointCount = 0;
  PlantTrunk();
  while (lastBranch < maxBranches) {
    // Branches forked during this pass first move in the next one.
    const int16_t limit = lastBranch;
    for (int j = 0; j <= limit; ++j) {
      BranchRecord b = LoadBranch(j);
      const Extended radians = b.heading * TREE_PI / DEGREES_PER_HALF_TURN;
      b.x = static_cast<double>(b.x - toolkit::Cos(radians));
      b.y = static_cast<double>(b.y - toolkit::Sin(radians));
      if (b.remaining > 0) {
        b.remaining = static_cast<int16_t>(b.remaining - 1);
      } else {
        b.heading = static_cast<int16_t>(b.heading + turnStep);
        b.length = static_cast<int16_t>((b.length * 2) / 3);
        b.remaining = b.length;
        lastBranch = static_cast<int16_t>(lastBranch + 1);
        if (lastBranch < maxBranches) {
          StoreBranch(lastBranch,
                      BranchRecord{b.length, b.length,
                                   static_cast<int16_t>(b.heading + branchSpread), b.x, b.y});
        }
      }
      StoreBranch(j, b);
      parts::intBufferA[treePointCount] = static_cast<int16_t>(Round(b.x));
      parts::intBufferB[treePointCount] = static_cast<int16_t>(Round(b.y));
      treePointCount = static_cast<int16_t>(treePointCount + 1);
    }
  }
}

void BuildTreePoints() {
  quarterCount = static_cast<int16_t>(treePointCount / 4);
  int idx = 0;
  for (int16_t i = 0; i <= quarterCount; ++i) {
    // The wobble radius shrinks to 0 along the walk.
    const Extended r = static_cast<Extended>(quarterCount) / 50 - static_cast<Extended>(i) / 50;
    const auto s = static_cast<int16_t>(Trunc(toolkit::Sin(i) * r));
    const auto c = static_cast<int16_t>(Trunc(toolkit::Cos(i) * r));
    const auto a = static_cast<int16_t>(parts::intBufferA[i] + s);
    const int16_t y = parts::intBufferB[i];
    // The walk turned by 0, 90, 180 and 270 degrees about the vertical axis.
    const int16_t copyX[4] = {a, c, static_cast<int16_t>(-a), c};
    const int16_t copyZ[4] = {c, a, c, static_cast<int16_t>(-a)};
    for (int k = 0; k < 4; ++k) {
      parts::pointX[idx + k] = copyX[k];
      parts::pointY[idx + k] = y;
      parts::pointZ[idx + k] = copyZ[k];
    }
    idx += 4;
  }
}

void DrawPointTree(int16_t first, int16_t last, int16_t colourBase) {
  // The table values and the zoom enter the extended products exactly as the doubles they are.
  const double cA = CosTable[tiltAngle], sA = SinTable[tiltAngle];
  const double cB = CosTable[swayAngle], sB = SinTable[swayAngle];
  const double cC = CosTable[spinAngle], sC = SinTable[spinAngle];
  const double z = zoom;
  // The points go through the steps a batch at a time, each step over the whole batch, so that
  // the steps of neighbouring points overlap; every point still sees the same operations, and
  // the pixels are written in the order of the points.
  int16_t r[POINT_BATCH], g[POINT_BATCH], v[POINT_BATCH], d[POINT_BATCH], h[POINT_BATCH];
  int16_t sx[POINT_BATCH], sy[POINT_BATCH];
  Extended w[POINT_BATCH];
  for (int start = first; start <= last; start += POINT_BATCH) {
    const int count = std::min(POINT_BATCH, last - start + 1);
    const int16_t* px = parts::pointX + start;
    const int16_t* py = parts::pointY + start;
    const int16_t* pz = parts::pointZ + start;
    // Spin about the tree's axis, sway, then tilt with the floor; the tree's y is the floor's z.
    for (int k = 0; k < count; ++k) {
      const Extended x = px[k], zz = pz[k];
      r[k] = static_cast<int16_t>(Round(x * cC - zz * sC));
      g[k] = static_cast<int16_t>(Round(x * sC + zz * cC));
    }
    for (int k = 0; k < count; ++k) {
      const Extended y = py[k], rk = r[k];
      v[k] = static_cast<int16_t>(Round(rk * cB + y * sB));
      w[k] = y * cB - rk * sB;  // kept unrounded
    }
    for (int k = 0; k < count; ++k) {
      const Extended gk = g[k];
      d[k] = static_cast<int16_t>(Round(gk * cA - w[k] * sA));
      h[k] = static_cast<int16_t>(Round(w[k] * cA + gk * sA));
    }
    for (int k = 0; k < count; ++k) {
      const auto depth = static_cast<int16_t>(d[k] - EYE_DISTANCE);
      sx[k] = static_cast<int16_t>(Trunc(
          toolkit::Divide(-EYE_DISTANCE * static_cast<Extended>(v[k]), depth) * z + treeOriginX));
      sy[k] = static_cast<int16_t>(Trunc(
          toolkit::Divide(-EYE_DISTANCE * static_cast<Extended>(h[k]), depth) * z + treeOriginY));
    }
    // d shifted right by 2 with the sign kept: floor(d / 4), nearer points lighter.
    for (int k = 0; k < count; ++k) {
      PlotPixel(sx[k], sy[k], static_cast<int16_t>(colourBase + (d[k] >> 2)));
    }
  }
}

void PutPixelOnPage(int16_t x, int16_t y, int16_t colour) { PlotPixel(x, y, colour); }

}  // namespace point_tree
