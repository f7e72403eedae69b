/*
 * Turns UTF-8 text into triangle vertices over a bitmap font, lying in the scene or flat on the
 * screen, and computes label sizes and blur weights. Both text writers decode the string, get the
 * cell's texture coordinates from GetGlyphRect, which asks GlyphCel for the cell number, and
 * append to the caller's buffer.
 */
#include "core/windows/map/glyphen.h"

#include <cmath>

#include "core/windows/map/kaarteenheden.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"

namespace wexa {

int32_t GlyphCel(char32_t c) {
  if (c < 32 || (c >= 0x7F && c < 0xA0)) return 0;
  const int b = Cp1252ByteOf(c);
  return b < 0 ? '?' : b;
}

TGlyphRect GetGlyphRect(char32_t c) {
  const int32_t cel = GlyphCel(c);
  // The remainder is the column and the quotient the row: "A" is byte 65, so column 1 and row 4,
  // giving uL 0.0625 and vT 0.25.
  return {static_cast<float>(cel % 16) / 16, static_cast<float>(cel / 16) / 16, static_cast<float>(cel % 16 + 1) / 16,
          static_cast<float>(cel / 16 + 1) / 16};
}

int32_t AddText3D(TVertexBytes& vb, std::string_view utf8, uint32_t colour, float x, float y, float height, float W,
                  float H) {
  int32_t quads = 0;
  const float z = -height;
  for (char32_t c : Utf8ToUtf32(utf8)) {
    if (c < 32) continue;
    // A character from 0x7F to 0x9F gets past both tests, so it still writes a quad, for cell 0,
    // and advances.
    if (c != 32) {
      TGlyphRect r = GetGlyphRect(c);
      r.vT += 1.0f / 512;  // two pixels: keeps the row above from bleeding in
      // The top of the cell (vT) lies at y and the bottom (vB) at y + H, so with a negative H the
      // text hangs below y.
      const TTreeVertex v[6] = {{x, y + H, z, colour, r.uL, r.vB},     {x, y, z, colour, r.uL, r.vT},
                                {x + W, y + H, z, colour, r.uR, r.vB}, {x + W, y, z, colour, r.uR, r.vT},
                                {x + W, y + H, z, colour, r.uR, r.vB}, {x, y, z, colour, r.uL, r.vT}};
      for (const TTreeVertex& t : v) vb.Append(t);
      ++quads;
    }
    x += 0.625f * W;
  }
  return quads;
}

namespace {
// The square glyph cell at size 0; it advances by 0.625 of its width, 7.6 pixels at size 0.3.
constexpr float kCel2D = 7.6f / 0.625f / 1.3f;
}  // namespace

int32_t AddText2D(TVertexBytes& vb, std::string_view utf8, uint32_t colour, float x, float y, float size) {
  const float W = kCel2D * (1 + size);
  int32_t quads = 0;
  for (char32_t c : Utf8ToUtf32(utf8)) {
    if (c < 32) continue;
    if (c != 32) {
      TGlyphRect r = GetGlyphRect(c);
      r.vT += 1.0f / 512;
      const TTexturedScreenVertex v[6] = {{x, y, 0, 1, colour, r.uL, r.vT},         {x + W, y, 0, 1, colour, r.uR, r.vT},
                                          {x, y + W, 0, 1, colour, r.uL, r.vB},     {x + W, y, 0, 1, colour, r.uR, r.vT},
                                          {x + W, y + W, 0, 1, colour, r.uR, r.vB}, {x, y + W, 0, 1, colour, r.uL, r.vB}};
      for (const TTexturedScreenVertex& t : v) vb.Append(t);
      ++quads;
    }
    x += 0.625f * W;
  }
  return quads;
}

float Text2DWidth(std::string_view utf8, float size) {
  float n = 0;
  for (char32_t c : Utf8ToUtf32(utf8))
    if (c >= 32) ++n;
  // Spaces count because AddText2D advances over them too: three characters at size 0.3 take 3 *
  // 7.6 = 22.8 pixels.
  return n * 0.625f * kCel2D * (1 + size);
}

float GaussianDistribution(float x, float y, float rho) {
  const float pi = 3.1415927f;
  return std::exp(-(x * x + y * y) / (2 * rho * rho)) / std::sqrt(2 * pi * rho * rho);
}

TBlurKernel GetGaussBlurSampleOffsets(int32_t width, int32_t height, float deviation, float multiplier, float spread) {
  TBlurKernel k;
  const float w = static_cast<float>(width > 0 ? width : 1), h = static_cast<float>(height > 0 ? height : 1);
  std::size_t n = 0;
  float som = 0;
  for (int32_t i = -2; i <= 2; ++i)
    for (int32_t j = -2; j <= 2; ++j) {
      // Leaves 13 of the 25 cells, exactly what the kernel's arrays hold: (2, 0) stays, (2, 1) is
      // skipped.
      if (std::abs(i) + std::abs(j) > 2) continue;
      k.Offsets[n] = {i * spread / w, j * spread / h};
      const float g = GaussianDistribution(static_cast<float>(i), static_cast<float>(j), deviation);
      k.Weights[n] = {g, g, g, g};
      som += g;
      ++n;
    }
  // Dividing by the sum cancels the constant factor of the Gaussian, so only its fall-off with
  // distance shapes the weights.
  for (auto& g : k.Weights)
    for (float& c : g) c *= multiplier / som;
  return k;
}

bool LabelCel(const TKaartBeeld& b, double factor, float& W, float& H) {
  const double U = b.TileSize * b.mpix;
  // Written as a negation so that a NaN scale is refused too; W and H then keep the caller's
  // values.
  if (!(U > 0)) return false;
  double x0, y0, x1, y1;
  ScreenToMap(b, x0, y0, 0, 0);
  ScreenToMap(b, x1, y1, 140, 80);
  // 140 pixels over 16 cells make a glyph 8.75 pixels wide, and 80 over 8 make it 10 high, before
  // the factor.
  W = static_cast<float>(factor * (x1 - x0) / (U * 16));
  H = static_cast<float>(factor * (y1 - y0) / (U * 8));
  return true;
}

}  // namespace wexa
