#include "core/drawing/tekstplaatsen.h"

#include <cstdlib>

#include "core/drawing/canvasprim.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstposities.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// The room left between a moved block and the block it was moved off.
constexpr int32_t BlockGap = 2;

bool BoxesOverlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The direction a block is moved in: along x or y, to the larger or smaller side.
struct TAway {
  bool AlongY{true};
  int32_t Sign{1};
};

// Away from a line from (x1, y1) to (x2, y2) on the side the offset already lies: across a
// steep line sideways, across any other line up or down.
TAway AwayFromLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TPoint& offset) {
  if (IsSteep(x1, y1, x2, y2) && !(x1 == x2 && y1 == y2)) return {false, offset.X < 0 ? -1 : 1};
  return {true, offset.Y < 0 ? -1 : 1};
}

// The offset moved along the direction until the block's box lies on none of the taken
// boxes; box(offset, rect) gives the box at an offset, false for a block without text. A
// block that cannot be cleared in a few steps stays where the last step put it.
template <class Box>
TPoint ClearOf(TPoint offset, TAway away, const std::vector<TRect>& taken, Box box) {
  for (size_t round = 0; round <= taken.size() + 1; ++round) {
    TRect r{};
    if (!box(offset, r)) return offset;
    const TRect* hit = nullptr;
    for (const TRect& t : taken)
      if (BoxesOverlap(r, t)) {
        hit = &t;
        break;
      }
    if (hit == nullptr) return offset;
    int32_t d;
    if (away.AlongY)
      d = away.Sign > 0 ? CheckedAdd(CheckedSub(hit->Bottom, r.Top), BlockGap)
                        : CheckedSub(CheckedSub(hit->Top, r.Bottom), BlockGap);
    else
      d = away.Sign > 0 ? CheckedAdd(CheckedSub(hit->Right, r.Left), BlockGap)
                        : CheckedSub(CheckedSub(hit->Left, r.Right), BlockGap);
    int32_t& axis = away.AlongY ? offset.Y : offset.X;
    axis = CheckedAdd(axis, d);
  }
  return offset;
}

// A block at its stored offset, or, while that is still its default, clear of the taken boxes.
template <class Box>
TPoint Place(const TPoint& stored, bool haveDefault, const TPoint& byDefault, TAway away,
             const std::vector<TRect>& taken, Box box) {
  if (!haveDefault || !(stored == byDefault) || taken.empty()) return stored;
  return ClearOf(stored, away, taken, box);
}

template <class Box>
void Take(std::vector<TRect>& taken, const TPoint& offset, Box box) {
  TRect r{};
  if (box(offset, r)) taken.push_back(r);
}

bool StraightUpDown(const TSegment& s) { return s.X1 == s.X2 && s.Y1 != s.Y2; }

// The box makers of the blocks of one branch presentation.
struct TBranchBlocks {
  const TTak& B;
  const TTakPresentatie& P;
  bool Result;
  bool Forced;

  const TStringList& Lines(int32_t block) const {
    switch (block) {
      case 1:
        return Result ? B.ResultFirstStrings : B.EditFirstStrings;
      case 2:
        return Result ? B.ResultSecStrings : B.EditSecStrings;
      case 3:
        return Result ? B.ResultMidStrings : B.EditMidStrings;
      default:
        return B.StoringStrings;
    }
  }
  bool End(int32_t end, const TPoint& o, TRect& r) const {
    TPoint e;
    if (!GetBranchEndPoint(B, P, end, e)) return false;
    TSegment s;
    const bool upDown = GetBranchConnectionSegment(B, P, end, s) && StraightUpDown(s);
    return GetTextBlockBox(Lines(end), P.TekstGrootte, P.TekstOpDeKop, e.X, e.Y, o.X, o.Y,
                           IsTextBlockVertical(Forced, upDown, o.X, o.Y, false), r);
  }
  bool Middle(const TPoint& o, TRect& r) const {
    TSegment m;
    if (!GetBranchMiddleSegment(B, P, m)) return false;
    return GetSegmentTextBlockBox(Lines(3), P.TekstGrootte, P.TekstOpDeKop, m.X1, m.Y1, m.X2, m.Y2, o.X, o.Y,
                                  IsTextBlockVertical(Forced, StraightUpDown(m), o.X, o.Y, true), r);
  }
  bool Fault(const TPoint& o, TRect& r) const {
    TPoint m;
    if (!Result || !GetBranchMiddlePoint(B, P, m)) return false;
    return GetTextBlockBox(Lines(4), P.TekstGrootte, P.TekstOpDeKop, m.X, m.Y, o.X, o.Y, false, r);
  }
};

