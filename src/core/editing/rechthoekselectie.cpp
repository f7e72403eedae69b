/*
 * Turns a rectangle dragged on a sheet into selected objects. SelectInRectangle puts the corners
 * in order, takes the mode from the drag direction and walks the network's lists; SelectWhenPasses
 * tries an object's visible presentations, and PresentationPasses picks the test for its kind. The
 * tests reduce a shape to segments and boxes and put these to TSelectionRect, which carries the
 * rectangle and the mode. The outcome is kept in the objects' Selected flag.
 */
#include "core/editing/rechthoekselectie.h"

#include <algorithm>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// R has to be in order, Left <= Right and Top <= Bottom, because BoxInside compares against its
// sides without swapping them. The corners of the tested box may come in any order.
struct TSelectionRect {
  TRect R;
  bool Inside;

  // The box spanned by two points lies wholly in R.
  bool BoxInside(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return std::min(x1, x2) >= R.Left && std::max(x1, x2) <= R.Right && std::min(y1, y2) >= R.Top &&
           std::max(y1, y2) <= R.Bottom;
  }
  bool BoxInside(const TRect& b) const { return BoxInside(b.Left, b.Top, b.Right, b.Bottom); }
  bool BoxTouches(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return DoesPointPairBoxOverlapRect(x1, y1, x2, y2, R);
  }
  bool BoxTouches(const TRect& b) const { return BoxTouches(b.Left, b.Top, b.Right, b.Bottom); }
  // Stricter than BoxTouches for a slanted line: the box around (0, 0)-(100, 100) overlaps a
  // rectangle 60..90 by 0..20, although the line itself passes it by.
  bool Crosses(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const { return IsSegmentInRect(x1, y1, x2, y2, R); }
  bool Crosses(const TSegment& s) const { return Crosses(s.X1, s.Y1, s.X2, s.Y2); }
  // A segment passes: inside mode its box lies inside, crossing mode it crosses.
  bool Passes(const TSegment& s) const { return Inside ? BoxInside(s.X1, s.Y1, s.X2, s.Y2) : Crosses(s); }
};

// n corners give n - 1 segments. Counting from 1 makes an empty chain or a single corner add
// nothing.
void AddChain(const std::vector<THoekPunt*>& corners, std::vector<TSegment>& segments) {
  for (size_t i = 1; i < corners.size(); ++i)
    segments.push_back({corners[i - 1]->X, corners[i - 1]->Y, corners[i]->X, corners[i]->Y});
}

// Inside mode: every segment passes and there is one; crossing mode: any segment passes.
bool SegmentsPass(const TSelectionRect& r, const std::vector<TSegment>& segments) {
  // all_of is true for an empty list, so without the check a shape without segments would be
  // selected by every rectangle in inside mode.
  if (r.Inside) return !segments.empty() && std::all_of(segments.begin(), segments.end(), [&](auto& s) { return r.Passes(s); });
  return std::any_of(segments.begin(), segments.end(), [&](auto& s) { return r.Passes(s); });
}

bool NodePasses(const TSelectionRect& r, const TKnooppuntPresentatie& p) {
  TRect box;
  GetNodeSymbolRect(p, box);
  return r.Inside ? r.BoxInside(box) : r.BoxTouches(box);
}

bool ElementPasses(const TSelectionRect& r, const TElement& element, const TElementPresentatie& p) {
  TSegment line;
  GetElementEndSegment(element, p, line);
  TRect box;
  GetElementSymbolRect(element, p, box);
  // Inside mode needs both the line and the symbol; in crossing mode either is enough.
  return r.Inside ? r.BoxInside(line.X1, line.Y1, line.X2, line.Y2) && r.BoxInside(box)
                  : r.Crosses(line) || r.BoxTouches(box);
}

// Both corner chains and the middle segment go into one list, so in inside mode a single corner
// outside the rectangle rejects the branch.
bool BranchPasses(const TSelectionRect& r, const TTak& branch, const TTakPresentatie& p) {
  std::vector<TSegment> segments;
  AddChain(p.FirstHoeken, segments);
  AddChain(p.SecHoeken, segments);
  TSegment middle;
  if (GetBranchMiddleSegment(branch, p, middle)) segments.push_back(middle);
  if (SegmentsPass(r, segments)) return true;
  TRect box;
  // The symbol box gives a second chance in crossing mode only, for a rectangle that touches the
  // symbol but none of the lines. It is read after GetBranchMiddleBox has filled it.
  return !r.Inside && GetBranchMiddleBox(branch, p, box) && r.BoxTouches(box);
}

bool ThreeWindingPasses(const TSelectionRect& r, const TDwTrafoPresentatie& p) {
  TRect square;
  GetThreeWindingSymbolRect(p, square);
  std::vector<TSegment> segments;
  for (const auto* side : {&p.FirstHoeken, &p.SecHoeken, &p.ThirdHoeken}) AddChain(*side, segments);
  // Here a transformer without any segments may pass, unlike in SegmentsPass, because its symbol
  // square has already been found inside.
  if (r.Inside) return r.BoxInside(square) && std::all_of(segments.begin(), segments.end(), [&](auto& s) { return r.Passes(s); });
  // The last piece from each chain's final corner to Positie counts in crossing mode only. An
  // empty chain has no final corner, hence the check before back().
  if (p.Positie != nullptr)
    for (const auto* side : {&p.FirstHoeken, &p.SecHoeken, &p.ThirdHoeken})
      if (!side->empty()) segments.push_back({side->back()->X, side->back()->Y, p.Positie->X, p.Positie->Y});
  return r.BoxTouches(square) || SegmentsPass(r, segments);
}

bool SecondaryPasses(const TSelectionRect& r, const TSecundair& secondary, const TSecundairPresentatie& p) {
  TRect box;
  if (!GetSecondarySymbolRect(secondary, p, box)) return false;
  return r.Inside ? r.BoxInside(box) : r.BoxTouches(box);
}

bool TextPasses(const TSelectionRect& r, const TTekst& text, const TTekstPresentatie& p) {
  const int32_t n = text.Strings.Count();
  // Without this a text without lines would skip the loop and be selected in inside mode.
  if (n == 0) return false;
  for (int32_t i = 0; i < n; ++i) {
    const TRect box = GetTextLineBox(text, p, i);
    if (r.Inside && !r.BoxInside(box)) return false;
    if (!r.Inside && r.BoxTouches(box)) return true;
  }
  // Reached when no line decided earlier: in inside mode every line lay inside, in crossing mode
  // none was touched. The mode itself is therefore the answer.
  return r.Inside;
}

bool FramePasses(const TSelectionRect& r, const TKader& frame, const TKaderPresentatie& p) {
  if (p.Soort == ksPolygoon) {
    const size_t n = p.Hoeken.size();
    std::vector<TSegment> edges;
    for (size_t i = 0; i < n; ++i) {
      const THoekPunt* a = p.Hoeken[i];
      // The modulo closes the polygon: with four corners, edge 3 joins corner 3 to corner 0.
      // Without corners the loop does not run, so nothing is divided by zero, and SegmentsPass
      // rejects the empty list.
      const THoekPunt* b = p.Hoeken[(i + 1) % n];
      edges.push_back({a->X, a->Y, b->X, b->Y});
    }
    return SegmentsPass(r, edges);
  }
  TRect b;
  if (!GetFrameBounds(&frame, p, b)) return false;
  // An ellipse is judged by its bounding box, so a crossing rectangle within that box, even in the
  // middle, selects it.
  if (r.Inside || p.Soort == ksEllips) return r.Inside ? r.BoxInside(b) : r.BoxTouches(b);
  // A rectangle or picture frame is touched only by its sides, not by what it surrounds.
  return r.BoxTouches(b.Left, b.Top, b.Right, b.Top) || r.BoxTouches(b.Right, b.Top, b.Right, b.Bottom) ||
         r.BoxTouches(b.Left, b.Top, b.Left, b.Bottom) || r.BoxTouches(b.Left, b.Bottom, b.Right, b.Bottom);
}

bool LegendPasses(const TSelectionRect& r, const TLegendaPresentatie& p) {
  if (r.Inside) return r.BoxInside(p.X1, p.Y1, p.X2, p.Y2);
  // As with a rectangular frame, each side is a box without thickness; a crossing drag that stays
  // wholly within the legend does not select it.
  return r.BoxTouches(p.X1, p.Y1, p.X2, p.Y1) || r.BoxTouches(p.X2, p.Y1, p.X2, p.Y2) ||
         r.BoxTouches(p.X1, p.Y1, p.X1, p.Y2) || r.BoxTouches(p.X1, p.Y2, p.X2, p.Y2);
}

bool PresentationPasses(const TSelectionRect& r, const TKardonObject& o, const TKardonObjectPresentatie& p) {
  // The casts are unchecked: they rely on each object holding presentations of its own kind. A
  // kind not listed is never selected.
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt:
      return NodePasses(r, static_cast<const TKnooppuntPresentatie&>(p));
    case okElement:
      return ElementPasses(r, static_cast<const TElement&>(o), static_cast<const TElementPresentatie&>(p));
    case okTak:
      return BranchPasses(r, static_cast<const TTak&>(o), static_cast<const TTakPresentatie&>(p));
    case okDwTrafo:
      return ThreeWindingPasses(r, static_cast<const TDwTrafoPresentatie&>(p));
    case okSecundair:
      return SecondaryPasses(r, static_cast<const TSecundair&>(o), static_cast<const TSecundairPresentatie&>(p));
    case okTekst:
      return TextPasses(r, static_cast<const TTekst&>(o), static_cast<const TTekstPresentatie&>(p));
    case okKader:
      return FramePasses(r, static_cast<const TKader&>(o), static_cast<const TKaderPresentatie&>(p));
    case okLegenda:
      return LegendPasses(r, static_cast<const TLegendaPresentatie&>(p));
    default:
      return false;
  }
}

