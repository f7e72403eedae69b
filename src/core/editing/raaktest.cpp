/*
 * Finds what lies under a point of a sheet and reports the object, its presentation, a part number
 * and, for lines, the corner points beside the hit. One search state goes by reference through a
 * fixed chain of passes: texts, then symbols and lines, then text leaders, then frames and
 * legends. The first pass that finds something ends the search, so the order of the chain is the
 * order of preference. Cheap bounds only pass over objects, and the exact tests decide every hit.
 * The two branch passes share reach boxes by list index, so both must walk the same branch list.
 */
#include "core/editing/raaktest.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstleiders.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/editing/raakvormen.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"

namespace wexa {

namespace {

// A box in 64 bits around what a presentation draws.
struct TReachBox {
  // Starts inside out, so the first Add sets all four sides and a box without points holds
  // nothing.
  int64_t Left = INT64_MAX, Top = INT64_MAX, Right = INT64_MIN, Bottom = INT64_MIN;
  void Add(int64_t x, int64_t y) {
    Left = std::min(Left, x);
    Right = std::max(Right, x);
    Top = std::min(Top, y);
    Bottom = std::max(Bottom, y);
  }
  // The coordinates are widened to 64 bits before the margin is applied, so values near the 32-bit
  // limits cannot overflow.
  void Add(const TRect& r, int64_t margin) {
    Add(int64_t(r.Left) - margin, int64_t(r.Top) - margin);
    Add(int64_t(r.Right) + margin, int64_t(r.Bottom) + margin);
  }
  // The margin is applied at the test and not stored, so one box serves both the text pass and the
  // line pass, which need different margins. The borders count as inside.
  bool Holds(int32_t x, int32_t y, int64_t margin) const { return HoldsX(x, margin) && HoldsY(y, margin); }
  bool HoldsX(int32_t x, int64_t margin) const { return x >= Left - margin && x <= Right + margin; }
  bool HoldsY(int32_t y, int64_t margin) const { return y >= Top - margin && y <= Bottom + margin; }
};

// One search: the point, the scale and what was found.
struct THitSearch {
  const TNetwerk* Network{};
  const TSheet* Sheet{};
  int32_t X{};
  int32_t Y{};
  double Zoom{};
  // The pick tolerance in sheet units, taken from PickTolerance; it grows as the sheet is zoomed
  // out.
  int32_t K{};
  bool ResultMode{};
  bool VerticalTexts{};
  TSheetHit Hit;
  // The reach box of every branch with one presentation, by its place in the branch list:
  // worked out in the text pass and used again in the line pass. State 0 not yet, 1 box, 2 none.
  std::vector<TReachBox>& BranchBoxes;
  std::vector<uint8_t>& BranchBoxState;
  // Where the screen shows the sheet's texts, taken when the first object whose texts may lie
  // near the point is looked at.
  std::shared_ptr<const TSheetTextLayout> Layout;
  // The result may be null, as Leaders allows for. The shared pointer keeps the layout alive until
  // the search ends.
  const TSheetTextLayout* Texts() {
    if (!Layout) Layout = TSheetTextLayout::Shown(*Network, Sheet, ResultMode);
    return Layout.get();
  }