struct TElementBlocks {
  const TElement& E;
  const TElementPresentatie& P;
  bool Result;
  bool Forced;

  bool Block(const TStringList& lines, const TPoint& o, TRect& r) const {
    TPoint c;
    GetElementConnectionPoint(E, P, c);
    const bool upDown = P.X == c.X && P.Y != c.Y;
    return GetTextBlockBox(lines, P.TekstGrootte, P.TekstOpDeKop, c.X, c.Y, o.X, o.Y,
                           IsTextBlockVertical(Forced, upDown, o.X, o.Y, false), r);
  }
  bool First(const TPoint& o, TRect& r) const {
    return Block(Result ? E.ResultFirstStrings : E.EditFirstStrings, o, r);
  }
  bool Sym(const TPoint& o, TRect& r) const { return Block(Result ? E.ResultSymStrings : E.EditSymStrings, o, r); }
};

struct TNodeBlocks {
  const TKnooppunt& N;
  const TKnooppuntPresentatie& P;
  bool Result;

  bool Up(const TPoint& o, TRect& r) const {
    if (P.SchuineTekst) return false;  // slanted blocks keep their own place
    return GetTextBlockBox(Result ? N.ResultUpStrings : N.EditUpStrings, P.TekstGrootte, P.TekstOpDeKop, P.X, P.Y,
                           o.X, o.Y, false, r);
  }
  bool Fault(const TPoint& o, TRect& r) const {
    if (!Result) return false;
    int32_t x, y;
    GetNodeFaultAnchor(P, x, y);
    return GetTextBlockBox(N.StoringStrings, P.TekstGrootte, P.TekstOpDeKop, x, y, o.X, o.Y, false, r);
  }
};

// The boxes that the branches and the elements drawn at the node presentation put around it:
// every text block of a branch that ends there and the symbol of a transformer or coil on it,
// the element blocks and symbols.
void NeighbourBoxes(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode, bool forced,
                    std::vector<TRect>& taken) {
  for (const std::vector<TTak*>* list : {&node.FirstTakken, &node.SecTakken})
    for (const TTak* b : *list) {
      if (b == nullptr) continue;
      for (const TKardonObjectPresentatie* q : b->Presentaties) {
        const auto* bp = static_cast<const TTakPresentatie*>(q);
        if (bp->Deleted || !bp->Visible || bp->Sheet != p.Sheet) continue;
        if (bp->FirstKnooppuntPresentatie != &p && bp->SecKnooppuntPresentatie != &p) continue;
        GetBranchTextBoxes(*b, *bp, resultMode, forced, taken);
        TRect symbol;
        if (GetBranchMiddleBox(*b, *bp, symbol)) taken.push_back(symbol);
      }
    }
  for (const TElement* e : node.ElementLijst) {
    if (e == nullptr) continue;
    for (const TKardonObjectPresentatie* q : e->Presentaties) {
      const auto* ep = static_cast<const TElementPresentatie*>(q);
      if (ep->Deleted || !ep->Visible || ep->Sheet != p.Sheet || ep->KnooppuntPresentatie != &p) continue;
      TRect symbol;
      GetElementSymbolRect(*e, *ep, symbol);
      taken.push_back(symbol);
      if (!ep->GeenTekst) GetElementTextBoxes(*e, *ep, resultMode, forced, taken);
    }
  }
}

bool LiesClear(const TRect& r, const std::vector<TRect>& taken) {
  for (const TRect& t : taken)
    if (BoxesOverlap(r, t)) return false;
  return true;
}

