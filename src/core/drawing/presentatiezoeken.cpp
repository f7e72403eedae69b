/*
 * Picks one presentation of an object by walking its list up to three times, each time with a
 * weaker test, so an earlier pass outranks list order. PassTest holds the three tests and is
 * shared by the plain search and the nearest-node search. The fall-back search starts with the
 * plain one and leaves the sheet only when that finds nothing. Nothing here changes the model.
 */
#include "core/drawing/presentatiezoeken.h"

#include "core/drawing/symboolgeometrie.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/predicaten.h"

namespace wexa {

namespace {

// Pass 0 is the strictest test and 2 the weakest, so callers must count upwards.
bool PassTest(int pass, const TKardonObjectPresentatie* p, const TSheet* sheet) {
  switch (pass) {
    case 0:
      return IsPresentationVisibleOnSheet(p, sheet);
    case 1:
      return IsPresentationPresentOnSheet(p, sheet);
    default:
      return IsPresentationOnSheet(p, sheet);
  }
}

}  // namespace

TKardonObjectPresentatie* FindPresentationOnSheet(const TKardonObject* object, const TSheet* sheet) {
  if (object == nullptr) return nullptr;
  for (int pass = 0; pass < 3; ++pass)
    for (TKardonObjectPresentatie* p : object->Presentaties)
      if (p != nullptr && PassTest(pass, p, sheet)) return p;
  return nullptr;
}

TKardonObjectPresentatie* FindPresentationOnSheetOrFirst(const TKardonObject* object, const TSheet* sheet) {
  if (TKardonObjectPresentatie* p = FindPresentationOnSheet(object, sheet)) return p;
  if (object == nullptr) return nullptr;
  // From here the sheet no longer counts, only the presentation's own flags.
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (p != nullptr && p->Visible) return p;
  for (TKardonObjectPresentatie* p : object->Presentaties)
    if (p != nullptr && p->Present) return p;
  return object->Presentaties.empty() ? nullptr : object->Presentaties.front();
}

bool HasMultiplePresentations(const TKardonObject* object) {
  if (object == nullptr) return false;
  int count = 0;
  for (const TKardonObjectPresentatie* p : object->Presentaties)
    if (p != nullptr && !IsPresentationDeleted(p) && ++count > 1) return true;
  return false;
}

TKnooppuntPresentatie* FindNearestNodePresentationOnSheet(const TKnooppunt* node, const TSheet* sheet, int32_t x,
                                                          int32_t y) {
  if (node == nullptr) return nullptr;
  // The distance is compared within one pass only, so a visible symbol far away still beats a
  // hidden one under the point.
  for (int pass = 0; pass < 3; ++pass) {
    TKnooppuntPresentatie* best = nullptr;
    int32_t bestDistance = 0;
    for (TKardonObjectPresentatie* p : node->Presentaties) {
      if (p == nullptr || !PassTest(pass, p, sheet)) continue;
      auto* np = static_cast<TKnooppuntPresentatie*>(p);
      TRect box;
      GetNodeSymbolRect(*np, box);
      int32_t cx = x, cy = y;
      // The distance runs to the nearest point of the box: for a box from 0 to 20 both ways, the
      // point (30, 10) becomes (20, 10), at distance 10.
      ClampPointToPointPairBox(cx, cy, box.Left, box.Top, box.Right, box.Bottom);
      const int32_t d = GetPointDistanceRounded(x, y, cx, cy);
      if (best == nullptr || d < bestDistance) {
        best = np;
        bestDistance = d;
      }
    }
    if (best != nullptr) return best;
  }
  return nullptr;
}

}  // namespace wexa
