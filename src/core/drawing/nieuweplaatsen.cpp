// Where a new object goes on a sheet: a node beside a selected node, a pasted piece whose place
// is taken, an element from the ribbon; each judged by what the sheet draws whatever the text
// layout has got to.
#include "core/drawing/nieuweplaatsen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "core/drawing/routering.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstposities.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

using tekstindeling::BoxDistance;
using tekstindeling::BoxesOverlap;
using tekstindeling::SegmentCrossesBox;
using tekstindeling::TCellIndex;
using tekstindeling::TItem;
using tekstindeling::Widened;

namespace {

// Lines of that many characters, as wide as the results of a calculation show beside an object.
TStringList ResultSizedLines(int32_t lines, int32_t characters) {
  TStringList l;
  for (int32_t i = 0; i < lines; ++i) l.Add(std::string(size_t(characters), '0'));
  return l;
}

// What a node, a cable's end, an element and a cable's middle show after a calculation, at
// most: the voltages or fault currents of a node, the currents at an end, an element's name,
// type and results, and a middle's name, type and loading lines.
const TStringList& NodeResultLines() {
  static const TStringList l = ResultSizedLines(5, 28);
  return l;
}
const TStringList& EndResultLines() {
  static const TStringList l = ResultSizedLines(4, 10);
  return l;
}
const TStringList& ElementResultLines() {
  static const TStringList l = ResultSizedLines(6, 26);
  return l;
}
const TStringList& MiddleResultLines() {
  static const TStringList l = ResultSizedLines(4, 20);
  return l;
}

// The rectangle moved by (dx, dy), kept within what sheet coordinates can hold.
TRect Shifted(const TRect& r, int64_t dx, int64_t dy) {
  const auto c = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
  return {c(r.Left + dx), c(r.Top + dy), c(r.Right + dx), c(r.Bottom + dy)};
}

TRect Joined(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TRect BoundsOf(const TSegment& s) {
  return {std::min(s.X1, s.X2), std::min(s.Y1, s.Y2), std::max(s.X1, s.X2), std::max(s.Y1, s.Y2)};
}

bool OnSheet(int64_t x, int64_t y) { return x > 0 && y > 0 && x < INT32_MAX / 2 && y < INT32_MAX / 2; }

// How far from its anchor a block at its default place may reach, for a text of the size:
// what lies further from the area than that cannot lie in it.
int64_t TextReach(int32_t size) { return 60 * int64_t(std::max<int32_t>(size, 10)); }

// The boxes of the blocks the layout places, at their stored places (where each starts from, its
// default place unless the user moved it), of the objects on the sheet in the mode; within the
// area only, where there is one.
void StoredTextBoxes(const TNetwerk& network, const TSheet* sheet, bool result, const TRect* area,
                     std::vector<TRect>& out) {
  using tekstindeling::ForOnSheet;
  std::vector<TRect> boxes;
  // The boxes boxesOf gives of the presentation, where it is shown and the span it anchors its
  // blocks in lies near enough for one of them to reach the area.
  const auto add = [&](const TKardonObjectPresentatie& p, const TRect& anchors, const auto& boxesOf) {
    if (!IsPresentationVisibleOnSheet(&p, sheet) ||
        (area != nullptr && !BoxesOverlap(Widened(anchors, int32_t(TextReach(p.TekstGrootte))), *area)))
      return;
    boxesOf();
    for (const TRect& r : boxes)
      if (area == nullptr || BoxesOverlap(r, *area)) out.push_back(r);
    boxes.clear();
  };
  const auto at = [](int32_t x, int32_t y) { return TRect{x, y, x, y}; };
  for (const TKnooppunt* k : network.KnoopLijst) {
    if (k == nullptr) continue;
    for (const TKardonObjectPresentatie* q : k->Presentaties) {
      const auto* np = static_cast<const TKnooppuntPresentatie*>(q);
      if (np != nullptr) add(*np, at(np->X, np->Y), [&] { GetNodeTextBoxes(*k, *np, result, false, boxes, nullptr); });
    }
    ForOnSheet<TElementPresentatie>(k->ElementLijst, sheet, [&](const TElement* e, const TElementPresentatie* ep) {
      add(*ep, at(ep->X, ep->Y), [&] { GetElementTextBoxes(*e, *ep, result, false, boxes, nullptr); });
    });
  }
  ForOnSheet<TTakPresentatie>(network.TakLijst, sheet, [&](const TTak* b, const TTakPresentatie* bp) {
    TPoint a, z;
    if (!GetBranchEndPoint(*b, *bp, 1, a) || !GetBranchEndPoint(*b, *bp, 2, z)) return;
    TRect span{std::min(a.X, z.X), std::min(a.Y, z.Y), std::max(a.X, z.X), std::max(a.Y, z.Y)};
    for (const auto* corners : {&bp->FirstHoeken, &bp->SecHoeken})
      for (const THoekPunt* h : *corners) ExtendRectToPoint(h->X, h->Y, span);
    add(*bp, span, [&] { GetBranchTextBoxes(*b, *bp, result, false, boxes, nullptr); });
  });
  const auto secondary = [&](const TSecundair* s, const TSecundairPresentatie* sp) {
    TPoint pos, place;
    TRect r;
    if (!GetSecondaryDrawPosition(*s, *sp, pos)) return;
    add(*sp, at(pos.X, pos.Y), [&] {
      if (GetSecondaryTextPlace(*s, *sp, result, false, place, nullptr) &&
          tekstindeling::TSecondaryBlock{*s, *sp, result, false}.Block(0, place, r))
        boxes.push_back(r);
    });
  };
  ForOnSheet<TSecundairPresentatie>(network.SecundairLijst, sheet, secondary);
}

// What a new object keeps clear of on one sheet: the symbols, marks, texts that keep their places
// and lines the shown layout's blocks were placed clear of, which rest on the sheet alone; and
// the blocks the layout places, at their stored places. Nothing of it depends on how far the
// layout's search has got.
class TDrawnSheet {
 public:
  // Only what lies within the area, or all of the sheet where there is none.
  TDrawnSheet(const TNetwerk& network, const TSheetTextLayout& shown, const TRect* area) {
    std::vector<TRect> texts;
    StoredTextBoxes(network, shown.Sheet(), shown.ResultMode(), area, texts);
    const auto within = [&](const TRect& r) { return area == nullptr || BoxesOverlap(Widened(r, 1), *area); };
    bool any = false;
    const auto extend = [&](const TRect& r) {
      bounds_ = any ? Joined(bounds_, r) : r;
      any = true;
    };
    for (const TRect& r : shown.Obstacles)
      if (within(r)) extend(r);
    for (const TSegment& s : shown.Lines)
      if (within(BoundsOf(s))) extend(BoundsOf(s));
    for (const TRect& r : texts) extend(r);
    index_.Start(area != nullptr ? *area : bounds_,
                 int32_t(shown.Obstacles.size() + shown.Lines.size() + texts.size()));
    for (const TRect& r : shown.Obstacles)
      if (within(r)) index_.AddBox(r, tekstindeling::ikBox);
    for (const TSegment& s : shown.Lines)
      if (within(BoundsOf(s))) index_.AddLine(s.X1, s.Y1, s.X2, s.Y2, -1);
    for (const TRect& r : texts) index_.AddBox(r, tekstindeling::ikBox, -1, -1, true);
  }

  // What everything drawn covers; nothing where false.
  bool Bounds(TRect& r) const {
    r = bounds_;
    return bounds_.Left < bounds_.Right || bounds_.Top < bounds_.Bottom;
  }
  // Whether nothing drawn lies in the box: no symbol, mark or text on it, no line through it;
  // with texts false, the texts the layout places left out.
  bool Clear(const TRect& r, bool texts = true) {
    return !index_.Any(r, [&](const TItem& i) { return (texts || !i.Text) && Meets(i, r); });
  }
  // How many texts the layout places lie on the box, and how many other things drawn meet it.
  int32_t TextsOn(const TRect& r) {
    return Count(r, [&](const TItem& i) { return i.Text && BoxesOverlap(i.Box, r); });
  }
  int32_t DrawnOn(const TRect& r) {
    return Count(r, [&](const TItem& i) { return !i.Text && Meets(i, r); });
  }
  // How many texts the layout places the segment runs through.
  int32_t TextsCrossed(const TSegment& s) {
    return Count(BoundsOf(s),
                 [&](const TItem& i) { return i.Text && SegmentCrossesBox(i.Box, s.X1, s.Y1, s.X2, s.Y2); });
  }
  // Calls f(box) for each symbol, mark and text that keeps its place and f(line) for each line
  // whose bounds meet the box or its edge.
  template <class Box, class Line>
  void ForEachDrawn(const TRect& r, Box box, Line line) {
    index_.Any(Widened(r, 1), [&](const TItem& i) {
      if (i.Kind == tekstindeling::ikLine)
        line(TSegment{i.X1, i.Y1, i.X2, i.Y2});
      else if (!i.Text)
        box(i.Box);
      return false;
    });
  }

 private:
  static bool Meets(const TItem& i, const TRect& r) {
    return i.Kind == tekstindeling::ikLine ? SegmentCrossesBox(r, i.X1, i.Y1, i.X2, i.Y2) : BoxesOverlap(i.Box, r);
  }
  template <class F>
  int32_t Count(const TRect& r, F f) {
    int32_t n = 0;
    index_.Any(Widened(r, 1), [&](const TItem& i) {
      n += f(i);
      return false;
    });
    return n;
  }

  TCellIndex index_;
  TRect bounds_{};
};

// How crowded the texts of a new object are, its blocks as large as results make them at their
// default offsets: each block that finds no place on nothing drawn and on no text the layout
// places, at its offset or that offset mirrored across its anchor one way or both (where the
// layout looks for one too), and each two of its blocks within a grid step of each other count
// most; then each text the layout places that its symbols and lines lie on, which must move.
class TTextCrowd {
 public:
  explicit TTextCrowd(TDrawnSheet& drawn) : drawn_(drawn) {}
  template <class Blocks>
  void Block(const Blocks& blocks, int32_t b, const TPoint& offset) {
    TRect r;
    if (!blocks.Block(b, offset, r)) return;
    for (const TRect& o : own_)
      if (BoxesOverlap(Widened(o, DrawingGridStep), r)) n_ += Crowded;
    own_.push_back(r);
    for (const TPoint& o :
         {offset, TPoint{-offset.X, offset.Y}, TPoint{offset.X, -offset.Y}, TPoint{-offset.X, -offset.Y}})
      if (blocks.Block(b, o, r) && drawn_.DrawnOn(r) == 0 && drawn_.TextsOn(r) == 0) return;
    n_ += Crowded;
  }
  void Symbol(const TRect& s) { n_ += drawn_.TextsOn(s); }
  void Line(const TSegment& l) { n_ += drawn_.TextsCrossed(l); }
  int32_t Count() const { return n_; }

 private:
  static constexpr int32_t Crowded = 4;
  TDrawnSheet& drawn_;
  std::vector<TRect> own_;
  int32_t n_ = 0;
};

// ---- A node beside a node ----

// A new node at a place beside the node, with the cable a user draws to it, made to be judged and
// freed after: the cable routed as a new cable is, both with their default text offsets and with
// the texts a calculation gives them, as large as results make them.
class TNodeTrial {
 public:
  TNodeTrial(const TKnooppuntPresentatie& look, const TNodeBeside& beside, const TSheet* sheet, int32_t x, int32_t y)
      : node_(CreateNode(nullptr)) {
    np_ = AddNodePresentation(node_, const_cast<TSheet*>(sheet), x, y);
    np_->Symbool = look.Symbool;
    np_->Grootte = look.Grootte;
    np_->Dikte = look.Dikte;
    np_->TekstGrootte = look.TekstGrootte;
    np_->TekstOpDeKop = look.TekstOpDeKop;
    np_->Present = np_->Visible = true;
    SetDefaultNodeTextOffsets(*np_, 0, true);
    node_->ResultUpStrings = NodeResultLines();
    cable_ = CreateCable(nullptr, const_cast<TKnooppunt*>(beside.Node), node_);
    cp_ = AddBranchPresentation(cable_, const_cast<TSheet*>(sheet));
    cp_->FirstKnooppuntPresentatie = const_cast<TKnooppuntPresentatie*>(beside.Presentation);
    cp_->SecKnooppuntPresentatie = np_;
    cp_->TekstGrootte = beside.BranchTextSize;
    cp_->Dikte = beside.BranchThickness;
    cp_->Present = cp_->Visible = true;
    RouteBranchPresentation(*cable_, *cp_, 0);
    SetDefaultBranchTextOffsets(*cable_, *cp_, 0, true);
    cable_->ResultFirstStrings = EndResultLines();
    cable_->ResultSecStrings = EndResultLines();
    cable_->ResultMidStrings = MiddleResultLines();
    for (const THoekPunt* h : cp_->FirstHoeken) route_.push_back({h->X, h->Y});
    for (auto h = cp_->SecHoeken.rbegin(); h != cp_->SecHoeken.rend(); ++h) route_.push_back({(*h)->X, (*h)->Y});
  }
  ~TNodeTrial() {
    FreeBranch(cable_);
    FreeNode(node_);
  }
  TNodeTrial(const TNodeTrial&) = delete;
  TNodeTrial& operator=(const TNodeTrial&) = delete;

  // Whether the cable runs along the axes toward the new node without turning back, and past the
  // symbol it leaves through and along nothing drawn but the texts the layout places.
  bool RouteClear(TDrawnSheet& drawn, const TKnooppuntPresentatie& from) const {
    if (route_.size() < 2) return false;
    const int64_t towardX = int64_t(route_.back().X) - route_.front().X;
    const int64_t towardY = int64_t(route_.back().Y) - route_.front().Y;
    const auto sign = [](int64_t v) { return (v > 0) - (v < 0); };
    const TRect leaves = tekstindeling::NodeObstacle(from);
    for (size_t i = 1; i < route_.size(); ++i) {
      const TPoint &a = route_[i - 1], &b = route_[i];
      // A cable that turns away from where it goes runs round what it should not.
      const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;
      if ((dx != 0 && dy != 0) || (dx != 0 && sign(dx) != sign(towardX)) || (dy != 0 && sign(dy) != sign(towardY)))
        return false;
      TRect strip{std::min(a.X, b.X) - 1, std::min(a.Y, b.Y) - 1, std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1};
      if (i == 1) {
        if (dx > 0) strip.Left = std::max(strip.Left, leaves.Right + 1);
        if (dx < 0) strip.Right = std::min(strip.Right, leaves.Left - 1);
        if (dy > 0) strip.Top = std::max(strip.Top, leaves.Bottom + 1);
        if (dy < 0) strip.Bottom = std::min(strip.Bottom, leaves.Top - 1);
      }
      if (strip.Left < strip.Right && strip.Top < strip.Bottom && !drawn.Clear(strip, false)) return false;
    }
    return true;
  }

  // How crowded the texts of the new node and its cable are (TTextCrowd).
  int32_t TextCrowd(TDrawnSheet& drawn) const {
    TTextCrowd crowd(drawn);
    crowd.Block(tekstindeling::TNodeBlocks{*node_, *np_, true}, 0, {np_->UpStringsX, np_->UpStringsY});
    const tekstindeling::TBranchBlocks cable{*cable_, *cp_, true, false};
    crowd.Block(cable, 0, {cp_->FirstStringsX, cp_->FirstStringsY});
    crowd.Block(cable, 1, {cp_->SecStringsX, cp_->SecStringsY});
    crowd.Block(cable, 2, {cp_->MidStringsX, cp_->MidStringsY});
    TRect symbol;
    GetNodeSymbolRect(*np_, symbol);
    crowd.Symbol(symbol);
    for (size_t i = 1; i < route_.size(); ++i) crowd.Line({route_[i - 1].X, route_[i - 1].Y, route_[i].X, route_[i].Y});
    return crowd.Count();
  }

 private:
  TKnooppunt* node_;
  TKnooppuntPresentatie* np_ = nullptr;
  TKabel* cable_ = nullptr;
  TTakPresentatie* cp_ = nullptr;
  std::vector<TPoint> route_;
};

// The grid point nearest (x, y) where clear(x, y) holds, searched outward a ring of grid steps at
// a time up to the ring given; of equal distance, right of the point before above, below and
// left. (x, y) itself when none is.
template <class Clear>
TPoint NearestClearGridPoint(int32_t x, int32_t y, int32_t rings, Clear clear) {
  const int32_t g = DrawingGridStep;
  std::optional<TPoint> best;
  int64_t bestD = 0;
  const auto before = [&](int64_t d, int32_t dx, int32_t dy) {
    return !best || d < bestD || (d == bestD && (dx > best->X || (dx == best->X && dy < best->Y)));
  };
  for (int32_t r = 1; r <= rings; ++r) {
    // A ring's points lie at least r steps away: once one nearer is found, the rest are further.
    if (best && int64_t(r) * r > bestD) break;
    for (int32_t dy = -r; dy <= r; ++dy)
      for (int32_t dx = -r; dx <= r; dx += (dy == -r || dy == r) ? 1 : 2 * r) {
        const int64_t d = int64_t(dx) * dx + int64_t(dy) * dy;
        const int64_t cx = x + int64_t(dx) * g, cy = y + int64_t(dy) * g;
        if (before(d, dx, dy) && OnSheet(cx, cy) && clear(cx, cy)) {
          best = TPoint{dx, dy};
          bestD = d;
        }
      }
  }
  if (!best) return {x, y};
  return {int32_t(x + int64_t(best->X) * g), int32_t(y + int64_t(best->Y) * g)};
}

constexpr int32_t FreePlaceReach = 10;  // grid steps each way from a point asked for

}  // namespace

TPoint FindFreeNodePlace(const TNetwerk& network, const TSheetTextLayout& shown, const TKnooppuntPresentatie& p,
                         int32_t x, int32_t y, const TNodeBeside* beside) {
  TRect symbol;
  GetNodeSymbolRect(p, symbol);
  const int32_t g = DrawingGridStep;
  // The symbol's box with a grid step of room, and with two, from the node's point.
  const TRect own = Widened({symbol.Left - p.X, symbol.Top - p.Y, symbol.Right - p.X, symbol.Bottom - p.Y}, g);
  const TRect roomy = Widened(own, g);
  // Beside a node a new one goes from as near as the two symbols and a cable between them allow
  // out to twenty grid steps further.
  const int32_t nearest = std::max<int32_t>(6 * g, (own.Right - own.Left + own.Bottom - own.Top) / 2 / g * g + 2 * g);
  const int32_t last = nearest + 20 * g;
  const bool besideNode = beside != nullptr && beside->Node != nullptr && beside->Presentation != nullptr;
  // Only what lies within reach of the point, or of the places beside the node, is looked at.
  TRect area = Widened(Shifted(roomy, x, y), FreePlaceReach * g);
  if (besideNode)
    area = Joined(area, Widened(Shifted(roomy, beside->Presentation->X, beside->Presentation->Y),
                                last + int32_t(TextReach(std::max<int32_t>(p.TekstGrootte, beside->BranchTextSize)))));
  TDrawnSheet drawn(network, shown, &area);
  const auto clear = [&](int64_t cx, int64_t cy) { return drawn.Clear(Shifted(own, cx, cy)); };
  // Beside a node the texts the layout places do not keep a new symbol away: they move off it.
  const auto clearOfSymbols = [&](int64_t cx, int64_t cy) { return drawn.Clear(Shifted(own, cx, cy), false); };
  if (clear(x, y)) return {x, y};
  if (besideNode) {
    const TKnooppuntPresentatie& from = *beside->Presentation;
    TSectorCounts counts;
    CountOccupiedSectors(*beside->Node, from, counts);
    struct TCandidate {
      int32_t X, Y;
      int64_t Distance;    // squared
      bool Askew;          // not straight out from the node where no line leaves it
      bool Past = false;   // another node's symbol lies between it and the node
      bool Tight = false;  // only a grid step clear of what is drawn
      int32_t Crowd = 0;
      auto Worth() const { return std::make_tuple(Past, Tight, Askew, Crowd); }
    };
    // The other nodes' symbols around.
    std::vector<TRect> others;
    for (const TKnooppunt* k : network.KnoopLijst) {
      if (k == nullptr) continue;
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        const auto* np = static_cast<const TKnooppuntPresentatie*>(q);
        TRect r;
        if (np == &from || !IsNodePresentationVisibleOnSheet(np, shown.Sheet())) continue;
        GetNodeSymbolRect(*np, r);
        if (BoxesOverlap(Widened(r, 1), area)) others.push_back(r);
      }
    }
    std::vector<TCandidate> candidates;
    for (int32_t dy = -last; dy <= last; dy += g)
      for (int32_t dx = -last; dx <= last; dx += g) {
        if (std::max(std::abs(dx), std::abs(dy)) < nearest) continue;
        const int64_t cx = SnapToDrawingGrid(from.X) + int64_t(dx), cy = SnapToDrawingGrid(from.Y) + int64_t(dy);
        if (!OnSheet(cx, cy)) continue;
        const int64_t ex = cx - from.X, ey = cy - from.Y;
        const int32_t sector = GetDirectionSector(from.X, from.Y, int32_t(cx), int32_t(cy));
        const bool straight = (ex == 0 || ey == 0) && sector >= 0 && counts[sector] == 0;
        candidates.push_back({int32_t(cx), int32_t(cy), ex * ex + ey * ey, !straight});
      }
    std::stable_sort(candidates.begin(), candidates.end(), [](const TCandidate& a, const TCandidate& b) {
      return a.Distance != b.Distance ? a.Distance < b.Distance : a.Askew < b.Askew;
    });
    // The nearest place where the symbol lies clear of every symbol, mark and line and the cable
    // runs clear, those within two grid steps of it, and further out up to a cable's middle text
    // those past no other node (with no other node's symbol between them and the node): of them
    // one past no other node before one past one, the roomy before the tight, straight out where
    // no line leaves the node before the others, then the nearest where the texts find most room.
    const int32_t middle = std::max(2 * g, RoundHalfEven<int32_t>(beside->BranchTextSize * TextCharWidthFactor * 20));
    const TCandidate* firstClear = nullptr;
    const TCandidate* best = nullptr;
    int64_t near = -1, window = -1;
    for (TCandidate& c : candidates) {
      if (window >= 0 && c.Distance > window) break;
      if (best != nullptr && best->Worth() == std::make_tuple(false, false, false, 0)) break;
      if (!clearOfSymbols(c.X, c.Y)) continue;
      if (firstClear == nullptr) firstClear = &c;
      const TNodeTrial trial(p, *beside, shown.Sheet(), c.X, c.Y);
      if (!trial.RouteClear(drawn, from)) continue;
      if (window < 0) {
        const int64_t d = std::llround(std::sqrt(double(c.Distance)));
        near = (d + 2 * g) * (d + 2 * g);
        window = (d + middle) * (d + middle);
      }
      const TRect between{std::min(from.X, c.X), std::min(from.Y, c.Y), std::max(from.X, c.X), std::max(from.Y, c.Y)};
      c.Past = std::any_of(others.begin(), others.end(),
                           [&](const TRect& r) { return BoxesOverlap(Widened(r, 1), between); });
      if (c.Distance > near && c.Past) continue;
      c.Tight = !drawn.Clear(Shifted(roomy, c.X, c.Y), false);
      c.Crowd = trial.TextCrowd(drawn);
      if (best == nullptr || c.Worth() < best->Worth()) best = &c;
    }
    if (best != nullptr) return {best->X, best->Y};
    if (firstClear != nullptr) return {firstClear->X, firstClear->Y};
  }
  return NearestClearGridPoint(x, y, FreePlaceReach, clear);
}

