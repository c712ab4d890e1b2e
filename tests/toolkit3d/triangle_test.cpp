// SPDX-License-Identifier: MIT
// The five triangle fillers: the rows each family computes, and what each variant draws through
// its span operation, read back from the VGA planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "toolkit3d/fillers.h"
#include "toolkit3d/toolkit_test_support.h"

namespace {

using toolkit_test::Pixel;
using toolkit_test::RowRuns;
using toolkit_test::RunsFromSpans;
using toolkit_test::RunsOf;
using toolkit_test::Span;

// Checks triangle filling at two levels. The row walkers run with a collecting callback, and their
// rows are compared with fixed lists and with a reference that divides once per value. The fillers
// draw on the headless screen, and the planes are read back as runs of non-zero pixels. A mode set
// has to come before any drawing, and again between drawings that are compared as whole screens,
// or pixels of one would count for the next. COLOUR must differ from 0, the background those runs
// are measured against.
constexpr uint8_t COLOUR = 40;

struct V {
  int16_t x, y;
};

// The ends stay in the order the walker passes them, not sorted: a can be greater than b, as in
// {11, 20, 19} from family 2. Equality therefore also checks which edge went to which argument.
struct Row {
  int y, a, b;
  bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.y << ", " << r.a << ", " << r.b << "}";
}

// Row callback for both walkers. The context must be the address of a std::vector<Row>, since the
// cast cannot check it; rows are appended in the order of the calls, so duplicates and their
// positions stay visible.
void Collect(int16_t y, int16_t a, int16_t b, void* context) {
  static_cast<std::vector<Row>*>(context)->push_back({y, a, b});
}

std::vector<Row> Family1(V p, V q, V r) {
  std::vector<Row> rows;
  toolkit::TriangleRowsFamily1(p.x, p.y, q.x, q.y, r.x, r.y, Collect, &rows);
  return rows;
}

std::vector<Row> Family2(V p, V q, V r) {
  std::vector<Row> rows;
  toolkit::TriangleRowsFamily2(p.x, p.y, q.x, q.y, r.x, r.y, Collect, &rows);
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Rows as computed

TEST(TriangleRows, Family1WalksBothSidesFromTheTopVertex) {
  // The middle vertex (-8, 30) is the left one: its row comes from both halves, the lower half
  // stepping from it with the unsigned quotient. A vertex left of column 0 keeps its sign.
  const std::vector<Row> expected = {
      {10, 20, 20}, {11, 19, 20}, {12, 18, 21}, {13, 16, 22}, {14, 15, 22}, {15, 13, 23},
      {16, 12, 24}, {17, 11, 24}, {18, 9, 25},  {19, 8, 26},  {20, 6, 26},  {21, 5, 27},
      {22, 4, 28},  {23, 2, 28},  {24, 1, 29},  {25, -1, 30}, {26, -2, 30}, {27, -3, 31},
      {28, -5, 32}, {29, -6, 32}, {30, -8, 33}, {30, -8, 33}, {31, -4, 34}, {32, 1, 34},
      {33, 6, 35},  {34, 11, 36}, {35, 16, 36}, {36, 20, 37}, {37, 25, 38}, {38, 30, 38},
      {39, 35, 39}, {40, 40, 40}};
  EXPECT_EQ(Family1({20, 10}, {-8, 30}, {40, 40}), expected);
  // The same triangle with its vertices rotated: the walker's own sorting has to arrive at the
  // same left and right sides.
  EXPECT_EQ(Family1({40, 40}, {20, 10}, {-8, 30}), expected);
}

TEST(TriangleRows, Family2WalksTheLongEdgeAgainstTheShortOnes) {
  // xl on the long edge (20,10)-(40,40), xs on the two short ones; each row once.
  const std::vector<Row> expected = {
      {10, 20, 20}, {11, 20, 19}, {12, 21, 18}, {13, 22, 16}, {14, 22, 15}, {15, 23, 13},
      {16, 24, 12}, {17, 24, 11}, {18, 25, 9},  {19, 26, 8},  {20, 26, 6},  {21, 27, 5},
      {22, 28, 4},  {23, 28, 2},  {24, 29, 1},  {25, 30, -1}, {26, 30, -2}, {27, 31, -3},
      {28, 32, -5}, {29, 32, -6}, {30, 33, -8}, {31, 34, -4}, {32, 34, 1},  {33, 35, 6},
      {34, 36, 11}, {35, 36, 16}, {36, 37, 20}, {37, 38, 25}, {38, 38, 30}, {39, 39, 35},
      {40, 40, 40}};
  EXPECT_EQ(Family2({20, 10}, {-8, 30}, {40, 40}), expected);
  EXPECT_EQ(Family2({-8, 30}, {40, 40}, {20, 10}), expected);
}

// Uses the lower short edge (300,10)-(0,199), 189 rows high. On row 119 the product is 109 * -300
// = -32700, which fits: the quotient is -173 and x is 127. On row 120 it is -33000, which wraps to
// 32536 in family 2: the quotient is 172 and x is 472. Family 1 keeps 33000 unsigned and gets 300
// - 174 = 126.
TEST(TriangleRows, Family2ProductsWrapAt16BitsFamily1ProductsDoNot) {
  // From row 120 on, (y - 10) * (0 - 300) leaves the 16-bit range.
  auto rowOf = [](const std::vector<Row>& rows, int y) {
    for (const Row& r : rows) {
      // The families pass their ends in different orders, so the pair is sorted to let one
      // expectation fit both.
      if (r.y == y) return std::array<int, 2>{std::min(r.a, r.b), std::max(r.a, r.b)};
    }
    return std::array<int, 2>{-1, -1};
  };
  const auto f1 = Family1({0, 0}, {300, 10}, {0, 199});
  const auto f2 = Family2({0, 0}, {300, 10}, {0, 199});
  EXPECT_EQ(rowOf(f1, 119), (std::array<int, 2>{0, 127}));
  EXPECT_EQ(rowOf(f2, 119), (std::array<int, 2>{0, 127}));
  EXPECT_EQ(rowOf(f1, 120), (std::array<int, 2>{0, 126}));
  EXPECT_EQ(rowOf(f2, 120), (std::array<int, 2>{0, 472}));
  EXPECT_EQ(rowOf(f1, 199), (std::array<int, 2>{0, 0}));
}

TEST(TriangleRows, ANegativeYCountsAsTheLargest) {
  // Family 1: (20, -2) is the bottom vertex, 65524 rows below the top; rows 10..199 are 10..30.
  const auto f1 = Family1({10, 10}, {30, 10}, {20, -2});
  // As unsigned numbers the y values are 10, 10 and 65534. The flat top leaves one half to walk,
  // with h from 0 to 65524 inclusive, hence 65525 rows.
  ASSERT_EQ(f1.size(), 65525u);
  EXPECT_EQ(f1.front(), (Row{10, 10, 30}));
  EXPECT_EQ(f1[189], (Row{199, 10, 30}));
  EXPECT_EQ(f1.back().y, -2);
  // Family 2: the top lies below the bottom (signed): nothing.
  EXPECT_TRUE(Family2({10, 10}, {30, 10}, {20, -2}).empty());
}

TEST(TriangleRows, ThreeVerticesOnOneRowGiveNoRows) {
  EXPECT_TRUE(Family1({10, 10}, {30, 10}, {20, 10}).empty());
  EXPECT_TRUE(Family2({10, 10}, {30, 10}, {20, 10}).empty());
  EXPECT_TRUE(Family2({10, 10}, {10, 10}, {10, 10}).empty());
}

// The rows of both families straight from their quotients, one division per value: the
// fillers carry quotients from row to row and divide by reciprocals instead, and must give the
// same rows for every triangle.
namespace reference {

// Keeps the low 16 bits and reads them as signed: 33000 becomes -32536, and -33000 becomes 32536.
int16_t Wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
uint16_t U16(int16_t v) { return static_cast<uint16_t>(v); }
// Signed distance times unsigned row count, divided with truncation towards zero. The product
// cannot wrap, as its size is at most 32768 * 65535 = 2147450880. On row 13 of the first test the
// left side is 20 - T(28, 3, 20) = 20 - 84 / 20 = 16. The caller must keep b from being 0.
int16_t T(int16_t a1, uint16_t a2, uint16_t b) {
  return Wrap16(static_cast<int32_t>(static_cast<int64_t>(a1) * a2) / static_cast<int32_t>(b));
}
// The unsigned quotient of family 1's short lower edge: the distance is read as 0..65535 and only
// the low 16 bits of the product are divided. From (-8, 30) to (40, 40), row 32 gives -8 + 96 / 10
// = 1.
int16_t U(int16_t a1, uint16_t a2, uint16_t b) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(U16(a1)) * a2) / b);
}
// Family 2's quotient: the product is cut to a signed 16-bit value before the division. Dividing
// in 32 bits keeps -32768 / -1 defined; its result 32768 then wraps back to -32768.
int16_t Q(int16_t a1, int16_t a2, int16_t b) {
  return Wrap16(static_cast<int32_t>(Wrap16(static_cast<int32_t>(a1) * a2)) / b);
}

