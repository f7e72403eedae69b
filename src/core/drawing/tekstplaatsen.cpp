#include "core/drawing/tekstplaatsen.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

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

// The texts beyond an element's symbol are moved further out along the element's line.
TAway ElementSymbolTextAway(const TElementPresentatie& p, const TPoint& c) {
  const bool alongY = std::abs(int64_t(p.Y) - c.Y) >= std::abs(int64_t(p.X) - c.X);
  return {alongY, (alongY ? p.Y < c.Y : p.X < c.X) ? -1 : 1};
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

// The places the node's texts try before they are moved: their default, then the mirrored
// places around the symbol (below it, then on its left for a point symbol; the other side of
// a vertical rail, the other end of a horizontal one). Returns how many.
int32_t NodeTextCandidates(const TKnooppuntPresentatie& p, const TPoint& byDefault, TPoint (&candidates)[4]) {
  candidates[0] = byDefault;
  if (p.Symbool == ksVerticaal) {
    candidates[1] = {byDefault.X, -byDefault.Y};
    return 2;
  }
  if (p.Symbool == ksHorizontaal) {
    candidates[1] = {-byDefault.X, byDefault.Y};
    return 2;
  }
  candidates[1] = {byDefault.X, -byDefault.Y};
  candidates[2] = {-byDefault.X, byDefault.Y};
  candidates[3] = {-byDefault.X, -byDefault.Y};
  return 4;
}

// The direction the node's texts are moved in when no candidate place is free.
TAway NodeTextAway(const TPoint& byDefault) { return TAway{true, byDefault.Y < 0 ? -1 : 1}; }

// The node's texts at their default, or when that place is taken, at the first free
// candidate, or else moved away from the symbol until free.
template <class Box>
TPoint PlaceNodeTexts(const TKnooppuntPresentatie& p, const TPoint& stored, const TPoint& byDefault,
                      const std::vector<TRect>& taken, Box box) {
  if (!(stored == byDefault) || taken.empty()) return stored;
  TPoint candidates[4];
  const int32_t n = NodeTextCandidates(p, byDefault, candidates);
  for (int32_t i = 0; i < n; ++i) {
    TRect r{};
    if (!box(candidates[i], r) || LiesClear(r, taken)) return candidates[i];
  }
  return ClearOf(byDefault, NodeTextAway(byDefault), taken, box);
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

// A secondary object's texts at a branch end, still at their default place: the branch, its
// presentation, the node presentation and node of that end, the default place, the mirrored
// place across the line and the direction along the line away from the node.
struct TSecondaryEnd {
  const TTak* Branch{};
  const TTakPresentatie* Bp{};
  const TKnooppuntPresentatie* Np{};
  const TKnooppunt* Node{};
  TPoint Default, Mirrored;
  TAway Along;
};

// False when the texts keep their stored place whatever lies there: not at the end of a
// branch drawn with its end segment, or moved by the user.
// The node presentation at the branch end a secondary presentation sits at; nil when it is not
// at a branch end.
const TKnooppuntPresentatie* SecondaryNodePresentation(const TSecundair& secondary, const TSecundairPresentatie& p) {
  const TKardonObjectPresentatie* cp = p.KardonObjectPresentatie;
  if (secondary.KardonObject == nullptr || cp == nullptr || GetObjectKindCode(secondary.KardonObject) != okTak ||
      (secondary.Zijde != 1 && secondary.Zijde != 2))
    return nullptr;
  const auto& bp = static_cast<const TTakPresentatie&>(*cp);
  return secondary.Zijde == 1 ? bp.FirstKnooppuntPresentatie : bp.SecKnooppuntPresentatie;
}

bool GetSecondaryEnd(const TSecundair& secondary, const TSecundairPresentatie& p, TSecondaryEnd& e) {
  const TKnooppuntPresentatie* np = SecondaryNodePresentation(secondary, p);
  if (np == nullptr) return false;
  const auto& branch = static_cast<const TTak&>(*secondary.KardonObject);
  const auto& bp = static_cast<const TTakPresentatie&>(*p.KardonObjectPresentatie);
  TSegment s;
  if (!GetBranchConnectionSegment(branch, bp, secondary.Zijde, s)) return false;
  TPoint d;
  GetSecondaryTextOffset(s.X1, s.Y1, s.X2, s.Y2, bp.Dikte, *np, d.X, d.Y);
  if (!(TPoint{p.StringsX, p.StringsY} == d)) return false;
  const TAway away = AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, d);
  TPoint mirrored = d;
  (away.AlongY ? mirrored.Y : mirrored.X) = -(away.AlongY ? d.Y : d.X);
  e = {&branch,
       &bp,
       np,
       secondary.Zijde == 1 ? branch.FirstKnoop : branch.SecKnoop,
       d,
       mirrored,
       away.AlongY ? TAway{false, s.X2 < s.X1 ? -1 : 1} : TAway{true, s.Y2 < s.Y1 ? -1 : 1}};
  return true;
}

// Where the placement may put the origin (anchor plus offset) of one block, told without
// placing anything: at the stored offset, at one of a few other places tried first, or moved
// from the stored offset along one axis. A move only ever goes on in its one direction (each
// step clears a box the block lay on), so the origin stays on a ray from the stored one, and
// the block's text lies within its span of its origin.
struct TPlaceRange {
  TPoint Origin;
  TPoint Others[3];
  int32_t OtherCount{};
  bool Moves{};
  TAway Away;

  TPlaceRange(const TPoint& anchor, const TPoint& offset)
      : Origin{CheckedAdd(anchor.X, offset.X), CheckedAdd(anchor.Y, offset.Y)} {}
  void Ray(TAway away) {
    Moves = true;
    Away = away;
  }
  void Other(const TPoint& anchor, const TPoint& offset) {
    Others[OtherCount++] = {CheckedAdd(anchor.X, offset.X), CheckedAdd(anchor.Y, offset.Y)};
  }
  // Whether text of the block may lie on the rectangle: an origin within the margin of it.
  bool Meets(const TRect& rect, int64_t margin) const {
    const int64_t left = int64_t(rect.Left) - margin, right = int64_t(rect.Right) + margin;
    const int64_t top = int64_t(rect.Top) - margin, bottom = int64_t(rect.Bottom) + margin;
    const auto near = [&](const TPoint& o) { return o.X >= left && o.X <= right && o.Y >= top && o.Y <= bottom; };
    if (near(Origin)) return true;
    for (int32_t i = 0; i < OtherCount; ++i)
      if (near(Others[i])) return true;
    if (!Moves) return false;
    const int64_t cross = Away.AlongY ? Origin.X : Origin.Y, along = Away.AlongY ? Origin.Y : Origin.X;
    if (cross < (Away.AlongY ? left : top) || cross > (Away.AlongY ? right : bottom)) return false;
    return Away.Sign > 0 ? along <= (Away.AlongY ? bottom : right) : along >= (Away.AlongY ? top : left);
  }
};

bool RangeMeets(const TPlaceRange& range, const TStringList& lines, int32_t size, const TRect& rect,
                int64_t factor = 1) {
  return lines.Count() != 0 && range.Meets(rect, factor * GetTextBlockSpan(lines, size));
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
  // Kept between calls so that placing the blocks of every branch of a sheet allocates
  // nothing; nothing called from here places another branch, so the one list serves.
  thread_local std::vector<TRect> taken;
  taken.clear();
  TPoint d;
  TSegment s;
  for (int32_t end = 1; end <= 2; ++end) {
    const auto box = [&](const TPoint& o, TRect& r) { return blocks.End(end, o, r); };
    TPoint& place = end == 1 ? places.First : places.Sec;
    if (GetBranchConnectionSegment(branch, p, end, s)) {
      // The other branches' blocks at this end count for this block only.
      const size_t own = taken.size();
      EarlierEndBoxes(branch, p, end, resultMode, verticalTexts, taken);
      const bool byDefault = GetDefaultBranchTextOffset(branch, p, end, d);
      place = Place(place, byDefault, d, AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, place), taken, box);
      taken.resize(own);
    }
    Take(taken, place, box);
  }
  if (GetBranchMiddleSegment(branch, p, s)) {
    const bool byDefault = GetDefaultBranchTextOffset(branch, p, 3, d);
    const size_t own = taken.size();
    TRect symbol;
    if (GetBranchMiddleBox(branch, p, symbol)) taken.push_back(symbol);
    places.Mid = Place(places.Mid, byDefault, d, AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, places.Mid), taken, middle);
    taken.resize(own);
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
  places.Sym = Place(places.Sym, byDefault, s, ElementSymbolTextAway(p, c), taken, sym);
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

TSecondariesAtNodes::TSecondariesAtNodes(const std::vector<TSecundair*>& secondaries) {
  for (const TSecundair* secondary : secondaries) {
    if (secondary == nullptr) continue;
    for (const TKardonObjectPresentatie* q : secondary->Presentaties) {
      const auto* p = static_cast<const TSecundairPresentatie*>(q);
      if (const TKnooppuntPresentatie* np = SecondaryNodePresentation(*secondary, *p))
        entries_.push_back({np, secondary, p});
    }
  }
  std::stable_sort(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) {
    return std::less<const TKnooppuntPresentatie*>()(a.Node, b.Node);
  });
}

