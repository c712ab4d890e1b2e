// SPDX-License-Identifier: MIT
// draw_closing_picture: draws the closing picture of the end part and writes it, with its
// palette, as the 30,996-byte block the demo carries (assets/closing_picture.bin).
//
//   usage: draw_closing_picture OUTPUT_FILE
//
// Block layout:
//   0      768 bytes  palette, 256 entries of red, green, blue (6 bits each), entry 0 first
//   768    30,227     181 columns x 167 rows of palette indices, column by column, each column
//                     from top to bottom
//   30,995 1          zero
//
// The picture is a sepia drawing of a seated creature with antennae, holding a small
// multicoloured cube, sitting on the large bevelled lettering "WUXA". It is drawn from
// signed-distance shapes: each shape is shaded as a soft pillow lit from the upper left, gets a
// dark outline, casts a short shadow on what lies behind it, and is sampled 4 x 4 times per
// pixel; each pixel's mean colour is then matched to the nearest entry of the ramp it was drawn
// in, so edges are soft inside the ramp and index 0 stays the plain black background.
//
// On screen each picture row covers two rows of a 4:3 320x400 screen, so a picture pixel is 1.2
// times as tall as it is wide. The drawing is laid out in square units: u = column, v = 1.2 * row.
// The output depends only on this source (no randomness, no time, no input).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 181;
constexpr int kHeight = 167;
constexpr int kPaletteBytes = 768;
constexpr int kBlockBytes = kPaletteBytes + kWidth * kHeight + 1;
constexpr double kPixelAspect = 1.2;  // height / width of a picture pixel as displayed
constexpr int kSamplesPerAxis = 4;

// ---------------------------------------------------------------------------------------------
// Palette

struct Rgb {
  int r, g, b;
};
using Palette = std::array<Rgb, 256>;

// Entries 1..63: sepia from cream white down to dark brown.
constexpr Rgb kSepia[63] = {
    {63, 59, 54}, {62, 58, 54}, {61, 57, 53}, {60, 56, 52}, {59, 55, 51}, {59, 54, 50},
    {58, 53, 49}, {57, 53, 48}, {56, 52, 47}, {55, 51, 47}, {55, 50, 46}, {54, 49, 45},
    {53, 48, 44}, {52, 48, 43}, {51, 47, 42}, {51, 46, 41}, {50, 45, 40}, {49, 44, 39},
    {48, 43, 39}, {48, 43, 38}, {47, 42, 37}, {46, 41, 36}, {45, 40, 35}, {44, 39, 34},
    {44, 38, 33}, {43, 38, 32}, {42, 37, 31}, {41, 36, 31}, {40, 35, 30}, {40, 34, 29},
    {39, 33, 28}, {38, 32, 27}, {37, 32, 26}, {36, 31, 25}, {36, 30, 24}, {35, 29, 24},
    {34, 28, 23}, {33, 27, 22}, {32, 27, 21}, {32, 26, 20}, {31, 25, 19}, {30, 24, 18},
    {29, 23, 17}, {28, 22, 16}, {28, 22, 16}, {27, 21, 15}, {26, 20, 14}, {25, 19, 13},
    {24, 18, 12}, {24, 17, 11}, {23, 16, 10}, {22, 16, 9},  {21, 15, 8},  {21, 14, 8},
    {20, 13, 7},  {19, 12, 6},  {18, 11, 5},  {17, 11, 4},  {17, 10, 3},  {16, 9, 2},
    {15, 8, 1},   {14, 7, 1},   {13, 6, 0}};

// The five colour ramps (orange, yellow, green, blue, purple) of 32 entries each share their
// channel curves: entries 0..14 rise from black to the pure colour, entries 15..31 go from the
// pure colour toward white. A channel is either full (rises to 63 and stays there), half (rises
// to 31, then to 59) or zero (stays 0, then rises to 55 as the colour pales).
constexpr int kRiseFull[15] = {0, 4, 9, 13, 18, 22, 27, 32, 36, 41, 45, 50, 54, 59, 63};
constexpr int kRiseHalf[15] = {0, 2, 4, 6, 9, 11, 13, 16, 18, 20, 22, 25, 27, 29, 31};
constexpr int kPaleHalf[17] = {33, 35, 36, 38, 40, 41, 43, 45, 46, 48, 49, 51, 53, 54, 56, 58, 59};
constexpr int kPaleZero[17] = {3, 6, 9, 13, 16, 19, 23, 26, 29, 32, 36, 39, 42, 46, 49, 52, 55};

enum class Channel { kZero, kHalf, kFull };

struct ColourRamp {
  int first;  // palette entry of the ramp's black
  Channel red, green, blue;
};

constexpr int kRampLength = 32;
constexpr int kRampPureStep = 14;  // step of the pure colour inside a ramp
constexpr ColourRamp kColourRamps[5] = {
    {64, Channel::kFull, Channel::kHalf, Channel::kZero},   // orange
    {96, Channel::kFull, Channel::kFull, Channel::kZero},   // yellow
    {128, Channel::kZero, Channel::kFull, Channel::kZero},  // green
    {160, Channel::kZero, Channel::kZero, Channel::kFull},  // blue
    {192, Channel::kHalf, Channel::kZero, Channel::kFull},  // purple
};
enum Ramp { kOrange, kYellow, kGreen, kBlue, kPurple };

