#include "core/windows/network/bladdiensten.h"

#include <algorithm>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"

namespace wexa {

namespace {

// The box of the node symbols shown on the sheet (of the selected ones only) and the mean
// of their positions: enough to fit a sheet into the window.
bool KnoopBereik(const TNetwerk& n, const TSheet* sheet, bool, TPoint& centre, TRect& extent, bool onlySelected) {
  bool iets = false;
  TRect box{};
  int64_t sx = 0, sy = 0, aantal = 0;
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!k || IsObjectDeleted(k) || (onlySelected && !k->Selected)) continue;
    for (const TKardonObjectPresentatie* p : k->Presentaties) {
      if (!IsPresentationVisibleOnSheet(p, sheet)) continue;
      const auto& kp = *static_cast<const TKnooppuntPresentatie*>(p);
      TRect r{};
      GetNodeSymbolRect(kp, r);
      box = iets ? TRect{std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
                         std::max(box.Bottom, r.Bottom)}
                 : r;
      iets = true;
      sx += kp.X;
      sy += kp.Y;
      ++aantal;
    }
  }
  if (!iets) return false;
  extent = box;
  centre = {static_cast<int32_t>(sx / aantal), static_cast<int32_t>(sy / aantal)};
  return true;
}

}  // namespace

TBladDiensten StandaardBladDiensten() {
  TBladDiensten d;
  d.GetSheetDrawingExtent = KnoopBereik;
  return d;
}

}  // namespace wexa