// Selects the object when one of its presentations visible on the sheet passes.
bool SelectWhenPasses(const TSelectionRect& r, TKardonObject& o, const TSheet* sheet) {
  // Returning false here makes the result mean newly selected, not selected.
  if (o.Selected) return false;
  for (const TKardonObjectPresentatie* p : o.Presentaties)
    if (IsPresentationVisibleOnSheet(p, sheet) && PresentationPasses(r, o, *p)) {
      o.Selected = true;
      return true;
    }
  return false;
}

template <class List>
bool SelectInList(const TSelectionRect& r, const List& list, const TSheet* sheet) {
  bool any = false;
  // The call stands before || any; the other way round, the first hit would short-circuit and
  // leave the remaining objects unexamined.
  for (auto* o : list)
    if (o != nullptr) any = SelectWhenPasses(r, *o, sheet) || any;
  return any;
}

}  // namespace

bool SelectInRectangle(TNetwerk& network, const TSheet* sheet, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The corners are sorted, but the mode uses the raw order. A drag from (50, 10) to (20, 40)
  // gives Left 20 and Right 50 in crossing mode.
  const TSelectionRect r{{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}, x1 < x2};
  bool any = false;
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    any = SelectWhenPasses(r, *node, sheet) || any;
    // Elements are reached through their node and are tested whether or not the node itself
    // passes.
    any = SelectInList(r, node->ElementLijst, sheet) || any;
  }
  any = SelectInList(r, network.TakLijst, sheet) || any;
  any = SelectInList(r, network.DwTrafoLijst, sheet) || any;
  any = SelectInList(r, network.SecundairLijst, sheet) || any;
  any = SelectInList(r, network.TekstLijst, sheet) || any;
  any = SelectInList(r, network.KaderLijst, sheet) || any;
  any = SelectInList(r, network.LegendaLijst, sheet) || any;
  return any;
}

}  // namespace wexa
