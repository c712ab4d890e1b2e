// SPDX-License-Identifier: MIT
// The Mode-X library on the VGA model beside plain memory operations on the same number of
// bytes: what the model costs per frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "modex/modex.h"
#include "modex/vga.h"
#include "platform/pc.h"

namespace {

constexpr int PAGE_BYTES = 320 * 200;  // one 320 x 200 page, all four planes

void SetUpMode() {
  vga::Reset();
  modex::SetModeXEx(0, 320, 200, 2);
}

std::vector<uint8_t>& Buffer(int which) {
  static std::vector<uint8_t> buffers[2] = {std::vector<uint8_t>(4 * 65536, 1),
                                            std::vector<uint8_t>(4 * 65536, 2)};
  return buffers[which];
}

// --- ClearPage: 16000 byte addresses x 4 planes

void BM_ClearPage(benchmark::State& state) {
  SetUpMode();
  uint8_t colour = 0;
  for (auto _ : state) {
    modex::ClearPage(colour++);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * PAGE_BYTES);
}
BENCHMARK(BM_ClearPage);

void BM_MemsetPage(benchmark::State& state) {
  uint8_t* out = Buffer(0).data();
  uint8_t colour = 0;
  for (auto _ : state) {
    std::memset(out, colour++, PAGE_BYTES);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * PAGE_BYTES);
}
BENCHMARK(BM_MemsetPage);

// --- CopyPage: a latch copy of 16000 byte addresses

void BM_CopyPage(benchmark::State& state) {
  SetUpMode();
  for (auto _ : state) {
    modex::CopyPage(1, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * PAGE_BYTES);
}
BENCHMARK(BM_CopyPage);

void BM_MemcpyPage(benchmark::State& state) {
  uint8_t* out = Buffer(0).data();
  const uint8_t* in = Buffer(1).data();
  for (auto _ : state) {
    std::memcpy(out, in, PAGE_BYTES);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * PAGE_BYTES);
}
BENCHMARK(BM_MemcpyPage);

// --- A full-width span: 320 pixels

void BM_HLine200FullWidth(benchmark::State& state) {
  SetUpMode();
  int16_t y = 0;
  for (auto _ : state) {
    modex::HLine200(0, y, 319, 0, 7);
    y = static_cast<int16_t>((y + 1) % 200);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 320);
}
BENCHMARK(BM_HLine200FullWidth);

void BM_Memset320(benchmark::State& state) {
  uint8_t* out = Buffer(0).data();
  int y = 0;
  for (auto _ : state) {
    std::memset(out + 320 * y, 7, 320);
    y = (y + 1) % 200;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 320);
}
BENCHMARK(BM_Memset320);

// --- Short spans, as polygon and triangle rows are: 21 pixels at every alignment

void BM_HLine200Short(benchmark::State& state) {
  SetUpMode();
  int16_t y = 0, x = 0;
  for (auto _ : state) {
    modex::HLine200(x, y, static_cast<int16_t>(x + 20), 0, 7);
    y = static_cast<int16_t>((y + 1) % 200);
    x = static_cast<int16_t>((x + 1) % 256);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_HLine200Short);

// --- Additive span of 101 pixels (read, add, write per pixel)

void BM_AddHLine200(benchmark::State& state) {
  SetUpMode();
  int16_t y = 0;
  for (auto _ : state) {
    modex::AddHLine200(10, y, 110, 0, 3);
    y = static_cast<int16_t>((y + 1) % 200);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 101);
}
BENCHMARK(BM_AddHLine200);

// --- A transparent bitmap of 90 x 200 pixels, none of them 0 (a strip down the page)

void BM_DrawBitmapTransparent(benchmark::State& state) {
  SetUpMode();
  std::vector<uint8_t> bitmap(90 * 200);
  for (size_t i = 0; i < bitmap.size(); ++i) bitmap[i] = static_cast<uint8_t>(1 + i % 250);
  for (auto _ : state) {
    modex::DrawBitmapTransparent(bitmap.data(), 230, 0, 90, 200);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bitmap.size()));
}
BENCHMARK(BM_DrawBitmapTransparent);

// --- Reading pixels back one by one (read map per pixel)

void BM_GetPixel(benchmark::State& state) {
  SetUpMode();
  int16_t x = 0, y = 0;
  unsigned sum = 0;
  for (auto _ : state) {
    sum += modex::GetPixel(x, y);
    x = static_cast<int16_t>((x + 1) % 320);
    if (x == 0) y = static_cast<int16_t>((y + 1) % 200);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetPixel);

// --- A line of 101 pixels (100 steps, x-major)

void BM_DrawLine100(benchmark::State& state) {
  SetUpMode();
  for (auto _ : state) {
    modex::DrawLine(10, 20, 110, 83, 9);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 101);
}
BENCHMARK(BM_DrawLine100);

void BM_Memset101(benchmark::State& state) {
  uint8_t* out = Buffer(0).data();
  for (auto _ : state) {
    std::memset(out + 6400, 9, 101);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 101);
}
BENCHMARK(BM_Memset101);

// The same 101 pixels stepped one by one into a plain 320-wide byte buffer: what a line costs
// without the VGA model in between.
void BM_PlainLine100(benchmark::State& state) {
  uint8_t* out = Buffer(0).data();
  for (auto _ : state) {
    uint16_t accumulator = 0x8000;
    const uint16_t slope = static_cast<uint16_t>(63u * 65535u / 100u);
    int y = 20;
    out[320 * y + 10] = 9;
    for (int x = 11; x <= 110; ++x) {
      const uint32_t sum = static_cast<uint32_t>(accumulator) + slope;
      accumulator = static_cast<uint16_t>(sum);
      y += sum >> 16;
      out[320 * y + x] = 9;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 101);
}
BENCHMARK(BM_PlainLine100);

// --- One scan-out of a 320 x 200 picture

void BM_ScanOut(benchmark::State& state) {
  SetUpMode();
  auto picture = std::make_unique<pc::Picture>();
  for (auto _ : state) {
    vga::ScanOut(*picture);
    benchmark::DoNotOptimize(picture->pixels[0]);
  }
  state.SetBytesProcessed(state.iterations() * PAGE_BYTES);
}
BENCHMARK(BM_ScanOut);

void BM_MemcpyPicture(benchmark::State& state) {
  auto picture = std::make_unique<pc::Picture>();
  const uint8_t* in = Buffer(1).data();
  for (auto _ : state) {
    std::memcpy(picture->pixels, in, PAGE_BYTES);
    std::memcpy(picture->palette, in + PAGE_BYTES, sizeof picture->palette);
    benchmark::DoNotOptimize(picture->pixels[0]);
  }
  state.SetBytesProcessed(state.iterations() * PAGE_BYTES);
}
BENCHMARK(BM_MemcpyPicture);

// --- A whole frame as a part draws it: clear, 200 full spans (a filled screen of polygons),
// 50 lines of 101 pixels, one scan-out; and the same bytes with memset/memcpy.

void BM_Frame(benchmark::State& state) {
  SetUpMode();
  auto picture = std::make_unique<pc::Picture>();
  for (auto _ : state) {
    modex::ClearPage(0);
    for (int16_t y = 0; y < 200; ++y) modex::HLine200(0, y, 319, 0, static_cast<uint8_t>(y));
    for (int16_t k = 0; k < 50; ++k) {
      modex::DrawLine(k, 20, static_cast<int16_t>(k + 100), 83, 9);
    }
    vga::ScanOut(*picture);
    benchmark::DoNotOptimize(picture->pixels[0]);
  }
}
BENCHMARK(BM_Frame);

void BM_FrameMemory(benchmark::State& state) {
  uint8_t* out = Buffer(0).data();
  auto picture = std::make_unique<pc::Picture>();
  for (auto _ : state) {
    std::memset(out, 0, PAGE_BYTES);
    for (int y = 0; y < 200; ++y) std::memset(out + 320 * y, y, 320);
    for (int k = 0; k < 50; ++k) std::memset(out + 6400 + k, 9, 101);
    benchmark::ClobberMemory();
    std::memcpy(picture->pixels, out, PAGE_BYTES);
    std::memcpy(picture->palette, out + PAGE_BYTES, sizeof picture->palette);
    benchmark::DoNotOptimize(picture->pixels[0]);
  }
}
BENCHMARK(BM_FrameMemory);

}  // namespace
