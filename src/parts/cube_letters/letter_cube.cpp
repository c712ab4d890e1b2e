// SPDX-License-Identifier: MIT
// The letter cubes: a flat box (1 x 1 x 0.5 half-sizes) drawn by the shared box renderer in this
// part's configuration, with a filled vector letter over it at the same place, both turned by the
// same three swinging angles. Each box face lights its own palette entry in the cube's colour
// mode just before it is filled. A cube's size slides every frame it is drawn, down from 200 or
// up from 0, until it reaches its target.
#include "modex/modex.h"
#include "parts/cube_letters/cube_letters.h"
#include "parts/work_buffers.h"
#include "toolkit3d/letters.h"

namespace cube_letters {

using toolkit::Cos;
using toolkit::Extended;
using toolkit::Real48;
using toolkit::Sin;
using toolkit::Trunc;

// clang-format off
const LetterCubeRow LETTER_CUBES[SLOT_COUNT] = {
    // slot letter   x    y shift base mode colour slide step  ampZ ampX ampY  phZ phX phY
    {1, 'V',  20, 100,  0,  1, 1, 100, SLIDE_SHRINK, 2, 0.3, 0.2, 0.4, 0, 0, 0},
    {2, 'E',  60, 100,  0, 10, 4, 103, SLIDE_SHRINK, 2, 0.5, 0.6, 0.2, 0, 0, 2},
    {3, 'S',  90, 100,  0, 20, 3, 102, SLIDE_SHRINK, 2, 0.5, 0.6, 0.2, 2, 0, 2},
    {4, 'T', 120, 100,  0, 30, 5, 104, SLIDE_SHRINK, 3, 0.1, 0.2, 0.3, 1, 0, 2},
    {5, 'A', 180, 100,  0, 40, 2, 101, SLIDE_SHRINK, 2, 0.3, 0.2, 0.4, 0, 2, 2},
    {6, 'R', 150, 100,  0, 50, 4, 103, SLIDE_SHRINK, 3, 0.3, 0.3, 0.4, 0, 0, 2},
    {7, 'M', 220, 100,  0, 60, 1, 100, SLIDE_GROW,   1, 0.2, 0.2, 0.2, 4, 2, 0},
    {9, 'D', 290, 100,  0, 80, 4, 103, SLIDE_GROW,   1, 0.3, 0.3, 0.3, 0, 3, 0},
    {8, 'I', 260, 100, 10, 70, 2, 101, SLIDE_GROW,   1, 0.1, 0.2, 0.3, 1, 3, 0},
};
// clang-format on

double letterSize[SLOT_COUNT + 1];
toolkit::Renderer letterCubeRenderer;

const toolkit::RendererConfig CUBE_LETTERS_CONFIG = {
    .transformFormat = toolkit::RealFormat::kReal48,
    .faceFormat = toolkit::RealFormat::kReal48,
    .projection = toolkit::Projection::kPerspective,
    .shadeEpsilon = true,
    .rotateInPlace = false,
    .lightFace = LightFaceInColourMode,
    .faceIntensity = toolkit::FACE_INTENSITY,
    .fill = toolkit::FaceFill::kPolygon,
    .triangle = nullptr,
};

void LightFaceInColourMode(int16_t entry, int32_t level, int16_t mode) {
  const auto l = static_cast<int16_t>(level < 0 ? -level : level);
  if (l <= 0) return;  // the face keeps whatever its entry last held
  const auto half = static_cast<int16_t>(l / 2);
  switch (mode) {
    case 1:
      modex::SetPaletteEntry(entry, 0, 0, l);
      break;
    case 2:
      modex::SetPaletteEntry(entry, 0, half, l);
      break;
    case 3:
      modex::SetPaletteEntry(entry, 0, half, static_cast<int16_t>(half + 10));
      break;
    case 4:
      modex::SetPaletteEntry(entry, 0, static_cast<int16_t>(half + 4), half);
      break;
    case 5:
      modex::SetPaletteEntry(entry, static_cast<int16_t>(half + 10), half, 0);
      break;
    default:
      break;
  }
}

void SetUpLetterCubeRenderer() {
  toolkit::Renderer& r = letterCubeRenderer;
  toolkit::InitRenderer(r, CUBE_LETTERS_CONFIG, BOX_HALF_X, BOX_HALF_Y, BOX_HALF_Z);
  r.lightZ = LIGHT_Z;
  r.lightLength = LIGHT_LENGTH;
  // The faces go through FillPolygon with the shared point list and edge buffer.
  r.polygonPoints = reinterpret_cast<toolkit::PolygonPoint*>(parts::polygonPoints);
  r.polygonEdges = reinterpret_cast<toolkit::EdgeEntry*>(parts::polygonEdges);
}

void DrawSpinningBox(int16_t faceBase, int16_t mode, Extended angleX, Extended angleY,
                     Extended angleZ) {
  toolkit::Renderer& r = letterCubeRenderer;
  toolkit::SetRotation(r, angleX, angleY, angleZ);
  toolkit::RotateAndProject(r);
  r.colourBase = faceBase;
  r.colourMode = mode;
  r.pageOffset = static_cast<uint16_t>(drawPage * toolkit::PAGE_BYTES_200);
  toolkit::DrawObjectFaces(r);
}

void DrawLetterCube(const LetterCubeRow& row) {
  // The slide: the integer target against the double size, the new size stored back.
  double s = letterSize[row.slot];
  if (row.slideType == SLIDE_SHRINK && s > SIZE_TARGET) s -= row.step;
  if (row.slideType == SLIDE_GROW && s < SIZE_TARGET) s += row.step;
  letterSize[row.slot] = s;

  toolkit::Renderer& r = letterCubeRenderer;
  r.objectScale = s;

  const Extended t = sceneTime;
  const Real48 angleZ = row.ampZ * Cos(t + row.phaseZ);
  const Real48 angleX = row.ampX * Sin(t + row.phaseX);
  const Real48 angleY = row.ampY * Cos(t + row.phaseY);

  r.centreX = row.x;
  r.centreY = row.y;
  DrawSpinningBox(row.faceBase, row.mode, angleX, angleY, angleZ);

  // The letter over the box, turned by the same angles in angle-table indices.
  const auto letterAngleX = static_cast<int16_t>(Trunc(LETTER_ANGLE_FACTOR * angleX));
  const auto letterAngleY = static_cast<int16_t>(Trunc(-LETTER_ANGLE_FACTOR * angleY));
  const auto letterAngleZ = static_cast<int16_t>(Trunc(-LETTER_ANGLE_FACTOR * angleZ));
  const double scale = static_cast<double>(s / static_cast<Extended>(LETTER_SCALE_DIVISOR));
  toolkit::DrawVectorLetter(static_cast<uint8_t>(row.letter),
                            static_cast<int16_t>(row.x - row.shift), row.y, letterAngleX,
                            letterAngleY, letterAngleZ, scale, row.letterColour, drawPage,
                            LETTER_DISTANCE, LETTER_DEPTH);
}

}  // namespace cube_letters
