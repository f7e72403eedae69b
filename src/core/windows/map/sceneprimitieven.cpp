/*
 * Appends the scene's points, lines, discs, bars, walls and screen quads as runs of vertices to
 * the end of a TVertexBytes. The builders keep no state and do not look at the buffer's layout, so
 * the caller must have begun it with the stride of the vertex type appended: mixing two types in
 * one buffer would spoil its vertex count. Round shapes read their rim from arSin and arCos
 * through PrimStap; the active panorama marker computes its own angles. Each shape has a fixed
 * vertex count whatever its input, so the start of the nth one follows from n.
 */
#include "core/windows/map/sceneprimitieven.h"

#include <cmath>

namespace wexa {

namespace {
constexpr double kPiPrim = 3.14159265358979323846;

// The table index of k x 20 degrees.
std::size_t PrimStap(int32_t k) { return static_cast<std::size_t>(std::nearbyint(5000 * k * kPiPrim / 9)); }

// The normal defaults to zero; only Add3DBar passes one.
TSceneVertex PrimV(float x, float y, float z, uint32_t c, float nx = 0, float ny = 0, float nz = 0) {
  return TSceneVertex{x, y, z, nx, ny, nz, c};
}
TScreenVertex PrimS(float x, float y, uint32_t c) { return TScreenVertex{x, y, 0, 1, c}; }
}  // namespace

void AddTexturedPoint(TVertexBytes& vb, uint32_t colour, float size, float x, float y) {
  vb.Append(TPointVertex{x, y, 0, size, colour});
}

void AddHairLine(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, float z1, float z2) {
  vb.Append(PrimV(x1, y1, z1, colour));
  vb.Append(PrimV(x2, y2, z2, colour));
}

void AddRectangleVertices(TVertexBytes& vb, uint32_t c, float x1, float x2, float y1, float y2, float dx, float dy,
                          float w) {
  // (ox, oy) is at right angles to the piece. A horizontal piece has dx = 0 and dy = 1, which
  // gives (0, -w): the edges lie w to either side, 2w apart.
  const float ox = w * dx, oy = -w * dy;
  vb.Append(PrimV(x1 + ox, y1 + oy, 0, c));
  vb.Append(PrimV(x2 + ox, y2 + oy, 0, c));
  vb.Append(PrimV(x1 - ox, y1 - oy, 0, c));
  vb.Append(PrimV(x2 + ox, y2 + oy, 0, c));
  vb.Append(PrimV(x1 - ox, y1 - oy, 0, c));
  vb.Append(PrimV(x2 - ox, y2 - oy, 0, c));
}

void AddGroundTriangle(TVertexBytes& vb, uint32_t c, float x1, float y1, float x2, float y2, float x3, float y3) {
  vb.Append(PrimV(x1, y1, 0, c));
  vb.Append(PrimV(x2, y2, 0, c));
  vb.Append(PrimV(x3, y3, 0, c));
}

void AddGroundRect(TVertexBytes& vb, uint32_t c, float x1, float x2, float y1, float y2) {
  for (auto [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x1, y1}, {x2, y1}, {x2, y2}}) vb.Append(PrimV(x, y, 0, c));
}

void BuildDisc(TVertexBytes& vb, uint32_t centre, uint32_t rim, float x, float y, float radius) {
  vb.Append(PrimV(x, y, 0, centre));
  // Step 0 points to +y and the steps turn towards +x. The last vertex repeats step 0, without
  // which the fan would miss its closing segment.
  for (int32_t k = 0; k < 18; ++k)
    vb.Append(PrimV(x + radius * arSin()[PrimStap(k)], y + radius * arCos()[PrimStap(k)], 0, rim));
  vb.Append(PrimV(x + radius * arSin()[0], y + radius * arCos()[0], 0, rim));
}