int ChannelValue(Channel channel, int step) {
  if (step <= kRampPureStep) {
    switch (channel) {
      case Channel::kFull:
        return kRiseFull[step];
      case Channel::kHalf:
        return kRiseHalf[step];
      case Channel::kZero:
        return 0;
    }
  }
  const int pale = step - kRampPureStep - 1;
  switch (channel) {
    case Channel::kFull:
      return 63;
    case Channel::kHalf:
      return kPaleHalf[pale];
    case Channel::kZero:
      return kPaleZero[pale];
  }
  return 0;
}

Palette BuildPalette() {
  Palette palette{};
  palette[0] = {0, 0, 0};
  for (int k = 0; k < 63; ++k) palette[1 + k] = kSepia[k];
  for (const ColourRamp& ramp : kColourRamps) {
    for (int step = 0; step < kRampLength; ++step) {
      palette[ramp.first + step] = {ChannelValue(ramp.red, step), ChannelValue(ramp.green, step),
                                    ChannelValue(ramp.blue, step)};
    }
  }
  // Entries 224..255: a red ramp, in steps of 2 with one odd step halfway so that it ends at 63.
  for (int k = 0; k < 32; ++k) palette[224 + k] = {k < 16 ? 2 * k : 2 * k + 1, 0, 0};
  return palette;
}

// ---------------------------------------------------------------------------------------------
// 2D geometry and signed distances (negative inside)

struct Vec2 {
  double x, y;
};
Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
Vec2 Mirror(Vec2 p, double axis) { return {2.0 * axis - p.x, p.y}; }

double Clamp(double x, double lo, double hi) { return std::min(hi, std::max(lo, x)); }
double Mix(double a, double b, double t) { return a + (b - a) * t; }
double SmoothStep(double e0, double e1, double x) {
  const double t = Clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}
double SmoothMin(double a, double b, double k) {
  const double h = Clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return Mix(b, a, h) - k * h * (1.0 - h);
}

double SdCircle(Vec2 p, Vec2 centre, double radius) { return Length(p - centre) - radius; }

// Ellipse with axes rx, ry turned by angle (radians); a first-order distance, exact enough
// for outlines of about a pixel.
double SdEllipse(Vec2 p, Vec2 centre, double rx, double ry, double angle = 0.0) {
  const Vec2 d = p - centre;
  const double c = std::cos(angle), s = std::sin(angle);
  const Vec2 q{c * d.x + s * d.y, -s * d.x + c * d.y};
  const double k0 = Length({q.x / rx, q.y / ry});
  const double k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
  if (k1 == 0.0) return -std::min(rx, ry);
  return k0 * (k0 - 1.0) / k1;
}

// Segment a-b whose radius goes from ra to rb.
double SdTaperedSegment(Vec2 p, Vec2 a, Vec2 b, double ra, double rb) {
  const Vec2 pa = p - a, ba = b - a;
  const double h = Clamp(Dot(pa, ba) / Dot(ba, ba), 0.0, 1.0);
  return Length(pa - ba * h) - Mix(ra, rb, h);
}

double SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  double d = Dot(p - v[0], p - v[0]);
  double sign = 1.0;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * Clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
    d = std::min(d, Dot(b, b));
    const bool c0 = (p.y >= v[i].y);
    const bool c1 = (p.y < v[j].y);
    const bool c2 = (e.x * w.y > e.y * w.x);
    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