// Puts the vertex with the smallest unsigned y in v1, then orders the other two by x, so v3 is the
// left one and v2 the right. Their y values decide which side bends first. The side that bends
// changes to the edge between v2 and v3, while the other keeps its single edge from v1 to the end.
std::vector<Row> Family1(V v1, V v2, V v3) {
  std::vector<Row> rows;
  auto row = [&](int16_t y, int16_t a, int16_t b) { rows.push_back({y, a, b}); };
  if (U16(v1.y) > U16(v2.y)) std::swap(v1, v2);
  if (U16(v1.y) > U16(v3.y)) std::swap(v1, v3);
  if (v2.x < v3.x) std::swap(v2, v3);
  const auto dL = Wrap16(v1.x - v3.x), dR = Wrap16(v2.x - v1.x), dx23 = Wrap16(v2.x - v3.x);
  const auto d21 = static_cast<uint16_t>(v2.y - v1.y), d31 = static_cast<uint16_t>(v3.y - v1.y);
  if (U16(v2.y) > U16(v3.y)) {
    // With either vertex level with the top there is no upper half, and the test also keeps d31
    // and d21 from being zero divisors.
    if (v3.y != v1.y && v2.y != v1.y) {
      // The end is tested after the row rather than in the loop condition: h is 16 bits wide, so
      // with d31 = 65535 a condition h <= d31 would hold forever.
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v1.y + h), Wrap16(v1.x - T(dL, h, d31)), Wrap16(v1.x + T(dR, h, d21)));
        if (h == d31) break;
      }
    }
    if (v2.y != v3.y && v2.y != v1.y) {
      const auto d23 = static_cast<uint16_t>(v2.y - v3.y);
      // Starts again at h = 0, so the row of the middle vertex is given a second time, as row 30
      // is in the first test.
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v3.y + h), Wrap16(v3.x + U(dx23, h, d23)),
            Wrap16(v1.x + T(dR, static_cast<uint16_t>(d31 + h), d21)));
        if (h == d23) break;
      }
    }
  } else {
    // The mirrored case, in which the right vertex is reached first. It also takes v2 and v3 on
    // one row: then the upper half is the whole triangle and the second part is skipped.
    if (v2.y != v1.y && v3.y != v1.y) {
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v1.y + h), Wrap16(v1.x - T(dL, h, d31)), Wrap16(v1.x + T(dR, h, d21)));
        if (h == d21) break;
      }
    }
    if (v2.y != v3.y && v3.y != v1.y) {
      const auto d32 = static_cast<uint16_t>(v3.y - v2.y);
      for (uint16_t h = 0;; ++h) {
        row(Wrap16(v2.y + h), Wrap16(v1.x - T(dL, static_cast<uint16_t>(d21 + h), d31)),
            Wrap16(v2.x - U(dx23, h, d32)));
        if (h == d32) break;
      }
    }
  }
  return rows;
}

