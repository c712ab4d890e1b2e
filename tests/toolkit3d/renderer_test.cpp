// SPDX-License-Identifier: MIT
// The box renderer in the end part's configuration and in the first part's, and its variation
// points: face selection, shading, triangle order, palette lighting, rotation in place, filler.
#include "toolkit3d/renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "toolkit3d/toolkit_test_support.h"

namespace {

using toolkit::Extended;
using toolkit::Real48;
using toolkit::Renderer;
using toolkit_test::RunsFromSpans;
using toolkit_test::RunsOf;
using toolkit_test::Span;

// The end part's settings.
void SetUpClosingCube(Renderer& r) {
  toolkit::InitRenderer(r, toolkit::CLOSING_CUBES_CONFIG);
  r.lightZ = -4;
  r.lightLength = 4;
  r.objectScale = 56.0L;
  r.viewDistance = 10.0L;
  r.centreX = 100;
  r.centreY = 100;
  r.colourBase = 160;
}

struct Triangle {
  int x1, y1, x2, y2, x3, y3, colour;
  bool operator==(const Triangle&) const = default;
};
std::vector<Triangle> recorded;
std::vector<Extended> recordedShades;
const Renderer* recording = nullptr;

void RecordTriangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t x3, int16_t y3,
                    int16_t colour) {
  recorded.push_back({x1, y1, x2, y2, x3, y3, colour});
  recordedShades.push_back(recording->faceShade);
}

// The faces drawn (by colour - base), from the recorded triangles.
std::set<int> DrawnFaces(int base) {
  std::set<int> faces;
  for (const Triangle& t : recorded) faces.insert(t.colour - base);
  return faces;
}

class Renderers : public toolkit_test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    recorded.clear();
    recordedShades.clear();
  }
  // The end part's configuration with a recording filler.
  void SetUpRecordingCube() {
    SetUpClosingCube(cube);
    cube.config.triangle = RecordTriangle;
    recording = &cube;
  }
  Renderer cube;
};

TEST_F(Renderers, AtZeroAnglesOnlyTheNearFaceIsDrawn) {
  SetUpRecordingCube();
  toolkit::SetRotation(cube, 0, 0, 0);
  toolkit::RotateAndProject(cube);
  // Corner (-1, -1, -1) projects to -10/9 and lands on 100 + Round(-62.2) = 38.
  EXPECT_EQ(static_cast<Extended>(cube.screen[0].x), toolkit::RoundToReal48(-10.0L / 9.0L));
  EXPECT_EQ(static_cast<Extended>(cube.screen[0].z), 0.0L);
  const toolkit::FaceShading face2 = toolkit::ShadeFace(cube, 2);
  EXPECT_NEAR(static_cast<double>(face2.nz), -800.0 / 81.0, 1e-9);  // -8 (10/9)^2 = -9.877
  EXPECT_EQ(face2.length, -face2.nz);
  EXPECT_EQ(face2.nx, 0.0L);
  EXPECT_EQ(face2.ny, 0.0L);
  EXPECT_NEAR(static_cast<double>(face2.shade), 3200.0 / 4010.0, 1e-9);  // 0.798
  EXPECT_EQ(face2.shade, toolkit::RoundToReal48(face2.shade));           // held as a 6-byte real

  toolkit::DrawObjectFaces(cube);
  // Face 2 = (0, 6, 2, 4): triangle (a, b, c) then (a, b, d), colour 160 + 2.
  const std::vector<Triangle> expected = {{38, 38, 162, 162, 38, 162, 162},
                                          {38, 38, 162, 162, 162, 38, 162}};
  EXPECT_EQ(recorded, expected);
  EXPECT_NEAR(static_cast<double>(recordedShades[0]), 0.798, 0.0005);
}

TEST_F(Renderers, EndPartCubeFillsEvenRowsOnly) {
  ASSERT_TRUE(modex::SetModeXEx(1, 320, 400, 2));
  SetUpClosingCube(cube);
  toolkit::SetRotation(cube, 0, 0, 0);
  toolkit::RotateAndProject(cube);
  toolkit::DrawObjectFaces(cube);
  // The square 38..162 on triangle rows 38..162, that is screen rows 76, 78, ..., 324.
  std::vector<Span> rows;
  for (int y = 38; y <= 162; ++y) rows.push_back({2 * y, 38, 162});
  EXPECT_EQ(RunsOf(400), RunsFromSpans(rows));
  EXPECT_EQ(toolkit_test::Pixel(100, 200), 162);
}

