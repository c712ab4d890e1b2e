// SPDX-License-Identifier: MIT
// The flat-shaded box renderer: 8 corners and 6 four-sided faces, rotated by three angles,
// projected in perspective (or placed directly), shaded by the z component of each face's normal
// against the light, back faces rejected, each visible face filled as two triangles.
//
// One renderer serves every part that shows such a box. A part keeps a Renderer: a
// RendererConfig with the part's variation points (format of the face intermediates, projection,
// shade denominator, colour rule with optional palette lighting, filler, rotation in place), the
// vertex table, the parameters it sets per frame, and the screen table RotateAndProject fills.
// Per frame and object: SetRotation (or set cosX..sinZ), RotateAndProject, set centreX/centreY
// and the other parameters, DrawObjectFaces. Two objects may share one Renderer.
#pragma once

#include <cstdint>

#include "toolkit3d/fillers.h"
#include "toolkit3d/numbers.h"

namespace toolkit {

struct ObjectVertex {
  Real48 x, y, z;  // model space; screen rows grow with y, larger z lies farther away
};

// Projected position in model units (before scaling to pixels). In the perspective
// configurations only x and y are ever written; z keeps 0.
struct ScreenVertex {
  Real48 x, y, z;
};

// Four corner indices: a-b is one diagonal, c-d the other; round the edge they come a, c, b, d.
struct ObjectFace {
  uint8_t a, b, c, d;
};

inline constexpr int OBJECT_VERTEX_COUNT = 8;
inline constexpr int OBJECT_FACE_COUNT = 6;
// x = -1, y = -1, z = -1 (towards the viewer before rotation), y = +1, z = +1, x = +1.
inline constexpr ObjectFace OBJECT_FACES[OBJECT_FACE_COUNT] = {
    {0, 3, 1, 2}, {0, 5, 4, 1}, {0, 6, 2, 4}, {6, 3, 2, 7}, {3, 5, 1, 7}, {4, 7, 6, 5}};

// Added to the shade denominator so that small faces stay dim and no division meets zero.
inline constexpr float SHADE_EPSILON = 10.0f;
// Palette level of a squarely lit face: level = Round(faceShade * 58 + f).
inline constexpr int16_t FACE_INTENSITY = 58;

// Storage of a named intermediate result: rounded to the 6-byte real or to a double.
enum class RealFormat : uint8_t { kReal48, kDouble };
// Corners divided by (z + viewDistance), or used as rotated (x, y, z) directly.
enum class Projection : uint8_t { kPerspective, kNone };
// Each face triangle through a triangle filler on the active page, or through FillPolygon with
// three points on the page at Renderer::pageOffset.
enum class FaceFill : uint8_t { kTriangleFiller, kPolygon };

// Palette lighting of a visible face, called before the face is filled: entry = colourBase + f,
// level = Round(faceShade * faceIntensity + f), mode = Renderer::colourMode (the part's own
// meaning: a channel, a colour mode).
using FaceLightFn = void (*)(int16_t entry, int32_t level, int16_t mode);

struct RendererConfig {
  RealFormat transformFormat;  // rotated and projected coordinates
  RealFormat faceFormat;       // diagonals, normal, length and faceShade
  Projection projection;
  bool shadeEpsilon;      // denominator len * lightLength (+ SHADE_EPSILON when true)
  bool rotateInPlace;     // the rotated corners replace the vertex table (they accumulate)
  FaceLightFn lightFace;  // nullptr: the face keeps its fixed colour colourBase + f
  int16_t faceIntensity;
  FaceFill fill;
  TriangleFn triangle;  // FaceFill::kTriangleFiller
};

struct Renderer {
  RendererConfig config{};
  ObjectVertex vertices[OBJECT_VERTEX_COUNT]{};

  // Set by the caller.
  Real48 cosX{1}, sinX, cosY{1}, sinY, cosZ{1}, sinZ;
  Real48 viewDistance;               // perspective distance
  Real48 objectScale;                // pixels per projected model unit
  int16_t centreX = 0, centreY = 0;  // screen position of the object's origin
  int16_t lightZ = -4, lightLength = 4;
  int16_t colourBase = 0;  // face f is drawn in colourBase + f
  int16_t colourMode = 0;  // handed to lightFace
  // FaceFill::kPolygon: FillPolygon's point list (3 points), edge buffer and page byte address.
  PolygonPoint* polygonPoints = nullptr;
  EdgeEntry* polygonEdges = nullptr;
  uint16_t pageOffset = 0;

  // Written by RotateAndProject, read by DrawObjectFaces.
  ScreenVertex screen[OBJECT_VERTEX_COUNT]{};
  // The shade of the face being drawn (in config.faceFormat).
  Extended faceShade = 0;
};

// The box with half-sizes hx, hy, hz: vertex i has x = +hx if bit 2 of i is set, else -hx;
// y = +hy if bit 1 is set, else -hy; z = +hz if bit 0 is set, else -hz.
void MakeBoxVertices(ObjectVertex vertices[OBJECT_VERTEX_COUNT], Extended hx, Extended hy,
                     Extended hz);

// Puts the configuration and the box's vertex table into the renderer; the parameters keep
// their defaults. The screen table is zero in perspective, and a copy of the corners without
// projection (so that the unturned box can be drawn).
void InitRenderer(Renderer& renderer, const RendererConfig& config, Extended hx = 1,
                  Extended hy = 1, Extended hz = 1);

// Stores each angle (radians) as a 6-byte real, then cosX = cos(angleX), sinX = sin(angleX),
// and so on, each stored as a 6-byte real.
void SetRotation(Renderer& renderer, Extended angleX, Extended angleY, Extended angleZ);

// Rotates the 8 corners about x, y and z in that order and projects them into the screen table
// (or, in place, writes them back into the vertex table).
void RotateAndProject(Renderer& renderer);

// What DrawObjectFaces computes for one face, each value as stored.
struct FaceShading {
  Extended ux, uy, uz, vx, vy, vz;  // diagonals P[a] - P[b] and P[c] - P[d]
  Extended nx, ny, nz;              // u x v
  Extended length;
  Extended shade;  // (nz * lightZ) / (length * lightLength [+ SHADE_EPSILON])
};
FaceShading ShadeFace(const Renderer& renderer, int face);

// Corner k in pixels: centre + Round(objectScale * P[k]), as 16-bit sums.
PolygonPoint CornerPixel(const Renderer& renderer, int k);

// For f = 0..5: shade the face; if faceShade > 0 light its palette entry (when configured) and
// fill the triangles (a, b, c) and (a, b, d) in colourBase + f.
void DrawObjectFaces(Renderer& renderer);

// ---------------------------------------------------------------------------------------------
// Ready configurations

// The end part's twin cubes: 6-byte reals, perspective, shade denominator len * lightLength + 10,
// fixed colours, FillTriangleEvenRows (row y on screen row 2y).
extern const RendererConfig CLOSING_CUBES_CONFIG;

// The first part's orbiting cubes: 6-byte reals, rotated in place, no projection (true 3D
// normals), no epsilon, palette-lit through LightFaceInChannel (mode = cube number), FillTriangle.
extern const RendererConfig LOGO_CUBES_CONFIG;

// Writes entry := level in one channel, 0 in the others, whatever the level: mode 0 blue,
// mode 1 red, mode 2 green.
void LightFaceInChannel(int16_t entry, int32_t level, int16_t mode);

}  // namespace toolkit