TPoint FindFreeRectPlace(const TNetwerk& network, const TSheetTextLayout& shown, const TRect& box, int32_t x,
                         int32_t y) {
  const int32_t g = DrawingGridStep;
  const TRect room = Widened(box, g);
  TDrawnSheet drawn(network, shown, nullptr);
  const auto clear = [&](int64_t cx, int64_t cy) { return drawn.Clear(Shifted(room, cx - x, cy - y)); };
  if (clear(x, y)) return {x, y};
  // Beyond what the sheet draws every place is clear: the search goes as far as that.
  TRect drawnArea;
  if (!drawn.Bounds(drawnArea)) return {x, y};
  const int64_t out = std::max({int64_t(drawnArea.Right) - room.Left, int64_t(room.Right) - drawnArea.Left,
                                int64_t(drawnArea.Bottom) - room.Top, int64_t(room.Bottom) - drawnArea.Top});
  const int32_t rings = int32_t(std::clamp<int64_t>(out / g + 1, 1, 1 << 20));
  return NearestClearGridPoint(x, y, rings, clear);
}

namespace {

// ---- An element from the ribbon ----

// Whether the element's line crosses or touches the line s anywhere but where it leaves its
// node, where the node's other lines may start too.
bool ElementLineCrosses(const TSegment& line, const TSegment& s) {
  int32_t x, y;
  return IntersectSegmentLines(line.X1, line.Y1, line.X2, line.Y2, s.X1, s.Y1, s.X2, s.Y2, true, true, x, y) &&
         !(x == line.X1 && y == line.Y1);
}

// What the element at its place meets of what is drawn, but the box at its node's connection
// point (its node's own symbol). On: a symbol, mark or fixed text its symbol lies on or its line
// runs through, a line through its symbol or lying on its line. Along: a box whose edge its line
// runs along, a line along its symbol's edge (which reads as drawn into it) or crossing its line.
// forEach(box, visitBox, visitLine) visits what is drawn around the box.
struct THits {
  int32_t On = 0, Along = 0;
};
template <class ForEach>
THits ElementPlaceHits(const TElement& element, const TElementPresentatie& p, ForEach forEach) {
  TRect symbol;
  GetElementSymbolRect(element, p, symbol);
  TSegment line;
  GetElementEndPoints(element, p, line);
  TRect around = symbol;
  ExtendRectToPoint(line.X1, line.Y1, around);
  ExtendRectToPoint(line.X2, line.Y2, around);
  THits hits;
  forEach(
      around,
      [&](const TRect& r) {
        const bool atNode = r.Left <= line.X1 && line.X1 <= r.Right && r.Top <= line.Y1 && line.Y1 <= r.Bottom;
        if (BoxesOverlap(r, symbol) || (!atNode && SegmentCrossesBox(r, line.X1, line.Y1, line.X2, line.Y2)))
          ++hits.On;
        else if (!atNode && IsSegmentInRect(line.X1, line.Y1, line.X2, line.Y2, r))
          ++hits.Along;
      },
      [&](const TSegment& s) {
        if (SegmentCrossesBox(symbol, s.X1, s.Y1, s.X2, s.Y2) ||
            DoAxisParallelSegmentsOverlap(line.X1, line.Y1, line.X2, line.Y2, s.X1, s.Y1, s.X2, s.Y2))
          ++hits.On;
        else if (IsSegmentInRect(s.X1, s.Y1, s.X2, s.Y2, symbol) || ElementLineCrosses(line, s))
          ++hits.Along;
      });
  return hits;
}

// The element's symbol with what lies before it as far as its line is long: what stands there
// reads as what the element points at.
TRect AheadOf(const TElement& element, const TElementPresentatie& p) {
  TRect s;
  GetElementSymbolRect(element, p, s);
  TSegment l;
  GetElementEndPoints(element, p, l);
  const int64_t dx = int64_t(l.X2) - l.X1, dy = int64_t(l.Y2) - l.Y1;
  const auto c = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
  return {c(std::min<int64_t>(s.Left, s.Left + dx)), c(std::min<int64_t>(s.Top, s.Top + dy)),
          c(std::max<int64_t>(s.Right, s.Right + dx)), c(std::max<int64_t>(s.Bottom, s.Bottom + dy))};
}

// What a place costs per thing it meets: lying on something drawn above all, so that a place that
// lies on nothing wins over any that does; then lying along or crossing it, or standing against
// another node's symbol or facing another element, each of which reads as drawn into another
// object; least, the room its texts have.
constexpr int64_t CostOn = 100000000;   // per THits::On
constexpr int64_t CostAlong = 1000000;  // per THits::Along
constexpr int64_t CostAgainst = 1000000;
constexpr int64_t CostTexts = 100000;  // all of the room for the texts together, at most
constexpr int64_t CostCrowd = 1000;    // per count of TextCrowd

// What the places of a new element cost; see PlaceNewElementPresentation.
class TElementPlaceJudge {
 public:
  TElementPlaceJudge(const TSheetTextLayout& shown, const TNetwerk& network, TElement& element,
                     const TElementPresentatie& presentation)
      : element_(element),
        lines_(element.ResultSymStrings),
        area_(AreaOf(presentation)),
        drawn_(network, shown, &area_) {
    element_.ResultSymStrings = ElementResultLines();
    const TSheet* sheet = shown.Sheet();
    for (const TKnooppunt* k : network.KnoopLijst) {
      if (k == nullptr) continue;
      for (const TKardonObjectPresentatie* q : k->Presentaties) {
        const auto* np = static_cast<const TKnooppuntPresentatie*>(q);
        if (np == presentation.KnooppuntPresentatie || !IsNodePresentationVisibleOnSheet(np, sheet)) continue;
        TRect r;
        GetNodeSymbolRect(*np, r);
        if (BoxesOverlap(Widened(r, 1), area_)) nodes_.push_back(r);
      }
      for (const TElement* e : k->ElementLijst) {
        if (e == nullptr || e == &element) continue;
        for (const TKardonObjectPresentatie* q : e->Presentaties) {
          const auto* ep = static_cast<const TElementPresentatie*>(q);
          if (!IsElementPresentationVisibleOnSheet(ep, sheet) || ep->KnooppuntPresentatie == nullptr ||
              (ep->X == 0 && ep->Y == 0))
            continue;
          TRect r;
          GetElementSymbolRect(*e, *ep, r);
          const TRect ahead = AheadOf(*e, *ep);
          if (BoxesOverlap(Widened(ahead, 1), area_)) elements_.push_back({r, ahead});
        }
      }
    }
  }
  ~TElementPlaceJudge() { element_.ResultSymStrings = lines_; }
  TElementPlaceJudge(const TElementPlaceJudge&) = delete;
  TElementPlaceJudge& operator=(const TElementPlaceJudge&) = delete;

