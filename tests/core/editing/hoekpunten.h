// Corner points written and compared as plain coordinate pairs in the tests of sheet editing.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/model/takken.h"

namespace wexa::hoekpunten {

struct Pt {
  int32_t x, y;
  friend bool operator==(const Pt&, const Pt&) = default;
  friend void PrintTo(const Pt& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
};

inline std::vector<Pt> Points(const std::vector<THoekPunt*>& list) {
  std::vector<Pt> out;
  for (const THoekPunt* h : list) out.push_back({h->X, h->Y});
  return out;
}

// Appends new corners, owned by the list.
inline void SetCorners(std::vector<THoekPunt*>& list, const std::vector<Pt>& points) {
  for (const Pt& p : points) list.push_back(new THoekPunt{p.x, p.y});
}

}  // namespace wexa::hoekpunten