// Sorts the vertices downwards by unsigned y, then walks a to c once. The long edge a-c gives xl,
// and the short edges a-b and b-c give xs.
std::vector<Row> Family2(V a, V b, V c) {
  std::vector<Row> rows;
  if (U16(b.y) < U16(a.y)) std::swap(a, b);
  if (U16(c.y) < U16(a.y)) std::swap(a, c);
  if (U16(c.y) < U16(b.y)) std::swap(b, c);
  // The sort is unsigned but this test is signed, so a negative y, sorted to the bottom, leaves no
  // rows when the top is not negative. It also rules out equal y values, which would make the long
  // edge's divisor 0.
  if (a.y >= c.y) return rows;
  // The counter is wider than the coordinates so that the loop can end when c.y is 32767; a 16-bit
  // y could never pass it.
  for (int32_t y = a.y; y <= c.y; ++y) {
    const auto fromTop = Wrap16(y - a.y);
    const auto xl = Wrap16(a.x + Q(fromTop, Wrap16(c.x - a.x), Wrap16(c.y - a.y)));
    int16_t xs;
    // Row b.y belongs to the lower edge, so the middle row comes once. With a flat top this branch
    // is never taken and its zero height is never divided by; with a flat bottom the next branch
    // takes b.x without a division.
    if (y < b.y) {
      xs = Wrap16(a.x + Q(fromTop, Wrap16(b.x - a.x), Wrap16(b.y - a.y)));
    } else if (b.y == c.y) {
      xs = b.x;
    } else {
      xs = Wrap16(b.x + Q(Wrap16(y - b.y), Wrap16(c.x - b.x), Wrap16(c.y - b.y)));
    }
    rows.push_back({static_cast<int16_t>(y), xl, xs});
  }
  return rows;
}

}  // namespace reference