// The node's texts at their default, or when that place is taken, at the first free one of
// the mirrored places around the symbol (below it, then on its left for a point symbol; the
// other side of a vertical rail, the other end of a horizontal one), or else moved away from
// the symbol until free.
template <class Box>
TPoint PlaceNodeTexts(const TKnooppuntPresentatie& p, const TPoint& stored, const TPoint& byDefault,
                      const std::vector<TRect>& taken, Box box) {
  if (!(stored == byDefault) || taken.empty()) return stored;
  std::vector<TPoint> candidates{byDefault};
  if (p.Symbool == ksVerticaal)
    candidates.push_back({byDefault.X, -byDefault.Y});
  else if (p.Symbool == ksHorizontaal)
    candidates.push_back({-byDefault.X, byDefault.Y});
  else
    candidates.insert(candidates.end(), {{byDefault.X, -byDefault.Y},
                                         {-byDefault.X, byDefault.Y},
                                         {-byDefault.X, -byDefault.Y}});
  for (const TPoint& c : candidates) {
    TRect r{};
    if (!box(c, r) || LiesClear(r, taken)) return c;
  }
  return ClearOf(byDefault, TAway{true, byDefault.Y < 0 ? -1 : 1}, taken, box);
}

// The end blocks, at their stored offsets, of the branches that come before this one at the
// node presentation of its end: the node's branches that start there, then those that end
// there, in list order.
void EarlierEndBoxes(const TTak& branch, const TTakPresentatie& p, int32_t end, bool resultMode, bool forced,
                     std::vector<TRect>& taken) {
  const TKnooppunt* node = end == 1 ? branch.FirstKnoop : branch.SecKnoop;
  const TKnooppuntPresentatie* np = end == 1 ? p.FirstKnooppuntPresentatie : p.SecKnooppuntPresentatie;
  if (node == nullptr || np == nullptr) return;
  for (int32_t listEnd = 1; listEnd <= 2; ++listEnd)
    for (const TTak* o : listEnd == 1 ? node->FirstTakken : node->SecTakken) {
      if (o == &branch && listEnd == end) return;
      if (o == nullptr || o == &branch) continue;
      for (const TKardonObjectPresentatie* q : o->Presentaties) {
        const auto* op = static_cast<const TTakPresentatie*>(q);
        if (op->Deleted || !op->Visible || op->Sheet != p.Sheet || op->GeenTekst ||
            (listEnd == 1 ? op->FirstKnooppuntPresentatie : op->SecKnooppuntPresentatie) != np)
          continue;
        const TBranchBlocks other{*o, *op, resultMode, forced};
        const TPoint stored = listEnd == 1 ? TPoint{op->FirstStringsX, op->FirstStringsY}
                                           : TPoint{op->SecStringsX, op->SecStringsY};
        TRect r{};
        if (other.End(listEnd, stored, r)) taken.push_back(r);
      }
    }
}

}  // namespace

bool IsTextBlockVertical(bool forced, bool straightUpDown, int32_t dx, int32_t dy, bool middle) {
  if (forced) return true;
  return DrawingOptions().VerticaleTeksten && straightUpDown && std::abs(dx) < DrawingGridStep / 2 &&
         (middle || std::abs(dy) < 2 * DrawingGridStep);
}