  // Returns true in every case, so a test can record its hit and report success in one statement.
  // The whole hit is replaced: corner points not passed become null.
  bool Found(TKardonObject* object, TKardonObjectPresentatie* p, int32_t part, THoekPunt* h1 = nullptr,
             THoekPunt* h2 = nullptr) {
    Hit = {object, p, part, h1, h2};
    return true;
  }
  // Texts of 2 units or less after zooming cannot be picked. Size 10 at zoom 0.2 gives 2 and is
  // passed over, at 0.25 it gives 2.5 and is tested.
  bool TextsShown(const TKardonObjectPresentatie& p) const { return p.TekstGrootte * Zoom > 2; }
  // The point as a rectangle, to pass over objects whose texts cannot lie there.
  TRect Spot() const { return {X, Y, X, Y}; }
  // Treats the given position as a box without size and widens it by K.
  bool Near(int32_t px, int32_t py) const { return IsPointInWidenedBoxInt(X, Y, px, py, px, py, K); }
  // (ax, ay) is the anchor on the object and (ox, oy) the offset of the block from it. Turning
  // upside down and text size come from the presentation.
  bool Block(const TStringList& lines, const TKardonObjectPresentatie& p, int32_t ax, int32_t ay, int32_t ox,
             int32_t oy, bool vertical) const {
    return IsPointInTextBlock(X, Y, ax, ay, ox, oy, vertical, p.TekstOpDeKop, lines, p.TekstGrootte);
  }
  // Texts beside a vertical line are written along it when the option asks and the offsets
  // stay close to the line.
  bool SideVertical(bool haveSegment, const TSegment& s, int32_t ox, int32_t oy) const {
    // Both limits are exclusive, and a segment of no length does not count as vertical. Without a
    // segment the coordinates of s are not looked at, so callers may pass it unfilled.
    return VerticalTexts && haveSegment && s.X1 == s.X2 && s.Y1 != s.Y2 && std::abs(ox) < DrawingGridStep / 2 &&
           std::abs(oy) < 2 * DrawingGridStep;
  }
};

// ---- Bounds that pass over what lies far from the point ----

// What a branch line covers: its corner points and, around both end node symbols, where its end
// points can lie (the connection point on the symbol pushed out by at most the symbol's size).
// False when that cannot be told cheaply (an end node unknown, on another sheet or on a rail
// system, whose span moves the end points): the exact tests then decide alone.
bool GetBranchReachBox(const TTakPresentatie& p, TReachBox& box) {
  for (const TKnooppuntPresentatie* np : {p.FirstKnooppuntPresentatie, p.SecKnooppuntPresentatie}) {
    if (np == nullptr || np->Sheet != p.Sheet) return false;
    TRect r;
    GetNodeSymbolRect(*np, r);
    // Chosen wide on purpose, as a box too large only costs an exact test while one too small
    // would lose a hit. A symbol of 20 by 10 with Dikte 4 gives 2 * 30 + 4 + 1 = 65.
    const int64_t push = 2 * (int64_t(std::abs(r.Right - r.Left)) + std::abs(r.Bottom - r.Top)) + std::abs(np->Dikte) + 1;
    // When the second end then fails, the box already holds the first, so a caller may use the box
    // only after true.
    box.Add(r, push);
  }
  for (const auto* list : {&p.FirstHoeken, &p.SecHoeken})
    for (const THoekPunt* h : *list) box.Add(h->X, h->Y);
  return true;
}

// A missing node counts as not on a rail system; the missing end is then caught by the test on the
// node presentations.
bool OnRailSystem(const TKnooppunt* node) { return node != nullptr && node->Railsysteem != nullptr; }

bool GetBranchReachBox(const TTak& b, const TTakPresentatie& p, TReachBox& box) {
  return !OnRailSystem(b.FirstKnoop) && !OnRailSystem(b.SecKnoop) && GetBranchReachBox(p, box);
}

// The reach box of the branch presentation, kept for the search when the branch has one
// presentation; nil when it cannot be told cheaply.
const TReachBox* BranchReachBox(THitSearch& s, const TTak& b, size_t index, const TTakPresentatie& p,
                                TReachBox& own) {
  // The shared slot belongs to the branch, not to a presentation, so a branch with several works
  // in the caller's own box. The returned pointer may lead to that box and lasts no longer than
  // it.
  if (b.Presentaties.size() != 1 || index >= s.BranchBoxes.size()) return GetBranchReachBox(b, p, own) ? &own : nullptr;
  // A failure is remembered as state 2, so the line pass does not try the same branch again.
  if (s.BranchBoxState[index] == 0)
    s.BranchBoxState[index] = GetBranchReachBox(b, p, s.BranchBoxes[index]) ? 1 : 2;
  return s.BranchBoxState[index] == 1 ? &s.BranchBoxes[index] : nullptr;
}

// Without a reach box the answer is false, which sends the branch on to the exact tests.
bool BranchFarFromPoint(THitSearch& s, const TTak& b, size_t index, const TTakPresentatie& p, int64_t margin) {
  TReachBox own;
  const TReachBox* box = BranchReachBox(s, b, index, p, own);
  return box != nullptr && !box->Holds(s.X, s.Y, margin);
}

// Every anchor of the branch's texts lies in its reach box, and the drawing moves a block only
// so far from its stored offset; so every block lies in the box widened by the largest offset,
// move and text span. A point outside is far from every text of the branch.
bool BranchTextsFarFromPoint(THitSearch& s, const TTak& b, size_t index, const TTakPresentatie& p) {
  // Ends as the largest reach of any block that has lines. An offset of (30, -10) with a span of
  // 50 gives 30 + 10 + 50 = 90, plus what the drawing may move the block.
  int64_t margin = 0;
  const auto block = [&](const TStringList& lines, int32_t ox, int32_t oy) {
    // A block without lines cannot be hit, so its stored offset must not widen the margin.
    if (lines.Count() == 0) return;
    const int64_t span = GetTextBlockSpan(lines, p.TekstGrootte);
    margin = std::max(margin,
                      int64_t(std::abs(ox)) + std::abs(oy) + span + GetTextMoveReach({ox, oy}, p.TekstGrootte, span));
  };
  block(s.ResultMode ? b.ResultFirstStrings : b.EditFirstStrings, p.FirstStringsX, p.FirstStringsY);
  block(s.ResultMode ? b.ResultSecStrings : b.EditSecStrings, p.SecStringsX, p.SecStringsY);
  block(s.ResultMode ? b.ResultMidStrings : b.EditMidStrings, p.MidStringsX, p.MidStringsY);
  // The fault block is tested only in result mode by BranchTexts, so it counts only then here as
  // well.
  if (s.ResultMode) block(b.StoringStrings, p.StoringStringsX, p.StoringStringsY);
  TReachBox own;
  const TReachBox* box = BranchReachBox(s, b, index, p, own);
  return box != nullptr && !box->Holds(s.X, s.Y, margin);
}

// ---- Texts, in the order secondary objects, nodes with their elements, branches,
// three-winding transformers, texts and frames ----

bool SecondaryTexts(THitSearch& s, TSecundair& secondary) {
  for (TKardonObjectPresentatie* pp : secondary.Presentaties) {
    auto* p = static_cast<TSecundairPresentatie*>(pp);
    // The layout is asked for last in this condition. Hidden presentations and texts too small to
    // pick therefore never cause it to be built.
    if (p->GeenTekst || !IsSecondaryPresentationVisibleOnSheet(p, s.Sheet) || !s.TextsShown(*p) ||
        !MaySecondaryTextsMeetRect(secondary, *p, s.ResultMode, s.Spot(), s.Texts()))
      continue;
    TPoint pos, place;
    // Without a position there is nothing to anchor the block to, so the presentation is passed
    // over.
    if (!GetSecondaryDrawPosition(secondary, *p, pos)) continue;
    GetSecondaryTextPlace(secondary, *p, s.ResultMode, false, place, s.Texts());
    TStringList named;
    if (s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 0,
                                s.ResultMode ? secondary.ResultStrings : secondary.EditStrings, secondary, named),
                *p, pos.X, pos.Y, place.X, place.Y, false))
      return s.Found(&secondary, p, 1);
  }
  return false;
}

// Gives part 1 for the first block and 2 for the symbol block. The same numbers stand in the
// element table of Leaders and must change together with it.
bool ElementTexts(THitSearch& s, TElement& element) {
  for (TKardonObjectPresentatie* pp : element.Presentaties) {
    auto* p = static_cast<TElementPresentatie*>(pp);
    // ElementSymbol applies the same zoom limit of 0.1, so texts and symbol of an element with
    // ZoomHide drop out of these passes together.
    if (p->GeenTekst || !IsElementPresentationVisibleOnSheet(p, s.Sheet) || (p->ZoomHide && s.Zoom <= 0.1) ||
        !s.TextsShown(*p) || !MayElementTextsMeetRect(element, *p, s.ResultMode, s.Spot(), s.Texts()))
      continue;
    TPoint c;
    GetElementConnectionPoint(element, *p, c);
    // Runs from the connection point to the element's own position. If it is vertical, the first
    // block may be written along it; the symbol block is tested as horizontal in any case.
    const TSegment line{c.X, c.Y, p->X, p->Y};
    TElementTextPlaces places;
    GetElementTextPlaces(element, *p, s.ResultMode, false, places, s.Texts());
    TStringList named;
    if (s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 0,
                                s.ResultMode ? element.ResultFirstStrings : element.EditFirstStrings, element, named),
                *p, c.X, c.Y, places.First.X, places.First.Y, s.SideVertical(true, line, places.First.X, places.First.Y)))
      return s.Found(&element, p, 1);
    if (s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 1,
                                s.ResultMode ? element.ResultSymStrings : element.EditSymStrings, element, named),
                *p, c.X, c.Y, places.Sym.X, places.Sym.Y, false))
      return s.Found(&element, p, 2);
  }
  return false;
}

