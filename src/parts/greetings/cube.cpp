// SPDX-License-Identifier: MIT
// The tumbling cube whose faces are the windows of the dot clouds, drawn by the shared box
// renderer in this part's configuration: the corners are turned and projected in 6-byte reals,
// the diagonals, normal, length and shade are held as doubles, and each visible face f is
// filled in colour 200 + f as two three-cornered polygons through the work buffers. Opposite
// faces share a cloud: 0 and 5 (x = -1, +1), 1 and 3 (y), 2 and 4 (z).
#include "parts/greetings/greetings.h"
#include "parts/work_buffers.h"
#include "toolkit3d/fillers.h"

namespace greetings {

const toolkit::RendererConfig GREETINGS_CUBE_CONFIG = {
    .transformFormat = toolkit::RealFormat::kReal48,
    .faceFormat = toolkit::RealFormat::kDouble,
    .projection = toolkit::Projection::kPerspective,
    .shadeEpsilon = true,
    .rotateInPlace = false,
    .lightFace = nullptr,
    .faceIntensity = toolkit::FACE_INTENSITY,
    .fill = toolkit::FaceFill::kPolygon,
    .triangle = nullptr,
};

toolkit::Renderer windowCube;

namespace {

constexpr int16_t LIGHT_Z = -4;
constexpr int16_t LIGHT_LENGTH = 4;

}  // namespace

void ResetWindowCube() {
  toolkit::InitRenderer(windowCube, GREETINGS_CUBE_CONFIG);
  windowCube.lightZ = LIGHT_Z;
  windowCube.lightLength = LIGHT_LENGTH;
  windowCube.viewDistance = CUBE_VIEW_DISTANCE;
  windowCube.colourBase = CUBE_COLOUR_BASE;
  windowCube.polygonPoints = reinterpret_cast<toolkit::PolygonPoint*>(parts::polygonPoints);
  windowCube.polygonEdges = reinterpret_cast<toolkit::EdgeEntry*>(parts::polygonEdges);
}

void DrawWindowCube(toolkit::Extended ax, toolkit::Extended ay, toolkit::Extended az,
                    double scale) {
  toolkit::Renderer& r = windowCube;
  r.objectScale = scale;
  r.viewDistance = CUBE_VIEW_DISTANCE;
  toolkit::SetRotation(r, ax, ay, az);
  toolkit::RotateAndProject(r);
  r.centreX = centreX;
  r.centreY = centreY;
  r.pageOffset = static_cast<uint16_t>(drawPage * toolkit::PAGE_BYTES_200);
  toolkit::DrawObjectFaces(r);
}

}  // namespace greetings
