// The colouring of presentations before every redraw: colours, widths, styles, text colour,
// symbol scale, extra marks, note and visibility of every presentation of a network, from the
// display settings of the network window, the conductor view and the results on display.
#pragma once

#include <cstdint>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

struct RDisplay;

// The bit of TekenExtra that a node, branch or element gets in result mode when it is drawn in the
// result colour its calculation gave it (a limit broken, an island): on screen it keeps a
// symbol of ResultMarkPixels across and lines of ResultMarkPenWidth pixels at any zoom, so a
// fitted sheet still shows where the limits are broken.
inline constexpr int32_t ResultMarkExtra = 4;
inline constexpr int32_t ResultMarkPixels = 10;
inline constexpr int32_t ResultMarkPenWidth = 3;
// Whether a presentation carries that mark and is drawn on screen.
inline bool ShowsResultMark(uint8_t drawingMode, int32_t tekenExtra) {
  return drawingMode == 0 && (tekenExtra & ResultMarkExtra) != 0;
}

// Sets the drawing attributes of every presentation of the network afresh.
void KleurPresentaties(TNetwerk& network, bool resultMode, TBerekening shownKind, TWexaView view,
                       const RDisplay& display);
// Current (A), apparent, reactive and active power (MVA, Mvar, MW) of one element: from the
// results of the kind when the element carries them, else from its data; all 0 for an element
// that is not active or has every phase switch open. A node without a nominal voltage gives
// the current 0.
void ElementResultValues(const TElement& element, const TNetwerk& network, TBerekening kind, double& I, double& S,
                         double& Q, double& P);
// The colour of a voltage level by the options' level boundaries (a value that is not a
// number counts as low voltage).
TColor VoltageColour(double voltage);
// Red for -1, yellow for 1, green for 2; false for any other status.
bool VariantColour(int32_t status, TColor& colour);

}  // namespace wexa