TEST(TriangleRows, BothFamiliesGiveTheRowsOfTheirQuotients) {
  // Vertices on and around the page, where the parts draw (x may lie far off it, y stays on
  // rows 0..399); and, fewer since they can have up to 65536 rows, anywhere in the 16-bit range,
  // where products wrap and quotients reach their limits, and at the extreme values themselves.
  std::mt19937 random(20240611);
  // Tells near whether it is asked for an x (-500..899) or a y (0..399). The calls alternate,
  // starting with x, because braced initialisers are evaluated from left to right. Each triangle
  // makes six calls, so the turn is in step again for the next one; an extra call would swap the
  // two ranges.
  bool yTurn = false;
  auto near = [&] {
    yTurn = !yTurn;
    return static_cast<int16_t>(yTurn ? static_cast<int>(random() % 1400) - 500
                                      : static_cast<int>(random() % 400));
  };
  auto anywhere = [&] { return static_cast<int16_t>(random()); };
  const int16_t extremes[] = {-32768, -32767, -1, 0, 1, 32766, 32767};
  auto extreme = [&] { return extremes[random() % std::size(extremes)]; };
  struct Kind {
    const char* what;
    int count;
    std::function<int16_t()> coordinate;
  };
  const Kind kinds[] = {
      {"near the page", 10000, near}, {"anywhere", 16, anywhere}, {"extremes", 80, extreme}};
  for (const Kind& kind : kinds) {
    for (int n = 0; n < kind.count; ++n) {
      const V p{kind.coordinate(), kind.coordinate()}, q{kind.coordinate(), kind.coordinate()},
          r{kind.coordinate(), kind.coordinate()};
      SCOPED_TRACE(testing::Message() << kind.what << " (" << p.x << "," << p.y << ") (" << q.x
                                      << "," << q.y << ") (" << r.x << "," << r.y << ")");
      ASSERT_EQ(Family1(p, q, r), reference::Family1(p, q, r));
      ASSERT_EQ(Family2(p, q, r), reference::Family2(p, q, r));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// What each filler draws

enum class Filler { kPlain, kEvenRows, kAdditive, k400, kGradient };

void Fill(Filler f, V p, V q, V r, int16_t colour) {
  switch (f) {
    case Filler::kPlain:
      toolkit::FillTriangle(p.x, p.y, q.x, q.y, r.x, r.y, colour);
      break;
    case Filler::kEvenRows:
      toolkit::FillTriangleEvenRows(p.x, p.y, q.x, q.y, r.x, r.y, colour);
      break;
    case Filler::kAdditive:
      toolkit::FillTriangleAdditive(p.x, p.y, q.x, q.y, r.x, r.y, colour);
      break;
    case Filler::k400:
      toolkit::FillTriangle400(p.x, p.y, q.x, q.y, r.x, r.y, colour);
      break;
    case Filler::kGradient:
      toolkit::FillTriangleGradient(p.x, p.y, q.x, q.y, r.x, r.y, colour);
      break;
  }
}

// The names are indexed by the enumerator's value, so they must stay in the order of Filler.
// GoogleTest uses this to print the parameter of a test.
void PrintTo(Filler f, std::ostream* os) {
  static const char* const NAMES[] = {"FillTriangle", "FillTriangleEvenRows",
                                      "FillTriangleAdditive", "FillTriangle400",
                                      "FillTriangleGradient"};
  *os << NAMES[static_cast<int>(f)];
}

// True for the two fillers that put triangle row y on screen row 2y; they are tested on the
// 400-row screen.
bool RowDoubled(Filler f) { return f == Filler::kEvenRows || f == Filler::k400; }

// The vertices may be passed in any order. Each span includes both ends and is given in triangle
// rows, before any doubling; an empty list means that nothing may be drawn.
struct Shape {
  const char* what;
  std::array<V, 3> vertices;
  std::vector<Span> rows;  // triangle rows
};

// Rows follow the truncated quotients. For (0,0), (7,3), (2,9), row 5 starts at 5 * 2 / 9 = 1 and
// ends at 7 - 2 * 5 / 6 = 6. The flat-top shape has to stay first, because the active-page test
// draws its vertices and expects SHAPES[0].
const Shape SHAPES[] = {
    {"flat top",
     {{{10, 10}, {30, 10}, {20, 20}}},
     {{10, 10, 30},
      {11, 11, 29},
      {12, 12, 28},
      {13, 13, 27},
      {14, 14, 26},
      {15, 15, 25},
      {16, 16, 24},
      {17, 17, 23},
      {18, 18, 22},
      {19, 19, 21},
      {20, 20, 20}}},
    {"flat bottom",
     {{{20, 10}, {10, 20}, {30, 20}}},
     {{10, 20, 20},
      {11, 19, 21},
      {12, 18, 22},
      {13, 17, 23},
      {14, 16, 24},
      {15, 15, 25},
      {16, 14, 26},
      {17, 13, 27},
      {18, 12, 28},
      {19, 11, 29},
      {20, 10, 30}}},
    {"middle vertex on the right",
     {{{0, 0}, {7, 3}, {2, 9}}},
     {{0, 0, 0},
      {1, 0, 2},
      {2, 0, 4},
      {3, 0, 7},
      {4, 0, 7},
      {5, 1, 6},
      {6, 1, 5},
      {7, 1, 4},
      {8, 1, 3},
      {9, 2, 2}}},
    {"middle vertex on the right, bottom to the left",
     {{{3, 1}, {17, 6}, {9, 13}}},
     {{1, 3, 3},
      {2, 3, 5},
      {3, 4, 8},
      {4, 4, 11},
      {5, 5, 14},
      {6, 5, 17},
      {7, 6, 16},
      {8, 6, 15},
      {9, 7, 14},
      {10, 7, 13},
      {11, 8, 12},
      {12, 8, 11},
      {13, 9, 9}}},
    {"middle vertex on the left",
     {{{5, 2}, {1, 8}, {12, 11}}},
     {{2, 5, 5},
      {3, 5, 5},
      {4, 4, 6},
      {5, 3, 7},
      {6, 3, 8},
      {7, 2, 8},
      {8, 1, 9},
      {9, 4, 10},
      {10, 8, 11},
      {11, 12, 12}}},
    {"three vertices on one row", {{{10, 50}, {60, 50}, {30, 50}}}, {}},
};

class TriangleFill : public toolkit_test::MachineTest,
                     public ::testing::WithParamInterface<Filler> {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ResetScreen();
  }
  // A mode set clears video memory.
  void ResetScreen() {
    if (RowDoubled(GetParam())) {
      ASSERT_TRUE(modex::SetModeXEx(1, 320, 400, 2));
    } else {
      ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 4));
    }
  }
  int ScreenRows() const { return RowDoubled(GetParam()) ? 400 : 200; }
  // Doubles y where the filler does, so triangle row 10 is looked for on screen row 20. The odd
  // screen rows are then missing from the result, and a comparison with RunsOf fails if one was
  // drawn on. Runs record where pixels are set, not their values, so the gradient's changing
  // shades need no expectation of their own.
  RowRuns Expected(const std::vector<Span>& rows) const {
    std::vector<Span> screen = rows;
    if (RowDoubled(GetParam())) {
      for (Span& s : screen) s.y *= 2;
    }
    return RunsFromSpans(screen);
  }
};

