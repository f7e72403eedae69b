// The symbols of the element kinds, drawn in the element's frame (origin at its position,
// along pointing away from the node) after its connection line: machines with their letter,
// source, motor group, load, capacitor, shunt coil, earthing transformer, battery, PV,
// transformer load and house connection. The detail painters call them directly with
// placement mode 2 (symbol only); the element drawing passes 1 (on the sheet).
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"
#include "core/drawing/symboolgeometrie.h"

namespace wexa {

// The connection line from the node symbol to the position; gives its two ends.
void DrawElementLine(const TDrawContext& dc, const TElement& element, const TElementPresentatie& presentation,
                     int32_t state, TSegment& line, uint8_t placement);
void DrawElementLineWithFlags(const TDrawContext& dc, const TElement& element,
                              const TElementPresentatie& presentation, int32_t state, int32_t secondState,
                              TSegment& line, uint8_t placement);

void DrawMachineSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                       const TElementPresentatie& presentation, uint8_t placement, double& centreX, double& centreY);
void DrawSourceSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                      const TElementPresentatie& presentation, uint8_t placement);
void DrawMotorGroupSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                          const TElementPresentatie& presentation, uint8_t placement);
void DrawLoadSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                    const TElementPresentatie& presentation, uint8_t placement);
void DrawCapacitorSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                         const TElementPresentatie& presentation, uint8_t placement);
void DrawShuntCoilSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                         const TElementPresentatie& presentation, uint8_t placement);
void DrawEarthingTransformerSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                                   const TElementPresentatie& presentation, uint8_t placement);
void DrawBatterySymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                       const TElementPresentatie& presentation, uint8_t placement);
void DrawPVSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                  const TElementPresentatie& presentation, uint8_t placement);
// Colour 2 is the pen colour of the second winding and what lies behind it.
void DrawTransformerLoadSymbol(const TDrawContext& dc, int32_t state, const TTrafoBel& load,
                               const TElementPresentatie& presentation, TColor colour2, uint8_t placement);
// The house connection works out its line state from the conductor view (0 L, 1 N, 2 PE, 3 H).
void DrawHouseConnectionSymbol(const TDrawContext& dc, const TAansluiting& connection,
                               const TElementPresentatie& presentation, uint8_t view, uint8_t placement);

}  // namespace wexa