void AddPanoramaMarker(TVertexBytes& vb, bool active, uint32_t c, float x, float y, float r, double viewDir) {
  // Both forms give 20 vertices, so switching a marker on or off does not shift the markers behind
  // it.
  if (!active) return BuildDisc(vb, c, c, x, y, r);
  vb.Append(PrimV(x, y, 0, c));
  // Degrees to radians, with 0 along +y: viewDir 90 puts the tip at (x + 3r, y).
  double a = viewDir * 2 * kPiPrim / 360;
  TSceneVertex eerste{};
  for (int32_t k = 0; k < 18; ++k) {
    // The tip, its two neighbours a little out, the rest on the disc.
    const double d = k == 0 ? 3 * r : k == 1 || k == 17 ? 1.4 * r : r;
    const TSceneVertex p = PrimV(x + static_cast<float>(d * std::sin(a)), y + static_cast<float>(d * std::cos(a)), 0, c);
    if (k == 0) eerste = p;
    vb.Append(p);
    a += kPiPrim / 9;
    if (a > 2 * kPiPrim) a -= 2 * kPiPrim;
  }
  // The first rim vertex is copied, not recomputed, because the tip's distance and the angle
  // summed up in the loop would not give exactly the same point.
  vb.Append(eerste);
}

void Add3DBar(TVertexBytes& vb, uint32_t color1, uint32_t color2, float x, float y, float z, float radius,
              float barheight, float capheight, bool bCone) {
  // Up is negative z here: z = 0 and barheight = 10 put the foot at 0 and the top at -10.
  const float zTop = -z - barheight;
  vb.Append(PrimV(x, y, bCone ? zTop + capheight : zTop, color1, 0, 0, -1));
  TSceneVertex rand[18];
  for (int32_t k = 0; k < 18; ++k) {
    const float dx = radius * arSin()[PrimStap(k)], dy = radius * arCos()[PrimStap(k)];
    // A cone's rim normals point outwards and a flat cap's point straight up. The outward ones
    // have length radius, not 1.
    rand[k] = bCone ? PrimV(x + dx, y + dy, zTop, color1, dx, dy, 0) : PrimV(x + dx, y + dy, zTop, color1, 0, 0, -1);
    vb.Append(rand[k]);
  }
  vb.Append(rand[0]);
  TSceneVertex zijde[2];
  for (int32_t k = 0; k < 18; ++k) {
    const float dx = radius * arSin()[PrimStap(k)], dy = radius * arCos()[PrimStap(k)];
    // The side needs its own top ring although the cap has one at the same places, since its
    // colour is color2 and its normals always point outwards.
    const TSceneVertex onder = PrimV(x + dx, y + dy, -z, color2, dx, dy, 0), boven = PrimV(x + dx, y + dy, zTop, color2, dx, dy, 0);
    if (k == 0) zijde[0] = onder, zijde[1] = boven;
    vb.Append(onder);
    vb.Append(boven);
  }
  // Repeating the first pair closes the strip: 2 x 18 + 2 = 38 vertices.
  vb.Append(zijde[0]);
  vb.Append(zijde[1]);
}

void AddDischargeWall(TVertexBytes& vb, double mpix, int32_t row, int32_t currentRow, float x1, float x2, float y1,
                      float y2, uint8_t r, uint8_t g, uint8_t b) {
  const double u = mpix > 0 ? 0.005 / mpix : 0;
  // Rows stack along z in slices of u, with the current row from -u to 0. With mpix = 0.5, u is
  // 0.01, so row 3 at current row 5 spans -0.03 to -0.02.
  const float laag = static_cast<float>((static_cast<double>(row) - currentRow - 1) * u);
  const float hoog = static_cast<float>((static_cast<double>(row) - currentRow) * u);
  // Rows after the current one get alpha 0 but still append their six vertices, which keeps the
  // count per wall constant.
  const uint8_t a = row == currentRow ? 225 : row < currentRow ? 125 : 0;
  const uint32_t c = PackARGB(a, r, g, b);
  vb.Append(PrimV(x1, y1, laag, c));
  vb.Append(PrimV(x2, y2, laag, c));
  vb.Append(PrimV(x1, y1, hoog, c));
  vb.Append(PrimV(x2, y2, laag, c));
  vb.Append(PrimV(x1, y1, hoog, c));
  vb.Append(PrimV(x2, y2, hoog, c));
}