TEST_P(TriangleFill, DrawsTheSameRowsForAnyVertexOrder) {
  for (const Shape& shape : SHAPES) {
    std::array<V, 3> v = shape.vertices;
    // next_permutation visits every order only when it starts from the lowest one, and it must use
    // the same comparison as the sort. The key x * 1000 + y is distinct for the three vertices of
    // each shape, which gives six orders.
    std::sort(v.begin(), v.end(), [](V a, V b) { return a.x * 1000 + a.y < b.x * 1000 + b.y; });
    do {
      ResetScreen();
      Fill(GetParam(), v[0], v[1], v[2], COLOUR);
      ASSERT_EQ(RunsOf(ScreenRows()), Expected(shape.rows)) << shape.what;
      // Only the active page is drawn on.
      ASSERT_TRUE(RunsOf(ScreenRows(), static_cast<uint16_t>(80 * ScreenRows())).empty());
    } while (std::next_permutation(v.begin(), v.end(),
                                   [](V a, V b) { return a.x * 1000 + a.y < b.x * 1000 + b.y; }));
  }
}

TEST_P(TriangleFill, DrawsOnTheActivePage) {
  modex::SetActivePage(1);
  Fill(GetParam(), {10, 10}, {30, 10}, {20, 20}, COLOUR);
  EXPECT_TRUE(RunsOf(ScreenRows()).empty());
  // Page 1 must hold the complete shape; an empty page 0 alone would also be the result of a
  // filler that drew nothing.
  EXPECT_EQ(RunsOf(ScreenRows(), modex::modeX.pageOffset[1]), Expected(SHAPES[0].rows));
}

