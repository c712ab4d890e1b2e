// SPDX-License-Identifier: MIT
#include "toolkit3d/renderer.h"

#include <initializer_list>

#include "modex/modex.h"

namespace toolkit {
namespace {

// A named intermediate result as it is stored.
Extended Store(RealFormat format, Extended value) {
  // The result is an Extended again, but already narrowed to the chosen format, so later steps
  // compute with the rounded value. Dropping a Store call would change the bits that follow.
  if (format == RealFormat::kReal48) return RoundToReal48(value);
  return static_cast<double>(value);
}

}  // namespace

// Screen z stays 0 here, so uz, vz, nx and ny are 0 and length is the magnitude of nz. With the
// default light, nz = -90 gives 360 / (360 + 10), about 0.97.
const RendererConfig CLOSING_CUBES_CONFIG = {
    .transformFormat = RealFormat::kReal48,
    .faceFormat = RealFormat::kReal48,
    .projection = Projection::kPerspective,
    .shadeEpsilon = true,
    .rotateInPlace = false,
    .lightFace = nullptr,
    .faceIntensity = FACE_INTENSITY,
    .fill = FaceFill::kTriangleFiller,
    .triangle = FillTriangleEvenRows,
};

const RendererConfig LOGO_CUBES_CONFIG = {
    .transformFormat = RealFormat::kReal48,
    .faceFormat = RealFormat::kReal48,
    .projection = Projection::kNone,
    .shadeEpsilon = false,
    .rotateInPlace = true,
    .lightFace = LightFaceInChannel,
    .faceIntensity = FACE_INTENSITY,
    .fill = FaceFill::kTriangleFiller,
    .triangle = FillTriangle,
};

void MakeBoxVertices(ObjectVertex vertices[OBJECT_VERTEX_COUNT], Extended hx, Extended hy,
                     Extended hz) {
  for (int i = 0; i < OBJECT_VERTEX_COUNT; ++i) {
    // The bit order has to agree with OBJECT_FACES: face 0 lists corners 0, 3, 1, 2, which all
    // have bit 2 clear and so share x = -hx.
    vertices[i].x = (i & 4) ? hx : -hx;
    vertices[i].y = (i & 2) ? hy : -hy;
    vertices[i].z = (i & 1) ? hz : -hz;
  }
}

void InitRenderer(Renderer& renderer, const RendererConfig& config, Extended hx, Extended hy,
                  Extended hz) {
  // Everything set earlier is wiped, buffer pointers included, so parameters go in after this
  // call. viewDistance and objectScale restart at 0, and a zero scale puts each corner on the
  // centre.
  renderer = Renderer{};
  renderer.config = config;
  MakeBoxVertices(renderer.vertices, hx, hy, hz);
  // Without projection the screen table holds the corners as they were last turned: before the
  // first turn, the corners themselves (faces shaded from a zero table would divide by zero).
  if (config.projection == Projection::kNone) {
    for (int i = 0; i < OBJECT_VERTEX_COUNT; ++i) {
      const ObjectVertex& v = renderer.vertices[i];
      renderer.screen[i] = {v.x, v.y, v.z};
    }
  }
}

void SetRotation(Renderer& renderer, Extended angleX, Extended angleY, Extended angleZ) {
  // Sine and cosine both take the angle after its rounding to a 6-byte real, not the argument as
  // passed.
  const Real48 ax = angleX, ay = angleY, az = angleZ;
  renderer.cosX = Cos(ax);
  renderer.sinX = Sin(ax);
  renderer.cosY = Cos(ay);
  renderer.sinY = Sin(ay);
  renderer.cosZ = Cos(az);
  renderer.sinZ = Sin(az);
}

void RotateAndProject(Renderer& r) {
  const RealFormat format = r.config.transformFormat;
  const Extended cosX = r.cosX, sinX = r.sinX, cosY = r.cosY, sinY = r.sinY;
  const Extended cosZ = r.cosZ, sinZ = r.sinZ;
  for (int i = 0; i < OBJECT_VERTEX_COUNT; ++i) {
    const Extended x = r.vertices[i].x, y = r.vertices[i].y, z = r.vertices[i].z;
    // About x, then y, then z.
    const Extended y1 = Store(format, y * cosX - z * sinX);
    const Extended z1 = Store(format, y * sinX + z * cosX);
    const Extended x2 = Store(format, x * cosY - z1 * sinY);
    const Extended z2 = Store(format, x * sinY + z1 * cosY);
    const Extended x3 = Store(format, x2 * cosZ - y1 * sinZ);
    const Extended y3 = Store(format, x2 * sinZ + y1 * cosZ);
    // Each call turns the corners further from where the last one left them, so the angles act as
    // increments and rounding errors build up.
    if (r.config.rotateInPlace) {
      r.vertices[i].x = x3;
      r.vertices[i].y = y3;
      r.vertices[i].z = z2;
    }
    if (r.config.projection == Projection::kPerspective) {
      const Extended d = r.viewDistance;
      // With d = 4, x3 = 1 lands at 4/3 when z2 = -1 and at 0.8 when z2 = 1. A corner with z2 = -d
      // ends the program in Divide.
      r.screen[i].x = Store(format, Divide(x3 * d, z2 + d));
      r.screen[i].y = Store(format, Divide(y3 * d, z2 + d));
    } else {
      r.screen[i].x = x3;
      r.screen[i].y = y3;
      r.screen[i].z = z2;
    }
  }
}

FaceShading ShadeFace(const Renderer& r, int face) {
  const RealFormat format = r.config.faceFormat;
  const ObjectFace& f = OBJECT_FACES[face];
  const ScreenVertex& a = r.screen[f.a];
  const ScreenVertex& b = r.screen[f.b];
  const ScreenVertex& c = r.screen[f.c];
  const ScreenVertex& d = r.screen[f.d];
  FaceShading s;
  s.ux = Store(format, a.x - b.x);
  s.uy = Store(format, a.y - b.y);
  s.uz = Store(format, a.z - b.z);
  s.vx = Store(format, c.x - d.x);
  s.vy = Store(format, c.y - d.y);
  s.vz = Store(format, c.z - d.z);
  s.nx = Store(format, s.uy * s.vz - s.vy * s.uz);
  s.ny = Store(format, s.uz * s.vx - s.vz * s.ux);
  s.nz = Store(format, s.ux * s.vy - s.vx * s.uy);
  s.length = Store(format, Sqrt(s.nx * s.nx + s.ny * s.ny + s.nz * s.nz));
  Extended denominator = s.length * r.lightLength;
  // A face seen edge-on in perspective has length 0; the epsilon turns 0 / 0, error 207, into 0 /
  // 10, and the face is skipped.
  if (r.config.shadeEpsilon) denominator += Extended(SHADE_EPSILON);
  // While lightLength is positive, the sign comes from nz * lightZ alone, so shade also serves as
  // the visibility test. Unturned face 2 of a unit cube without projection has nz = -8 and length
  // 8, giving 32 / 32 = 1.
  s.shade = Store(format, Divide(s.nz * r.lightZ, denominator));
  return s;
}

PolygonPoint CornerPixel(const Renderer& r, int k) {
  const Extended scale = r.objectScale;
  // The offset is rounded before the centre is added, so ties do not depend on the centre: 101 +
  // Round(2.5) is 103, while Round(103.5) would be 104.
  return {static_cast<int16_t>(r.centreX + Round(scale * r.screen[k].x)),
          static_cast<int16_t>(r.centreY + Round(scale * r.screen[k].y))};
}

void DrawObjectFaces(Renderer& r) {
  for (int f = 0; f < OBJECT_FACE_COUNT; ++f) {
    r.faceShade = ShadeFace(r, f).shade;
    // Skipping here also leaves the face's palette entry as it was.
    if (!(r.faceShade > 0)) continue;  // turned away from the light, or edge-on
    const auto colour = static_cast<int16_t>(r.colourBase + f);
    if (r.config.lightFace != nullptr) {
      // Face 2 at shade 1 and intensity 58 gets level 60.
      const int32_t level = Round(r.faceShade * r.config.faceIntensity + f);
      r.config.lightFace(colour, level, r.colourMode);
    }
    const ObjectFace& face = OBJECT_FACES[f];
    const PolygonPoint a = CornerPixel(r, face.a);
    const PolygonPoint b = CornerPixel(r, face.b);
    const PolygonPoint c = CornerPixel(r, face.c);
    const PolygonPoint d = CornerPixel(r, face.d);
    // Both triangles share the diagonal a-b, with c and d on opposite sides of it.
    for (const PolygonPoint& third : {c, d}) {
      if (r.config.fill == FaceFill::kTriangleFiller) {
        r.config.triangle(a.x, a.y, b.x, b.y, third.x, third.y, colour);
      } else {
        // The caller must supply both buffers, which start as null: three points, rewritten for
        // each triangle, and one edge entry per page row covered, up to 200.
        r.polygonPoints[0] = a;
        r.polygonPoints[1] = b;
        r.polygonPoints[2] = third;
        FillPolygon(3, r.polygonPoints, r.pageOffset, static_cast<uint8_t>(colour), r.polygonEdges);
      }
    }
  }
}

void LightFaceInChannel(int16_t entry, int32_t level, int16_t mode) {
  const auto l = static_cast<int16_t>(level);
  switch (mode) {
    case 0:
      modex::SetPaletteEntry(entry, 0, 0, l);
      break;
    case 1:
      modex::SetPaletteEntry(entry, l, 0, 0);
      break;
    case 2:
      modex::SetPaletteEntry(entry, 0, l, 0);
      break;
    // Any other mode leaves the palette alone; the face is still filled, in the colour its entry
    // already holds.
    default:
      break;
  }
}

}  // namespace toolkit