void GetBranchTextPlaces(const TTak& branch, const TTakPresentatie& p, bool resultMode, bool verticalTexts,
                         TBranchTextPlaces& places) {
  places = {{p.FirstStringsX, p.FirstStringsY},
            {p.SecStringsX, p.SecStringsY},
            {p.MidStringsX, p.MidStringsY},
            {p.StoringStringsX, p.StoringStringsY}};
  if (p.GeenTekst) return;
  const TBranchBlocks blocks{branch, p, resultMode, verticalTexts};
  const auto middle = [&](const TPoint& o, TRect& r) { return blocks.Middle(o, r); };
  const auto fault = [&](const TPoint& o, TRect& r) { return blocks.Fault(o, r); };
  std::vector<TRect> taken;
  TPoint d;
  TSegment s;
  for (int32_t end = 1; end <= 2; ++end) {
    const auto box = [&](const TPoint& o, TRect& r) { return blocks.End(end, o, r); };
    TPoint& place = end == 1 ? places.First : places.Sec;
    if (GetBranchConnectionSegment(branch, p, end, s)) {
      std::vector<TRect> around = taken;
      EarlierEndBoxes(branch, p, end, resultMode, verticalTexts, around);
      const bool byDefault = GetDefaultBranchTextOffset(branch, p, end, d);
      place = Place(place, byDefault, d, AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, place), around, box);
    }
    Take(taken, place, box);
  }
  if (GetBranchMiddleSegment(branch, p, s)) {
    const bool byDefault = GetDefaultBranchTextOffset(branch, p, 3, d);
    TRect symbol;
    std::vector<TRect> withSymbol = taken;
    if (GetBranchMiddleBox(branch, p, symbol)) withSymbol.push_back(symbol);
    places.Mid =
        Place(places.Mid, byDefault, d, AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, places.Mid), withSymbol, middle);
  }
  Take(taken, places.Mid, middle);
  if (resultMode) {
    const bool byDefault = GetDefaultBranchTextOffset(branch, p, 4, d);
    places.Fault = Place(places.Fault, byDefault, d, TAway{true, 1}, taken, fault);
  }
}

void GetElementTextPlaces(const TElement& element, const TElementPresentatie& p, bool resultMode,
                          bool verticalTexts, TElementTextPlaces& places) {
  places = {{p.FirstStringsX, p.FirstStringsY}, {p.SymStringsX, p.SymStringsY}};
  if (p.GeenTekst) return;
  const TElementBlocks blocks{element, p, resultMode, verticalTexts};
  const auto first = [&](const TPoint& o, TRect& r) { return blocks.First(o, r); };
  const auto sym = [&](const TPoint& o, TRect& r) { return blocks.Sym(o, r); };
  std::vector<TRect> taken;
  Take(taken, places.First, first);
  TPoint f, s, n;
  const bool byDefault = GetDefaultElementTextOffsets(element, p, f, s, n);
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  const bool alongY = std::abs(int64_t(p.Y) - c.Y) >= std::abs(int64_t(p.X) - c.X);
  const TAway away{alongY, (alongY ? p.Y < c.Y : p.X < c.X) ? -1 : 1};
  places.Sym = Place(places.Sym, byDefault, s, away, taken, sym);
}

void GetNodeTextPlaces(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode, bool verticalTexts,
                       TNodeTextPlaces& places) {
  places = {{p.UpStringsX, p.UpStringsY}, {p.StoringStringsX, p.StoringStringsY}};
  if (p.GeenTekst) return;
  const TNodeBlocks blocks{node, p, resultMode};
  const auto up = [&](const TPoint& o, TRect& r) { return blocks.Up(o, r); };
  const auto fault = [&](const TPoint& o, TRect& r) { return blocks.Fault(o, r); };
  std::vector<TRect> taken;
  NeighbourBoxes(node, p, resultMode, verticalTexts, taken);
  TPoint d;
  if (GetDefaultNodeTextOffset(p, 3, d)) places.Up = PlaceNodeTexts(p, places.Up, d, taken, up);
  Take(taken, places.Up, up);
  if (resultMode && GetDefaultNodeTextOffset(p, 4, d))
    places.Fault = Place(places.Fault, true, d, TAway{true, 1}, taken, fault);
}