// Angles (radians) that turn the cube into many different poses.
std::vector<std::array<Extended, 3>> Poses() {
  std::vector<std::array<Extended, 3>> poses;
  for (int i = 0; i < 60; ++i) {
    const Extended t = 0.37L * i;
    poses.push_back(
        {2.0L * toolkit::Sin(t), 2.0L * toolkit::Sin(t + 2.0L), 2.0L * toolkit::Cos(1.3L * t)});
  }
  return poses;
}

TEST_F(Renderers, AFaceIsDrawnExactlyWhenItsDiagonalsTurnClockwiseOnScreen) {
  SetUpRecordingCube();
  for (const auto& angles : Poses()) {
    recorded.clear();
    toolkit::SetRotation(cube, angles[0], angles[1], angles[2]);
    toolkit::RotateAndProject(cube);
    toolkit::DrawObjectFaces(cube);
    std::set<int> facing;
    for (int f = 0; f < toolkit::OBJECT_FACE_COUNT; ++f) {
      const toolkit::ObjectFace& face = toolkit::OBJECT_FACES[f];
      const auto& p = cube.screen;
      const Extended ux = p[face.a].x - p[face.b].x, uy = p[face.a].y - p[face.b].y;
      const Extended vx = p[face.c].x - p[face.d].x, vy = p[face.c].y - p[face.d].y;
      if (ux * vy - vx * uy < 0) facing.insert(f);
    }
    EXPECT_EQ(DrawnFaces(160), facing);
    // A convex box shows one to three faces; opposite faces never both.
    EXPECT_GE(facing.size(), 1u);
    EXPECT_LE(facing.size(), 3u);
    for (const auto& [f, opposite] : {std::pair{0, 5}, std::pair{1, 3}, std::pair{2, 4}}) {
      EXPECT_FALSE(facing.count(f) && facing.count(opposite));
    }
    // Every face as two triangles (a, b, c), (a, b, d), one after the other.
    ASSERT_EQ(recorded.size(), 2 * facing.size());
    for (std::size_t i = 0; i < recorded.size(); i += 2) {
      const Triangle& first = recorded[i];
      const Triangle& second = recorded[i + 1];
      const toolkit::ObjectFace& face = toolkit::OBJECT_FACES[first.colour - 160];
      const toolkit::PolygonPoint a = toolkit::CornerPixel(cube, face.a);
      const toolkit::PolygonPoint b = toolkit::CornerPixel(cube, face.b);
      const toolkit::PolygonPoint c = toolkit::CornerPixel(cube, face.c);
      const toolkit::PolygonPoint d = toolkit::CornerPixel(cube, face.d);
      EXPECT_EQ(first, (Triangle{a.x, a.y, b.x, b.y, c.x, c.y, first.colour}));
      EXPECT_EQ(second, (Triangle{a.x, a.y, b.x, b.y, d.x, d.y, first.colour}));
      EXPECT_GT(recordedShades[i], 0.0L);
      EXPECT_LT(recordedShades[i], 1.0L);
    }
  }
}

TEST_F(Renderers, APositiveLightZDrawsTheFarFaces) {
  SetUpRecordingCube();
  cube.lightZ = 4;
  toolkit::SetRotation(cube, 0, 0, 0);
  toolkit::RotateAndProject(cube);
  toolkit::DrawObjectFaces(cube);
  // In perspective the four sides show as narrow trapezoids turned away, like the back face.
  EXPECT_EQ(DrawnFaces(160), (std::set<int>{0, 1, 3, 4, 5}));
  for (const auto& angles : Poses()) {
    recorded.clear();
    cube.lightZ = -4;
    toolkit::SetRotation(cube, angles[0], angles[1], angles[2]);
    toolkit::RotateAndProject(cube);
    toolkit::DrawObjectFaces(cube);
    const std::set<int> near = DrawnFaces(160);
    recorded.clear();
    cube.lightZ = 4;
    toolkit::DrawObjectFaces(cube);
    const std::set<int> far = DrawnFaces(160);
    for (int f = 0; f < toolkit::OBJECT_FACE_COUNT; ++f) {
      if (toolkit::ShadeFace(cube, f).nz == 0) continue;  // edge-on: neither
      EXPECT_NE(near.count(f), far.count(f)) << f;
    }
  }
}

