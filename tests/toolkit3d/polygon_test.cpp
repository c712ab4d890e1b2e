// SPDX-License-Identifier: MIT
// FillPolygon against the rows it must fill, read back from the VGA planes.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "toolkit3d/fillers.h"
#include "toolkit3d/toolkit_test_support.h"

namespace {

using toolkit::EDGE_EMPTY;
using toolkit::EdgeEntry;
using toolkit::FillPolygon;
using toolkit::PolygonPoint;
using toolkit_test::RowRuns;
using toolkit_test::RunsFromSpans;
using toolkit_test::RunsOf;
using toolkit_test::Span;

constexpr uint8_t COLOUR = 77;

struct PolygonCase {
  const char* what;
  std::vector<PolygonPoint> points;
  std::vector<Span> rows;  // every row filled, one span each
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.what; }

class PolygonRows : public toolkit_test::Screen200Test,
                    public ::testing::WithParamInterface<PolygonCase> {
 protected:
  EdgeEntry edges[200];
};

std::vector<Span> SpansFromTo(int y1, int y2, int (*l)(int), int (*r)(int)) {
  std::vector<Span> spans;
  for (int y = y1; y <= y2; ++y) spans.push_back({y, l(y), r(y)});
  return spans;
}

TEST_P(PolygonRows, FillsExactlyTheseRowsOnTheNamedPage) {
  const PolygonCase& c = GetParam();
  // Page 1 (byte 16000): page 0 and the rows after page 1 stay untouched.
  FillPolygon(static_cast<uint16_t>(c.points.size()), c.points.data(), 16000, COLOUR, edges);
  EXPECT_EQ(RunsOf(200, 16000), RunsFromSpans(c.rows)) << c.what;
  EXPECT_TRUE(RunsOf(200, 0).empty()) << c.what;
  EXPECT_TRUE(RunsOf(200, 32000).empty()) << c.what;
  for (const Span& s : c.rows) {
    ASSERT_EQ(toolkit_test::Pixel(s.l, s.y, 16000), COLOUR) << c.what;
  }
  // The same polygon in the other direction fills the same pixels.
  vga::Reset();
  ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 4));
  std::vector<PolygonPoint> reversed(c.points.rbegin(), c.points.rend());
  FillPolygon(static_cast<uint16_t>(reversed.size()), reversed.data(), 16000, COLOUR, edges);
  EXPECT_EQ(RunsOf(200, 16000), RunsFromSpans(c.rows)) << c.what << ", reversed";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonRows,
    ::testing::Values(
        // The top run is row 10; each side steps half a pixel per row, the column rounding
        // toward minus infinity; at row 20 both sides reach the bottom vertex exactly.
        PolygonCase{"triangle with a flat top",
                    {{10, 10}, {20, 10}, {15, 20}},
                    {{10, 10, 20},
                     {11, 10, 19},
                     {12, 11, 19},
                     {13, 11, 18},
                     {14, 12, 18},
                     {15, 12, 17},
                     {16, 13, 17},
                     {17, 13, 16},
                     {18, 14, 16},
                     {19, 14, 15},
                     {20, 15, 15}}},
        // A top run of three points.
        PolygonCase{
            "three points on the top row",
            {{20, 10}, {30, 10}, {20, 30}, {10, 10}},
            {{10, 10, 30}, {11, 10, 29}, {12, 11, 29}, {13, 11, 28}, {14, 12, 28}, {15, 12, 27},
             {16, 13, 27}, {17, 13, 26}, {18, 14, 26}, {19, 14, 25}, {20, 15, 25}, {21, 15, 24},
             {22, 16, 24}, {23, 16, 23}, {24, 17, 23}, {25, 17, 22}, {26, 18, 22}, {27, 18, 21},
             {28, 19, 21}, {29, 19, 20}, {30, 20, 20}}},
        // A quadrilateral whose sides change edge on different rows (17 and 25, 2 and 5); every
        // alignment of span ends within a byte occurs.
        PolygonCase{"convex quadrilateral",
                    {{3, 5}, {30, 2}, {41, 17}, {9, 25}},
                    {{2, 30, 30}, {3, 21, 30}, {4, 12, 31}, {5, 3, 32},  {6, 3, 32},  {7, 3, 33},
                     {8, 3, 34},  {9, 4, 35},  {10, 4, 35}, {11, 4, 36}, {12, 5, 37}, {13, 5, 38},
                     {14, 5, 38}, {15, 5, 39}, {16, 6, 40}, {17, 6, 41}, {18, 6, 37}, {19, 7, 33},
                     {20, 7, 29}, {21, 7, 25}, {22, 8, 21}, {23, 8, 17}, {24, 8, 13}, {25, 9, 9}}},
        // Rows 10..29 run from 300 + (y - 10) to the right border; rows 30..60 lie wholly
        // right of it and are skipped.
        PolygonCase{"off the right side",
                    {{300, 10}, {400, 10}, {350, 60}},
                    SpansFromTo(
                        10, 29, [](int y) { return 300 + y - 10; }, [](int) { return 319; })},
        // Off the bottom: filled down to row 199, nothing below it (the next page).
        PolygonCase{"reaching row 250",
                    {{100, 150}, {200, 250}, {0, 250}},
                    SpansFromTo(
                        150, 199, [](int y) { return 100 - (y - 150); },
                        [](int y) { return 100 + (y - 150); })},
        // Columns round toward minus infinity: from row 21 both ends lie in (-1, 0), which is
        // column -1, left of the page.
        PolygonCase{
            "sliver just left of column 0",
            {{2, 0}, {-1, 30}, {-1, 31}},
            {{0, 2, 2},  {1, 1, 1},  {2, 1, 1},  {3, 1, 1},  {4, 1, 1},  {5, 1, 1},  {6, 1, 1},
             {7, 1, 1},  {8, 1, 1},  {9, 1, 1},  {10, 1, 1}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0},
             {14, 0, 0}, {15, 0, 0}, {16, 0, 0}, {17, 0, 0}, {18, 0, 0}, {19, 0, 0}, {20, 0, 0}}},
        // Nothing is drawn for these.
        PolygonCase{"all x at most 0", {{-10, 10}, {0, 10}, {-5, 20}}, {}},
        PolygonCase{"all y at most 0", {{10, -10}, {20, 0}, {15, -5}}, {}},
        PolygonCase{"left of the page, touching column 0", {{-30, 10}, {0, 40}, {-20, 60}}, {}},
        PolygonCase{"below the page", {{10, 200}, {20, 210}, {5, 220}}, {}},
        PolygonCase{"right of the page", {{320, 10}, {330, 20}, {340, 5}}, {}},
        PolygonCase{"horizontal line", {{10, 10}, {50, 10}, {30, 10}}, {}},
        PolygonCase{"vertical line", {{10, 10}, {10, 50}, {10, 30}}, {}},
        PolygonCase{"single point", {{10, 10}}, {}}));

