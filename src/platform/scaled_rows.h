// SPDX-License-Identifier: MIT
// The picture scaled to its area, kept as the few distinct rows the area is made of: every source
// row brought to the area's width, and the rows that blend two source rows. Each row of the area
// is a copy of one of them, so the area is made with one pass of arithmetic over a few hundred
// rows and copies, and only where the picture changed; the renderer then copies it 1:1.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window_layout.h"

namespace pc {

struct ScaledRows {
  int width = 0;                 // the area's width
  int rowCount = 0;              // rows kept in `pixels`
  std::vector<uint32_t> pixels;  // rowCount rows of `width` 0xAARRGGBB pixels
  // The area's rows top to bottom: rows [firstRow, firstRow + rows) of the area show row `row` of
  // `pixels`.
  struct Run {
    int firstRow, rows, row;
  };
  std::vector<Run> runs;
  // The kept rows after the source's own, each a blend: the area row whose sample it is.
  std::vector<int> blends;
  // Across a row: every column's source pixel, and the columns that blend it with the next.
  std::vector<uint16_t> columnSources;
  std::vector<uint16_t> blendedColumns;
};

// The plan of an area sampled by `columns` and `rows`: its width, what each column takes, and
// the runs of its rows (and so the rows kept: the source's sourceHeight rows first, then each
// blended row once). Depends only on the samples, not on the picture.
void PlanScaledRows(const std::vector<AxisSample>& columns, const std::vector<AxisSample>& rows,
                    int sourceHeight, ScaledRows& out);

// Fills the kept rows of `out` (planned by PlanScaledRows for these samples) from an argb
// picture of width x height, each row sampled across by `columns` (out.width of them). The
// blends mix each channel as (a (256 - s) + b s + 128) / 256. With `changed` (height flags), only
// the kept rows made from a source row flagged there are made again; the rest stay as they are.
void FillScaledRows(const uint32_t* argb, int width, int height,
                    const std::vector<AxisSample>& columns, const std::vector<AxisSample>& rows,
                    ScaledRows& out, const uint8_t* changed = nullptr);

// Rows [top, bottom) of a picture; empty when top >= bottom.
struct RowBand {
  int top = 0, bottom = 0;
};

// The rows of `now` (width x height pixels) that differ from `held`, which takes them: held is
// made `now` whole when it is not of that size (all rows differ then). With `changed` (height
// flags), each row's flag says whether it differed. Returns the band from the first to the last.
RowBand TakeChangedRows(std::vector<uint32_t>& held, const uint32_t* now, int width, int height,
                        uint8_t* changed = nullptr);

// The number of equal samples that every run of equal neighbours along `samples` is a whole
// multiple of (1 if none): the axis is then that many times its every such sample, so a
// nearest-neighbour stretch of the narrower one by that whole factor gives it exactly.
int SampleRepeat(const std::vector<AxisSample>& samples);

// The area of a layout kept picture after picture: a picture's rows that differ from the last
// one's are scaled again (linearly for a linear layout, else nearest neighbour), and the area's
// rows made from them rewritten.
// Where its columns repeat (three output columns a source column in a 960 wide window), it is
// kept that many times narrower, and where its rows do (four output rows a source row of 200 in
// an 800 high area) that many times lower, to be stretched onto the area by nearest neighbour.
class ScaledArea {
 public:
  using Band = RowBand;  // the kept rows made again
  // The area for a width x height picture (four bytes a pixel, any channel order) at the layout;
  // all of it after a change of size or layout.
  Band Update(const uint32_t* picture, int width, int height, const PictureLayout& layout);
  // width() x height(), row after row
  const uint32_t* pixels() const { return direct_ ? kept_.pixels.data() : area_.data(); }
  int width() const { return keptWidth_; }      // the area's width / ColumnRepeat()
  int height() const { return keptHeight_; }    // the area's height / RowRepeat()
  int ColumnRepeat() const { return repeat_; }  // output columns a kept column stands for
  int RowRepeat() const { return rowRepeat_; }  // output rows a kept row stands for

 private:
  std::vector<uint32_t> picture_;  // the last picture
  int pictureWidth_ = 0, pictureHeight_ = 0, prescaleX_ = 0, prescaleY_ = 0;
  bool linear_ = false;
  std::vector<uint8_t> changed_;  // per picture row
  std::vector<AxisSample> columns_, rows_;
  ScaledRows kept_;
  std::vector<uint32_t> area_;
  // The kept rows are the area's own, one each, in order (no blends; every source row makes the
  // same number of area rows): the area is kept_.pixels, with no copy.
  bool direct_ = false;
  int areaWidth_ = 0, areaHeight_ = 0, keptWidth_ = 0, repeat_ = 1, keptHeight_ = 0, rowRepeat_ = 1;
};

// a and b mixed, b's share s of 256, each channel rounded.
inline uint32_t MixArgb(uint32_t a, uint32_t b, uint32_t s) {
  const uint32_t r = 256 - s;
  const uint32_t evens = ((a & 0x00FF00FFu) * r + (b & 0x00FF00FFu) * s + 0x00800080u) >> 8;
  const uint32_t odds = ((a >> 8 & 0x00FF00FFu) * r + (b >> 8 & 0x00FF00FFu) * s + 0x00800080u);
  return (evens & 0x00FF00FFu) | (odds & 0xFF00FF00u);
}

}  // namespace pc