// Box from (x0, y0) to (x1, y1) with corners rounded by radius r.
double SdRoundBox(Vec2 p, double x0, double y0, double x1, double y1, double r) {
  const Vec2 centre{(x0 + x1) * 0.5, (y0 + y1) * 0.5};
  const Vec2 half{(x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r};
  const Vec2 q{std::fabs(p.x - centre.x) - half.x, std::fabs(p.y - centre.y) - half.y};
  return Length({std::max(q.x, 0.0), std::max(q.y, 0.0)}) + std::min(std::max(q.x, q.y), 0.0) - r;
}

// A stroke along a cubic curve, its radius going from r0 to r1.
struct Stroke {
  std::vector<Vec2> points;
  std::vector<double> radii;
};

Stroke MakeStroke(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double r0, double r1) {
  constexpr int kPieces = 24;
  Stroke stroke;
  for (int i = 0; i <= kPieces; ++i) {
    const double t = static_cast<double>(i) / kPieces, s = 1.0 - t;
    stroke.points.push_back(p0 * (s * s * s) + p1 * (3.0 * s * s * t) + p2 * (3.0 * s * t * t) +
                            p3 * (t * t * t));
    stroke.radii.push_back(Mix(r0, r1, t));
  }
  return stroke;
}

double SdStroke(Vec2 p, const Stroke& stroke) {
  double d = 1e9;
  for (size_t i = 0; i + 1 < stroke.points.size(); ++i) {
    d = std::min(d, SdTaperedSegment(p, stroke.points[i], stroke.points[i + 1], stroke.radii[i],
                                     stroke.radii[i + 1]));
  }
  return d;
}

// Outward unit gradient of a distance function, by central differences.
Vec2 Gradient(const std::function<double(Vec2)>& sdf, Vec2 p) {
  constexpr double kStep = 0.2;
  const Vec2 g{sdf({p.x + kStep, p.y}) - sdf({p.x - kStep, p.y}),
               sdf({p.x, p.y + kStep}) - sdf({p.x, p.y - kStep})};
  const double len = Length(g);
  return len > 0.0 ? g * (1.0 / len) : Vec2{0.0, 0.0};
}

// ---------------------------------------------------------------------------------------------
// Lighting

struct Vec3 {
  double x, y, z;
};
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalize(Vec3 a) {
  const double len = std::sqrt(Dot(a, a));
  return {a.x / len, a.y / len, a.z / len};
}

// Light from the upper left and in front (v grows downward, z toward the viewer).
const Vec3 kLight = Normalize({-0.55, -0.7, 0.75});
const Vec3 kHalfway = Normalize({kLight.x, kLight.y, kLight.z + 1.0});
// A faint bounce light from the lower right that keeps the shadow side round.
const Vec3 kBounce = Normalize({0.8, 0.35, 0.35});

// Surface normal of a shape inflated like a pillow: at depth `radius` inside it is flat on,
// at its edge it faces outward along the gradient.
Vec3 PillowNormal(Vec2 gradient, double distance, double radius) {
  const double q = 1.0 - Clamp(-distance / radius, 0.0, 1.0);
  return {gradient.x * q, gradient.y * q, std::sqrt(std::max(0.0, 1.0 - q * q))};
}

double Lit(Vec3 n, double albedo, double shine) {
  const double diffuse = std::max(0.0, Dot(n, kLight));
  const double bounce = std::max(0.0, Dot(n, kBounce));
  const double specular = std::pow(std::max(0.0, Dot(n, kHalfway)), 24.0);
  return albedo * (0.08 + 0.9 * diffuse + 0.2 * bounce) + shine * specular;
}

// ---------------------------------------------------------------------------------------------
// What one sample sees

// ramp < 0: sepia with tone 0 (darkest, entry 63) .. 1 (lightest, entry 1); ramp 0..4: a colour
// ramp with level 0 (its black) .. 1 (its palest entry).
struct Sample {
  bool inside = false;
  int ramp = -1;
  double value = 0.0;
};

Sample Sepia(double tone) { return {true, -1, Clamp(tone, 0.0, 1.0)}; }
Sample Colour(int ramp, double level) { return {true, ramp, Clamp(level, 0.0, 1.0)}; }

constexpr double kInk = 0.03;  // tone of the outlines

// A layer of the drawing: its distance function, how it shades a point inside it, the
// outline width, and how far away it lies behind the layers in front (for cast shadows).
struct Layer {
  std::function<double(Vec2)> sdf;
  std::function<Sample(Vec2, double)> shade;
  double outline;
  Vec2 shadowOffset;  // shadows of the layers in front fall this far on this layer
  double shadow;      // how dark those shadows are, 0 (none) .. 1
};

// ---------------------------------------------------------------------------------------------
// The creature

constexpr double kAxis = 90.5;  // the drawing's vertical axis of symmetry

const Vec2 kHeadCentre{kAxis, 47.0};
constexpr double kHeadRx = 36.0, kHeadRy = 28.0;

const Vec2 kEyeCentre{75.5, 44.0};  // left eye; the right one is mirrored
constexpr double kEyeRx = 10.5, kEyeRy = 12.5;
const Vec2 kPupilCentre{78.5, 48.5};
constexpr double kPupilRx = 5.4, kPupilRy = 6.6;

const Vec2 kBodyCentre{kAxis, 104.0};
constexpr double kBodyRx = 31.0, kBodyRy = 30.0;

const Vec2 kCubeCentre{kAxis, 100.0};

double SdHead(Vec2 p) {
  // A wide head with full cheeks.
  const double skull = SdEllipse(p, kHeadCentre, kHeadRx, kHeadRy);
  const double cheeks = std::min(SdEllipse(p, {70.0, 60.0}, 17.0, 13.0),
                                 SdEllipse(p, Mirror({70.0, 60.0}, kAxis), 17.0, 13.0));
  return SmoothMin(skull, cheeks, 5.0);
}

double SdEyes(Vec2 p) {
  return std::min(SdEllipse(p, kEyeCentre, kEyeRx, kEyeRy, 0.12),
                  SdEllipse(p, Mirror(kEyeCentre, kAxis), kEyeRx, kEyeRy, -0.12));
}

const Stroke kLeftAntenna =
    MakeStroke({77.0, 24.0}, {72.0, 10.0}, {60.0, 2.0}, {47.0, 10.0}, 3.2, 1.7);
const Stroke kRightAntenna =
    MakeStroke(Mirror({77.0, 24.0}, kAxis), Mirror({72.0, 10.0}, kAxis), Mirror({60.0, 2.0}, kAxis),
               Mirror({47.0, 10.0}, kAxis), 3.2, 1.7);
const Vec2 kAntennaTip{45.5, 11.0};
constexpr double kAntennaTipRadius = 5.5;

double SdAntennaStalks(Vec2 p) {
  return std::min(SdStroke(p, kLeftAntenna), SdStroke(p, kRightAntenna));
}
double SdAntennaTips(Vec2 p) {
  return std::min(SdCircle(p, kAntennaTip, kAntennaTipRadius),
                  SdCircle(p, Mirror(kAntennaTip, kAxis), kAntennaTipRadius));
}

double SdBody(Vec2 p) { return SdEllipse(p, kBodyCentre, kBodyRx, kBodyRy); }

double SdThighs(Vec2 p) {
  return std::min(SdEllipse(p, {63.0, 121.0}, 16.5, 11.5, 0.6),
                  SdEllipse(p, Mirror({63.0, 121.0}, kAxis), 16.5, 11.5, -0.6));
}

double SdFoot(Vec2 p) {
  double d = SdEllipse(p, {58.0, 136.0}, 15.0, 7.5, -0.08);
  for (int k = 0; k < 3; ++k) {
    d = SmoothMin(d, SdCircle(p, {47.0 + 6.5 * k, 141.5 + 0.6 * k}, 3.6), 1.5);
  }
  return d;
}
double SdFeet(Vec2 p) { return std::min(SdFoot(p), SdFoot(Mirror(p, kAxis))); }

double SdArm(Vec2 p) {
  const double upper = SdTaperedSegment(p, {67.0, 83.0}, {54.5, 100.0}, 6.0, 5.0);
  const double lower = SdTaperedSegment(p, {54.5, 100.0}, {71.0, 103.5}, 5.0, 4.2);
  return SmoothMin(upper, lower, 2.0);
}
double SdArms(Vec2 p) { return std::min(SdArm(p), SdArm(Mirror(p, kAxis))); }

// A mitten on each side of the cube; its three fingers lie over the cube's front.
double SdPalm(Vec2 p) { return SdEllipse(p, {73.0, 102.0}, 5.0, 6.8, 0.15); }
double SdPalms(Vec2 p) { return std::min(SdPalm(p), SdPalm(Mirror(p, kAxis))); }

constexpr Vec2 kKnuckles[3] = {{74.5, 97.0}, {75.5, 101.4}, {75.0, 105.8}};
constexpr Vec2 kFingerTips[3] = {{79.0, 96.0}, {80.3, 100.9}, {79.3, 105.9}};
constexpr double kFingerRadius = 1.9;

double SdFinger(Vec2 p, int k) {
  const Vec2 q = p.x < kAxis ? p : Mirror(p, kAxis);
  return SdTaperedSegment(q, kKnuckles[k], kFingerTips[k], kFingerRadius + 0.2, kFingerRadius);
}
double SdFingers(Vec2 p) { return std::min({SdFinger(p, 0), SdFinger(p, 1), SdFinger(p, 2)}); }

Sample ShadePillow(const std::function<double(Vec2)>& sdf, Vec2 p, double d, double radius,
                   double albedo, double shine) {
  return Sepia(Lit(PillowNormal(Gradient(sdf, p), d, radius), albedo, shine));
}

Sample ShadeHead(Vec2 p, double d) {
  double albedo = 0.86;
  // A few darker spots on the crown.
  constexpr Vec2 kSpots[] = {{84.0, 25.0}, {97.5, 23.0}, {91.0, 30.5}, {64.0, 30.0}, {117.0, 30.0}};
  constexpr double kSpotRadius[] = {2.6, 2.2, 1.7, 2.0, 2.0};
  for (int k = 0; k < 5; ++k) {
    albedo *= 0.75 + 0.25 * SmoothStep(-0.6, 0.6, SdCircle(p, kSpots[k], kSpotRadius[k]));
  }
  // Soft cheek blush.
  const double blush = std::min(SdCircle(p, {63.0, 62.0}, 5.5), SdCircle(p, {118.0, 62.0}, 5.5));
  albedo *= 0.85 + 0.15 * SmoothStep(-3.0, 2.0, blush);
  Sample s = ShadePillow(SdHead, p, d, 22.0, albedo, 0.22);
  // Smile.
  const Stroke smile =
      MakeStroke({80.5, 63.5}, {85.0, 69.0}, {96.0, 69.0}, {100.5, 63.5}, 0.8, 0.8);
  if (SdStroke(p, smile) < 0.0) return Sepia(kInk + 0.05);
  return s;
}

Sample ShadeEyes(Vec2 p, double d) {
  const bool left = p.x < kAxis;
  const Vec2 q = left ? p : Mirror(p, kAxis);
  // Pupils look down at the cube; each has a big and a small catch light, both toward the light
  // in either eye.
  const Vec2 pupil_centre = left ? kPupilCentre : Mirror(kPupilCentre, kAxis);
  if (SdCircle(p, pupil_centre + Vec2{-1.7, -3.7}, 2.3) < 0.0) return Sepia(1.0);
  if (SdCircle(p, pupil_centre + Vec2{2.5, 3.5}, 1.0) < 0.0) return Sepia(0.9);
  const double pupil = SdEllipse(q, kPupilCentre, kPupilRx, kPupilRy, 0.1);
  if (pupil < 0.0) {
    const double glow = SmoothStep(-5.0, 0.0, pupil);
    return Sepia(0.05 + 0.12 * glow);
  }
  // The upper lid shades the white.
  Sample s = ShadePillow(SdEyes, p, d, 9.0, 0.98, 0.35);
  const double lid = SmoothStep(kEyeCentre.y - kEyeRy, kEyeCentre.y - kEyeRy + 6.0, q.y);
  s.value *= 0.75 + 0.25 * lid;
  return s;
}

Sample ShadeAntennaStalks(Vec2 p, double d) {
  return ShadePillow(SdAntennaStalks, p, d, 3.0, 0.8, 0.2);
}

Sample ShadeAntennaTips(Vec2 p, double d) {
  return ShadePillow(SdAntennaTips, p, d, kAntennaTipRadius, 0.92, 0.55);
}

Sample ShadeBody(Vec2 p, double d) {
  double albedo = 0.8;
  // Lighter belly with a few soft segment creases.
  const double belly = SdEllipse(p, {kAxis, 112.0}, 20.0, 20.0);
  albedo = Mix(albedo, 0.95, 1.0 - SmoothStep(-1.0, 1.0, belly));
  if (belly < 0.0) {
    for (double crease : {116.5, 123.5, 129.5}) {
      const double bend = 0.012 * (p.x - kAxis) * (p.x - kAxis);
      albedo *= 0.7 + 0.3 * SmoothStep(0.3, 1.3, std::fabs(p.y - bend - crease));
    }
  }
  return ShadePillow(SdBody, p, d, 26.0, albedo, 0.15);
}

Sample ShadeThighs(Vec2 p, double d) { return ShadePillow(SdThighs, p, d, 11.0, 0.8, 0.15); }
Sample ShadeFeet(Vec2 p, double d) { return ShadePillow(SdFeet, p, d, 6.0, 0.85, 0.2); }
Sample ShadeArms(Vec2 p, double d) { return ShadePillow(SdArms, p, d, 5.0, 0.82, 0.2); }
Sample ShadePalms(Vec2 p, double d) { return ShadePillow(SdPalms, p, d, 5.0, 0.88, 0.25); }

// Fingers overlap one another; each is outlined where it lies over the next.
Sample ShadeFingers(Vec2 p, double) {
  for (int k = 0; k < 3; ++k) {
    const double d = SdFinger(p, k);
    if (d >= 0.0) continue;
    if (d > -0.7) return Sepia(kInk);
    return ShadePillow([k](Vec2 q) { return SdFinger(q, k); }, p, d, kFingerRadius, 0.9, 0.3);
  }
  return Sepia(kInk);
}

// ---------------------------------------------------------------------------------------------
// The multicoloured cube: a puzzle cube in slight perspective, three faces with 3 x 3 tiles.

struct CubeFace {
  Vec2 corner[4];  // projected corners: origin, along s, opposite, along t
  double light;    // how much the face is lit, 0..1
  int tiles[9];    // colour ramp of each tile, row by row
};

struct Cube {
  std::vector<CubeFace> faces;  // the visible ones
  std::vector<Vec2> outline;    // projected silhouette
};

Vec3 Rotate(Vec3 a, double yaw, double pitch) {
  const Vec3 b{std::cos(yaw) * a.x + std::sin(yaw) * a.z, a.y,
               -std::sin(yaw) * a.x + std::cos(yaw) * a.z};
  return {b.x, std::cos(pitch) * b.y - std::sin(pitch) * b.z,
          std::sin(pitch) * b.y + std::cos(pitch) * b.z};
}

Cube MakeCube() {
  constexpr double kYaw = 0.62, kPitch = -0.62, kHalfSize = 10.0, kEye = 200.0;
  auto project = [&](Vec3 a) {
    const Vec3 r = Rotate(a, kYaw, kPitch);
    const double f = kEye / (kEye + r.z * kHalfSize);
    return Vec2{kCubeCentre.x + r.x * kHalfSize * f, kCubeCentre.y - r.y * kHalfSize * f};
  };
  // Face: normal axis and the two axes spanning it.
  struct FaceAxes {
    Vec3 n, s, t;
  };
  const FaceAxes axes[6] = {
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
      {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
  };
  constexpr int kTiles[6][9] = {
      {kYellow, kYellow, kGreen, kOrange, kYellow, kYellow, kYellow, kBlue, kYellow},
      {kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen},
      {kOrange, kPurple, kOrange, kOrange, kOrange, kYellow, kGreen, kOrange, kOrange},
      {kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue},
      {kBlue, kBlue, kOrange, kPurple, kBlue, kBlue, kBlue, kGreen, kPurple},
      {kPurple, kOrange, kPurple, kPurple, kPurple, kBlue, kYellow, kPurple, kPurple},
  };
  Cube cube;
  for (int f = 0; f < 6; ++f) {
    const FaceAxes& a = axes[f];
    const Vec3 n = Rotate(a.n, kYaw, kPitch);
    if (n.z >= 0.0) continue;  // facing away (the viewer looks along +z)
    auto corner = [&](double s, double t) {
      return project({a.n.x + s * a.s.x + t * a.t.x, a.n.y + s * a.s.y + t * a.t.y,
                      a.n.z + s * a.s.z + t * a.t.z});
    };
    CubeFace face;
    face.corner[0] = corner(-1, -1);
    face.corner[1] = corner(1, -1);
    face.corner[2] = corner(1, 1);
    face.corner[3] = corner(-1, 1);
    // The cube's light comes from the same side as the drawing's.
    const Vec3 screen_n{n.x, -n.y, -n.z};
    face.light = std::max(0.0, Dot(screen_n, kLight));
    std::copy(std::begin(kTiles[f]), std::end(kTiles[f]), face.tiles);
    cube.faces.push_back(face);
  }
  // Silhouette: convex hull of all projected corners.
  std::vector<Vec2> pts;
  for (int i = 0; i < 8; ++i) {
    pts.push_back(project({(i & 1) ? 1.0 : -1.0, (i & 2) ? 1.0 : -1.0, (i & 4) ? 1.0 : -1.0}));
  }
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const size_t start = hull.size();
    for (const Vec2& p : pts) {
      while (hull.size() >= start + 2 && Cross(hull[hull.size() - 1] - hull[hull.size() - 2],
                                               p - hull[hull.size() - 2]) <= 0.0) {
        hull.pop_back();
      }
      hull.push_back(p);
    }
    hull.pop_back();
    std::reverse(pts.begin(), pts.end());
  }
  cube.outline = hull;
  return cube;
}

const Cube kCube = MakeCube();

// Inverse of the bilinear map of a quad: (s, t) in 0..1 if p lies inside it.
bool InverseBilinear(Vec2 p, const Vec2 c[4], double& s, double& t) {
  const Vec2 a = c[0], b = c[1], cc = c[2], d = c[3];
  const Vec2 e = b - a, f = d - a, g = a - b + cc - d, h = p - a;
  const double k2 = Cross(g, f), k1 = Cross(e, f) + Cross(h, g), k0 = Cross(h, e);
  double v;
  if (std::fabs(k2) < 1e-9) {
    v = -k0 / k1;
  } else {
    const double w = k1 * k1 - 4.0 * k0 * k2;
    if (w < 0.0) return false;
    const double sq = std::sqrt(w);
    v = (-k1 - sq) / (2.0 * k2);
    if (v < 0.0 || v > 1.0) v = (-k1 + sq) / (2.0 * k2);
  }
  const Vec2 den = e + g * v;
  const double u =
      std::fabs(den.x) > std::fabs(den.y) ? (h.x - f.x * v) / den.x : (h.y - f.y * v) / den.y;
  s = u;
  t = v;
  return u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0;
}

double SdCube(Vec2 p) { return SdPolygon(p, kCube.outline); }

Sample ShadeCube(Vec2 p, double d) {
  if (d > -0.7) return Colour(kBlue, 0.0);  // black edge of the cube body
  for (const CubeFace& face : kCube.faces) {
    double s, t;
    if (!InverseBilinear(p, face.corner, s, t)) continue;
    const double ts = s * 3.0, tt = t * 3.0;
    const int col = std::min(2, static_cast<int>(ts)), row = std::min(2, static_cast<int>(tt));
    const double fs = ts - col, ft = tt - row;
    const int ramp = face.tiles[row * 3 + col];
    constexpr double kGap = 0.14;  // black body between the tiles
    if (fs < kGap || fs > 1.0 - kGap || ft < kGap || ft > 1.0 - kGap) return Colour(ramp, 0.0);
    // Each tile is a little glossy: brighter toward its lit corner.
    const double gloss = 0.06 * (1.0 - 0.5 * (fs + ft));
    const double level = 0.34 + 0.24 * face.light + gloss;
    return Colour(ramp, level);
  }
  return Colour(kBlue, 0.0);
}

// ---------------------------------------------------------------------------------------------
// The lettering "WUXA": bevelled block letters with a chrome gradient, extruded to the lower
// right.

constexpr double kLogoTop = 143.0, kLogoBottom = 193.0;
constexpr double kLogoHeight = kLogoBottom - kLogoTop;
constexpr double kBevel = 3.0;
const Vec2 kExtrusion{3.0, 4.0};
constexpr int kExtrusionSteps = 12;

struct Letter {
  double left, width;
};
constexpr Letter kLetters[4] = {{2.5, 47.0}, {52.5, 38.0}, {93.5, 39.0}, {135.5, 41.0}};

std::vector<Vec2> ScalePolygon(std::initializer_list<Vec2> unit, const Letter& letter) {
  std::vector<Vec2> out;
  for (const Vec2& u : unit) {
    out.push_back({letter.left + u.x * letter.width, kLogoTop + u.y * kLogoHeight});
  }
  return out;
}

const std::vector<Vec2> kW = ScalePolygon({{0.0, 0.0},
                                           {0.25, 0.0},
                                           {0.335, 0.56},
                                           {0.415, 0.2},
                                           {0.585, 0.2},
                                           {0.665, 0.56},
                                           {0.75, 0.0},
                                           {1.0, 0.0},
                                           {0.82, 1.0},
                                           {0.605, 1.0},
                                           {0.5, 0.6},
                                           {0.395, 1.0},
                                           {0.18, 1.0}},
                                          kLetters[0]);
const std::vector<Vec2> kX1 =
    ScalePolygon({{0.0, 0.0}, {0.31, 0.0}, {1.0, 1.0}, {0.69, 1.0}}, kLetters[2]);
const std::vector<Vec2> kX2 =
    ScalePolygon({{0.69, 0.0}, {1.0, 0.0}, {0.31, 1.0}, {0.0, 1.0}}, kLetters[2]);
const std::vector<Vec2> kA = ScalePolygon({{0.0, 1.0},
                                           {0.335, 0.0},
                                           {0.665, 0.0},
                                           {1.0, 1.0},
                                           {0.72, 1.0},
                                           {0.64, 0.75},
                                           {0.36, 0.75},
                                           {0.28, 1.0}},
                                          kLetters[3]);
const std::vector<Vec2> kAHole =
    ScalePolygon({{0.42, 0.53}, {0.5, 0.26}, {0.58, 0.53}}, kLetters[3]);

double SdU(Vec2 p) {
  const Letter& l = kLetters[1];
  constexpr double kStem = 12.5;
  const double outer = SdRoundBox(p, l.left, kLogoTop - 20.0, l.left + l.width, kLogoBottom, 13.0);
  const double inner = SdRoundBox(p, l.left + kStem, kLogoTop - 30.0, l.left + l.width - kStem,
                                  kLogoBottom - 11.0, 6.5);
  return std::max(std::max(outer, kLogoTop - p.y), -inner);
}

double SdLogo(Vec2 p) {
  double d = SdPolygon(p, kW);
  d = std::min(d, SdU(p));
  d = std::min(d, std::min(SdPolygon(p, kX1), SdPolygon(p, kX2)));
  d = std::min(d, std::max(SdPolygon(p, kA), -SdPolygon(p, kAHole)));
  return d;
}

double SdLogoBlock(Vec2 p) {
  double d = 1e9;
  for (int k = 0; k <= kExtrusionSteps; ++k) {
    d = std::min(d, SdLogo(p - kExtrusion * (static_cast<double>(k) / kExtrusionSteps)));
  }
  return d;
}

Sample ShadeLogo(Vec2 p, double) {
  const double front = SdLogo(p);
  if (front < 0.0) {
    if (front > -0.8) return Sepia(kInk);
    if (front > -kBevel) {
      const Vec2 g = Gradient(SdLogo, p);
      const Vec3 n = Normalize({g.x, g.y, 1.0});
      return Sepia(0.1 + 0.95 * std::max(0.0, Dot(n, kLight)));
    }
    // Chrome: a light sky darkening upward, a sharp horizon, a dark ground lightening downward.
    const double f = (p.y - kLogoTop) / kLogoHeight;
    constexpr double kHorizon = 0.56;
    if (f < kHorizon - 0.05) return Sepia(0.45 + 0.45 * std::pow(f / kHorizon, 1.6));
    if (f < kHorizon) return Sepia(1.0);
    return Sepia(0.18 + 0.5 * (f - kHorizon) / (1.0 - kHorizon));
  }
  // Side walls: find the nearest slice of the extrusion that covers p.
  for (int k = 1; k <= kExtrusionSteps; ++k) {
    const Vec2 q = p - kExtrusion * (static_cast<double>(k) / kExtrusionSteps);
    const double d = SdLogo(q);
    if (d < 0.0) {
      const Vec2 g = Gradient(SdLogo, q);
      const double facing = std::max(0.0, Dot(Normalize({g.x, g.y, 0.25}), kBounce));
      return Sepia(0.06 + 0.22 * facing);
    }
  }
  return Sepia(kInk);
}

// ---------------------------------------------------------------------------------------------
// The backdrop: a big cratered moon behind the creature, and a few stars.

const Vec2 kMoonCentre{kAxis, 74.0};
constexpr double kMoonRadius = 68.0;

double SdMoon(Vec2 p) { return SdCircle(p, kMoonCentre, kMoonRadius); }

struct Crater {
  Vec2 centre;
  double radius;
};
constexpr Crater kCraters[] = {
    {{38.0, 40.0}, 9.0},   {{30.0, 78.0}, 6.0},   {{46.0, 112.0}, 8.0}, {{138.0, 36.0}, 7.0},
    {{152.0, 70.0}, 10.0}, {{140.0, 112.0}, 6.5}, {{58.0, 18.0}, 4.5},  {{122.0, 16.0}, 5.0},
    {{24.0, 100.0}, 3.5},  {{156.0, 96.0}, 4.0},  {{62.0, 130.0}, 5.0}, {{160.0, 50.0}, 3.5},
};

Sample ShadeMoon(Vec2 p, double d) {
  const Vec2 g = Gradient(SdMoon, p);
  Vec3 n = PillowNormal(g, d, kMoonRadius);
  double albedo = 0.4;
  for (const Crater& c : kCraters) {
    // Craters toward the limb are seen at a slant: squeezed along the moon's radius.
    const Vec2 fromMoon = c.centre - kMoonCentre;
    const double rim = Length(fromMoon) / kMoonRadius;
    const double slant = std::sqrt(std::max(0.05, 1.0 - rim * rim));
    const Vec2 radial = fromMoon * (1.0 / Length(fromMoon)), tangent{-radial.y, radial.x};
    const Vec2 q = p - c.centre;
    const Vec2 local{Dot(q, radial) / slant, Dot(q, tangent)};
    const double r = Length(local) / c.radius;
    if (r >= 1.25) continue;
    // A bowl with a raised rim: light falls on the far inner wall and the near outer rim.
    const Vec2 dir = q * (1.0 / std::max(1e-6, Length(q)));
    const double slope = r < 1.0 ? -0.8 * r : 1.2 * (1.25 - r) / 0.25;
    n = Normalize({n.x - dir.x * slope, n.y - dir.y * slope, n.z});
    albedo *= r < 1.0 ? 0.88 : 1.0;
  }
  // Soft dark seas.
  albedo *= 0.82 + 0.18 * SmoothStep(-8.0, 8.0, SdEllipse(p, {60.0, 60.0}, 18.0, 14.0, 0.5));
  albedo *= 0.85 + 0.15 * SmoothStep(-8.0, 8.0, SdEllipse(p, {128.0, 84.0}, 16.0, 20.0, -0.3));
  return Sepia(Lit(n, albedo, 0.0));
}

struct Star {
  Vec2 centre;
  double rays;  // length of the rays
};
constexpr Star kStars[] = {{{9.0, 14.0}, 5.0},   {{171.0, 10.0}, 4.0}, {{14.0, 84.0}, 3.0},
                           {{168.0, 70.0}, 5.5}, {{8.0, 132.0}, 3.5},  {{175.0, 126.0}, 3.0},
                           {{152.0, 3.5}, 2.5},  {{30.0, 4.0}, 2.5}};

// Each star is a dot with four rays that thin out.
double SdStars(Vec2 p) {
  double d = 1e9;
  for (const Star& star : kStars) {
    const Vec2 q = p - star.centre;
    const double ax = std::fabs(q.x), ay = std::fabs(q.y);
    d = std::min(d, SdCircle(q, {0.0, 0.0}, 0.2 * star.rays));
    d = std::min(d, std::max(ay - 0.45 * (1.0 - ax / star.rays), ax - star.rays));
    d = std::min(d, std::max(ax - 0.45 * (1.0 - ay / (star.rays * 1.2)), ay - star.rays * 1.2));
  }
  return d;
}

Sample ShadeStars(Vec2, double) { return Sepia(1.0); }

// ---------------------------------------------------------------------------------------------
// The scene, front to back

std::vector<Layer> BuildLayers() {
  const Vec2 kNear{1.6, 2.2}, kFar{3.5, 4.5};
  std::vector<Layer> layers;
  layers.push_back({SdFingers, ShadeFingers, 0.7, kNear, 0.45});
  layers.push_back({SdPalms, ShadePalms, 0.9, kNear, 0.45});
  layers.push_back({SdCube, ShadeCube, 0.0, kNear, 0.45});
  layers.push_back({SdArms, ShadeArms, 0.9, kNear, 0.45});
  layers.push_back({SdEyes, ShadeEyes, 1.0, kNear, 0.45});
  layers.push_back({SdHead, ShadeHead, 1.0, kNear, 0.45});
  layers.push_back({SdFeet, ShadeFeet, 0.9, kNear, 0.45});
  layers.push_back({SdThighs, ShadeThighs, 0.9, kNear, 0.45});
  layers.push_back({SdBody, ShadeBody, 1.0, kNear, 0.45});
  layers.push_back({SdAntennaTips, ShadeAntennaTips, 0.9, kNear, 0.45});
  layers.push_back({SdAntennaStalks, ShadeAntennaStalks, 0.8, kNear, 0.45});
  layers.push_back({SdLogoBlock, ShadeLogo, 0.0, kFar, 0.5});
  layers.push_back({SdMoon, ShadeMoon, 0.0, {3.5, 4.5}, 0.7});
  layers.push_back({SdStars, ShadeStars, 0.0, {0.0, 0.0}, 0.0});
  return layers;
}

Sample SampleScene(const std::vector<Layer>& layers, Vec2 p) {
  for (size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    const double d = layer.sdf(p);
    if (d >= 0.0) continue;
    Sample s = d > -layer.outline ? Sepia(kInk) : layer.shade(p, d);
    // Soft shadows of the layers in front of this one.
    double light = 1.0;
    for (size_t j = 0; j < i; ++j) {
      light = std::min(light, SmoothStep(-1.5, 1.5, layers[j].sdf(p - layer.shadowOffset)));
    }
    s.value *= 1.0 - layer.shadow * (1.0 - light);
    return s;
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// Colours and quantisation

struct Colour3 {
  double r, g, b;
};

Colour3 ToColour(const Palette& palette, int entry) {
  return {static_cast<double>(palette[entry].r), static_cast<double>(palette[entry].g),
          static_cast<double>(palette[entry].b)};
}

Colour3 Blend(Colour3 a, Colour3 b, double t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

// The continuous colour a sample stands for, interpolated inside its ramp.
Colour3 SampleColour(const Palette& palette, const Sample& s) {
  if (!s.inside) return {0.0, 0.0, 0.0};
  double position;
  int first, last;
  if (s.ramp < 0) {
    first = 63;  // darkest sepia
    last = 1;
    position = 63.0 - s.value * 62.0;
  } else {
    first = kColourRamps[s.ramp].first;
    last = first + kRampLength - 1;
    position = first + s.value * (kRampLength - 1);
  }
  const int lo = static_cast<int>(std::floor(position));
  const int hi = std::min(std::max(first, last), lo + 1);
  return Blend(ToColour(palette, lo), ToColour(palette, hi), position - lo);
}

double ColourDistance(Colour3 a, Colour3 b) {
  const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2.0 * dr * dr + 4.0 * dg * dg + 3.0 * db * db;
}

std::vector<uint8_t> DrawPicture(const Palette& palette) {
  const std::vector<Layer> layers = BuildLayers();
  std::vector<uint8_t> pixels(kWidth * kHeight);
  constexpr int kSamples = kSamplesPerAxis * kSamplesPerAxis;
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      Colour3 sum{0.0, 0.0, 0.0};
      int inside = 0;
      bool ramps[5] = {};
      for (int j = 0; j < kSamplesPerAxis; ++j) {
        for (int i = 0; i < kSamplesPerAxis; ++i) {
          const Vec2 p{x + (i + 0.5) / kSamplesPerAxis,
                       (y + (j + 0.5) / kSamplesPerAxis) * kPixelAspect};
          const Sample s = SampleScene(layers, p);
          const Colour3 c = SampleColour(palette, s);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          if (s.inside) ++inside;
          if (s.ramp >= 0) ramps[s.ramp] = true;
        }
      }
      const Colour3 mean{sum.r / kSamples, sum.g / kSamples, sum.b / kSamples};
      // A pixel mostly covered by the drawing never becomes background, even where it is black
      // (the cube's body); the others may fade into it.
      std::vector<int> candidates;
      if (2 * inside < kSamples) candidates.push_back(0);
      for (int e = 1; e <= 63; ++e) candidates.push_back(e);
      for (int r = 0; r < 5; ++r) {
        if (!ramps[r]) continue;
        for (int k = 0; k < kRampLength; ++k) candidates.push_back(kColourRamps[r].first + k);
      }
      int best = candidates[0];
      double bestDistance = 1e18;
      for (int e : candidates) {
        const double dist = ColourDistance(mean, ToColour(palette, e));
        if (dist < bestDistance) {
          bestDistance = dist;
          best = e;
        }
      }
      pixels[x * kHeight + y] = static_cast<uint8_t>(best);
    }
  }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
    return 2;
  }
  const Palette palette = BuildPalette();
  std::vector<uint8_t> block;
  block.reserve(kBlockBytes);
  for (const Rgb& c : palette) {
    block.push_back(static_cast<uint8_t>(c.r));
    block.push_back(static_cast<uint8_t>(c.g));
    block.push_back(static_cast<uint8_t>(c.b));
  }
  const std::vector<uint8_t> pixels = DrawPicture(palette);
  block.insert(block.end(), pixels.begin(), pixels.end());
  block.push_back(0);
  if (block.size() != static_cast<size_t>(kBlockBytes)) {
    std::fprintf(stderr, "internal error: block has %zu bytes\n", block.size());
    return 1;
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool ok = std::fwrite(block.data(), 1, block.size(), out) == block.size();
  if (std::fclose(out) != 0 || !ok) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
