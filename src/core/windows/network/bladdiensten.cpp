#include "core/windows/network/bladdiensten.h"

#include "core/drawing/tekenbereik.h"
#include "core/editing/raaktest.h"
#include "core/editing/rechthoekselectie.h"
#include "core/model/options.h"

namespace wexa {

namespace {

bool VerticaleElementTeksten() { return ProgramOptions && ProgramOptions->VerticaleTeksten; }

}  // namespace

TBladDiensten StandaardBladDiensten() {
  TBladDiensten d;
  d.FindObjectAtPoint = [](TNetwerk& n, const TSheet* sheet, TPoint w, bool resultMode, double zoom, THitInfo& hit) {
    const TSheetHit h = FindObjectAtPoint(n, sheet, w.X, static_cast<float>(zoom), w.Y, resultMode);
    if (!h.Object) return false;
    hit.Object = h.Object;
    hit.Presentatie = h.Presentatie;
    hit.Part = h.Part;
    hit.Hoek1 = h.HoekPunt1;
    hit.Hoek2 = h.HoekPunt2;
    return true;
  };
  d.FindRailSystemAtPoint = [](TNetwerk& n, const TSheet* sheet, TPoint w) {
    return FindRailSystemAtPoint(n, sheet, w.X, w.Y);
  };
  d.SelectInRectangle = [](TNetwerk& n, const TSheet* sheet, TPoint a, TPoint b) {
    return SelectInRectangle(n, sheet, a.X, a.Y, b.X, b.Y);
  };
  d.GetSheetDrawingExtent = [](const TNetwerk& n, const TSheet* sheet, bool resultMode, TPoint& centre, TRect& extent,
                               bool onlySelected) {
    return GetSheetDrawingExtent(n, sheet, resultMode, centre, extent, VerticaleElementTeksten(), onlySelected);
  };
  d.GetObjectExtentOnSheet = [](const TKardonObject* o, const TSheet* sheet, bool resultMode, TRect& extent) {
    return GetObjectExtentOnSheet(o, sheet, resultMode, extent, VerticaleElementTeksten());
  };
  return d;
}

}  // namespace wexa
