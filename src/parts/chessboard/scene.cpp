// SPDX-License-Identifier: MIT
// The scene of the second visual part: set-up, the palette with its fades, the frame loop with
// its fixed order of steps, the inset window and the end on the BIOS clock or ESC.
#include "modex/modex.h"
#include "parts/chessboard/chessboard.h"
#include "parts/frame_loop.h"
#include "platform/pc.h"

namespace chessboard {

using toolkit::Extended;
using toolkit::Trunc;

int16_t partActivePage = 0;
int16_t partDisplayPage = 1;
int16_t fadeLevel = FADE_START;
uint32_t partStartTick = 0;
toolkit::PolygonPoint* chessPoints = nullptr;
toolkit::EdgeEntry* chessEdges = nullptr;

int32_t ElapsedTicks() {
  // The counter never wraps here, so the 32-bit difference keeps growing for the whole part.
  return static_cast<int32_t>(pc::BiosTicks() - partStartTick);
}

uint16_t DrawPageOffset() {
  return static_cast<uint16_t>(partDisplayPage * toolkit::PAGE_BYTES_200);
}

void FadeBlueRamp() {
  for (int16_t i = BLUE_RAMP_FIRST; i <= BLUE_RAMP_LAST; ++i) {
    const int16_t v = static_cast<int16_t>(BLUE_RAMP_TOP - i - fadeLevel);
    if (v > 0) modex::SetPaletteEntry(i, 0, 0, v);
  }
}

InsetSource InsetWindowSource() {
  const Extended q = bouncePhase;
  InsetSource s;
  s.x = static_cast<int16_t>(4 * Trunc(toolkit::Cos(2 * q) * 10 + 20));  // 40..120
  s.y = static_cast<int16_t>(4 * Trunc(toolkit::Sin(q) * 10 - 10));      // -80..0
  return s;
}

void DrawInsetWindow() {
  const InsetSource s = InsetWindowSource();
  const int16_t top = static_cast<int16_t>(s.y + INSET_SOURCE_TOP);
  // The source column is a multiple of 4, as the copy to column 180 needs.
  modex::CopyBlock(partDisplayPage, s.x, top, static_cast<int16_t>(s.x + INSET_WIDTH),
                   static_cast<int16_t>(top + INSET_HEIGHT), partDisplayPage, INSET_X, INSET_Y);
  constexpr int16_t right = INSET_X + INSET_WIDTH;
  constexpr int16_t bottom = INSET_Y + INSET_HEIGHT;
  modex::DrawLine(INSET_X, INSET_Y, INSET_X, bottom, INSET_FRAME_COLOUR);
  modex::DrawLine(right, INSET_Y, right, bottom, INSET_FRAME_COLOUR);
  modex::HLine200(INSET_X, INSET_Y, right, INSET_Y, INSET_FRAME_COLOUR);
  modex::HLine200(INSET_X, bottom, right, bottom, INSET_FRAME_COLOUR);
}

void SetUpScene() {
  ResetCube();
  ResetCredits();
  toolkit::BuildAngleTables();
  chessPoints = static_cast<toolkit::PolygonPoint*>(
      pc::GetMem(CHESS_POINTS_BYTES, "chessboard.SetUpScene.chessPoints"));
  chessEdges = static_cast<toolkit::EdgeEntry*>(
      pc::GetMem(CHESS_EDGES_BYTES, "chessboard.SetUpScene.chessEdges"));
  cubeRenderer.polygonPoints = chessPoints;
  cubeRenderer.polygonEdges = chessEdges;

  if (!modex::SetModeXEx(SCREEN_MODE, SCREEN_WIDTH, SCREEN_HEIGHT, PAGE_COUNT)) pc::Halt(0);

  for (int16_t i = BLACK_FIRST; i <= BLACK_LAST; ++i) modex::SetPaletteEntry(i, 0, 0, 0);
  for (int16_t i = 1; i <= GREY_STEPS; ++i) {
    const int16_t grey = static_cast<int16_t>(i + GREY_OFFSET);
    modex::SetPaletteEntry(static_cast<int16_t>(GREY_TOP - i), grey, grey, grey);
  }

  partActivePage = 0;
  partDisplayPage = 1;
  boardPhase = 0;
  boardAngleX = boardAngleY = boardAngleZ = 0;
  boardZoom = 1.0;
  squareBase = SQUARE_BASE_LIGHT;
  fadeLevel = FADE_START;
  partStartTick = pc::BiosTicks();
  bouncePhase = 0;
  bounceX = bounceY = 0;
  creditLinesShown = 0;
}

bool RunFrame() {
  if (fadeLevel > 0 && ElapsedTicks() < FADE_IN_BEFORE) {
    fadeLevel = static_cast<int16_t>(fadeLevel - 1);
    FadeBlueRamp();
  }
  if (fadeLevel < FADE_OUT_LIMIT && ElapsedTicks() > FADE_OUT_AFTER) {
    fadeLevel = static_cast<int16_t>(fadeLevel + 1);
    FadeBlueRamp();
  }

  modex::SetDisplayPage(partDisplayPage);
  modex::ClearPage(0);
  partActivePage = static_cast<int16_t>((partActivePage + 1) % 2);
  partDisplayPage = static_cast<int16_t>((partDisplayPage + 1) % 2);

  // Back to front: board, cube, inset window, credit letters.
  DrawChessboard();
  bouncePhase = bouncePhase + BOUNCE_PHASE_STEP;
  PlaceBouncingCube();
  DrawBouncingCube();
  DrawInsetWindow();
  DrawCreditLetters();

  modex::SetActivePage(partActivePage);

  return ElapsedTicks() >= PART_TICKS;
}

void RunChessboard() {
  SetUpScene();
  parts::RunFrames(RunFrame);
}

}  // namespace chessboard
