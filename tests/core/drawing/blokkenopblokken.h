// The text blocks of a sheet's layout that lie on one another: every pair whose boxes share
// some area (touching edges do not), as the text-layout tests and the drawing benchmark count
// them. It reads only the layout's entries, which every build of the layout has.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/drawing/tekstplaatsen.h"

namespace wexa::blokken {

// A block of a presentation (its number as the layout gives it) where the layout put it.
struct TBlok {
  const TKardonObjectPresentatie* Van;
  int32_t Nr;
  TRect R;
};

inline bool OpElkaar(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Every block of the layout that holds text.
inline std::vector<TBlok> Blokken(const TSheetTextLayout& layout) {
  std::vector<TBlok> blokken;
  for (const auto& [p, e] : layout.Entries)
    for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
      if ((e.WithBox & (1u << b)) != 0) blokken.push_back({p, b, e.Box[b]});
  return blokken;
}

// The pairs of blocks on one another, found along x: each block against those that begin
// before it ends.
inline std::vector<std::pair<TBlok, TBlok>> BlokkenOpBlokken(const TSheetTextLayout& layout) {
  std::vector<TBlok> blokken = Blokken(layout);
  std::sort(blokken.begin(), blokken.end(), [](const TBlok& a, const TBlok& b) { return a.R.Left < b.R.Left; });
  std::vector<std::pair<TBlok, TBlok>> paren;
  for (size_t i = 0; i < blokken.size(); ++i)
    for (size_t j = i + 1; j < blokken.size() && blokken[j].R.Left < blokken[i].R.Right; ++j)
      if (OpElkaar(blokken[i].R, blokken[j].R)) paren.push_back({blokken[i], blokken[j]});
  return paren;
}

}  // namespace wexa::blokken
