// SPDX-License-Identifier: MIT
// The solid of the current scene: per-axis scales and three angles from solidTime, the turn and
// perspective of every vertex (nothing is shared between triangles), a depth key per triangle,
// a quicksort on the keys and the filled triangles on the even rows, farthest first. There is
// no back-face test: every triangle is filled, edge-on or from behind, and only the order decides
// what covers what. The colour of a triangle is its own number.
#include <utility>

#include "parts/spinning_solids/spinning_solids.h"
#include "toolkit3d/fillers.h"
#include "toolkit3d/numbers.h"

namespace spinning_solids {

using toolkit::CosTable;
using toolkit::Extended;
using toolkit::Round;
using toolkit::SinTable;
using toolkit::Trunc;

int16_t screenX[MAX_TRIANGLES + 1][4];
int16_t screenY[MAX_TRIANGLES + 1][4];
int16_t screenZ[MAX_TRIANGLES + 1][4];
int16_t depthKey[MAX_TRIANGLES + 1];
int16_t drawOrder[MAX_TRIANGLES + 1];
int16_t angleX = 0, angleY = 0, angleZ = 0;
double scaleX = 0, scaleY = 0, scaleZ = 0;

namespace {

constexpr int16_t ANGLE_RANGE = 360;  // the angles swing over the whole table, -360..360

// Scene 1's pulse: scale = amplitude * (cos or sin)(rate * t) + middle, per axis.
constexpr Extended PULSE_X_AMPLITUDE = 0.2L, PULSE_X_MIDDLE = 1.7L;
constexpr int PULSE_X_RATE = 13;
constexpr Extended PULSE_Y_AMPLITUDE = 0.2L, PULSE_Y_MIDDLE = 1.7L;
constexpr int PULSE_Y_RATE = 12;
constexpr Extended PULSE_Z_AMPLITUDE = 0.5L, PULSE_Z_MIDDLE = 1.5L;
constexpr int PULSE_Z_RATE = 15;
// The stars keep one size.
constexpr double STAR_SCALE = 2.0;

int16_t Store16(int32_t v) { return static_cast<int16_t>(v); }

// What a vertex becomes: screen offsets and depth.
struct ScreenPoint {
  int16_t x, y, z;
};

// Model vertex m scaled per axis, turned about y, then z, then x (each turn rounded to whole
// units), and projected from the eye at EYE_DISTANCE on +z.
ScreenPoint TransformVertex(const ModelVertex& m, Extended cosX, Extended sinX, Extended cosY,
                            Extended sinY, Extended cosZ, Extended sinZ) {
  const Extended X = m.x * static_cast<Extended>(scaleX);
  const Extended Y = m.y * static_cast<Extended>(scaleY);
  const Extended Z = m.z * static_cast<Extended>(scaleZ);

  const int16_t x1 = Store16(Round(cosY * X - sinY * Z));
  const int16_t z1 = Store16(Round(sinY * X + cosY * Z));
  const int16_t x2 = Store16(Round(x1 * cosZ + sinZ * Y));
  const int16_t y1 = Store16(Round(cosZ * Y - x1 * sinZ));
  const int16_t z2 = Store16(Round(z1 * cosX - y1 * sinX));
  const int16_t y2 = Store16(Round(z1 * sinX + y1 * cosX));

  // Both solids stay well inside the eye distance (their farthest vertex is about 110 units
  // from the origin), so the divisor is always positive.
  const Extended depth = EYE_DISTANCE - z2;
  return {Store16(Trunc(toolkit::Divide(EYE_DISTANCE * x2, depth))),
          Store16(Trunc(toolkit::Divide(EYE_DISTANCE * y2, depth))), z2};
}

// The triangles list their corners one by one, so most vertices come up several times a frame
// (a star has 14 distinct ones in 72 corners). The transform depends on the model coordinates
// alone, so a vertex met again in the same frame takes what it gave the first time: a small
// open-addressing table keyed by the three coordinates, emptied every frame.
constexpr int SEEN_SLOTS = 512;  // a power of two, well above 3 * MAX_TRIANGLES
struct SeenVertex {
  uint64_t key;  // 0: empty
  ScreenPoint point;
};
SeenVertex seen[SEEN_SLOTS];

uint64_t VertexKey(const ModelVertex& m) {
  return static_cast<uint64_t>(static_cast<uint16_t>(m.x)) |
         static_cast<uint64_t>(static_cast<uint16_t>(m.y)) << 16 |
         static_cast<uint64_t>(static_cast<uint16_t>(m.z)) << 32 | uint64_t{1} << 48;
}

int SeenSlot(uint64_t key) {
  int slot = static_cast<int>((key * 0x9E3779B97F4A7C15u) >> 55) & (SEEN_SLOTS - 1);
  while (seen[slot].key != 0 && seen[slot].key != key) slot = (slot + 1) & (SEEN_SLOTS - 1);
  return slot;
}

}  // namespace

void SortByDepth(int16_t first, int16_t last) {
  int16_t i = first;
  int16_t j = last;
  const int16_t pivot = depthKey[(first + last) / 2];
  do {
    while (depthKey[i] < pivot) ++i;
    while (pivot < depthKey[j]) --j;
    if (i <= j) {
      std::swap(depthKey[i], depthKey[j]);
      std::swap(drawOrder[i], drawOrder[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (first < j) SortByDepth(first, j);
  if (i < last) SortByDepth(i, last);
}

void DrawSolid() {
  const Extended t = solidTime;
  angleY = Store16(Trunc(ANGLE_RANGE * toolkit::Cos(t)));
  angleX = Store16(Trunc(ANGLE_RANGE * toolkit::Cos(t + 2)));
  angleZ = Store16(Trunc(ANGLE_RANGE * toolkit::Sin(t)));

  if (scene == 1) {
    scaleX =
        static_cast<double>(PULSE_X_AMPLITUDE * toolkit::Cos(PULSE_X_RATE * t) + PULSE_X_MIDDLE);
    scaleY =
        static_cast<double>(PULSE_Y_AMPLITUDE * toolkit::Sin(PULSE_Y_RATE * t) + PULSE_Y_MIDDLE);
    scaleZ =
        static_cast<double>(PULSE_Z_AMPLITUDE * toolkit::Cos(PULSE_Z_RATE * t) + PULSE_Z_MIDDLE);
  } else {
    scaleX = scaleY = scaleZ = STAR_SCALE;
  }

  TransformSolid();
  DrawSortedSolid();
}

void TransformSolid() {
  const Extended cosX = CosTable[angleX], sinX = SinTable[angleX];
  const Extended cosY = CosTable[angleY], sinY = SinTable[angleY];
  const Extended cosZ = CosTable[angleZ], sinZ = SinTable[angleZ];
  for (SeenVertex& s : seen) s.key = 0;
  for (int j = 1; j <= triangleCount; ++j) {
    for (int v = 1; v <= 3; ++v) {
      const ModelVertex& m = solidModel[j].v[v - 1];
      const uint64_t key = VertexKey(m);
      SeenVertex& slot = seen[SeenSlot(key)];
      if (slot.key != key) {
        slot.key = key;
        slot.point = TransformVertex(m, cosX, sinX, cosY, sinY, cosZ, sinZ);
      }
      screenX[j][v] = slot.point.x;
      screenY[j][v] = slot.point.y;
      screenZ[j][v] = slot.point.z;
    }
  }
}

void DrawSortedSolid() {
  for (int j = 1; j <= triangleCount; ++j) {
    depthKey[j] = static_cast<int16_t>((screenZ[j][1] + screenZ[j][2] + screenZ[j][3]) / 3);
    drawOrder[j] = static_cast<int16_t>(j);
  }
  if (triangleCount > 0) SortByDepth(1, triangleCount);

  for (int k = 1; k <= triangleCount; ++k) {
    const int n = drawOrder[k];
    toolkit::FillTriangle400(static_cast<int16_t>(screenX[n][1] + ORIGIN_X),
                             static_cast<int16_t>(screenY[n][1] + centreY),
                             static_cast<int16_t>(screenX[n][2] + ORIGIN_X),
                             static_cast<int16_t>(screenY[n][2] + centreY),
                             static_cast<int16_t>(screenX[n][3] + ORIGIN_X),
                             static_cast<int16_t>(screenY[n][3] + centreY),
                             static_cast<int16_t>(n));
  }
}

}  // namespace spinning_solids