INSTANTIATE_TEST_SUITE_P(Variants, TriangleFill,
                         ::testing::Values(Filler::kPlain, Filler::kEvenRows, Filler::kAdditive,
                                           Filler::k400, Filler::kGradient));

class Triangle200 : public toolkit_test::Screen200Test {};
class Triangle400 : public toolkit_test::Screen400Test {};

TEST_F(Triangle400, EvenRowsFillerDrawsScreenRow2y) {
  toolkit::FillTriangleEvenRows(0, 0, 10, 0, 5, 5, COLOUR);
  EXPECT_EQ(RunsOf(400),
            RunsFromSpans({{0, 0, 10}, {2, 1, 9}, {4, 2, 8}, {6, 3, 7}, {8, 4, 6}, {10, 5, 5}}));
}

TEST_F(Triangle400, EvenRowsFillerDoesNotClipRows) {
  // Triangle rows 200..205 land on screen rows 400..410, which belong to page 1 (byte 32000).
  toolkit::FillTriangleEvenRows(10, 200, 20, 200, 15, 205, COLOUR);
  // 400 rows of 80 bytes make 32000, so screen row 400 reads as row 0 of page 1 and row 410 as row
  // 10.
  EXPECT_EQ(RunsOf(11, 32000),
            RunsFromSpans(
                {{0, 10, 20}, {2, 11, 19}, {4, 12, 18}, {6, 13, 17}, {8, 14, 16}, {10, 15, 15}}));
}

TEST_F(Triangle400, Filler400SkipsScreenRowsBeyond399) {
  // Triangle rows 190..210 would reach screen row 420. Row 199, the last that fits, lies 9 rows
  // down a height of 20: 9 * 10 / 20 = 4, so it runs from 14 to 26 on screen row 398.
  toolkit::FillTriangle400(10, 190, 30, 190, 20, 210, COLOUR);
  const RowRuns runs = RunsOf(400);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.begin()->first, 380);
  EXPECT_EQ(runs.rbegin()->first, 398);
  EXPECT_EQ(runs.at(398), (std::vector<toolkit_test::Run>{{14, 26}}));  // triangle row 199
  EXPECT_TRUE(RunsOf(400, 32000).empty());
}

TEST_F(Triangle200, PlainFillerSkipsRowsOutsideThePage) {
  toolkit::FillTriangle(50, 190, 70, 190, 60, 210, COLOUR);
  const RowRuns runs = RunsOf(200);
  EXPECT_EQ(runs.begin()->first, 190);
  EXPECT_EQ(runs.rbegin()->first, 199);
  // 9 rows down a height of 20, each side has moved in by 9 * 10 / 20 = 4.
  EXPECT_EQ(runs.at(199), (std::vector<toolkit_test::Run>{{54, 66}}));
  EXPECT_TRUE(RunsOf(200, 16000).empty());
}