class Polygon : public toolkit_test::Screen200Test {
 protected:
  EdgeEntry edges[201];
};

TEST_F(Polygon, SpanRunningOffBothSidesIsFilledAcrossThePage) {
  const PolygonPoint points[] = {{-50, 50}, {400, 60}, {100, 150}};
  FillPolygon(3, points, 0, COLOUR, edges);
  const RowRuns runs = RunsOf(200);
  for (int y = 60; y <= 83; ++y) {
    ASSERT_EQ(runs.at(y), (std::vector<toolkit_test::Run>{{0, 319}})) << y;
  }
  EXPECT_EQ(runs.at(58), (std::vector<toolkit_test::Run>{{0, 310}}));
  EXPECT_EQ(runs.at(84), (std::vector<toolkit_test::Run>{{1, 319}}));
  EXPECT_EQ(runs.count(51), 0u);  // both ends left of the page: skipped
  EXPECT_EQ(runs.begin()->first, 52);
  EXPECT_EQ(runs.rbegin()->first, 150);
  // Rows 50 and 51 lie wholly left of the page: their entries are marked empty.
  EXPECT_EQ(edges[0].backwardX, 0);
  EXPECT_EQ(edges[0].forwardX, EDGE_EMPTY);
  EXPECT_EQ(edges[1].forwardX, EDGE_EMPTY);
  EXPECT_EQ(edges[2].forwardX, 40);
}