// Tests the node's own blocks over all its presentations before the texts of its elements. The
// parts are 3 and 4, because NodeSymbol uses 1 and 2 for the ends of a rail.
bool NodeTexts(THitSearch& s, TKnooppunt& node) {
  for (TKardonObjectPresentatie* pp : node.Presentaties) {
    auto* p = static_cast<TKnooppuntPresentatie*>(pp);
    if (p->GeenTekst || !IsNodePresentationVisibleOnSheet(p, s.Sheet) || !s.TextsShown(*p) ||
        !MayNodeTextsMeetRect(node, *p, s.ResultMode, s.Spot(), s.Texts()))
      continue;
    const TStringList& up = s.ResultMode ? node.ResultUpStrings : node.EditUpStrings;
    TNodeTextPlaces places;
    GetNodeTextPlaces(node, *p, s.ResultMode, false, places, s.Texts());
    TStringList named;
    // Slanted text has its own test and takes the stored lines directly; only straight text goes
    // through the laid-out lines.
    const bool onText =
        p->SchuineTekst ? IsPointInSlantedTextBlock(s.X, s.Y, p->X, p->Y, places.Up.X, places.Up.Y, p->TekstOpDeKop,
                                                    up, p->TekstGrootte)
                        : s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 0, up, node, named), *p, p->X,
                                  p->Y, places.Up.X, places.Up.Y, false);
    if (onText) return s.Found(&node, p, 3);
    if (s.ResultMode) {
      int32_t ax, ay;
      GetNodeFaultAnchor(*p, ax, ay);
      if (s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 1, node.StoringStrings, node, named), *p, ax,
                  ay, places.Fault.X, places.Fault.Y, false))
        return s.Found(&node, p, 4);
    }
  }
  // Elements are reached only through their node, so this loop is what brings their texts into the
  // search.
  for (TElement* e : node.ElementLijst)
    if (ElementTexts(s, *e)) return true;
  return false;
}

// Reports part 1 or 2 for the block at that end, 3 for the middle and 4 for the fault block. The
// layout numbers the same blocks from 0, hence the end - 1 below and the fixed 2 and 3.
bool BranchTexts(THitSearch& s, TTak& branch, size_t index) {
  for (TKardonObjectPresentatie* pp : branch.Presentaties) {
    auto* p = static_cast<TTakPresentatie*>(pp);
    // Where the layout has the branch's blocks, they lie where it says, however far from the
    // branch; else they lie within reach of their stored offsets.
    if (p->GeenTekst || !IsBranchPresentationVisibleOnSheet(p, s.Sheet) || !s.TextsShown(*p) ||
        (GetLaidOutEntry(s.Texts(), *p, s.ResultMode, false) == nullptr &&
         BranchTextsFarFromPoint(s, branch, index, *p)) ||
        !MayBranchTextsMeetRect(branch, *p, s.ResultMode, s.Spot(), s.Texts()))
      continue;
    TBranchTextPlaces places;
    GetBranchTextPlaces(branch, *p, s.ResultMode, false, places, s.Texts());
    for (int32_t end = 1; end <= 2; ++end) {
      TPoint e;
      // A missing end point drops only the block at that end; the other end, the middle and the
      // fault block are still tested.
      if (!GetBranchEndPoint(branch, *p, end, e)) continue;
      TSegment segment;
      // When no segment is found the flag stays false, and SideVertical then treats the text as
      // horizontal.
      const bool haveSegment = GetBranchConnectionSegment(branch, *p, end, segment);
      const int32_t ox = end == 1 ? places.First.X : places.Sec.X;
      const int32_t oy = end == 1 ? places.First.Y : places.Sec.Y;
      const TStringList& lines = end == 1 ? (s.ResultMode ? branch.ResultFirstStrings : branch.EditFirstStrings)
                                          : (s.ResultMode ? branch.ResultSecStrings : branch.EditSecStrings);
      TStringList named;
      if (s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, end - 1, lines, branch, named), *p, e.X, e.Y,
                  ox, oy, s.SideVertical(haveSegment, segment, ox, oy)))
        return s.Found(&branch, p, end);
    }
    TSegment m;
    if (GetBranchMiddleSegment(branch, *p, m)) {
      // Only the offset across the line counts here. SideVertical also limits the offset along the
      // line, so the two tests cannot simply be exchanged.
      const bool vertical =
          s.VerticalTexts && m.X1 == m.X2 && m.Y1 != m.Y2 && std::abs(places.Mid.X) < DrawingGridStep / 2;
      TStringList named;
      if (IsPointInMiddleTextBlock(s.X, s.Y, m.X1, m.Y1, m.X2, m.Y2, places.Mid.X, places.Mid.Y, vertical,
                                   p->TekstOpDeKop,
                                   GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 2,
                                                   s.ResultMode ? branch.ResultMidStrings : branch.EditMidStrings,
                                                   branch, named),
                                   p->TekstGrootte))
        return s.Found(&branch, p, 3);
    }
    TPoint mid;
    TStringList named;
    // The anchor is looked up only in result mode, and the middle point need not exist even when
    // an end point does.
    if (s.ResultMode && GetBranchMiddlePoint(branch, *p, mid) &&
        s.Block(GetLaidOutLines(s.Texts(), *p, s.ResultMode, false, 3, branch.StoringStrings, branch, named), *p,
                mid.X, mid.Y, places.Fault.X, places.Fault.Y, false))
      return s.Found(&branch, p, 4);
  }
  return false;
}