TEST_F(Renderers, AnEdgeOnFaceHasShadeZeroAndIsNotDrawn) {
  SetUpRecordingCube();
  // Every corner on one screen point: all diagonals vanish, no division meets zero.
  cube.viewDistance = 0.0L;
  for (auto& v : cube.vertices) v.z = 1.0L;
  toolkit::RotateAndProject(cube);
  for (int f = 0; f < toolkit::OBJECT_FACE_COUNT; ++f) {
    EXPECT_EQ(toolkit::ShadeFace(cube, f).shade, 0.0L);
  }
  toolkit::DrawObjectFaces(cube);
  EXPECT_TRUE(recorded.empty());
}

TEST_F(Renderers, DoubleFaceFormatKeepsMoreBits) {
  SetUpRecordingCube();
  toolkit::SetRotation(cube, 0.3L, 0.5L, 0.7L);
  toolkit::RotateAndProject(cube);
  Renderer doubles = cube;
  doubles.config.faceFormat = toolkit::RealFormat::kDouble;
  int differ = 0;
  for (int f = 0; f < toolkit::OBJECT_FACE_COUNT; ++f) {
    const Extended inReal48 = toolkit::ShadeFace(cube, f).shade;
    const Extended inDouble = toolkit::ShadeFace(doubles, f).shade;
    EXPECT_EQ(inReal48, toolkit::RoundToReal48(inReal48));
    EXPECT_EQ(inDouble, static_cast<double>(inDouble));
    EXPECT_NEAR(static_cast<double>(inReal48), static_cast<double>(inDouble), 1e-10);
    if (inDouble != toolkit::RoundToReal48(inDouble)) ++differ;
  }
  EXPECT_GT(differ, 0);
}

TEST_F(Renderers, PolygonFillerDrawsOnTheNamedPage) {
  ASSERT_TRUE(modex::SetModeXEx(0, 320, 200, 4));
  SetUpClosingCube(cube);
  cube.config.fill = toolkit::FaceFill::kPolygon;
  toolkit::PolygonPoint points[31];
  toolkit::EdgeEntry edges[200];
  cube.polygonPoints = points;
  cube.polygonEdges = edges;
  cube.pageOffset = 16000;
  cube.objectScale = 36.0L;
  cube.colourBase = 200;
  toolkit::SetRotation(cube, 0, 0, 0);
  toolkit::RotateAndProject(cube);
  toolkit::DrawObjectFaces(cube);
  // 100 + Round(36 * -10/9) = 60 .. 140, through FillPolygon on page 1.
  std::vector<Span> rows;
  for (int y = 60; y <= 140; ++y) rows.push_back({y, 60, 140});
  EXPECT_EQ(RunsOf(200, 16000), RunsFromSpans(rows));
  EXPECT_TRUE(RunsOf(200, 0).empty());
  EXPECT_EQ(toolkit_test::Pixel(100, 100, 16000), 202);
}

// ---------------------------------------------------------------------------------------------
// The first part's cubes: rotated in place, no projection, true normals, palette-lit

class LogoCubes : public toolkit_test::Screen200Test {
 protected:
  void SetUp() override {
    Screen200Test::SetUp();
    toolkit::InitRenderer(cube, toolkit::LOGO_CUBES_CONFIG);
    cube.lightZ = -4;
    cube.lightLength = 4;
    cube.objectScale = 20.0L;
    cube.centreX = 100;
    cube.centreY = 60;
  }
  Renderer cube;
};

TEST_F(LogoCubes, BeforeAnyRotationTheNearFaceIsASquareLitFully) {
  cube.colourBase = 110;  // cube 1: red
  cube.colourMode = 1;
  toolkit::SetRotation(cube, 0, 0, 0);
  toolkit::RotateAndProject(cube);
  const toolkit::FaceShading face2 = toolkit::ShadeFace(cube, 2);
  EXPECT_EQ(face2.nz, -8.0L);
  EXPECT_EQ(face2.length, 8.0L);
  EXPECT_EQ(face2.shade, 1.0L);  // no epsilon: -nz / len
  toolkit::DrawObjectFaces(cube);
  // Level Round(1 * 58 + 2) = 60 in the red channel of entry 112.
  const vga::DacColour entry = vga::DacEntry(112);
  EXPECT_EQ(entry.red, 60);
  EXPECT_EQ(entry.green, 0);
  EXPECT_EQ(entry.blue, 0);
  // Side 2 * size, centred on the cube's position.
  std::vector<Span> rows;
  for (int y = 40; y <= 80; ++y) rows.push_back({y, 80, 120});
  EXPECT_EQ(RunsOf(200), RunsFromSpans(rows));
  EXPECT_EQ(toolkit_test::Pixel(100, 60), 112);
  // The faces turned away keep their entries.
  EXPECT_EQ(vga::DacEntry(114).red, vga::DefaultPalette()[3 * 114]);
}