  // What the element at the presentation's place costs; only as far as it must be known to
  // tell that it is not below the bound, when there is one (0 or more).
  int64_t Cost(const TElementPresentatie& p, int64_t bound) {
    TRect symbol;
    GetElementSymbolRect(element_, p, symbol);
    TSegment line;
    GetElementEndPoints(element_, p, line);
    const THits hits =
        ElementPlaceHits(element_, p, [&](const TRect& r, auto box, auto seg) { drawn_.ForEachDrawn(r, box, seg); });
    int64_t cost = CostOn * hits.On + CostAlong * hits.Along;
    const TRect ahead = AheadOf(element_, p);
    for (const auto& [other, itsAhead] : elements_)
      if (BoxesOverlap(ahead, other) || BoxesOverlap(itsAhead, symbol)) cost += CostAgainst;
    const int32_t g = DrawingGridStep;
    for (const TRect& r : nodes_)
      if (BoxDistance(r, line.X1, line.Y1, line.X2, line.Y2) <= g || BoxDistance(r, symbol) <= g) cost += CostAgainst;
    if (bound >= 0 && cost >= bound) return cost;
    TTextCrowd crowd(drawn_);
    const tekstindeling::TElementBlocks blocks{element_, p, true, false};
    crowd.Block(blocks, 0, {p.FirstStringsX, p.FirstStringsY});
    crowd.Block(blocks, 1, {p.SymStringsX, p.SymStringsY});
    return cost + std::min(CostTexts - 1, CostCrowd * crowd.Count());
  }