// Works from the stored offsets alone and does not consult the layout, which is also why Leaders
// has no loop over these transformers.
bool ThreeWindingTexts(THitSearch& s, TDwTrafo& transformer) {
  for (TKardonObjectPresentatie* pp : transformer.Presentaties) {
    auto* p = static_cast<TDwTrafoPresentatie*>(pp);
    if (p->GeenTekst || !IsThreeWindingTransformerPresentationVisibleOnSheet(p, s.Sheet) || !s.TextsShown(*p))
      continue;
    // Place 0 is left unused, so that the winding number 1 to 3 serves as index and as reported
    // part alike.
    const TStringList* lines[4] = {nullptr, &transformer.EditFirstStrings, &transformer.EditSecStrings,
                                   &transformer.EditThirdStrings};
    if (s.ResultMode) {
      lines[1] = &transformer.ResultFirstStrings;
      lines[2] = &transformer.ResultSecStrings;
      lines[3] = &transformer.ResultThirdStrings;
    }
    const int32_t ox[4] = {0, p->FirstStringsX, p->SecStringsX, p->ThirdStringsX};
    const int32_t oy[4] = {0, p->FirstStringsY, p->SecStringsY, p->ThirdStringsY};
    for (int32_t w = 1; w <= 3; ++w) {
      TPoint e;
      if (!GetThreeWindingEndPoint(transformer, *p, w, e)) continue;
      TSegment segment;
      const bool haveSegment = GetThreeWindingConnectionSegment(transformer, *p, w, segment);
      if (s.Block(*lines[w], *p, e.X, e.Y, ox[w], oy[w], s.SideVertical(haveSegment, segment, ox[w], oy[w])))
        return s.Found(&transformer, p, w);
    }
    // Positie may be null; the transformer then has no middle block to hit, while the windings
    // have been tested all the same.
    if (p->Positie != nullptr &&
        s.Block(s.ResultMode ? transformer.ResultMidStrings : transformer.EditMidStrings, *p, p->Positie->X,
                p->Positie->Y, p->MidStringsX, p->MidStringsY, false))
      return s.Found(&transformer, p, 4);
  }
  return false;
}

// A text object has only one block, so the part is 0 and no corner points are given.
bool TextLines(THitSearch& s, TTekst& text) {
  for (TKardonObjectPresentatie* pp : text.Presentaties) {
    auto* p = static_cast<TTekstPresentatie*>(pp);
    if (!IsTextPresentationVisibleOnSheet(p, s.Sheet) || !s.TextsShown(*p)) continue;
    // Anchored 5 up and left with offsets of 5 the block starts at (X, Y), running right and down.
    if (s.Block(text.Strings, *p, p->X - 5, p->Y - 5, 5, 5, false)) return s.Found(&text, p, 0);
  }
  return false;
}

bool FrameTexts(THitSearch& s, TKader& frame) {
  for (TKardonObjectPresentatie* pp : frame.Presentaties) {
    auto* p = static_cast<TKaderPresentatie*>(pp);
    if (!IsFramePresentationVisibleOnSheet(p, s.Sheet) || !s.TextsShown(*p)) continue;
    // GeenTekst and a blank name hold back only the name. The frame's other lines are tested below
    // in either case.
    if (!p->GeenTekst && !IsBlankText(frame.Naam)) {
      TPoint mean;
      // The name hangs from the average of the corners and the other lines from the frame's
      // centre, so the two anchors must not be interchanged.
      GetFrameCornerAverage(*p, mean);
      if (IsPointInSingleLineText(s.X, s.Y, mean.X, mean.Y, p->NaamX, p->NaamY, frame.Naam, p->TekstGrootte))
        return s.Found(&frame, p, 1);
    }
    TPoint centre;
    GetFrameCentre(*p, centre);
    if (s.Block(frame.Strings, *p, centre.X, centre.Y, p->StringsX, p->StringsY, false)) return s.Found(&frame, p, 2);
  }
  return false;
}

// ---- Symbols and lines, last drawn first ----

bool SecondarySymbol(THitSearch& s, TSecundair& secondary) {
  for (TKardonObjectPresentatie* pp : secondary.Presentaties) {
    auto* p = static_cast<TSecundairPresentatie*>(pp);
    if (!IsSecondaryPresentationVisibleOnSheet(p, s.Sheet)) continue;
    TPoint pos;
    // The note needs only the draw position, so it is tested before the host's end segment, whose
    // absence ends the tests for this presentation. Part 5 means a note in every pass that reports
    // one.
    if (p->TekenNotitie && !secondary.Notitie.empty() && GetSecondaryDrawPosition(secondary, *p, pos) &&
        IsPointInNoteText(s.X, s.Y, pos.X, pos.Y, p->NotitieX, p->NotitieY, s.Zoom, secondary.Notitie))
      return s.Found(&secondary, p, 5);
    TSegment c;
    // The symbol is placed along the end segment of the object it is attached to, on the side
    // given by Zijde. Without that segment there is no symbol to test.
    if (!GetObjectEndSegment(secondary.KardonObject, p->KardonObjectPresentatie, secondary.Zijde, c)) continue;
    const int32_t g = p->Grootte;
    bool on = false;
    // Each kind needs its own shape, as the symbol's extent depends on its equipment and settings.
    // A kind not listed leaves the flag false and cannot be hit by its symbol.
    switch (GetSecondaryKindCode(&secondary)) {
      case skMeetveld: {
        const auto& field = static_cast<const TMeetveld&>(secondary);
        on = IsPointOnMeasuringFieldSymbol(s.X, s.Y, g, p->Overzijde, p->Afstand, field.SpanningMeetTrafo.Aanwezig,
                                           field.StroomMeetTrafo[1].Aanwezig, field.StroomMeetTrafo[2].Aanwezig, c.X1,
                                           c.Y1, c.X2, c.Y2);
        break;
      }
      case skLastSchakelaar: {
        const auto& sw = static_cast<const TLastSchakelaar&>(secondary);
        // The type may be missing; the null test must stay in front, and the symbol is then tested
        // as if the value were not above 0.
        on = IsPointOnLoadSwitchSymbol(s.X, s.Y, g, sw.LastSchakelaarType != nullptr && sw.LastSchakelaarType->Ikmaak > 0,
                                       sw.Scheiding, c.X1, c.Y1, c.X2, c.Y2);
        break;
      }
      case skSmeltVeiligheid:
        on = IsPointOnFuseSymbol(s.X, s.Y, g, c.X1, c.Y1, c.X2, c.Y2);
        break;
      case skVermogenSchakelaar:
        on = IsPointOnCircuitBreakerSymbol(s.X, s.Y, g, p->Overzijde,
                                           CountProtectionFunctions(static_cast<const TVermogenSchakelaar&>(secondary)),
                                           c.X1, c.Y1, c.X2, c.Y2);
        break;
      case skVerklikker:
        on = IsPointOnFaultIndicatorSymbol(s.X, s.Y, g, p->Overzijde,
                                           FaultIndicatorCurrentClass(static_cast<const TVerklikker&>(secondary)), c.X1,
                                           c.Y1, c.X2, c.Y2);
        break;
      default:
        break;
    }
    if (on) return s.Found(&secondary, p, 0);
  }
  return false;
}