TEST_F(Polygon, StartingAboveThePageTheEdgeBufferStartsWithRowZero) {
  for (EdgeEntry& e : edges) e = {1111, 2222};
  const PolygonPoint points[] = {{100, -30}, {150, 50}, {50, 50}};
  FillPolygon(3, points, 0, COLOUR, edges);
  const RowRuns runs = RunsOf(200);
  ASSERT_EQ(runs.begin()->first, 0);
  EXPECT_EQ(runs.rbegin()->first, 50);
  EXPECT_EQ(runs.at(0), (std::vector<toolkit_test::Run>{{81, 118}}));
  EXPECT_EQ(runs.at(50), (std::vector<toolkit_test::Run>{{50, 150}}));
  // Entry 0 is row 0: its two x are the span's ends (forward side first point to the right).
  EXPECT_EQ(edges[0].backwardX, 81);
  EXPECT_EQ(edges[0].forwardX, 118);
  EXPECT_EQ(edges[50].backwardX, 50);
  EXPECT_EQ(edges[50].forwardX, 150);
  // One entry per row 0..50, nothing after.
  EXPECT_EQ(edges[51].backwardX, 1111);
  EXPECT_EQ(edges[51].forwardX, 2222);
}

TEST_F(Polygon, OffTheRightSideEntriesAreMarkedEmpty) {
  const PolygonPoint points[] = {{300, 10}, {400, 10}, {350, 60}};
  FillPolygon(3, points, 0, COLOUR, edges);
  EXPECT_EQ(edges[19].forwardX, 319);  // row 29
  for (int row = 30; row <= 60; ++row) {
    EXPECT_EQ(edges[row - 10].backwardX, 319) << row;
    EXPECT_EQ(edges[row - 10].forwardX, EDGE_EMPTY) << row;
  }
}

TEST_F(Polygon, MoreThan32PointsDrawNothing) {
  std::vector<PolygonPoint> points(33, PolygonPoint{50, 50});
  points[0] = {10, 10};
  points[1] = {100, 10};
  FillPolygon(33, points.data(), 0, COLOUR, edges);
  EXPECT_TRUE(RunsOf(200).empty());
  FillPolygon(32, points.data(), 0, COLOUR, edges);
  EXPECT_FALSE(RunsOf(200).empty());
}

TEST_F(Polygon, LeavesTheActivePageAndOtherPixelsOfSharedBytesAlone) {
  modex::SetActivePage(2);
  // Background in the four planes of the bytes that hold x 8..15 of row 12.
  for (int x = 8; x <= 15; ++x) {
    vga::Out16(vga::PORT_SEQUENCER_INDEX, static_cast<uint16_t>(0x02 | (1u << (x & 3)) << 8));
    vga::WriteMemory(static_cast<uint16_t>(80 * 12 + x / 4), 5);
  }
  const PolygonPoint points[] = {{9, 12}, {14, 12}, {9, 14}};
  FillPolygon(3, points, 0, COLOUR, edges);
  for (int x = 8; x <= 15; ++x) {
    EXPECT_EQ(toolkit_test::Pixel(x, 12), (x >= 9 && x <= 14) ? COLOUR : 5) << x;
  }
  EXPECT_TRUE(RunsOf(200, 32000).empty());
}

}  // namespace