 private:
  // Around the node as far as an element and its texts reach from it.
  static TRect AreaOf(const TElementPresentatie& p) {
    const TKnooppuntPresentatie* np = p.KnooppuntPresentatie;
    TRect r{};
    if (np != nullptr) GetNodeSymbolRect(*np, r);
    const int32_t reach = 20 * std::max(DrawingOptions().DefaultElementLengte, 1) +
                          4 * SymbolSizeUnit * std::max<int32_t>(p.Grootte, 1) + int32_t(TextReach(p.TekstGrootte));
    return Widened(r, reach);
  }

  TElement& element_;
  const TStringList lines_;  // its own result texts, put back at the end
  const TRect area_;
  TDrawnSheet drawn_;
  std::vector<TRect> nodes_;                       // the other nodes' symbols around
  std::vector<std::pair<TRect, TRect>> elements_;  // the other elements' symbols and what they point at
};

}  // namespace

bool IsElementPlaceClear(const TSheetTextLayout& layout, const TElement& element, const TElementPresentatie& p) {
  const THits hits = ElementPlaceHits(element, p, [&](const TRect&, auto box, auto line) {
    for (const TRect& r : layout.Obstacles) box(r);
    for (const TSegment& s : layout.Lines) line(s);
  });
  return hits.On == 0 && hits.Along == 0;
}

