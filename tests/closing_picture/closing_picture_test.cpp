// SPDX-License-Identifier: MIT
// The end part on the headless machine: the picture on the odd rows, the cubes on the even rows,
// ESC, text mode at the end.
#include "parts/closing_picture/closing_picture.h"

#include <gtest/gtest.h>

#include <memory>

#include "modex/modex.h"
#include "modex/vga.h"
#include "parts/frame_loop.h"
#include "platform/pc.h"
#include "program_fixture.h"
#include "toolkit3d/numbers.h"

namespace {

namespace cp = closing_picture;

class ClosingPictureTest : public testing_support::ProgramTest {
 protected:
  // The picture as the block gives it, at screen position (x, y) of an odd row; -1 off the picture.
  static int PicturePixel(int x, int y) {
    const int a = x - cp::COLUMN_SHIFT, b = (y - 1) / 2;
    if (a < cp::FIRST_COLUMN || a > cp::LAST_COLUMN || b < cp::FIRST_ROW || b > cp::LAST_ROW)
      return 0;
    return cp::PictureBlock()[cp::PALETTE_BYTES + (a - cp::FIRST_COLUMN) * cp::PICTURE_ROWS +
                              (b - cp::FIRST_ROW)];
  }

  std::unique_ptr<pc::Picture> picture_ = std::make_unique<pc::Picture>();
};

TEST_F(ClosingPictureTest, PictureOnOddRowsCubesOnEvenRows) {
  cp::SetUpPicture();
  const uint8_t* block = cp::PictureBlock();
  for (int k : {0, 1, 63, 160, 165, 255}) {
    const auto dac = vga::DacEntry(k);
    EXPECT_EQ(dac.red, block[3 * k]);
    EXPECT_EQ(dac.green, block[3 * k + 1]);
    EXPECT_EQ(dac.blue, block[3 * k + 2]);
  }
  int cubePixels = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    ASSERT_FALSE(parts::RunOneFrame(cp::RunFrame));
    vga::ScanOut(*picture_);
    ASSERT_TRUE(picture_->graphics);
    ASSERT_EQ(picture_->width, 320);
    ASSERT_EQ(picture_->height, 400);
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 320; ++x) {
        const int shown = picture_->pixels[y * 320 + x];
        if (y % 2 == 1) {
          ASSERT_EQ(shown, PicturePixel(x, y)) << "frame " << frame << " at " << x << "," << y;
        } else {
          ASSERT_TRUE(shown == 0 || (shown >= 160 && shown <= 165))
              << shown << " at " << x << "," << y;
          // Row 0 is never drawn on; the cubes stay inside rows 4..396.
          if (shown != 0) {
            ++cubePixels;
            ASSERT_GE(y, 4);
            ASSERT_LE(y, 396);
          }
        }
      }
    }
  }
  EXPECT_GT(cubePixels, 40 * 1000);  // both cubes show on every frame
}

TEST_F(ClosingPictureTest, FirstFrameDrawsAtSpinTimeOneHundredthAndPagesAlternate) {
  cp::SetUpPicture();
  EXPECT_EQ(cp::drawPage, 0);
  cp::RunFrame();
  EXPECT_EQ(static_cast<long double>(cp::spinTime),
            static_cast<long double>(toolkit::Real48(0.01L)));
  // The second cube's angles of that frame: angleZ = 2 cos(0.01), angleX = 2 sin(2.01), angleY = 2
  // cos(0.01).
  EXPECT_EQ(static_cast<long double>(cp::angleZ),
            static_cast<long double>(toolkit::Real48(2.0L * toolkit::Cos(cp::spinTime))));
  EXPECT_EQ(static_cast<long double>(cp::angleX),
            static_cast<long double>(toolkit::Real48(2.0L * toolkit::Sin(cp::spinTime + 2.0L))));
  EXPECT_EQ(cp::drawPage, 1);
  EXPECT_EQ(modex::GetActivePage(), 1);
  EXPECT_EQ(modex::GetDisplayPage(), 1);  // the first pass shows page 1 (picture only)
  cp::RunFrame();
  EXPECT_EQ(modex::GetDisplayPage(), 0);
  // The first cube of the first frame went to page 0: the centre of cube 1 is on page 0.
  modex::SetActivePage(0);
  EXPECT_NE(modex::GetPixel(100, 200), 0);
}

TEST_F(ClosingPictureTest, EscAlreadyHeldGivesOneFrameAndTextMode) {
  pc::DeliverKeyboardByte(pc::SCAN_ESC);
  modex::ResetFlipStats();
  cp::RunClosingPicture();
  EXPECT_EQ(modex::FlipCount(), 1u);
  EXPECT_FALSE(vga::GraphicsMode());
  vga::ScanOut(*picture_);
  EXPECT_FALSE(picture_->graphics);
}

TEST_F(ClosingPictureTest, SpinTimeCarriesOverARun) {
  pc::DeliverKeyboardByte(pc::SCAN_ESC);
  cp::RunClosingPicture();
  cp::RunClosingPicture();
  EXPECT_EQ(static_cast<long double>(cp::spinTime),
            static_cast<long double>(toolkit::Real48(toolkit::Real48(0.01L) + 0.01L)));
}

}  // namespace
