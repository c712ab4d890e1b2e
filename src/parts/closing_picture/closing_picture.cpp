// SPDX-License-Identifier: MIT
#include "parts/closing_picture/closing_picture.h"

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "platform/pc.h"

// Shows a still picture with two cubes turning over it, on two pages used in turn. The set-up puts
// the same picture on both pages; each frame then shows the page finished last, blanks even rows
// of the other one and draws both cubes there through one shared renderer.
extern const unsigned char asset_closing_picture_bin[];
extern const unsigned long asset_closing_picture_bin_size;

namespace closing_picture {

using toolkit::Extended;
using toolkit::Real48;

int16_t drawPage = 0;
Real48 spinTime;
Real48 angleX, angleY, angleZ;
toolkit::Renderer cubes;

namespace {

// The multiplier of the angle curves, a single-precision constant.
constexpr Extended ANGLE_SCALE = static_cast<Extended>(2.0f);

void DrawCube(int16_t centreX) {
  toolkit::SetRotation(cubes, angleX, angleY, angleZ);
  toolkit::RotateAndProject(cubes);
  cubes.centreX = centreX;
  toolkit::DrawObjectFaces(cubes);
}

}  // namespace

void ResetAtProgramStart() { spinTime = 0.0L; }

const uint8_t* PictureBlock() { return asset_closing_picture_bin; }

void SetUpPicture() {
  if (!modex::SetModeXEx(1, 320, 400, 2)) pc::Halt(0);
  const uint8_t* block = PictureBlock();
  for (int16_t k = 0; k < 256; ++k) {
    modex::SetPaletteEntry(k, block[3 * k], block[3 * k + 1], block[3 * k + 2]);
  }
  int p = PALETTE_BYTES;
  for (int16_t a = FIRST_COLUMN; a <= LAST_COLUMN; ++a) {
    for (int16_t b = FIRST_ROW; b <= LAST_ROW; ++b) {
      // The first byte, a = 40 and b = 26, lands at (70, 53); the last, a = 220 and b = 192, at
      // (250, 385).
      modex::PutPixel(static_cast<int16_t>(a + COLUMN_SHIFT), static_cast<int16_t>(2 * b + 1),
                      block[p]);
      ++p;
    }
  }
  toolkit::InitRenderer(cubes, toolkit::CLOSING_CUBES_CONFIG);
  cubes.lightZ = -4;
  cubes.lightLength = 4;
  cubes.objectScale = 56.0L;
  cubes.viewDistance = 10.0L;
  cubes.centreY = 100;
  cubes.colourBase = CUBE_COLOUR_BASE;
  drawPage = 0;
  // Frames never redraw the picture, so page 1 needs its own copy before the first frame, which
  // already shows it.
  modex::CopyPage(0, 1);
}

bool RunFrame() {
  modex::SetDisplayPage(static_cast<int16_t>(1 - drawPage));
  // Only the even rows belong to the cubes; the picture on the odd rows stays as it is.
  for (int16_t k = 1; k <= 199; ++k)
    modex::DrawLine(0, static_cast<int16_t>(2 * k), 319, static_cast<int16_t>(2 * k), 0);
  spinTime = spinTime + SPIN_STEP;

  angleZ = ANGLE_SCALE * toolkit::Cos(spinTime);
  angleX = ANGLE_SCALE * toolkit::Sin(spinTime);
  angleY = ANGLE_SCALE * toolkit::Sin(spinTime + 2.0L);
  DrawCube(FIRST_CUBE_X);

  // Both cubes use the same angle variables, so the first must be drawn before they are
  // overwritten; only Z keeps its value.
  angleZ = ANGLE_SCALE * toolkit::Cos(spinTime);
  angleX = ANGLE_SCALE * toolkit::Sin(spinTime + 2.0L);
  angleY = ANGLE_SCALE * toolkit::Cos(spinTime);
  DrawCube(SECOND_CUBE_X);

  drawPage = static_cast<int16_t>(1 - drawPage);
  // The next frame draws here and shows the page just finished, as 1 - drawPage.
  modex::SetActivePage(drawPage);
  return false;  // only ESC ends the part
}

void RunClosingPicture() {
  SetUpPicture();
  parts::RunFrames(RunFrame);
  vga::BiosSetMode(0x03);
}

}  // namespace closing_picture