void PlaceNewElementPresentation(const TSheetTextLayout& shown, const TNetwerk& network, TElement& element,
                                 TElementPresentatie& presentation) {
  const TPoint sym{presentation.SymStringsX, presentation.SymStringsY},
      first{presentation.FirstStringsX, presentation.FirstStringsY}, note{presentation.NotitieX, presentation.NotitieY};
  int64_t bestCost = -1;
  TPoint best{};
  {
    TElementPlaceJudge judge(shown, network, element, presentation);
    // Every place tried is judged; the walk stops at one that costs nothing.
    PlaceElementPresentation(element, presentation, 0, 0, [&](const TElementPresentatie&) {
      SetDefaultElementTextOffsets(element, presentation, true);
      const int64_t cost = judge.Cost(presentation, bestCost);
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best = {presentation.X, presentation.Y};
      }
      return cost == 0;
    });
  }
  if (bestCost >= 0) {
    presentation.X = best.X;
    presentation.Y = best.Y;
  }
  presentation.SymStringsX = sym.X;
  presentation.SymStringsY = sym.Y;
  presentation.FirstStringsX = first.X;
  presentation.FirstStringsY = first.Y;
  presentation.NotitieX = note.X;
  presentation.NotitieY = note.Y;
}

}  // namespace wexa
