/*
 * Builds the standard set of sheet services, a table of lambdas that connects a window to the free
 * functions for hit testing, selecting, measuring and dragging. The lambdas capture nothing: what
 * a drag needs to remember is kept as picks and marks in the network. A drag starts from the
 * THitInfo that FindObjectAtPoint fills. MarkForDrag and PrepareDrag choose from it between one
 * presentation and the whole selection, MoveDraggedBy shifts what was prepared, and TidyAfterDrag
 * cleans up by the kind of object hit.
 */
#include "core/windows/network/bladdiensten.h"

#include "core/drawing/tekenbereik.h"
#include "core/editing/opruimen.h"
#include "core/editing/raaktest.h"
#include "core/editing/rechthoekselectie.h"
#include "core/editing/slepen.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// Read anew at every measurement, so a changed option counts at once. Without options the texts
// are taken as not vertical.
bool VerticaleElementTeksten() { return ProgramOptions && ProgramOptions->VerticaleTeksten; }

// A branch, three-winding transformer or element moves alone (its grabbed presentation or
// corners); the symbol of a node, text, frame or legend takes the selection with it.
bool SleeptAlleen(uint8_t soort) { return soort == okTak || soort == okDwTrafo || soort == okElement; }

}  // namespace

TBladDiensten StandaardBladDiensten() {
  TBladDiensten d;
  d.FindObjectAtPoint = [](TNetwerk& n, const TSheet* sheet, TPoint w, bool resultMode, double zoom, THitInfo& hit) {
    // The zoom stands between X and Y in this call, so take care not to swap the arguments. After
    // a miss hit is left as it was.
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
                               bool onlySelected, TTextsOf texts) {
    return GetSheetDrawingExtent(n, sheet, resultMode, centre, extent, VerticaleElementTeksten(), onlySelected, texts);
  };
  d.GetObjectExtentOnSheet = [](const TNetwerk& n, const TKardonObject* o, const TSheet* sheet, bool resultMode,
                                 TRect& extent, TTextsOf texts) {
    return GetObjectExtentOnSheet(n, o, sheet, resultMode, extent, VerticaleElementTeksten(), texts);
  };
  d.MarkForDrag = [](TNetwerk& n, const TSheet* sheet, const THitInfo& hit) {
    // Old picks go first, otherwise presentations of an earlier drag would move along.
    UnpickAllPresentations(n);
    const uint8_t soort = GetObjectKindCode(hit.Object);
    // A hit without a presentation falls back to the selection. The branches below can therefore
    // cast a presentation that is not null, to the type that goes with the object's kind.
    if (!SleeptAlleen(soort) || !hit.Presentatie) {
      PickPresentationsForDrag(n, sheet);
    } else if (soort == okTak) {
      PickBranchPresentation(*static_cast<TTakPresentatie*>(hit.Presentatie), n);
    } else if (soort == okDwTrafo) {
      PickThreeWindingPresentation(*static_cast<TDwTrafoPresentatie*>(hit.Presentatie), n);
    } else {
      PickElementPresentation(*static_cast<TElementPresentatie*>(hit.Presentatie), n);
    }
  };
  d.PrepareDrag = [](TNetwerk& n, const TSheet*, const THitInfo& hit) {
    ClearDragMarks(n);
    const uint8_t soort = GetObjectKindCode(hit.Object);
    if (!SleeptAlleen(soort) || !hit.Presentatie) {
      PrepareSelectionDrag(n);
    } else if (soort == okTak) {
      // Branches and three-winding transformers also pass on the two corner points from the hit.
      // An element is prepared without them.
      PrepareBranchDrag(*static_cast<TTakPresentatie*>(hit.Presentatie), hit.Hoek1, hit.Hoek2, n);
    } else if (soort == okDwTrafo) {
      PrepareThreeWindingDrag(*static_cast<TDwTrafoPresentatie*>(hit.Presentatie), hit.Hoek1, hit.Hoek2, n);
    } else {
      PrepareElementDrag(*static_cast<TElementPresentatie*>(hit.Presentatie), n);
    }
  };
  d.MoveDraggedBy = [](TNetwerk& n, TPoint delta) { MoveDraggedBy(n, delta.X, delta.Y); };
  d.TidyAfterDrag = [](TNetwerk& n, const TSheet*, const THitInfo& hit) {
    switch (GetObjectKindCode(hit.Object)) {
      case okTak:
        if (hit.Presentatie) TidyBranchCorners(*static_cast<TTakPresentatie*>(hit.Presentatie));
        break;
      case okDwTrafo:
        if (hit.Presentatie) TidyThreeWindingCorners(*static_cast<TDwTrafoPresentatie*>(hit.Presentatie));
        break;
      case okElement:
      case okSecundair: break;  // they slide along their node or carrier
      default:
        // Here a whole selection was moved, so the tidying covers the network instead of one
        // presentation. Corners are tidied before branches are routed around symbols.
        TidyCornerPoints(n, false);
        RouteDraggedBranchesAroundSymbols(n);
        break;
    }
  };
  d.TidyAfterResize = [](TNetwerk&, const TSheet*, const THitInfo& hit) {
    if (GetObjectKindCode(hit.Object) == okKader && hit.Presentatie)
      TidyFrameCorners(*static_cast<TKaderPresentatie*>(hit.Presentatie));
  };
  d.ResetDefaultTextOffsets = [](TNetwerk& n) { ResetDraggedTextOffsets(n); };
  d.ExtendRectByNode = [](const TKnooppunt& k, const TSheet* sheet, TRect& r) {
    // The first presentation on this sheet that is not deleted is used and the search stops there.
    // If there is none, the rectangle stays unchanged.
    for (const TKardonObjectPresentatie* p : k.Presentaties)
      if (p->Sheet == sheet && !p->Deleted) {
        ExtendRectByNode(k, *static_cast<const TKnooppuntPresentatie*>(p), r);
        return;
      }
  };
  return d;
}

}  // namespace wexa