// Only rails get the tolerance K around them, since they can be very thin. The other shapes are
// tested by the area within their rectangle, and an unlisted symbol by the rectangle itself.
bool OnNodeSymbol(const THitSearch& s, const TKnooppuntPresentatie& p, const TRect& r) {
  switch (p.Symbool) {
    case ksVerticaal:
    case ksHorizontaal:
      return IsPointInWidenedBoxInt(s.X, s.Y, r.Left, r.Top, r.Right, r.Bottom, s.K);
    case ksDichteCirkel:
    case ksOpenCirkel:
    case ksHalfOpenCirkel:
      return IsPointInEllipse(s.X, s.Y, r.Left, r.Top, r.Right, r.Bottom);
    case ksDichteDriehoek:
    case ksOpenDriehoek:
      return IsPointInTriangle(s.X, s.Y, r.Left, r.Top, r.Right, r.Bottom);
    case ksDichteRuit:
    case ksOpenRuit:
      return IsPointInDiamond(s.X, s.Y, r.Left, r.Top, r.Right, r.Bottom);
    default:
      return IsPointInRect(s.X, s.Y, r);
  }
}

// Goes through the presentations from last to first, so of two that overlap the later one is
// found.
bool ElementSymbol(THitSearch& s, TElement& element) {
  for (auto it = element.Presentaties.rbegin(); it != element.Presentaties.rend(); ++it) {
    auto* p = static_cast<TElementPresentatie*>(*it);
    if (!IsElementPresentationVisibleOnSheet(p, s.Sheet) || (p->ZoomHide && s.Zoom <= 0.1)) continue;
    if (p->TekenNotitie && !element.Notitie.empty() &&
        IsPointInNoteText(s.X, s.Y, p->X, p->Y, p->NotitieX, p->NotitieY, s.Zoom, element.Notitie))
      return s.Found(&element, p, 5);
    if (IsPointOnElementSymbol(s.X, s.Y, element, *p, s.K)) return s.Found(&element, p, 0);
  }
  return false;
}

// Looks at the node's own note and symbol before its elements. A point on both a node and one of
// its elements therefore gives the node.
bool NodeSymbol(THitSearch& s, TKnooppunt& node) {
  for (auto it = node.Presentaties.rbegin(); it != node.Presentaties.rend(); ++it) {
    auto* p = static_cast<TKnooppuntPresentatie*>(*it);
    if (!IsNodePresentationVisibleOnSheet(p, s.Sheet)) continue;
    TRect r;
    GetNodeSymbolRect(*p, r);
    if (p->TekenNotitie && !node.Notitie.empty()) {
      int32_t ax, ay;
      GetNodeNoteAnchor(*p, ax, ay);
      if (IsPointInNoteText(s.X, s.Y, ax, ay, p->NotitieX, p->NotitieY, s.Zoom, node.Notitie))
        return s.Found(&node, p, 5);
    }
    if (!OnNodeSymbol(s, *p, r)) continue;
    int32_t part = 0;
    // Part 1 is the end at the rectangle's left top and part 2 the one at its right bottom;
    // anywhere else on the rail gives 0. On a rail from x = 0 to 6 with K = 8 a click at 3 is near
    // both ends and gives 2.
    if (IsRailSymbol(p->Symbool)) {
      if (s.Near(r.Left, r.Top)) part = 1;
      if (s.Near(r.Right, r.Bottom)) part = 2;  // a short rail: the second end wins
    }
    return s.Found(&node, p, part);
  }
  for (auto it = node.ElementLijst.rbegin(); it != node.ElementLijst.rend(); ++it)
    if (ElementSymbol(s, **it)) return true;
  return false;
}

// The corners of one path, the first tested where the line meets its node, then its segments,
// the first from the end segment.
bool CornerOfPath(THitSearch& s, TKardonObject& object, TKardonObjectPresentatie& p,
                  const std::vector<THoekPunt*>& corners, bool haveEnd, const TPoint& end) {
  // The first corner's stored position is not tested, because the line is drawn to the end point
  // on the node. The hit still returns that first corner. Without an end point it cannot be hit,
  // but the later corners can.
  for (size_t i = 0; i < corners.size(); ++i) {
    const bool near = i == 0 ? haveEnd && s.Near(end.X, end.Y) : s.Near(corners[i]->X, corners[i]->Y);
    if (near) return s.Found(&object, &p, 0, corners[i]);
  }
  return false;
}

bool SegmentOfPath(THitSearch& s, TKardonObject& object, TKardonObjectPresentatie& p,
                   const std::vector<THoekPunt*>& corners, bool haveEndSegment, const TSegment& endSegment) {
  // Written as i + 1 < size because size - 1 would wrap round for an empty list. Three corners
  // give two segments: the first tested by the end segment, the second by corners 1 and 2.
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    const bool near = i == 0 ? haveEndSegment && IsPointNearSegmentInt(s.X, s.Y, endSegment.X1, endSegment.Y1,
                                                                       endSegment.X2, endSegment.Y2, s.K)
                             : IsPointNearSegmentInt(s.X, s.Y, corners[i]->X, corners[i]->Y, corners[i + 1]->X,
                                                     corners[i + 1]->Y, s.K);
    // Both corners are returned, so the caller knows which segment of the path was hit.
    if (near) return s.Found(&object, &p, 0, corners[i], corners[i + 1]);
  }
  return false;
}

