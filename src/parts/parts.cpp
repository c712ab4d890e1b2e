// SPDX-License-Identifier: MIT
#include "parts/parts.h"

#include "parts/chessboard/chessboard.h"
#include "parts/closing_picture/closing_picture.h"
#include "parts/cube_letters/cube_letters.h"
#include "parts/greetings/greetings.h"
#include "parts/logo_cubes/logo_cubes.h"
#include "parts/morphing_dots/morphing_dots.h"
#include "parts/point_tree/point_tree.h"
#include "parts/spinning_solids/spinning_solids.h"

namespace parts {

// One line a part, so that each part joins the sequence on a line of its own.
// clang-format off
const PartEntry PART_SEQUENCE[PART_COUNT] = {
    {'A', "logo_cubes", 1251, logo_cubes::RunLogoCubes},
    {'B', "chessboard", 1615, chessboard::RunChessboard},
    {'C', "point_tree", 1150, point_tree::RunPointTree},
    {'D', "cube_letters", 844, cube_letters::RunCubeLetters, cube_letters::ResetAtProgramStart, cube_letters::PrepareTextureStep},
    {'E', "morphing_dots", 2759, morphing_dots::RunMorphingDots},
    {'F', "spinning_solids", 2180, spinning_solids::RunSpinningSolids, spinning_solids::ResetAtProgramStart},
    {'G', "greetings", 1750, greetings::RunGreetings},
    {'H', "closing_picture", 0, closing_picture::RunClosingPicture, closing_picture::ResetAtProgramStart},
};
// clang-format on

void ResetParts() {
  for (const PartEntry& part : PART_SEQUENCE) {
    // Entries that leave out the reset member get nullptr from its default, and a call through
    // that pointer would be undefined, so the test must stay. With this table D, F and H are
    // reset, in that order.
    if (part.reset) part.reset();
  }
}

// No position is kept between calls: each scan starts again at A, so a prepare that has already
// returned false is asked again on later calls and must cope with that.
bool PrepareStep() {
  for (const PartEntry& part : PART_SEQUENCE) {
    // Returning at the first true keeps a call to one successful step.
    if (part.prepare && part.prepare()) return true;
  }
  return false;
}

}  // namespace parts
