// The cells of the map's bitmap font (16 columns by 16 rows) by character, and the Gaussian
// kernel of the glow blur.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/windows/map/scenerecords.h"

namespace wexa {

struct TKaartBeeld;

struct TGlyphRect {
  float uL = 0, vT = 0, uR = 0, vB = 0;
};
// The font cell of a character: its byte in the code page of the files, so that every name a
// file holds is drawn as it reads there; a character past the code page is drawn as the "?"
// the files hold in its place, a control character as the blank cell 0.
int32_t GlyphCel(char32_t c);
// The part of the font picture that a character's cell covers.
TGlyphRect GetGlyphRect(char32_t c);

// A text lying in the scene at (x, y) in map units, glyphs of W by H map units (H negative:
// map y grows upwards), two triangles per glyph in 24-byte text vertices; spaces advance
// only, units below 32 neither draw nor advance. Returns the glyph quads written.
int32_t AddText3D(TVertexBytes& vb, std::string_view utf8, uint32_t colour, float x, float y, float height, float W,
                  float H);

// The glyph of a label lying on the map, W by H map units: the natural cell (a 140 x 80 pixel
// box over 16 x 8 cells) scaled by factor. False while the view has no scale.
bool LabelCel(const TKaartBeeld& beeld, double factor, float& W, float& H);
// The text buffer holds at most this many vertices (six per glyph); labels beyond are dropped.
inline constexpr std::size_t kMaxTekstVertices = 25000;

// A text on the screen with its top left corner at pixel (x, y) in pre-transformed textured
// vertices; size 0 is the natural size, larger sizes scale the glyphs by 1 + size. Returns
// the glyph quads written.
int32_t AddText2D(TVertexBytes& vb, std::string_view utf8, uint32_t colour, float x, float y, float size);
// The width in pixels a text takes at a size (the centring of the screen texts).
float Text2DWidth(std::string_view utf8, float size);

float GaussianDistribution(float x, float y, float rho);
struct TBlurKernel {
  std::array<std::array<float, 2>, 13> Offsets{};
  std::array<std::array<float, 4>, 13> Weights{};
};
// The 13 samples of a 5 x 5 block within block distance 2, i then k from -2 to 2; the
// weights scaled to sum to the multiplier. All 13 are used: the last one carries weight.
TBlurKernel GetGaussBlurSampleOffsets(int32_t width, int32_t height, float deviation, float multiplier, float spread);

}  // namespace wexa