TEST_F(Triangle200, PlainFillerTakesANegativeYAsTheBottom) {
  toolkit::FillTriangle(10, 10, 30, 10, 20, -2, COLOUR);
  const RowRuns runs = RunsOf(200);
  EXPECT_EQ(runs.begin()->first, 10);  // nothing on rows 0..9, where the vertex really is
  EXPECT_EQ(runs.size(), 190u);
  // Each side moves 10 columns over 65524 rows, so its quotient is still 0 at row 199 and the span
  // keeps its full width.
  for (int y = 10; y < 200; ++y) {
    ASSERT_EQ(runs.at(y), (std::vector<toolkit_test::Run>{{10, 30}})) << y;
  }
}

TEST_F(Triangle200, AdditiveFillerAddsTheColourModulo256) {
  // Two passes with different colours show that the filler adds to what is there instead of
  // overwriting it: 250 + 10 + 3 = 263, which wraps to 7. A row drawn twice per triangle would
  // give 276, or 20.
  modex::FillBlock(0, 0, 319, 30, 250);
  toolkit::FillTriangleAdditive(10, 10, 30, 10, 20, 20, 10);
  toolkit::FillTriangleAdditive(10, 10, 30, 10, 20, 20, 3);
  EXPECT_EQ(Pixel(20, 15), 7);    // 250 + 13
  EXPECT_EQ(Pixel(10, 10), 7);    // the top row once per triangle
  EXPECT_EQ(Pixel(20, 20), 7);    // the bottom vertex
  // Row 15 spans 15..25, so this is the column just left of it.
  EXPECT_EQ(Pixel(14, 15), 250);  // outside
  EXPECT_EQ(Pixel(20, 21), 250);
}

TEST_F(Triangle200, GradientFillerRaisesTheColourDownThePageAndClampsX) {
  // The vertex at x = -40: spans start at column 0 (unclamped they would wrap into the row
  // above); the top row spans -40..100.
  toolkit::FillTriangleGradient(-40, 0, 100, 0, 30, 199, 81);
  EXPECT_EQ(Pixel(0, 0), 81);
  EXPECT_EQ(Pixel(100, 0), 81);
  EXPECT_EQ(Pixel(101, 0), 0);
  EXPECT_EQ(Pixel(319, 0), 0);  // nothing wrapped to the end of any row
  EXPECT_EQ(Pixel(0, 1), 81);
  EXPECT_EQ(Pixel(0, 25), 89);     // 81 + Trunc(25 / 3.125) = 81 + 8
  EXPECT_EQ(Pixel(0, 24), 88);     // 81 + Trunc(7.68)
  EXPECT_EQ(Pixel(30, 199), 144);  // 81 + 63
  const RowRuns runs = RunsOf(200);
  for (const auto& [y, spans] : runs) {
    ASSERT_EQ(spans.size(), 1u) << y;
    if (y <= 100) {
      ASSERT_EQ(spans[0].first, 0) << y;  // xl = -40 + (70 y) div 199 < 0
    }
  }
  // The left end is -40 + 7000 / 199 = -5, clamped to 0; the right end is 100 - 7000 / 199 = 65.
  EXPECT_EQ(runs.at(100), (std::vector<toolkit_test::Run>{{0, 65}}));
  for (int y = 0; y < 200; ++y) {
    const auto& span = runs.at(y)[0];
    // 8 * y / 25 is y / 3.125 in whole numbers: 7 on row 24, 8 on row 25 and 63 on row 199.
    ASSERT_EQ(Pixel(span.first, y), static_cast<uint8_t>(81 + (8 * y) / 25)) << y;
  }
}

TEST_F(Triangle200, GradientFillerClampsRightEnds) {
  toolkit::FillTriangleGradient(300, 0, 400, 0, 350, 40, 1);
  const RowRuns runs = RunsOf(200);
  EXPECT_EQ(runs.at(0), (std::vector<toolkit_test::Run>{{300, 319}}));
  // Once both ends lie right of the page the span is the single column 319.
  EXPECT_EQ(runs.at(30), (std::vector<toolkit_test::Run>{{319, 319}}));
  EXPECT_EQ(RunsOf(1, 80).size(), 1u);  // row 1 has only its own span, nothing wrapped in
}

}  // namespace