std::span<const TSecondariesAtNodes::TEntry> TSecondariesAtNodes::At(const TKnooppuntPresentatie* node) const {
  const auto range = std::equal_range(entries_.begin(), entries_.end(), TEntry{node, nullptr, nullptr},
                                      [](const TEntry& a, const TEntry& b) {
                                        return std::less<const TKnooppuntPresentatie*>()(a.Node, b.Node);
                                      });
  return {range.first, range.second};
}

bool GetSecondaryTextPlace(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                           bool verticalTexts, TPoint& place, const TSecondariesAtNodes* atNodes) {
  place = {p.StringsX, p.StringsY};
  TPoint pos;
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  TSecondaryEnd e;
  if (!GetSecondaryEnd(secondary, p, e)) return true;
  const TStringList& lines = resultMode ? secondary.ResultStrings : secondary.EditStrings;
  const auto box = [&](const TPoint& o, TRect& r) {
    return GetTextBlockBox(lines, p.TekstGrootte, p.TekstOpDeKop, pos.X, pos.Y, o.X, o.Y, verticalTexts, r);
  };
  std::vector<TRect> taken;
  GetBranchTextBoxes(*e.Branch, *e.Bp, resultMode, verticalTexts, taken);
  TRect symbol;
  GetNodeSymbolRect(*e.Np, symbol);
  taken.push_back(symbol);
  if (e.Node != nullptr) {
    NeighbourBoxes(*e.Node, *e.Np, resultMode, verticalTexts, taken);
    GetNodeTextBoxes(*e.Node, *e.Np, resultMode, verticalTexts, taken);
  }
  // The texts of the secondary objects before this one at the node, where they are drawn.
  if (atNodes != nullptr)
    for (const auto& [np, other, op] : atNodes->At(e.Np)) {
      if (op == &p) break;
      if (op->Deleted || !op->Visible || op->Sheet != p.Sheet) continue;
      TPoint otherPos, otherPlace;
      TRect r{};
      if (GetSecondaryTextPlace(*other, *op, resultMode, verticalTexts, otherPlace, atNodes) &&
          GetSecondaryDrawPosition(*other, *op, otherPos) &&
          GetTextBlockBox(resultMode ? other->ResultStrings : other->EditStrings, op->TekstGrootte, op->TekstOpDeKop,
                          otherPos.X, otherPos.Y, otherPlace.X, otherPlace.Y, verticalTexts, r))
        taken.push_back(r);
    }
  TRect r{};
  if (!box(place, r) || LiesClear(r, taken)) return true;
  // The other side of the line first, then further along the line, away from the node, so
  // that the texts stay beside the end they belong to.
  if (box(e.Mirrored, r) && LiesClear(r, taken)) {
    place = e.Mirrored;
    return true;
  }
  place = ClearOf(e.Default, e.Along, taken, box);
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

bool MayBranchTextsMeetRect(const TTak& branch, const TTakPresentatie& p, bool resultMode, const TRect& rect) {
  if (p.GeenTekst) return false;
  const TBranchBlocks blocks{branch, p, resultMode, false};
  TPoint a;
  TSegment s;
  for (int32_t end = 1; end <= 2; ++end) {
    if (!GetBranchEndPoint(branch, p, end, a)) continue;
    const TPoint o = end == 1 ? TPoint{p.FirstStringsX, p.FirstStringsY} : TPoint{p.SecStringsX, p.SecStringsY};
    TPlaceRange range(a, o);
    if (GetBranchConnectionSegment(branch, p, end, s)) range.Ray(AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, o));
    if (RangeMeets(range, blocks.Lines(end), p.TekstGrootte, rect)) return true;
  }
  if (GetBranchMiddleSegment(branch, p, s)) {
    const TPoint o{p.MidStringsX, p.MidStringsY};
    TPlaceRange range({CheckedAdd(s.X1, s.X2) / 2, CheckedAdd(s.Y1, s.Y2) / 2}, o);
    range.Ray(AwayFromLine(s.X1, s.Y1, s.X2, s.Y2, o));
    if (RangeMeets(range, blocks.Lines(3), p.TekstGrootte, rect)) return true;
  }
  if (!resultMode || !GetBranchMiddlePoint(branch, p, a)) return false;
  TPlaceRange range(a, {p.StoringStringsX, p.StoringStringsY});
  range.Ray(TAway{true, 1});
  return RangeMeets(range, blocks.Lines(4), p.TekstGrootte, rect);
}