// For each presentation the order is note, corners, segments and last the middle with its symbol.
// It needs the branch's place in the list to find the reach box kept by the text pass.
bool BranchLine(THitSearch& s, TTak& branch, size_t index) {
  for (auto it = branch.Presentaties.rbegin(); it != branch.Presentaties.rend(); ++it) {
    auto* p = static_cast<TTakPresentatie*>(*it);
    if (!IsBranchPresentationVisibleOnSheet(p, s.Sheet)) continue;
    // The middle symbol reaches 1.5 size units along the line and 1 across it.
    const bool noteShown = p->TekenNotitie && !branch.Notitie.empty();
    // A note can lie far from the line, outside the reach box, so a branch that shows one is never
    // passed over here. For the others the margin covers the pick tolerance and the middle symbol:
    // with K = 8 and Grootte 1 it is 8 plus two size units.
    if (!noteShown && BranchFarFromPoint(s, branch, index, *p, s.K + 2 * int64_t(std::abs(p->Grootte)) * SymbolSizeUnit))
      continue;
    TSegment m;
    const bool haveMiddle = GetBranchMiddleSegment(branch, *p, m);
    if (p->TekenNotitie && !branch.Notitie.empty() && haveMiddle &&
        IsPointInNoteText(s.X, s.Y, (m.X1 + m.X2) / 2, (m.Y1 + m.Y2) / 2, p->NotitieX, p->NotitieY, s.Zoom,
                          GetLanguagePartOfText(branch.Notitie, 0)))
      return s.Found(&branch, p, 5);
    TPoint e1, e2;
    const bool have1 = GetBranchEndPoint(branch, *p, 1, e1), have2 = GetBranchEndPoint(branch, *p, 2, e2);
    // Corners go before segments, because each corner also lies on a segment and would otherwise
    // never be reported by itself.
    if (CornerOfPath(s, branch, *p, p->FirstHoeken, have1, e1) || CornerOfPath(s, branch, *p, p->SecHoeken, have2, e2))
      return true;
    TSegment s1, s2;
    const bool seg1 = GetBranchEndSegment(branch, *p, 1, s1), seg2 = GetBranchEndSegment(branch, *p, 2, s2);
    if (SegmentOfPath(s, branch, *p, p->FirstHoeken, seg1, s1) || SegmentOfPath(s, branch, *p, p->SecHoeken, seg2, s2))
      return true;
    // The middle piece joins the last corners of both sides and returns them, so both lists must
    // have one; back() on an empty list is not allowed.
    if (p->FirstHoeken.empty() || p->SecHoeken.empty() || !haveMiddle) continue;
    if (IsPointNearSegmentInt(s.X, s.Y, m.X1, m.Y1, m.X2, m.Y2, s.K) ||
        IsPointOnBranchMiddleSymbol(s.X, s.Y, branch, *p))
      return s.Found(&branch, p, 0, p->FirstHoeken.back(), p->SecHoeken.back());
  }
  return false;
}

// Needs Positie, the centre where the three sides meet; a presentation without it is passed over
// entirely.
bool ThreeWindingLine(THitSearch& s, TDwTrafo& transformer) {
  for (auto it = transformer.Presentaties.rbegin(); it != transformer.Presentaties.rend(); ++it) {
    auto* p = static_cast<TDwTrafoPresentatie*>(*it);
    if (!IsThreeWindingTransformerPresentationVisibleOnSheet(p, s.Sheet) || p->Positie == nullptr) continue;
    const THoekPunt& centre = *p->Positie;
    if (p->TekenNotitie && !transformer.Notitie.empty() &&
        IsPointInNoteText(s.X, s.Y, centre.X, centre.Y, p->NotitieX, p->NotitieY, s.Zoom,
                          GetLanguagePartOfText(transformer.Notitie, 0)))
      return s.Found(&transformer, p, 5);
    TRect square;
    GetThreeWindingSymbolRect(*p, square);
    // The symbol square comes before the corners and lines, so a piece of a side running under it
    // gives the transformer as a whole.
    if (IsPointInRect(s.X, s.Y, square)) return s.Found(&transformer, p, 0);
    const std::vector<THoekPunt*>* sides[4] = {nullptr, &p->FirstHoeken, &p->SecHoeken, &p->ThirdHoeken};
    TPoint ends[4];
    bool haveEnd[4] = {};
    // The end points are kept for all three sides, since they are used for the corners and again
    // for the last piece to the centre.
    for (int32_t w = 1; w <= 3; ++w) haveEnd[w] = GetThreeWindingEndPoint(transformer, *p, w, ends[w]);
    // All corners of the three sides are tested before any segment, so a corner of the third side
    // wins over a line of the first.
    for (int32_t w = 1; w <= 3; ++w)
      if (CornerOfPath(s, transformer, *p, *sides[w], haveEnd[w], ends[w])) return true;
    for (int32_t w = 1; w <= 3; ++w) {
      TSegment e;
      const bool haveSegment = GetThreeWindingEndSegment(transformer, *p, w, e);
      if (SegmentOfPath(s, transformer, *p, *sides[w], haveSegment, e)) return true;
    }
    for (int32_t w = 1; w <= 3; ++w) {
      const std::vector<THoekPunt*>& side = *sides[w];
      if (side.empty()) continue;
      // The last piece runs from the side's last corner to the centre. If that is also its first
      // corner, the line starts at the end point on the node, so this point replaces the stored
      // one, and without it the piece is not tested.
      TPoint from{side.back()->X, side.back()->Y};
      if (side.size() == 1) {
        if (!haveEnd[w]) continue;
        from = ends[w];
      }
      if (IsPointNearSegmentInt(s.X, s.Y, from.X, from.Y, centre.X, centre.Y, s.K))
        return s.Found(&transformer, p, 0, side.back(), p->Positie);
    }
  }
  return false;
}

