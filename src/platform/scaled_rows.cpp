// SPDX-License-Identifier: MIT
#include "platform/scaled_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <numeric>

namespace pc {

namespace {

// Two rows mixed byte by byte, as MixArgb mixes each channel (a loop the compiler vectorises).
void MixRows(const uint32_t* a, const uint32_t* b, uint32_t* out, std::size_t pixels,
             uint32_t share) {
  const auto* __restrict x = reinterpret_cast<const uint8_t*>(a);
  const auto* __restrict y = reinterpret_cast<const uint8_t*>(b);
  auto* __restrict z = reinterpret_cast<uint8_t*>(out);
  // Both shares need 16 bits, as r is 256 when share is 0. The products are formed in int, so the
  // largest sum, 255 * 256 + 128 = 65408, still shifts down to 255 and fits a byte.
  const auto s = static_cast<uint16_t>(share), r = static_cast<uint16_t>(256 - share);
  for (std::size_t i = 0; i < pixels * sizeof(uint32_t); ++i) {
    // Adding 128 before the shift rounds to nearest: 10 and 20 at share 64 give (10 * 192 + 20 *
    // 64 + 128) >> 8 = 13, for an exact 12.5.
    z[i] = static_cast<uint8_t>((x[i] * r + y[i] * s + 128) >> 8);
  }
}

// An axis's samples with each run of equal ones kept once where every run is a whole multiple of
// the same number (`repeat`, 1 where none is).
std::vector<AxisSample> KeptSamples(int areaLength, int sourceLength, int prescale, bool linear,
                                    int& repeat) {
  std::vector<AxisSample> samples = SampleAxis(areaLength, sourceLength, prescale, linear);
  repeat = SampleRepeat(samples);
  const std::size_t kept = samples.size() / static_cast<std::size_t>(repeat);
  // Copying in place works because i * repeat is never below i, so no sample is overwritten before
  // it is read. With repeat 2, samples 0, 2 and 4 of six move to 0, 1 and 2.
  for (std::size_t i = 0; i < kept; ++i) samples[i] = samples[i * repeat];
  samples.resize(kept);
  return samples;
}

}  // namespace

void PlanScaledRows(const std::vector<AxisSample>& columns, const std::vector<AxisSample>& rows,
                    int sourceHeight, ScaledRows& out) {
  out.width = static_cast<int>(columns.size());
  out.columnSources.resize(columns.size());
  out.blendedColumns.clear();
  for (std::size_t x = 0; x < columns.size(); ++x) {
    out.columnSources[x] = columns[x].source;
    // A share of 0 means the column is a plain copy, so FillScaledRows can skip it in its mixing
    // pass.
    if (columns[x].nextShare != 0) out.blendedColumns.push_back(static_cast<uint16_t>(x));
  }
  out.runs.clear();
  out.blends.clear();
  int kept = sourceHeight;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const AxisSample& sample = rows[y];
    if (sample.nextShare != 0) out.blends.push_back(static_cast<int>(y));
    // A plain row points at its source row's own place, while a blended one takes the next place
    // after the source rows. With 200 source rows the first two blends get rows 200 and 201,
    // matching blends[0] and blends[1].
    const int row = sample.nextShare == 0 ? sample.source : kept++;
    // Only copies of one source row can join a run, since each blend has just been given a new
    // number.
    if (!out.runs.empty() && out.runs.back().row == row) {
      ++out.runs.back().rows;
    } else {
      out.runs.push_back({static_cast<int>(y), 1, row});
    }
  }
  out.rowCount = kept;
}

void FillScaledRows(const uint32_t* argb, int width, int height,
                    const std::vector<AxisSample>& columns, const std::vector<AxisSample>& rows,
                    ScaledRows& out, const uint8_t* changed) {
  auto stale = [changed](int y) { return changed == nullptr || changed[y] != 0; };
  const std::size_t rowLength = columns.size();
  // When the size is unchanged, resize leaves the pixels alone, and the rows skipped below rely on
  // that to keep their earlier contents.
  out.pixels.resize(rowLength * static_cast<std::size_t>(out.rowCount));
  const uint16_t* sources = out.columnSources.data();
  // Every source row across the area's width: first every column's source pixel (a loop without
  // branches), then its blended columns mixed over it, as most columns are copies of one pixel.
  for (int y = 0; y < height; ++y) {
    if (!stale(y)) continue;
    const uint32_t* source = argb + static_cast<std::ptrdiff_t>(y) * width;
    uint32_t* row = out.pixels.data() + rowLength * static_cast<std::size_t>(y);
    for (std::size_t x = 0; x < rowLength; ++x) row[x] = source[sources[x]];
    for (const uint16_t x : out.blendedColumns) {
      const AxisSample& sample = columns[x];
      // A blended column also reads the pixel to its right, so its source must be at most width -
      // 2.
      row[x] = MixArgb(source[sample.source], source[sample.source + 1], sample.nextShare);
    }
  }
  // The blended rows, in the order the plan gave them their places.
  std::size_t kept = static_cast<std::size_t>(height);
  for (const int y : out.blends) {
    const AxisSample& sample = rows[static_cast<std::size_t>(y)];
    // The place is taken before the skip below, so each later blend still lands on the row the
    // plan gave it.
    uint32_t* row = out.pixels.data() + rowLength * kept++;
    // A blend depends on two source rows and is kept only if neither changed. Both were brought to
    // the area's width by the loop above, which therefore has to run first.
    if (!stale(sample.source) && !stale(sample.source + 1)) continue;
    MixRows(out.pixels.data() + rowLength * sample.source,
            out.pixels.data() + rowLength * (sample.source + 1u), row, rowLength, sample.nextShare);
  }
}

