// Drawing switchgear and measuring objects at the end of their carrier: the symbol of each
// kind on the carrier's end segment, the dotted lines of a differential protection zone,
// the text block and the note. The symbol routines are also used for a cable's auxiliary
// conductors and by the detail window (with a length of 0, on the segment's first point).
#pragma once

#include <cstdint>

#include "core/drawing/canvasprim.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstplaatsen.h"

namespace wexa {

// The functions a circuit breaker shows; directions 0 both ways, 1 forward, -1 backward.
struct TBreakerLook {
  bool LoadSwitchLook = false, RemoteIndication = false, RemoteControl = false;
  bool Stroom1 = false, Stroom2 = false, Aard1 = false, Aard2 = false, Spanning = false;
  bool Differential = false, Distance = false, Unbalance = false, Thermal = false, EarthDifferential = false;
  int32_t StroomRichting1 = 0, StroomRichting2 = 0, AardRichting1 = 0, AardRichting2 = 0, SpanningRichting = 0;
  int32_t DistanceDirection = 0;
};

// The texts go where the context's sheet layout puts them, else at their stored place.
void TekenSecundair(const TSecundair& secondary, const TSheet* sheet, const TDrawContext& dc, bool resultMode,
                    bool verticalTexts);
// g is the size step, side the side sign (-1 on the other side), L the end segment's
// rounded length.
void DrawLoadSwitchSymbol(const TDrawContext& dc, bool makingCapacity, bool isolating, bool remoteControl, int32_t g,
                          const TSegment& segment, int32_t L);
void DrawFuseSymbol(const TDrawContext& dc, int32_t g, const TSegment& segment, int32_t L);
void DrawCircuitBreakerSymbol(const TDrawContext& dc, const TBreakerLook& look, int32_t side, int32_t g,
                              const TSegment& segment, int32_t L);
void DrawFaultIndicatorSymbol(const TDrawContext& dc, int32_t currentClass, bool remoteIndication, int32_t side,
                              int32_t g, const TSegment& segment, int32_t L);
void DrawMeasuringFieldSymbol(const TDrawContext& dc, bool voltage, bool current1, bool current2, int32_t afstand,
                              int32_t side, int32_t g, const TSegment& segment, int32_t L);
// The symbol of the object's kind on the segment (a measuring field afstand from its start).
void DrawSecondaryKindSymbol(const TDrawContext& dc, const TSecundair& secondary, int32_t afstand, int32_t side,
                             int32_t g, const TSegment& segment, int32_t L);
void DrawSecondaryTexts(const TSecundair& secondary, const TSecundairPresentatie& presentation,
                        const TDrawContext& dc, bool resultMode, bool verticalTexts);

}  // namespace wexa