bool GetSecondaryTextPlace(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                           bool verticalTexts, TPoint& place) {
  place = {p.StringsX, p.StringsY};
  TPoint pos;
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  const TStringList& lines = resultMode ? secondary.ResultStrings : secondary.EditStrings;
  const auto box = [&](const TPoint& o, TRect& r) {
    return GetTextBlockBox(lines, p.TekstGrootte, p.TekstOpDeKop, pos.X, pos.Y, o.X, o.Y, verticalTexts, r);
  };
  const TKardonObjectPresentatie* cp = p.KardonObjectPresentatie;
  if (secondary.KardonObject == nullptr || cp == nullptr || GetObjectKindCode(secondary.KardonObject) != okTak ||
      (secondary.Zijde != 1 && secondary.Zijde != 2))
    return true;
  // Only a place still at its default is looked at.
  const auto& branch = static_cast<const TTak&>(*secondary.KardonObject);
  const auto& bp = static_cast<const TTakPresentatie&>(*cp);
  const TKnooppuntPresentatie* np = secondary.Zijde == 1 ? bp.FirstKnooppuntPresentatie : bp.SecKnooppuntPresentatie;
  TSegment s;
  if (np == nullptr || !GetBranchConnectionSegment(branch, bp, secondary.Zijde, s)) return true;
  TPoint d;
  GetSecondaryTextOffset(s.X1, s.Y1, s.X2, s.Y2, bp.Dikte, *np, d.X, d.Y);
  if (!(place == d)) return true;
  std::vector<TRect> taken;
  GetBranchTextBoxes(branch, bp, resultMode, verticalTexts, taken);
  TRect symbol;
  GetNodeSymbolRect(*np, symbol);
  taken.push_back(symbol);
  if (const TKnooppunt* node = secondary.Zijde == 1 ? branch.FirstKnoop : branch.SecKnoop) {
    NeighbourBoxes(*node, *np, resultMode, verticalTexts, taken);
    GetNodeTextBoxes(*node, *np, resultMode, verticalTexts, taken);
  }
  TRect r{};
  if (!box(place, r) || LiesClear(r, taken)) return true;
  // The other side of the line first, then further along the line, away from the node, so
  // that the texts stay beside the end they belong to.
  const TAway away = AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, d);
  TPoint mirrored = d;
  (away.AlongY ? mirrored.Y : mirrored.X) = -(away.AlongY ? d.Y : d.X);
  if (box(mirrored, r) && LiesClear(r, taken)) {
    place = mirrored;
    return true;
  }
  const TAway along = away.AlongY ? TAway{false, s.X2 < s.X1 ? -1 : 1} : TAway{true, s.Y2 < s.Y1 ? -1 : 1};
  place = ClearOf(d, along, taken, box);
  return true;
}

void GetBranchTextBoxes(const TTak& branch, const TTakPresentatie& p, bool resultMode, bool verticalTexts,
                        std::vector<TRect>& boxes) {
  if (p.GeenTekst) return;
  TBranchTextPlaces places;
  GetBranchTextPlaces(branch, p, resultMode, verticalTexts, places);
  const TBranchBlocks blocks{branch, p, resultMode, verticalTexts};
  TRect r{};
  if (blocks.End(1, places.First, r)) boxes.push_back(r);
  if (blocks.End(2, places.Sec, r)) boxes.push_back(r);
  if (blocks.Middle(places.Mid, r)) boxes.push_back(r);
  if (blocks.Fault(places.Fault, r)) boxes.push_back(r);
}

void GetElementTextBoxes(const TElement& element, const TElementPresentatie& p, bool resultMode, bool verticalTexts,
                         std::vector<TRect>& boxes) {
  if (p.GeenTekst) return;
  TElementTextPlaces places;
  GetElementTextPlaces(element, p, resultMode, verticalTexts, places);
  const TElementBlocks blocks{element, p, resultMode, verticalTexts};
  TRect r{};
  if (blocks.First(places.First, r)) boxes.push_back(r);
  if (blocks.Sym(places.Sym, r)) boxes.push_back(r);
}

void GetNodeTextBoxes(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode, bool verticalTexts,
                      std::vector<TRect>& boxes) {
  if (p.GeenTekst) return;
  TNodeTextPlaces places;
  GetNodeTextPlaces(node, p, resultMode, verticalTexts, places);
  const TNodeBlocks blocks{node, p, resultMode};
  TRect r{};
  if (blocks.Up(places.Up, r)) boxes.push_back(r);
  if (blocks.Fault(places.Fault, r)) boxes.push_back(r);
}

}  // namespace wexa