// The frame is picked by its outline and not by its inside, so objects within a frame remain
// within reach of a click.
bool FrameOutline(THitSearch& s, TKader& frame) {
  for (auto it = frame.Presentaties.rbegin(); it != frame.Presentaties.rend(); ++it) {
    auto* p = static_cast<TKaderPresentatie*>(*it);
    if (!IsFramePresentationVisibleOnSheet(p, s.Sheet)) continue;
    TRect b;
    if (!GetFrameBounds(&frame, *p, b)) continue;
    switch (p->Soort) {
      case ksEllips: {
        // Leaves only the switch; the search goes on with the frame's next presentation.
        if (!IsPointNearEllipseOutline(s.X, s.Y, b.Left, b.Top, b.Right, b.Bottom, s.K)) break;
        s.Found(&frame, p, 0);
        // The side bands of the bounding box, a later one overriding an earlier one.
        const auto band = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
          return IsPointInWidenedBoxInt(s.X, s.Y, x1, y1, x2, y2, s.K);
        };
        // Left, top, right and bottom give parts 3 to 6, and outline points in no band keep part
        // 0. On an ellipse so small that the point is within K of both the left and the bottom
        // side, bottom comes last and gives 6.
        if (band(b.Left, b.Top, b.Left, b.Bottom)) {
          s.Hit.Part = 3;
          FindFrameCornersAtX(*p, b.Left, s.Hit.HoekPunt1, s.Hit.HoekPunt2);
        }
        if (band(b.Left, b.Top, b.Right, b.Top)) {
          s.Hit.Part = 4;
          FindFrameCornersAtY(*p, b.Top, s.Hit.HoekPunt1, s.Hit.HoekPunt2);
        }
        if (band(b.Right, b.Top, b.Right, b.Bottom)) {
          s.Hit.Part = 5;
          FindFrameCornersAtX(*p, b.Right, s.Hit.HoekPunt1, s.Hit.HoekPunt2);
        }
        if (band(b.Left, b.Bottom, b.Right, b.Bottom)) {
          s.Hit.Part = 6;
          FindFrameCornersAtY(*p, b.Bottom, s.Hit.HoekPunt1, s.Hit.HoekPunt2);
        }
        return true;
      }
      case ksAfbeelding:
        // A picture frame is hit as a whole: no corner is returned, even when the point lies on
        // one.
        if (IsPointNearBoxOutline(s.X, s.Y, b.Left, b.Top, b.Right, b.Bottom, s.K)) return s.Found(&frame, p, 0);
        break;
      case ksRechtHoek:
        if (!IsPointNearBoxOutline(s.X, s.Y, b.Left, b.Top, b.Right, b.Bottom, s.K)) break;
        s.Found(&frame, p, 0);
        // The outline has been hit already, so a near corner only adds detail to the hit. The
        // first near one in list order is kept.
        for (THoekPunt* h : p->Hoeken)
          if (s.Near(h->X, h->Y)) {
            s.Hit.HoekPunt1 = h;
            break;
          }
        return true;
      default: {
        // Corners come before edges, as each corner also lies on two edges.
        for (THoekPunt* h : p->Hoeken)
          if (s.Near(h->X, h->Y)) return s.Found(&frame, p, 0, h);
        const size_t n = p->Hoeken.size();
        for (size_t i = 0; i < n; ++i) {
          THoekPunt* a = p->Hoeken[i];
          // The remainder closes the outline: with 4 corners the last edge runs from corner 3 back
          // to corner 0. For an empty list the loop does not run, so there is no division by zero.
          THoekPunt* c = p->Hoeken[(i + 1) % n];
          if (IsPointNearSegmentInt(s.X, s.Y, a->X, a->Y, c->X, c->Y, s.K)) return s.Found(&frame, p, 0, a, c);
        }
        break;
      }
    }
  }
  return false;
}

// A legend is picked anywhere within its box, unlike a frame, which is a reason to have it last in
// the chain.
bool LegendBody(THitSearch& s, TLegenda& legend) {
  for (auto it = legend.Presentaties.rbegin(); it != legend.Presentaties.rend(); ++it) {
    auto* p = static_cast<TLegendaPresentatie*>(*it);
    if (!IsLegendPresentationVisibleOnSheet(p, s.Sheet) ||
        !IsPointInWidenedBoxInt(s.X, s.Y, p->X1, p->Y1, p->X2, p->Y2, s.K))
      continue;
    int32_t part = 0;
    const TPoint corners[4] = {{p->X1, p->Y1}, {p->X2, p->Y1}, {p->X1, p->Y2}, {p->X2, p->Y2}};
    // The corners (X1, Y1), (X2, Y1), (X1, Y2) and (X2, Y2) give parts 1 to 4, and the rest of the
    // box gives 0. In a box smaller than the tolerance the last near corner wins.
    for (int32_t i = 0; i < 4; ++i)
      if (s.Near(corners[i].X, corners[i].Y)) part = i + 1;
    return s.Found(&legend, p, part);
  }
  return false;
}

// The leaders that tie blocks to their objects, after every text, symbol and line, which a thin
// line over them does not hide, and before the frames and legends it is drawn over: a click
// within half the tolerance of one finds its block.
bool Leaders(THitSearch& s) {
  const TSheetTextLayout* layout = s.Texts();
  if (layout == nullptr) return false;
  // Turns the number of the block whose leader was hit into the part its text pass reports, so a
  // click on the leader and one on the text give the same result.
  const auto on = [&](TKardonObject* object, TKardonObjectPresentatie* p, const int32_t(&parts)[4]) {
    const TSheetTextLayout::TEntry* e = GetLaidOutEntry(layout, *p, s.ResultMode, false);
    // Stops early when the layout has no entry for the presentation, when no block in it is tied,
    // or when its texts are too small to be picked.
    if (e == nullptr || e->Tied == 0 || !s.TextsShown(*p)) return false;
    // Divided as a floating-point number, so an odd tolerance keeps its half: K = 9 gives 4.5.
    const int32_t b = FindTextLeaderAt(*e, s.X, s.Y, s.K / 2.0);
    return b >= 0 && s.Found(object, p, parts[b]);
  };
  // Indexed by block number. The values must match the parts reported by NodeTexts, BranchTexts,
  // ElementTexts and SecondaryTexts; the zeros fill places for blocks those objects do not have.
  constexpr int32_t node[4] = {3, 4, 0, 0}, branch[4] = {1, 2, 3, 4}, element[4] = {1, 2, 0, 0},
                    secondary[4] = {1, 0, 0, 0};
  for (TSecundair* x : s.Network->SecundairLijst)
    if (x != nullptr)
      for (TKardonObjectPresentatie* p : x->Presentaties)
        if (p->Sheet == s.Sheet && on(x, p, secondary)) return true;
  for (TKnooppunt* k : s.Network->KnoopLijst) {
    if (k == nullptr) continue;
    // Nodes with slanted text are left out, in line with NodeTexts, which does not test such text
    // by the laid-out lines.
    for (TKardonObjectPresentatie* p : k->Presentaties)
      if (p->Sheet == s.Sheet && !static_cast<TKnooppuntPresentatie*>(p)->SchuineTekst && on(k, p, node)) return true;
    for (TElement* e : k->ElementLijst)
      if (e != nullptr)
        for (TKardonObjectPresentatie* p : e->Presentaties)
          if (p->Sheet == s.Sheet && on(e, p, element)) return true;
  }
  for (TTak* t : s.Network->TakLijst)
    if (t != nullptr)
      for (TKardonObjectPresentatie* p : t->Presentaties)
        if (p->Sheet == s.Sheet && on(t, p, branch)) return true;
  return false;
}