void AddThickLine2D(TVertexBytes& vb, uint32_t c, float x1, float x2, float y1, float y2, float w) {
  const double dX = static_cast<double>(x2) - x1, dY = static_cast<double>(y2) - y1;
  // The same angle rule as LineDirection, but computed directly, so a negative angle needs no
  // shift into the table's range. The dX test also avoids dividing by zero on vertical lines.
  const double a = dX != 0 ? std::atan(dY / dX) : dY >= 0 ? 3 * kPiPrim / 2 : kPiPrim / 2;
  const auto m = static_cast<float>(w * std::sin(a)), n = static_cast<float>(w * std::cos(a));
  vb.Append(PrimS(x1 + m, y1 - n, c));
  vb.Append(PrimS(x2 + m, y2 - n, c));
  vb.Append(PrimS(x1 - m, y1 + n, c));
  vb.Append(PrimS(x2 + m, y2 - n, c));
  vb.Append(PrimS(x1 - m, y1 + n, c));
  vb.Append(PrimS(x2 - m, y2 + n, c));
}

// colour1 lies along y1 and colour2 along y2, so two different colours blend from one edge to the
// other.
void AddRect2D(TVertexBytes& vb, uint32_t c1, uint32_t c2, float x1, float x2, float y1, float y2) {
  vb.Append(PrimS(x1, y1, c1));
  vb.Append(PrimS(x1, y2, c2));
  vb.Append(PrimS(x2, y2, c2));
  vb.Append(PrimS(x1, y1, c1));
  vb.Append(PrimS(x2, y1, c1));
  vb.Append(PrimS(x2, y2, c2));
}

void AddTexturedRect2D(TVertexBytes& vb, uint32_t c, float x1, float x2, float y1, float y2, float u1, float v1,
                       float u2, float v2) {
  const TTexturedScreenVertex q[6] = {{x1, y1, 0, 1, c, u1, v1}, {x2, y1, 0, 1, c, u2, v1}, {x1, y2, 0, 1, c, u1, v2},
                                      {x2, y1, 0, 1, c, u2, v1}, {x2, y2, 0, 1, c, u2, v2}, {x1, y2, 0, 1, c, u1, v2}};
  for (const TTexturedScreenVertex& v : q) vb.Append(v);
}

void AddIcon2D(TVertexBytes& vb, uint32_t colour, float x1, float x2, float y1, float y2, TIcoon icoon) {
  const auto n = static_cast<float>(icAantal);
  // icAantal is the number of cells, 10, so icPauze (3) covers u from 0.3 to 0.4 over the full
  // height. A new icon must go before icAantal and needs its cell in the picture.
  AddTexturedRect2D(vb, colour, x1, x2, y1, y2, static_cast<float>(icoon) / n, 0, static_cast<float>(icoon + 1) / n, 1);
}

// A fan of 20 vertices for the dial, then two separate triangles for the needle: 26 in all, which
// take two draw calls of different kinds. The angle is in radians.
void AddCompass(TVertexBytes& vb, float cx, float cy, double az) {
  const uint32_t grijs = PackARGB(128, 128, 128, 128);
  vb.Append(PrimS(cx, cy, grijs));
  for (int32_t k = 0; k < 18; ++k) vb.Append(PrimS(cx + 30 * arSin()[PrimStap(k)], cy + 30 * arCos()[PrimStap(k)], grijs));
  vb.Append(PrimS(cx + 30 * arSin()[0], cy + 30 * arCos()[0], grijs));
  const auto c = static_cast<float>(std::cos(az)), s = static_cast<float>(std::sin(az));
  const uint32_t rood = PackARGB(192, 255, 0, 0), wit = PackARGB(192, 255, 255, 255);
  // At az = 0 the red half has its base from cx - 5 to cx + 5 and its tip at cy - 30, up on the
  // screen; the white half mirrors it downwards.
  vb.Append(PrimS(cx - 5 * c, cy + 5 * s, rood));
  vb.Append(PrimS(cx + 5 * c, cy - 5 * s, rood));
  vb.Append(PrimS(cx - 30 * s, cy - 30 * c, rood));
  vb.Append(PrimS(cx - 5 * c, cy + 5 * s, wit));
  vb.Append(PrimS(cx + 5 * c, cy - 5 * s, wit));
  vb.Append(PrimS(cx + 30 * s, cy + 30 * c, wit));
}

}  // namespace wexa