TEST_F(LogoCubes, AFreshRendererDrawsTheUnturnedCubeWithoutATurn) {
  // The first frame draws a cube before its first turn: the faces come from the corners as
  // they stand (the near face a square, the side faces edge-on and not drawn).
  cube.colourBase = 100;
  toolkit::DrawObjectFaces(cube);
  EXPECT_EQ(cube.faceShade, 0.0L);  // face 5, edge-on, was the last shaded
  std::vector<Span> rows;
  for (int y = 40; y <= 80; ++y) rows.push_back({y, 80, 120});
  EXPECT_EQ(RunsOf(200), RunsFromSpans(rows));
  EXPECT_EQ(toolkit_test::Pixel(100, 60), 102);
  EXPECT_EQ(vga::DacEntry(102).blue, 60);
}

TEST_F(LogoCubes, RotationsAccumulateInTheVertexTable) {
  Renderer once = cube;
  once.config.rotateInPlace = false;
  toolkit::SetRotation(cube, 0.1L, 0.2L, 0.3L);
  toolkit::SetRotation(once, 0.1L, 0.2L, 0.3L);
  toolkit::RotateAndProject(cube);
  toolkit::RotateAndProject(once);
  for (int i = 0; i < toolkit::OBJECT_VERTEX_COUNT; ++i) {
    EXPECT_EQ(static_cast<Extended>(cube.vertices[i].x), static_cast<Extended>(once.screen[i].x));
    EXPECT_EQ(static_cast<Extended>(cube.vertices[i].z), static_cast<Extended>(once.screen[i].z));
    EXPECT_NE(static_cast<Extended>(once.vertices[i].x), static_cast<Extended>(once.screen[i].x));
  }
  // The second turn starts from the turned corners.
  for (int i = 0; i < toolkit::OBJECT_VERTEX_COUNT; ++i)
    once.vertices[i] = {once.screen[i].x, once.screen[i].y, once.screen[i].z};
  toolkit::RotateAndProject(cube);
  toolkit::RotateAndProject(once);
  for (int i = 0; i < toolkit::OBJECT_VERTEX_COUNT; ++i) {
    EXPECT_EQ(static_cast<Extended>(cube.vertices[i].y), static_cast<Extended>(once.screen[i].y));
  }
  // The true normal: the shade of a face is the cosine toward the viewer, at most 1.
  Extended sum = 0;
  for (int f = 0; f < toolkit::OBJECT_FACE_COUNT; ++f) {
    const Extended s = toolkit::ShadeFace(cube, f).shade;
    EXPECT_LE(s, 1.0L + 1e-9L);
    sum += s * s;
  }
  // The squared cosines of the three axes add up to 1, counted once per face pair (twice).
  EXPECT_NEAR(static_cast<double>(sum), 2.0, 1e-9);
}

TEST_F(LogoCubes, LightingWritesOneChannelPerCube) {
  for (int16_t k = 0; k < 3; ++k) {
    cube.colourBase = static_cast<int16_t>(100 + 10 * k);
    cube.colourMode = k;
    toolkit::SetRotation(cube, 0, 0, 0);
    toolkit::RotateAndProject(cube);
    toolkit::DrawObjectFaces(cube);
    const vga::DacColour e = vga::DacEntry(102 + 10 * k);
    const uint8_t expected[3][3] = {{0, 0, 60}, {60, 0, 0}, {0, 60, 0}};
    EXPECT_EQ(e.red, expected[k][0]) << k;
    EXPECT_EQ(e.green, expected[k][1]) << k;
    EXPECT_EQ(e.blue, expected[k][2]) << k;
  }
}

}  // namespace