RowBand TakeChangedRows(std::vector<uint32_t>& held, const uint32_t* now, int width, int height,
                        uint8_t* changed) {
  const std::size_t size = static_cast<std::size_t>(width) * height;
  // Only the pixel count is compared, so a caller whose picture changes shape must empty held
  // itself, as ScaledArea::Update does.
  if (held.size() != size) {
    held.assign(now, now + size);
    if (changed) std::fill(changed, changed + height, uint8_t{1});
    return {0, height};
  }
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(uint32_t);
  // Starts as an empty band, which is what comes back if no row differs. If rows 3 and 7 differ it
  // ends as {3, 8}, taking in the unchanged rows between them.
  RowBand band{height, 0};
  for (int y = 0; y < height; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * width;
    const bool differs = std::memcmp(held.data() + at, now + at, rowBytes) != 0;
    if (changed) changed[y] = differs ? 1 : 0;
    if (!differs) continue;
    std::memcpy(held.data() + at, now + at, rowBytes);
    band.top = std::min(band.top, y);
    band.bottom = y + 1;
  }
  return band;
}

// Takes the greatest common divisor of the run lengths: runs of 4, 2 and 6 samples give 2. An
// empty list never enters the loop and gives 1.
int SampleRepeat(const std::vector<AxisSample>& samples) {
  auto same = [](const AxisSample& a, const AxisSample& b) {
    return a.source == b.source && a.nextShare == b.nextShare;
  };
  int repeat = 0;
  std::size_t start = 0;
  // The index goes one past the end so that the last run is closed too; the size test below keeps
  // that step from reading a sample.
  for (std::size_t i = 1; i <= samples.size(); ++i) {
    if (i < samples.size() && same(samples[i], samples[start])) continue;
    // gcd(0, n) is n, so the first run sets the starting value.
    repeat = std::gcd(repeat, static_cast<int>(i - start));
    start = i;
  }
  return std::max(repeat, 1);
}

// Plans again only when a size, prescale or filter changes, then works out the changed picture
// rows, the kept rows made from them and the area rows that show those. An empty band means
// pixels() has nothing new to upload.
ScaledArea::Band ScaledArea::Update(const uint32_t* picture, int width, int height,
                                    const PictureLayout& layout) {
  const int areaWidth = layout.area.width, areaHeight = layout.area.height;
  if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
  // The area's position is not compared, because moving it does not alter the samples.
  const bool planned = width == pictureWidth_ && height == pictureHeight_ &&
                       areaWidth == areaWidth_ && areaHeight == areaHeight_ &&
                       layout.prescaleX == prescaleX_ && layout.prescaleY == prescaleY_ &&
                       layout.linear == linear_;
  if (!planned) {
    pictureWidth_ = width;
    pictureHeight_ = height;
    areaWidth_ = areaWidth;
    areaHeight_ = areaHeight;
    prescaleX_ = layout.prescaleX;
    prescaleY_ = layout.prescaleY;
    linear_ = layout.linear;
    columns_ = KeptSamples(areaWidth, width, prescaleX_, linear_, repeat_);
    keptWidth_ = static_cast<int>(columns_.size());
    rows_ = KeptSamples(areaHeight, height, prescaleY_, linear_, rowRepeat_);
    keptHeight_ = static_cast<int>(rows_.size());
    PlanScaledRows(columns_, rows_, height, kept_);
    // True when kept row n is exactly area row n throughout, as for 200 source rows shown in order
    // in an area reduced to 200 rows. pixels() then hands out kept_.pixels.
    direct_ = kept_.rowCount == keptHeight_ &&
              std::all_of(kept_.runs.begin(), kept_.runs.end(), [](const ScaledRows::Run& run) {
                return run.rows == 1 && run.row == run.firstRow;
              });
    area_.assign(direct_ ? 0 : static_cast<std::size_t>(keptWidth_) * keptHeight_, 0);
    // An empty picture_ makes TakeChangedRows flag every row, so the new plan's kept rows and
    // area_ are filled completely.
    picture_.clear();  // all of it is taken as changed
  }
  changed_.resize(static_cast<std::size_t>(height));
  const RowBand differs = TakeChangedRows(picture_, picture, width, height, changed_.data());
  if (differs.top >= differs.bottom) return {};
  FillScaledRows(picture_.data(), width, height, columns_, rows_, kept_, changed_.data());
  // The area's rows that copy a kept row made again.
  auto remade = [this, height](int row) {
    // Must follow the same rule as FillScaledRows: a source row by its own flag, a blend by either
    // of its two source rows.
    if (row < height) return changed_[static_cast<std::size_t>(row)] != 0;
    const AxisSample& sample = rows_[static_cast<std::size_t>(kept_.blends[row - height])];
    return changed_[sample.source] != 0 || changed_[sample.source + 1u] != 0;
  };
  Band band{keptHeight_, 0};
  const std::size_t rowBytes = static_cast<std::size_t>(keptWidth_) * sizeof(uint32_t);
  for (const ScaledRows::Run& run : kept_.runs) {
    if (!remade(run.row)) continue;
    const uint32_t* row = kept_.pixels.data() + static_cast<std::size_t>(run.row) * keptWidth_;
    if (!direct_) {  // else the kept row is the area's row already
      for (int y = run.firstRow; y < run.firstRow + run.rows; ++y) {
        std::memcpy(area_.data() + static_cast<std::size_t>(y) * keptWidth_, row, rowBytes);
      }
    }
    band.top = std::min(band.top, run.firstRow);
    band.bottom = std::max(band.bottom, run.firstRow + run.rows);
  }
  // Reached when the changed source rows are not shown by any run, as can happen when the area is
  // lower than the picture.
  if (band.top >= band.bottom) return {};
  return band;
}

}  // namespace pc
