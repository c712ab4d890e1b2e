// The dot plotter: every frame each dot steps toward its target, is turned by the scene's three
// table angles, projected in perspective and written as one pixel whose colour follows its depth.
#include "driver/work_buffers.h"
#include "modex/vga.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "platform/pc.h"

namespace morphing_dots {

namespace {

using driver::pointX;
using driver::pointY;
using driver::pointZ;
using driver::targetX;
using driver::targetY;
using driver::targetZ;
using toolkit::CosTable;
using toolkit::Extended;
using toolkit::SinTable;

constexpr uint8_t SEQ_MAP_MASK = 0x02;
constexpr int ERROR_DIVISION_BY_ZERO = 200;
constexpr const char* SITE_PROJECTION = "morphing_dots: dot projection";

// Round (to nearest, ties to even) by the FPU's own store to an integer, which rounds in the
// control word's mode, to nearest. Only for values far inside the 32-bit range: every value
// rounded here is a sum of two 16-bit integers times a sine or cosine.
inline int32_t RoundNear(Extended v) {
  int32_t result;
  __asm__("fistpl %0" : "=m"(result) : "t"(v) : "st");
  return result;
}

// One unit toward the target; a dot on its target steps to target - 1.
inline int16_t Step(int16_t current, int16_t target) {
  return static_cast<int16_t>(current < target ? current + 1 : current - 1);
}

}  // namespace

void DrawDotRange(int16_t first, int16_t last, int16_t colourBase) {
  // The table doubles take part in the extended expressions exactly.
  const double cosX = CosTable[angleX], sinX = SinTable[angleX];
  const double cosY = CosTable[angleY], sinY = SinTable[angleY];
  const double cosZ = CosTable[angleZ], sinZ = SinTable[angleZ];
  const uint16_t pageBase = static_cast<uint16_t>(drawPage * PAGE_BYTES);

  for (int i = first; i <= last; ++i) {
    const int16_t x = pointX[i] = Step(pointX[i], targetX[i]);
    const int16_t y = pointY[i] = Step(pointY[i], targetY[i]);
    const int16_t z = pointZ[i] = Step(pointZ[i], targetZ[i]);

    // About y, then z, then x. y2 is not rounded to a whole number; it is held as a double.
    const Extended ex = x, ey = y, ez = z;
    const auto x1 = static_cast<int16_t>(RoundNear(ex * cosY - ez * sinY));
    const auto z1 = static_cast<int16_t>(RoundNear(ex * sinY + ez * cosY));
    const Extended ex1 = x1, ez1 = z1;
    const auto x2 = static_cast<int16_t>(RoundNear(ex1 * cosZ + ey * sinZ));
    const Extended y2 = static_cast<double>(ey * cosZ - ex1 * sinZ);
    const auto y3 = static_cast<int16_t>(RoundNear(y2 * cosX + ez1 * sinX));
    const auto z3 = static_cast<int16_t>(RoundNear(ez1 * cosX - y2 * sinX));

    // Perspective toward the eye on the +z axis; larger y is lower on the screen.
    const int d = EYE_DISTANCE - z3;
    if (d == 0) pc::RuntimeError(ERROR_DIVISION_BY_ZERO, SITE_PROJECTION);  // not within reach
    const int sx = centreX + 2 * (EYE_DISTANCE * x2 / d);
    const int sy = centreY + 2 * (EYE_DISTANCE * y3 / d);
    if (sx < 0 || sx > PLOT_RIGHT || sy < 0 || sy > PLOT_BOTTOM) continue;

    // Depth colour: floor(z3 / 2) from the base, modulo 256. Straight into the page.
    const auto colour = static_cast<uint8_t>(colourBase + (z3 >> 1));
    vga::Out16(vga::PORT_SEQUENCER_INDEX,
               static_cast<uint16_t>(SEQ_MAP_MASK | (1u << (sx & 3)) << 8));
    vga::WriteMemory(static_cast<uint16_t>(pageBase + sy * BYTES_PER_ROW + (sx >> 2)), colour);
  }
}

}  // namespace morphing_dots
