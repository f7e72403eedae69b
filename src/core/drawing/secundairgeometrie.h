// Where a switchgear or measuring object lies on its carrier: the rectangle its symbol
// covers, the point where it sits, the current class of a fault indicator, the direction of
// a breaker's distance protection and a point's offset from the carrier's line.
#pragma once

#include <cstdint>

#include "core/model/kardonobject.h"

namespace wexa {

bool GetSecondarySymbolRect(const TSecundair& secondary, const TSecundairPresentatie& presentation, TRect& rect);
bool GetSecondaryDrawPosition(const TSecundair& secondary, const TSecundairPresentatie& presentation,
                              TPoint& position);
// 1 below 150 A, 2 below 250 A, 3 below 500 A, else 4 (also for a value that is no number).
int32_t FaultIndicatorClassOfCurrent(double current);
int32_t FaultIndicatorCurrentClass(const TVerklikker& indicator);
// -1, 0 or 1, passed to the breaker symbol beside the breaker's own direction fields.
int32_t GetDistanceProtectionDirection(const TVermogenSchakelaar& breaker);
// The signed distance of (x, y) from the line through the carrier's end segment, positive
// on the side where the symbol stands when Overzijde is off; 0 without an end segment.
int32_t GetOffsetFromSecondaryLine(const TSecundair& secondary, const TSecundairPresentatie& presentation, int32_t x,
                                   int32_t y);

}  // namespace wexa
