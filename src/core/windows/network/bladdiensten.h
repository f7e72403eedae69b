// The sheet services a network window uses by default: hit testing, rectangle selection,
// extents and dragging, bound to the sheet functions of the drawing and editing code.
#pragma once

#include "core/windows/network/vensterdiensten.h"

namespace wexa {

TBladDiensten StandaardBladDiensten();

}  // namespace wexa
