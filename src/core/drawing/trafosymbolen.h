// The symbols in the middle segment of a transformer, special transformer or choke coil:
// two overlapping circles (or a circle and an arc for auto-transformers) with the winding
// connections, star-point earthing and tap-changer arrow, or a three-quarter coil, with
// their connecting lines to the segment's ends.
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"

namespace wexa {

struct TTransformerSymbol {
  int32_t ArcSide = 0;  // 0 two circles; 1 or 2 that winding drawn as an arc
  uint8_t Connection1 = 0, Connection2 = 0;  // TSchakeling
  bool Earthed1 = false, Earthed2 = false;
  bool ViaImpedance1 = false, ViaImpedance2 = false;
  bool TapChanger = false;
  int32_t DoubledSize = 2;  // twice the presentation's Grootte; the detail window passes 1
  TColor SecondColour = 0;
  int32_t SymbolKind = 1;  // 2 draws the end lines with the smallest switch symbols
};

// The look of a transformer's or special transformer's symbol from its type and earthing;
// another branch kind gives the plain two circles.
TTransformerSymbol TransformerSymbolOf(const TTak& branch, int32_t doubledSize, TColor secondColour);

void DrawTransformerSymbol(const TDrawContext& dc, const TTransformerSymbol& symbol, int32_t x1, int32_t y1,
                           int32_t x2, int32_t y2, int32_t state1, int32_t state2, bool reversed1, bool reversed2,
                           bool boundary);
// End-line kind 0 plain lines, 1 branch lines with end symbols, 2 with small symbols.
void DrawChokeCoilSymbol(const TDrawContext& dc, int32_t doubledSize, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t state1, int32_t state2, bool reversed1, bool reversed2, bool boundary,
                         int32_t endLineKind);

}  // namespace wexa