// The branch passes, each branch with its place in the list.
bool BranchTextsPass(THitSearch& s, const std::vector<TTak*>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] != nullptr && BranchTexts(s, *list[i], i)) return true;
  return false;
}
bool BranchLinesPass(THitSearch& s, const std::vector<TTak*>& list) {
  // Counts down without a signed index: the test compares before lowering, so a list of 3 gives 2,
  // 1, 0 and an empty list gives nothing.
  for (size_t i = list.size(); i-- > 0;)
    if (list[i] != nullptr && BranchLine(s, *list[i], i)) return true;
  return false;
}

// Runs one test over a list until it reports a hit; null entries are passed over.
template <class List, class Test>
bool Forward(const List& list, THitSearch& s, Test test) {
  for (auto* o : list)
    if (o != nullptr && test(s, *o)) return true;
  return false;
}

// The counterpart of Forward for what is drawn: the last object in the list is tested first, so
// the one on top is found.
template <class List, class Test>
bool Backward(const List& list, THitSearch& s, Test test) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it != nullptr && test(s, **it)) return true;
  return false;
}

}  // namespace

// Keeps the tolerance at about 3 units on the screen when zoomed out: zoom 0.25 gives 12 and zoom
// 0.1 gives 30 sheet units. From 0.5 upward it is a fixed 8. The zoom must be above zero, which
// FindObjectAtPoint tests before the call.
int32_t PickTolerance(double zoom) { return zoom < 0.5 ? static_cast<int32_t>(std::nearbyint(3 / zoom)) : 8; }

TSheetHit FindObjectAtPoint(const TNetwerk& network, const TSheet* sheet, int32_t x, float zoom, int32_t y,
                            bool resultMode) {
  // Scratch kept between calls, so that a search on every mouse move allocates nothing.
  thread_local std::vector<TReachBox> boxes;
  // Each thread has its own scratch, so searches on different threads do not share it. Within a
  // thread one search must end before the next begins.
  thread_local std::vector<uint8_t> boxState;
  THitSearch s{.BranchBoxes = boxes, .BranchBoxState = boxState};
  // Written as a negation so that a zoom that is not a number is turned away together with zero
  // and negative ones. The hit is still empty here.
  if (!(zoom > 0)) return s.Hit;
  s.Network = &network;
  s.Sheet = sheet;
  s.X = x;
  s.Y = y;
  s.Zoom = zoom;
  s.K = PickTolerance(zoom);
  s.ResultMode = resultMode;
  // Without program options the texts are taken as horizontal.
  s.VerticalTexts = ProgramOptions != nullptr && ProgramOptions->VerticaleTeksten;
  // Both lists get one place per branch, in the order of the branch list, which is what the index
  // in the branch passes refers to. This must be done before the first of those passes.
  boxes.resize(network.TakLijst.size());
  boxState.assign(network.TakLijst.size(), 0);
  // The short-circuit makes the order binding: a text wins over any symbol or line, and secondary
  // objects win over the nodes and branches they sit on. Outlines and legend boxes come last, so
  // they do not take clicks meant for what lies on them.
  const bool found = Forward(network.SecundairLijst, s, SecondaryTexts) || Forward(network.KnoopLijst, s, NodeTexts) ||
                     BranchTextsPass(s, network.TakLijst) || Forward(network.DwTrafoLijst, s, ThreeWindingTexts) ||
                     Forward(network.TekstLijst, s, TextLines) || Forward(network.KaderLijst, s, FrameTexts) ||
                     Forward(network.SecundairLijst, s, SecondarySymbol) ||
                     Backward(network.KnoopLijst, s, NodeSymbol) || BranchLinesPass(s, network.TakLijst) ||
                     Backward(network.DwTrafoLijst, s, ThreeWindingLine) || Leaders(s) ||
                     Backward(network.KaderLijst, s, FrameOutline) || Backward(network.LegendaLijst, s, LegendBody);
  return found ? s.Hit : TSheetHit{};
}

// The same search with the hit spread over separate results. All of them are overwritten on every
// call, also when nothing is found, so a caller cannot keep earlier values in them.
TKardonObject* FindObjectAtPoint(const TNetwerk& network, const TSheet* sheet, int32_t x, float zoom, int32_t y,
                                 bool resultMode, TKardonObjectPresentatie*& presentation, int32_t& part,
                                 THoekPunt*& hoekPunt1, THoekPunt*& hoekPunt2) {
  const TSheetHit hit = FindObjectAtPoint(network, sheet, x, zoom, y, resultMode);
  presentation = hit.Presentatie;
  part = hit.Part;
  hoekPunt1 = hit.HoekPunt1;
  hoekPunt2 = hit.HoekPunt2;
  return hit.Object;
}

// Finds a rail system through the rails of its nodes, independent of the main search. The first
// match in list order is returned, so where rails of two systems overlap, the node that comes
// earlier in the list decides.
TRailSysteem* FindRailSystemAtPoint(const TNetwerk& network, const TSheet* sheet, int32_t x, int32_t y) {
  for (const TKnooppunt* node : network.KnoopLijst) {
    // Nodes without a rail system, and those whose system is marked as deleted, are passed over.
    if (node == nullptr || node->Railsysteem == nullptr || node->Railsysteem->Deleted) continue;
    for (const TKardonObjectPresentatie* pp : node->Presentaties) {
      const auto* p = static_cast<const TKnooppuntPresentatie*>(pp);
      if (!IsNodePresentationVisibleOnSheet(p, sheet) || !IsRailSymbol(p->Symbool)) continue;
      TRect r;
      GetNodeSymbolRect(*p, r);
      // No zoom is passed in, so the tolerance is a fixed 20 sheet units instead of the one from
      // PickTolerance.
      if (IsPointInWidenedBoxInt(x, y, r.Left, r.Top, r.Right, r.Bottom, 20)) return node->Railsysteem;
    }
  }
  return nullptr;
}

}  // namespace wexa
