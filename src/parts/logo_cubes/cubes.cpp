// SPDX-License-Identifier: MIT
// The three orbiting cubes: blue (cube 0), red (cube 1) and green (cube 2), drawn by the shared
// box renderer in this part's configuration: every cube turns its own corners in place, so the
// rotations accumulate from frame to frame; the turned corners are scaled and placed without
// perspective; the shade is the cosine between a face's true normal and the viewing direction;
// each visible face lights its own palette entry in the cube's channel before it is filled.
#include "parts/logo_cubes/logo_cubes.h"

namespace logo_cubes {

using toolkit::Extended;

toolkit::Renderer cubeRenderer[CUBE_COUNT];

namespace {

// The light looks along +z, into the screen; only its z component enters the shade.
constexpr int16_t LIGHT_Z = -4;
constexpr int16_t LIGHT_LENGTH = 4;

}  // namespace

void ResetCubes() {
  for (int k = 0; k < CUBE_COUNT; ++k) {
    toolkit::Renderer& r = cubeRenderer[k];
    toolkit::InitRenderer(r, toolkit::LOGO_CUBES_CONFIG);
    r.lightZ = LIGHT_Z;
    r.lightLength = LIGHT_LENGTH;
    r.colourBase = static_cast<int16_t>(CUBE_COLOUR_BASE + CUBE_COLOUR_STRIDE * k);
    r.colourMode = static_cast<int16_t>(k);  // the channel: blue, red, green
  }
}

void RotateCube(int k, Extended ax, Extended ay, Extended az) {
  toolkit::Renderer& r = cubeRenderer[k];
  toolkit::SetRotation(r, ax, ay, az);
  toolkit::RotateAndProject(r);
}

void DrawCube(int k) {
  toolkit::Renderer& r = cubeRenderer[k];
  r.centreX = cubeX[k];
  r.centreY = cubeY[k];
  r.objectScale = cubeSize[k];
  toolkit::DrawObjectFaces(r);
}

}  // namespace logo_cubes
