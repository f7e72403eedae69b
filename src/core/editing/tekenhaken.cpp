/*
 * Connects the editing operations to the schematic drawing by filling each hook with a small
 * lambda that forwards to a drawing function. The lambdas bridge the differences in signature:
 * references become pointers, result structs become separate coordinates, and arguments the
 * editing side does not choose are fixed here. They capture nothing, so the returned hooks can be
 * copied and kept freely.
 */
#include "core/editing/tekenhaken.h"

#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"

namespace wexa {

TTekenHaken DrawingHooks() {
  TTekenHaken h;
  h.FindNearestNodePresentationOnSheet = [](const TKnooppunt& node, const TSheet* sheet, int32_t x, int32_t y) {
    return FindNearestNodePresentationOnSheet(&node, sheet, x, y);
  };
  h.FindPresentationOnSheet = [](const TKardonObject& object, const TSheet* sheet) {
    return FindPresentationOnSheet(&object, sheet);
  };
  h.SetDefaultNodeTextOffsets = [](TKnooppuntPresentatie& p) { SetDefaultNodeTextOffsets(p, 0, true); };
  h.SetDefaultBranchTextOffsets = [](TTak& b, TTakPresentatie& p) { SetDefaultBranchTextOffsets(b, p, 0, true); };
  h.SetDefaultElementTextOffsets = [](TElement& e, TElementPresentatie& p) { SetDefaultElementTextOffsets(e, p, true); };
  h.SetDefaultSecondaryTextOffsets = [](TSecundair& s, TSecundairPresentatie& p) {
    SetDefaultSecondaryTextOffsets(s, p, true);
  };
  h.RouteBranchPresentation = [](TTak& b, TTakPresentatie& p) { RouteBranchPresentation(b, p, 0); };
  h.GetNodeConnectionRange = [](const TKnooppuntPresentatie& n, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
    // The drawing function fills a segment; the hook's callers get its ends as four integers,
    // without needing the drawing types.
    TSegment range;
    GetNodeConnectionRange(n, range);
    x1 = range.X1;
    y1 = range.Y1;
    x2 = range.X2;
    y2 = range.Y2;
  };
  h.PlaceAlongSegment = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t along, int32_t sideways, int32_t l,
                           int32_t& x, int32_t& y) {
    TPoint point;
    // The argument order differs from the hook's: the length goes before along and sideways here.
    // All are integers, so the compiler would not notice a swap.
    GetPointInSegmentFrame(x1, y1, x2, y2, l, along, sideways, point);
    x = point.X;
    y = point.Y;
  };
  h.PlaceElementPresentation = [](TElement& e, TElementPresentatie& p, int32_t x, int32_t y) {
    PlaceElementPresentation(e, p, x, y);
  };
  h.RouteThreeWindingPresentation = [](TDwTrafo& t, TDwTrafoPresentatie& p, int32_t side) {
    RouteThreeWindingPresentation(t, p, side);
  };
  h.SetDefaultThreeWindingTextOffsets = [](TDwTrafo& t, TDwTrafoPresentatie& p) {
    SetDefaultThreeWindingTextOffsets(t, p, 0, true);
  };
  return h;
}

}  // namespace wexa
