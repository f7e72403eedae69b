// Readable failure messages for points and rectangles of the drawing plane.
#pragma once

#include <ostream>

#include "core/model/kardonobject.h"

namespace wexa {

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}

}  // namespace wexa
