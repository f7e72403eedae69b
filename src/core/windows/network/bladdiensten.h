// The sheet services a network window uses by default, bound to the sheet functions of the
// drawing and editing code: hit testing, the rail system under a point, rectangle selection
// and the extents of a sheet, its selection and one object, and the drag of objects with its
// tidying afterwards.
#pragma once

#include "core/windows/network/vensterdiensten.h"

namespace wexa {

TBladDiensten StandaardBladDiensten();

}  // namespace wexa
