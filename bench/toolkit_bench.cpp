// SPDX-License-Identifier: MIT
// The toolkit's fillers on the VGA model, in nanoseconds per pixel filled, and the letter drawer
// and the box renderer per call.
#include <benchmark/benchmark.h>

#include <functional>

#include "modex/modex.h"
#include "modex/vga.h"
#include "toolkit3d/fillers.h"
#include "toolkit3d/letters.h"
#include "toolkit3d/numbers.h"
#include "toolkit3d/renderer.h"

namespace {

void SetUpMode(int16_t mode, int16_t height) {
  vga::Reset();
  modex::SetModeXEx(mode, 320, height, 2);
}

// Pixels of page 0 that are not 0, rows 0..rows-1.
int CountPixels(int rows) {
  int count = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (vga::Plane(x & 3, static_cast<uint16_t>(80 * y + x / 4)) != 0) ++count;
    }
  }
  return count;
}

// Runs `draw` once on a clear page to count its pixels, then times it.
void TimePerPixel(benchmark::State& state, int rows, const std::function<void(uint8_t)>& draw) {
  draw(1);
  const int pixels = CountPixels(rows);
  uint8_t colour = 1;
  for (auto _ : state) {
    draw(colour);
    colour = static_cast<uint8_t>(colour % 250 + 1);
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = pixels;
  state.counters["ns_per_pixel"] =
      benchmark::Counter(static_cast<double>(pixels) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A right triangle with legs of 100 pixels.
void BM_FillTriangle100(benchmark::State& state) {
  SetUpMode(0, 200);
  TimePerPixel(state, 200, [](uint8_t c) { toolkit::FillTriangle(100, 50, 200, 50, 100, 150, c); });
}
BENCHMARK(BM_FillTriangle100);

void BM_FillTriangleGradient100(benchmark::State& state) {
  SetUpMode(0, 200);
  TimePerPixel(state, 200,
               [](uint8_t c) { toolkit::FillTriangleGradient(100, 50, 200, 50, 100, 150, c); });
}
BENCHMARK(BM_FillTriangleGradient100);

void BM_FillTriangleEvenRows100(benchmark::State& state) {
  SetUpMode(1, 400);
  TimePerPixel(state, 400,
               [](uint8_t c) { toolkit::FillTriangleEvenRows(100, 50, 200, 50, 100, 150, c); });
}
BENCHMARK(BM_FillTriangleEvenRows100);

// The same triangle through the family-2 fillers: on the even rows of 320 x 400, and added.
void BM_FillTriangle400_100(benchmark::State& state) {
  SetUpMode(1, 400);
  TimePerPixel(state, 400,
               [](uint8_t c) { toolkit::FillTriangle400(100, 50, 200, 50, 100, 150, c); });
}
BENCHMARK(BM_FillTriangle400_100);

void BM_FillTriangleAdditive100(benchmark::State& state) {
  SetUpMode(0, 200);
  TimePerPixel(state, 200,
               [](uint8_t c) { toolkit::FillTriangleAdditive(100, 50, 200, 50, 100, 150, c); });
}
BENCHMARK(BM_FillTriangleAdditive100);

// Small triangles, as the solids are made of: 12 rows of about 10 pixels.
void BM_FillTriangle400Small(benchmark::State& state) {
  SetUpMode(1, 400);
  TimePerPixel(state, 400,
               [](uint8_t c) { toolkit::FillTriangle400(100, 50, 113, 55, 104, 62, c); });
}
BENCHMARK(BM_FillTriangle400Small);

void BM_FillTriangleSmall(benchmark::State& state) {
  SetUpMode(0, 200);
  TimePerPixel(state, 200, [](uint8_t c) { toolkit::FillTriangle(100, 50, 113, 55, 104, 62, c); });
}
BENCHMARK(BM_FillTriangleSmall);

// A triangle running off the left, right and top of the page.
void BM_FillPolygonClipped(benchmark::State& state) {
  SetUpMode(0, 200);
  static toolkit::EdgeEntry edges[200];
  TimePerPixel(state, 200, [](uint8_t c) {
    const toolkit::PolygonPoint points[] = {{-50, -20}, {400, 60}, {100, 150}};
    toolkit::FillPolygon(3, points, 0, c, edges);
  });
}
BENCHMARK(BM_FillPolygonClipped);

// The same area unclipped, for comparison with the triangle filler.
void BM_FillPolygon100(benchmark::State& state) {
  SetUpMode(0, 200);
  static toolkit::EdgeEntry edges[200];
  TimePerPixel(state, 200, [](uint8_t c) {
    const toolkit::PolygonPoint points[] = {{100, 50}, {200, 50}, {100, 150}};
    toolkit::FillPolygon(3, points, 0, c, edges);
  });
}
BENCHMARK(BM_FillPolygon100);

void BM_DrawVectorLetter(benchmark::State& state) {
  SetUpMode(0, 200);
  static toolkit::PolygonPoint points[16];
  static toolkit::EdgeEntry edges[200];
  toolkit::letterPoints = points;
  toolkit::letterEdges = edges;
  toolkit::BuildAngleTables();
  int16_t angle = 0;
  for (auto _ : state) {
    toolkit::DrawVectorLetter('W', 160, 100, angle, static_cast<int16_t>(angle / 2), 0, 1.5, 5, 0,
                              90, 20);
    angle = static_cast<int16_t>(angle >= 359 ? -359 : angle + 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawVectorLetter);

// One of the end part's cubes: rotation, projection, shading and the filled faces.
void BM_RendererClosingCube(benchmark::State& state) {
  SetUpMode(1, 400);
  toolkit::Renderer cube;
  toolkit::InitRenderer(cube, toolkit::CLOSING_CUBES_CONFIG);
  cube.objectScale = 56.0L;
  cube.viewDistance = 10.0L;
  cube.centreX = 100;
  cube.centreY = 100;
  cube.colourBase = 160;
  long double t = 0;
  for (auto _ : state) {
    t += 0.01L;
    toolkit::SetRotation(cube, 2 * toolkit::Sin(t), 2 * toolkit::Sin(t + 2), 2 * toolkit::Cos(t));
    toolkit::RotateAndProject(cube);
    toolkit::DrawObjectFaces(cube);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RendererClosingCube);

}  // namespace

namespace {

// The toolkit's correctly rounded sine (binary128 inside) against the C library's sinl, over
// arguments the motion curves use.
void BM_ToolkitSin(benchmark::State& state) {
  toolkit::Extended x = 0.1L, sum = 0.0L;
  for (auto _ : state) {
    sum += toolkit::Sin(x);
    x += 0.37L;
    if (x > 200.0L) x = 0.1L;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ToolkitSin);

void BM_LibcSinl(benchmark::State& state) {
  toolkit::Extended x = 0.1L, sum = 0.0L;
  for (auto _ : state) {
    sum += sinl(x);
    x += 0.37L;
    if (x > 200.0L) x = 0.1L;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_LibcSinl);

}  // namespace

namespace {

// Stores to a 6-byte real: the inline store against the rounding on the extended bits alone (the
// way every store went before), over products like the renderer's, and zeros.
template <typename Store>
void TimeReal48Stores(benchmark::State& state, toolkit::Extended step, Store store) {
  toolkit::Extended x = 0.1L, sum = 0.0L;
  for (auto _ : state) {
    sum += store(x * 0.7L);
    x += step;
    if (x > 200.0L) x = 0.1L;
  }
  benchmark::DoNotOptimize(sum);
}

void BM_Real48Store(benchmark::State& state) {
  TimeReal48Stores(state, 0.37L, [](toolkit::Extended v) {
    return static_cast<toolkit::Extended>(toolkit::Real48(v));
  });
}
BENCHMARK(BM_Real48Store);

void BM_Real48StoreFullPath(benchmark::State& state) {
  TimeReal48Stores(state, 0.37L,
                   [](toolkit::Extended v) { return toolkit::detail::RoundToReal48Bits(v); });
}
BENCHMARK(BM_Real48StoreFullPath);

void BM_Real48StoreZero(benchmark::State& state) {
  TimeReal48Stores(state, 0.37L, [](toolkit::Extended v) {
    return static_cast<toolkit::Extended>(toolkit::Real48(v - v));
  });
}
BENCHMARK(BM_Real48StoreZero);

void BM_Real48StoreZeroFullPath(benchmark::State& state) {
  TimeReal48Stores(state, 0.37L,
                   [](toolkit::Extended v) { return toolkit::detail::RoundToReal48Bits(v - v); });
}
BENCHMARK(BM_Real48StoreZeroFullPath);

}  // namespace