bool MayElementTextsMeetRect(const TElement& element, const TElementPresentatie& p, bool resultMode,
                             const TRect& rect) {
  if (p.GeenTekst) return false;
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  if (RangeMeets(TPlaceRange(c, {p.FirstStringsX, p.FirstStringsY}),
                 resultMode ? element.ResultFirstStrings : element.EditFirstStrings, p.TekstGrootte, rect))
    return true;
  TPlaceRange sym(c, {p.SymStringsX, p.SymStringsY});
  sym.Ray(ElementSymbolTextAway(p, c));
  return RangeMeets(sym, resultMode ? element.ResultSymStrings : element.EditSymStrings, p.TekstGrootte, rect);
}

bool MayNodeTextsMeetRect(const TKnooppunt& node, const TKnooppuntPresentatie& p, bool resultMode,
                          const TRect& rect) {
  if (p.GeenTekst) return false;
  const TPoint anchor{p.X, p.Y};
  const TPoint stored{p.UpStringsX, p.UpStringsY};
  TPlaceRange up(anchor, stored);
  TPoint d;
  if (!p.SchuineTekst && GetDefaultNodeTextOffset(p, 3, d) && stored == d) {
    TPoint candidates[4];
    const int32_t n = NodeTextCandidates(p, d, candidates);
    for (int32_t i = 1; i < n; ++i) up.Other(anchor, candidates[i]);
    up.Ray(NodeTextAway(d));
  }
  // A slanted block runs diagonally from its origin: twice the span holds it.
  if (RangeMeets(up, resultMode ? node.ResultUpStrings : node.EditUpStrings, p.TekstGrootte, rect,
                 p.SchuineTekst ? 2 : 1))
    return true;
  if (!resultMode) return false;
  TPoint fault;
  GetNodeFaultAnchor(p, fault.X, fault.Y);
  const TPoint storedFault{p.StoringStringsX, p.StoringStringsY};
  TPlaceRange range(fault, storedFault);
  if (GetDefaultNodeTextOffset(p, 4, d) && storedFault == d) range.Ray(TAway{true, 1});
  return RangeMeets(range, node.StoringStrings, p.TekstGrootte, rect);
}

bool MaySecondaryTextsMeetRect(const TSecundair& secondary, const TSecundairPresentatie& p, bool resultMode,
                               const TRect& rect) {
  TPoint pos;
  if (p.GeenTekst || !GetSecondaryDrawPosition(secondary, p, pos)) return false;
  TPlaceRange range(pos, {p.StringsX, p.StringsY});
  TSecondaryEnd e;
  if (GetSecondaryEnd(secondary, p, e)) {
    range.Other(pos, e.Mirrored);
    range.Ray(e.Along);
  }
  return RangeMeets(range, resultMode ? secondary.ResultStrings : secondary.EditStrings, p.TekstGrootte, rect);
}

}  // namespace wexa
