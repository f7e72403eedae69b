/*
 * Computes the rectangle that objects take up on a sheet, and tests whether the selected objects
 * reach into a given rectangle. For an extent, AddObjectExtent picks a routine by object kind for
 * the visible presentations, and these routines grow the one TDrawingExtent inside a TExtentWalk.
 * Text is estimated from character counts, so no canvas is needed. The rectangle test has its own
 * routine per kind and stops at the first presentation that fails. A text layout handed to the
 * walk must stay alive until the walk is done.
 */
#include "core/drawing/tekenbereik.h"

#include <cmath>
#include <cstdlib>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/checked.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

constexpr double LineHeightFactor = 1.5;
constexpr double CharWidthFactor = 0.75;
constexpr double Diagonal = 0.7071;
// Offsets from -3 to 3 centre a block on its anchor; DrawNote applies the same limit.
constexpr int32_t CentredOffset = 3;

// In the default rounding mode halves go to the even number, so 22.5 becomes 22. The value must
// fit in an int32_t, as the cast does not check it.
int32_t R(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Height H and width W of a block; false when all its lines are blank.
bool BlockSize(const TStringList& lines, int32_t size, double& h, double& w) {
  // One line with text is enough to make the block count, and its blank lines then add to the
  // height like the others.
  bool any = false;
  size_t longest = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    any = any || !IsBlankText(lines[i]);
    // Characters are counted rather than bytes, so that accented letters do not widen the block.
    longest = std::max(longest, Utf8Length(lines[i]));
  }
  if (!any) return false;
  // Three lines of size 10 with a longest line of 20 characters give a height of 45 and a width of
  // 150.
  h = lines.Count() * size * LineHeightFactor;
  w = static_cast<double>(longest) * size * CharWidthFactor;
  return true;
}

// One axis placed from anchor a by the offset rule.
void PlaceAxis(int32_t a, int32_t offset, double extent, int32_t& from, int32_t& to) {
  // Callers have already added the offset to a; here it only chooses the side. With a 100 and
  // extent 50, offset 0 gives 75 to 125, offset -10 gives 50 to 100 and offset 10 gives 100 to
  // 150.
  const int32_t e = R(extent);
  if (std::abs(offset) <= CentredOffset) {
    from = a - e / 2;
    to = a + e / 2;
  } else if (offset < 0) {
    from = a - e;
    to = a;
  } else {
    from = a;
    to = a + e;
  }
}

}  // namespace

void TDrawingExtent::AddPoint(int32_t x, int32_t y) {
  if (!Found) {
    // The first point opens a box reaching one unit to all sides, so that a single point still
    // yields a rectangle with an area.
    Rect = TRect{x - 1, y - 1, x + 1, y + 1};
    Found = true;
    return;
  }
  ExtendRectToPoint(x, y, Rect);
}

void TDrawingExtent::AddRect(const TRect& r) {
  AddPoint(r.Left, r.Top);
  AddPoint(r.Right, r.Bottom);
}

bool GetTextBlockRect(const TStringList& lines, int32_t size, bool vertical, int32_t x, int32_t y, int32_t ox,
                      int32_t oy, TRect& rect) {
  double h = 0, w = 0;
  if (!BlockSize(lines, size, h, w)) return false;
  // Vertical text swaps height and width. The offset works twice, as a shift and as the choice of
  // side: with x 100 and width 150, ox 20 gives 120 to 270 and ox -20 gives -70 to 80.
  PlaceAxis(x + ox, ox, vertical ? h : w, rect.Left, rect.Right);
  PlaceAxis(y + oy, oy, vertical ? w : h, rect.Top, rect.Bottom);
  return true;
}

bool GetMidTextBlockRect(const TStringList& lines, int32_t size, bool vertical, int32_t x1, int32_t y1, int32_t x2,
                         int32_t y2, int32_t ox, int32_t oy, TRect& rect) {
  double h = 0, w = 0;
  if (!BlockSize(lines, size, h, w)) return false;
  const int32_t ax = (x1 + x2) / 2 + ox;
  const int32_t ay = (y1 + y2) / 2 + oy;
  // Beside a vertical segment the block is centred along its length, and ox chooses left or right.
  if (x1 == x2 && y1 != y2) {
    PlaceAxis(ay, 0, vertical ? w : h, rect.Top, rect.Bottom);
    PlaceAxis(ax, ox, vertical ? h : w, rect.Left, rect.Right);
  } else {
    // Along any other segment, including one of zero length, the text is measured as horizontal
    // whatever vertical says. For (0, 0) to (100, 0) with offset (0, -10), width 60 and height 15
    // the box is 20 to 80 by -25 to -10.
    PlaceAxis(ax, 0, w, rect.Left, rect.Right);
    PlaceAxis(ay, oy, h, rect.Top, rect.Bottom);
  }
  return true;
}

bool GetSlantedTextBlockRect(const TStringList& lines, int32_t size, int32_t x, int32_t y, int32_t ox, int32_t oy,
                             TRect& rect) {
  double h = 0, w = 0;
  if (!BlockSize(lines, size, h, w)) return false;
  const int32_t ax = x + ox, ay = y + oy;
  // The text rises to the right at 45 degrees, and the result is the upright box around the turned
  // block. With offsets of equal sign the middle of a long side lies on the anchor, otherwise the
  // middle of a short side. There is no centring band here: an offset of 0 counts as positive.
  const double c = Diagonal;
  if (ox < 0 && oy < 0) {
    rect = {ax - R(h * c) - R(w / 2 * c), ay - R(h * c) - R(w / 2 * c), ax + R(w / 2 * c), ay + R(w / 2 * c)};
  } else if (ox < 0) {
    rect = {ax - R(h / 2 * c) - R(w * c), ay - R(h / 2 * c), ax + R(h / 2 * c), ay + R(h / 2 * c) + R(w * c)};
  } else if (oy < 0) {
    rect = {ax - R(h / 2 * c), ay - R(h / 2 * c) - R(w * c), ax + R(h / 2 * c) + R(w * c), ay + R(h / 2 * c)};
  } else {
    // With width 100 and height 20, half the width projects to 35 and the height to 14, so the box
    // runs from 35 before the anchor to 49 beyond it on both axes.
    rect = {ax - R(w / 2 * c), ay - R(w / 2 * c), ax + R(h * c) + R(w / 2 * c), ay + R(h * c) + R(w / 2 * c)};
  }
  return true;
}

bool IsSideTextVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ox, int32_t oy, bool middle) {
  if (ProgramOptions == nullptr || !ProgramOptions->VerticaleTeksten) return false;
  // Only an exactly vertical segment qualifies; one unit of slant makes the text horizontal.
  if (x1 != x2 || y1 == y2) return false;
  // Text moved far from its line stays horizontal. At an end, offset (9, 39) still gives vertical
  // text and (9, 40) does not; for middle text the distance along the line does not matter.
  return std::abs(ox) < 10 && (middle || std::abs(oy) < 40);
}

namespace {

// One extent under construction with the mode it measures in and the centre sums.
struct TExtentWalk {
  // Selects the Result strings instead of the Edit strings, and the matching entry of the layout.
  bool ResultMode{};
  const TSheetTextLayout* Texts{};  // nil for one object on its own
  bool VerticalElementTexts{};
  TDrawingExtent Extent;
  // The sums are 64 bits wide, so that adding up many node positions does not overflow as 32 bits
  // could.
  int64_t SumX{};
  int64_t SumY{};
  int32_t Nodes{};

  void Point(int32_t x, int32_t y) { Extent.AddPoint(x, y); }
  void Rect(const TRect& r) { Extent.AddRect(r); }
  void Block(bool found, const TRect& r) {
    if (found) Extent.AddRect(r);
  }
  // A block the layout has away from its object opens with its name besides.
  void AwayBlocks(const TKardonObjectPresentatie& p) {
    // Bit b of Away stands for Box[b], so an Away of 5 adds boxes 0 and 2. Without an entry
    // nothing is added.
    if (const auto* e = GetLaidOutEntry(Texts, p, ResultMode, false))
      for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
        if ((e->Away & (1u << b)) != 0) Rect(e->Box[b]);
  }
  void TextBlock(const TStringList& lines, const TKardonObjectPresentatie& p, bool vertical, int32_t x, int32_t y,
                 int32_t ox, int32_t oy) {
    TRect r{};
    // Block takes r by reference, so it sees what GetTextBlockRect wrote whichever argument is
    // evaluated first. When the result is false r is ignored.
    Block(GetTextBlockRect(lines, p.TekstGrootte, vertical, x, y, ox, oy, r), r);
  }
};

void AddNodeExtent(TExtentWalk& w, const TKnooppunt& node, const TKnooppuntPresentatie& p) {
  TRect box;
  GetNodeSymbolRect(p, box);
  w.Rect(box);
  // The sums run over visible presentations, so a node shown twice on the sheet weighs twice in
  // the centre.
  w.SumX += p.X;
  w.SumY += p.Y;
  ++w.Nodes;
  if (!p.GeenTekst) {
    TNodeTextPlaces places;
    GetNodeTextPlaces(node, p, w.ResultMode, false, places, w.Texts);
    const TStringList& up = w.ResultMode ? node.ResultUpStrings : node.EditUpStrings;
    // Slanting applies to the upper text only; the fault text below is measured upright.
    if (p.SchuineTekst) {
      TRect r{};
      w.Block(GetSlantedTextBlockRect(up, p.TekstGrootte, p.X, p.Y, places.Up.X, places.Up.Y, r), r);
    } else {
      w.TextBlock(up, p, false, p.X, p.Y, places.Up.X, places.Up.Y);
    }
    // Fault lines exist only for results, and hang on the lower left corner of the symbol rather
    // than on its centre.
    if (w.ResultMode)
      w.TextBlock(node.StoringStrings, p, false, box.Left, box.Bottom, places.Fault.X, places.Fault.Y);
    w.AwayBlocks(p);
  }
  // A node with a nonzero Storing claims room 20 units beyond the lower left corner, even when its
  // texts are hidden.
  if (node.Storing != 0) w.Point(CheckedSub(box.Left, 20), CheckedAdd(box.Bottom, 20));
  // A note counts by its anchor only; the size of its box is not estimated.
  if (p.TekenNotitie && !node.Notitie.empty())
    w.Point(CheckedAdd(box.Right, p.NotitieX), CheckedAdd(box.Bottom, p.NotitieY));
}

void AddElementExtent(TExtentWalk& w, const TElement& element, const TElementPresentatie& p) {
  TRect box;
  GetElementSymbolRect(element, p, box);
  w.Rect(box);
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  // The connection point brings in the line between node and symbol, which the symbol's box need
  // not cover.
  w.Point(c.X, c.Y);
  if (!p.GeenTekst) {
    TElementTextPlaces places;
    GetElementTextPlaces(element, p, w.ResultMode, w.VerticalElementTexts, places, w.Texts);
    // The first text also turns when the line to the node is vertical, while the symbol text turns
    // only when the caller asks for it. Both are placed from the connection point, not from the
    // symbol.
    const bool first = w.VerticalElementTexts ||
                       IsSideTextVertical(c.X, c.Y, p.X, p.Y, places.First.X, places.First.Y, false);
    w.TextBlock(w.ResultMode ? element.ResultFirstStrings : element.EditFirstStrings, p, first, c.X, c.Y,
                places.First.X, places.First.Y);
    w.TextBlock(w.ResultMode ? element.ResultSymStrings : element.EditSymStrings, p, w.VerticalElementTexts, c.X,
                c.Y, places.Sym.X, places.Sym.Y);
    w.AwayBlocks(p);
  }
  if (p.TekenNotitie && !element.Notitie.empty()) w.Point(CheckedAdd(p.X, p.NotitieX), CheckedAdd(p.Y, p.NotitieY));
}

void AddCorners(TExtentWalk& w, const std::vector<THoekPunt*>& corners) {
  for (const THoekPunt* h : corners) w.Point(h->X, h->Y);
}

// A side block at a connection point, vertical by the rule on the segment that carries it.
void AddSideBlock(TExtentWalk& w, const TStringList& lines, const TKardonObjectPresentatie& p, bool haveEnd,
                  const TPoint& end, bool haveSegment, const TSegment& segment, int32_t ox, int32_t oy) {
  // Without an end point there is nothing to place the block from. A missing segment is milder:
  // the text is then measured as horizontal.
  if (!haveEnd) return;
  const bool vertical =
      haveSegment && IsSideTextVertical(segment.X1, segment.Y1, segment.X2, segment.Y2, ox, oy, false);
  w.TextBlock(lines, p, vertical, end.X, end.Y, ox, oy);
}

void AddBranchExtent(TExtentWalk& w, const TTak& branch, const TTakPresentatie& p) {
  AddCorners(w, p.FirstHoeken);
  AddCorners(w, p.SecHoeken);
  TRect box;
  if (GetBranchMiddleBox(branch, p, box)) w.Rect(box);
  TSegment middle;
  const bool haveMiddle = GetBranchMiddleSegment(branch, p, middle);
  TBranchTextPlaces places;
  GetBranchTextPlaces(branch, p, w.ResultMode, false, places, w.Texts);
  if (!p.GeenTekst) {
    for (int32_t end = 1; end <= 2; ++end) {
      TPoint e;
      TSegment s;
      const bool haveEnd = GetBranchEndPoint(branch, p, end, e);
      // The segment serves only to decide whether the side text is vertical; the block is placed
      // from the end point.
      const bool haveSegment = GetBranchConnectionSegment(branch, p, end, s);
      if (end == 1)
        AddSideBlock(w, w.ResultMode ? branch.ResultFirstStrings : branch.EditFirstStrings, p, haveEnd, e,
                     haveSegment, s, places.First.X, places.First.Y);
      else
        AddSideBlock(w, w.ResultMode ? branch.ResultSecStrings : branch.EditSecStrings, p, haveEnd, e, haveSegment,
                     s, places.Sec.X, places.Sec.Y);
    }
    if (haveMiddle) {
      const bool vertical =
          IsSideTextVertical(middle.X1, middle.Y1, middle.X2, middle.Y2, places.Mid.X, places.Mid.Y, true);
      TRect r{};
      w.Block(GetMidTextBlockRect(w.ResultMode ? branch.ResultMidStrings : branch.EditMidStrings, p.TekstGrootte,
                                  vertical, middle.X1, middle.Y1, middle.X2, middle.Y2, places.Mid.X, places.Mid.Y,
                                  r),
              r);
    }
  }
  // The fault text and the note are placed from the centre of the middle segment, so they are left
  // out when there is none.
  if (!haveMiddle) return;
  const int32_t mx = CheckedAdd(middle.X1, middle.X2) / 2, my = CheckedAdd(middle.Y1, middle.Y2) / 2;
  if (!p.GeenTekst && w.ResultMode) w.TextBlock(branch.StoringStrings, p, false, mx, my, places.Fault.X, places.Fault.Y);
  if (!p.GeenTekst) w.AwayBlocks(p);
  // The note counts only when its language part 0 has text; nodes and elements test the whole note
  // instead.
  if (p.TekenNotitie && !GetLanguagePartOfText(branch.Notitie, 0).empty())
    w.Point(CheckedAdd(mx, p.NotitieX), CheckedAdd(my, p.NotitieY));
}

void AddThreeWindingExtent(TExtentWalk& w, const TDwTrafo& transformer, const TDwTrafoPresentatie& p) {
  // Without a position the symbol, middle text and note are left out, but corner points and
  // winding texts are still added.
  if (p.Positie != nullptr) {
    w.Point(p.Positie->X, p.Positie->Y);
    TRect square;
    GetThreeWindingSymbolRect(p, square);
    w.Rect(square);
  }
  AddCorners(w, p.FirstHoeken);
  AddCorners(w, p.SecHoeken);
  AddCorners(w, p.ThirdHoeken);
  if (!p.GeenTekst) {
    // Entry 0 is a filler, so that a winding number from 1 to 3 can index the arrays directly.
    const TStringList* lines[4] = {nullptr, &transformer.EditFirstStrings, &transformer.EditSecStrings,
                                   &transformer.EditThirdStrings};
    if (w.ResultMode) {
      lines[1] = &transformer.ResultFirstStrings;
      lines[2] = &transformer.ResultSecStrings;
      lines[3] = &transformer.ResultThirdStrings;
    }
    // These are the stored offsets: for this kind of object the walk does not consult the sheet's
    // text layout.
    const int32_t ox[4] = {0, p.FirstStringsX, p.SecStringsX, p.ThirdStringsX};
    const int32_t oy[4] = {0, p.FirstStringsY, p.SecStringsY, p.ThirdStringsY};
    for (int32_t winding = 1; winding <= 3; ++winding) {
      TPoint e;
      TSegment s;
      const bool haveEnd = GetThreeWindingEndPoint(transformer, p, winding, e);
      const bool haveSegment = GetThreeWindingConnectionSegment(transformer, p, winding, s);
      AddSideBlock(w, *lines[winding], p, haveEnd, e, haveSegment, s, ox[winding], oy[winding]);
    }
  }
  if (p.Positie == nullptr) return;
  if (!p.GeenTekst)
    w.TextBlock(w.ResultMode ? transformer.ResultMidStrings : transformer.EditMidStrings, p, false, p.Positie->X,
                p.Positie->Y, p.MidStringsX, p.MidStringsY);
  if (p.TekenNotitie && !GetLanguagePartOfText(transformer.Notitie, 0).empty())
    w.Point(CheckedAdd(p.Positie->X, p.NotitieX), CheckedAdd(p.Positie->Y, p.NotitieY));
}

void AddSecondaryExtent(TExtentWalk& w, const TSecundair& secondary, const TSecundairPresentatie& p) {
  TRect box;
  if (GetSecondarySymbolRect(secondary, p, box)) w.Rect(box);
  TPoint pos, place;
  // Text and note both need the drawing position, so without it only the symbol's box has been
  // added.
  if (!GetSecondaryDrawPosition(secondary, p, pos)) return;
  if (GetSecondaryTextPlace(secondary, p, w.ResultMode, false, place, w.Texts))
    w.TextBlock(w.ResultMode ? secondary.ResultStrings : secondary.EditStrings, p, false, pos.X, pos.Y, place.X,
                place.Y);
  w.AwayBlocks(p);
  if (p.TekenNotitie && !secondary.Notitie.empty())
    w.Point(CheckedAdd(pos.X, p.NotitieX), CheckedAdd(pos.Y, p.NotitieY));
}

// A text object is drawn whatever GeenTekst says, so its lines always count; anchored 5 up and
// left with offsets 5 the block starts at (X, Y) and runs right and down.
void AddTextExtent(TExtentWalk& w, const TTekst& text, const TTekstPresentatie& p) {
  w.TextBlock(text.Strings, p, false, CheckedSub(p.X, 5), CheckedSub(p.Y, 5), 5, 5);
}

void AddFrameExtent(TExtentWalk& w, const TKader& frame, const TKaderPresentatie& p) {
  TRect bounds;
  if (GetFrameBounds(&frame, p, bounds)) w.Rect(bounds);
  if (!IsBlankText(frame.Naam)) {
    TPoint mean;
    GetFrameCornerAverage(p, mean);
    // The measuring routine takes a list, so the name is wrapped as a block of one line.
    TStringList name;
    name.Add(frame.Naam);
    w.TextBlock(name, p, false, mean.X, mean.Y, p.NaamX, p.NaamY);
  }
  if (!p.GeenTekst) {
    TPoint centre;
    GetFrameCentre(p, centre);
    w.TextBlock(frame.Strings, p, false, centre.X, centre.Y, p.StringsX, p.StringsY);
  }
}

void AddLegendExtent(TExtentWalk& w, const TLegendaPresentatie& p) {
  w.Point(p.X1, p.Y1);
  w.Point(p.X2, p.Y2);
}

// Every presentation of the object visible on the sheet.
void AddObjectExtent(TExtentWalk& w, const TKardonObject& object, const TSheet* sheet) {
  // The kind code decides the static casts below, which are not checked at run time. It must
  // therefore agree with the real type of both the object and its presentations.
  const uint8_t kind = GetObjectKindCode(&object);
  for (const TKardonObjectPresentatie* p : object.Presentaties) {
    if (!IsPresentationVisibleOnSheet(p, sheet)) continue;
    switch (kind) {
      case okKnooppunt:
        AddNodeExtent(w, static_cast<const TKnooppunt&>(object), *static_cast<const TKnooppuntPresentatie*>(p));
        break;
      case okElement:
        AddElementExtent(w, static_cast<const TElement&>(object), *static_cast<const TElementPresentatie*>(p));
        break;
      case okTak:
        AddBranchExtent(w, static_cast<const TTak&>(object), *static_cast<const TTakPresentatie*>(p));
        break;
      case okDwTrafo:
        AddThreeWindingExtent(w, static_cast<const TDwTrafo&>(object), *static_cast<const TDwTrafoPresentatie*>(p));
        break;
      case okSecundair:
        AddSecondaryExtent(w, static_cast<const TSecundair&>(object), *static_cast<const TSecundairPresentatie*>(p));
        break;
      case okTekst:
        AddTextExtent(w, static_cast<const TTekst&>(object), *static_cast<const TTekstPresentatie*>(p));
        break;
      case okKader:
        AddFrameExtent(w, static_cast<const TKader&>(object), *static_cast<const TKaderPresentatie*>(p));
        break;
      case okLegenda:
        AddLegendExtent(w, *static_cast<const TLegendaPresentatie*>(p));
        break;
      default:
        return;
    }
  }
}

// A template because the network's lists hold pointers to different object types, which convert to
// the base type one by one.
template <class List>
void AddListExtent(TExtentWalk& w, const List& list, const TSheet* sheet, bool onlySelected) {
  for (const TKardonObject* o : list)
    if (!onlySelected || o->Selected) AddObjectExtent(w, *o, sheet);
}

// ---- Everything selected in a rectangle ----

bool BoxTouches(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TRect& rect) {
  return DoesPointPairBoxOverlapRect(x1, y1, x2, y2, rect);
}

// Tests the pieces between successive corners and then the piece from the final corner to last,
// when that is given. A single corner without last has no piece and gives false.
bool CornerChainCrosses(const std::vector<THoekPunt*>& corners, const THoekPunt* last, const TRect& rect) {
  for (size_t i = 1; i < corners.size(); ++i)
    if (IsSegmentInRect(corners[i - 1]->X, corners[i - 1]->Y, corners[i]->X, corners[i]->Y, rect)) return true;
  return last != nullptr && !corners.empty() &&
         IsSegmentInRect(corners.back()->X, corners.back()->Y, last->X, last->Y, rect);
}

bool NodeInRect(const TKnooppuntPresentatie& p, const TRect& rect) {
  TSegment range;
  GetNodeConnectionRange(p, range);
  // A rail is tested by the stretch where lines attach and another symbol by its centre point, so
  // touching the outline of a symbol is not enough.
  return BoxTouches(range.X1, range.Y1, range.X2, range.Y2, rect);
}

bool ElementInRect(const TElementPresentatie& p, const TRect& rect) {
  const TKnooppuntPresentatie* np = p.KnooppuntPresentatie;
  // Without a node there is no connecting line, and only the position itself is tested.
  if (np == nullptr) return IsPointInRect(p.X, p.Y, rect);
  // The line leaves a rail at a right angle. For a vertical rail at X 100 and an element at (160,
  // 40) the tested piece runs from 100 to 160 at Y 40. Other nodes get the direct line from their
  // centre.
  if (np->Symbool == ksVerticaal) return BoxTouches(np->X, p.Y, p.X, p.Y, rect);
  if (np->Symbool == ksHorizontaal) return BoxTouches(p.X, np->Y, p.X, p.Y, rect);
  return IsSegmentInRect(np->X, np->Y, p.X, p.Y, rect);
}

bool BranchInRect(const TTakPresentatie& p, const TRect& rect) {
  if (CornerChainCrosses(p.FirstHoeken, nullptr, rect) || CornerChainCrosses(p.SecHoeken, nullptr, rect))
    return true;
  // The two corner lists run inward from their own ends, so the piece that joins them lies between
  // their last corners and needs both lists to be filled.
  return !p.SecHoeken.empty() && CornerChainCrosses(p.FirstHoeken, p.SecHoeken.back(), rect);
}

bool ThreeWindingInRect(const TDwTrafoPresentatie& p, const TRect& rect) {
  // The three chains meet at the symbol's position. When that is nil they are tested without their
  // final piece.
  for (const auto* list : {&p.FirstHoeken, &p.SecHoeken, &p.ThirdHoeken})
    if (CornerChainCrosses(*list, p.Positie, rect)) return true;
  return false;
}

bool TextInRect(const TTekst& text, const TTekstPresentatie& p, const TRect& rect) {
  // Testing line by line keeps the empty space beside a short line from counting as text.
  for (int32_t i = 0; i < text.Strings.Count(); ++i) {
    const TRect box = GetTextLineBox(text, p, i);
    if (BoxTouches(box.Left, box.Top, box.Right, box.Bottom, rect)) return true;
  }
  return false;
}

bool FrameInRect(const TKaderPresentatie& p, const TRect& rect) {
  const size_t n = p.Hoeken.size();
  for (size_t i = 0; i < n; ++i) {
    const THoekPunt* a = p.Hoeken[i];
    // The remainder leads from the last corner back to the first and so closes the outline.
    // Without corners the loop does not run and the result is false.
    const THoekPunt* b = p.Hoeken[(i + 1) % n];
    if (IsSegmentInRect(a->X, a->Y, b->X, b->Y, rect)) return true;
  }
  return false;
}

bool SecondaryInRect(const TSecundair& secondary, const TSecundairPresentatie& p, const TRect& rect) {
  TRect box;
  // A secondary without a symbol box passes, so that it cannot make the test of the whole
  // selection fail.
  if (!GetSecondarySymbolRect(secondary, p, box)) return true;
  return BoxTouches(box.Left, box.Top, box.Right, box.Bottom, rect);
}

// Whether every presentation visible on the sheet of the object passes its kind's test.
bool ObjectInRect(const TKardonObject& object, const TSheet* sheet, const TRect& rect) {
  const uint8_t kind = GetObjectKindCode(&object);
  for (const TKardonObjectPresentatie* p : object.Presentaties) {
    if (!IsPresentationVisibleOnSheet(p, sheet)) continue;
    // Starting from true lets kinds without a test pass. An object with no visible presentation
    // passes likewise, as the loop finds nothing to reject.
    bool in = true;
    switch (kind) {
      case okKnooppunt:
        in = NodeInRect(*static_cast<const TKnooppuntPresentatie*>(p), rect);
        break;
      case okElement:
        in = ElementInRect(*static_cast<const TElementPresentatie*>(p), rect);
        break;
      case okTak:
        in = BranchInRect(*static_cast<const TTakPresentatie*>(p), rect);
        break;
      case okDwTrafo:
        in = ThreeWindingInRect(*static_cast<const TDwTrafoPresentatie*>(p), rect);
        break;
      case okSecundair:
        in = SecondaryInRect(static_cast<const TSecundair&>(object), *static_cast<const TSecundairPresentatie*>(p),
                             rect);
        break;
      case okTekst:
        in = TextInRect(static_cast<const TTekst&>(object), *static_cast<const TTekstPresentatie*>(p), rect);
        break;
      case okKader:
        in = FrameInRect(*static_cast<const TKaderPresentatie*>(p), rect);
        break;
      case okLegenda: {
        const auto* lp = static_cast<const TLegendaPresentatie*>(p);
        in = BoxTouches(lp->X1, lp->Y1, lp->X2, lp->Y2, rect);
        break;
      }
      default:
        break;
    }
    if (!in) return false;
  }
  return true;
}

// Objects that are not selected are ignored, so a list without a selection gives true.
template <class List>
bool SelectedOfListInRect(const List& list, const TSheet* sheet, const TRect& rect) {
  for (const TKardonObject* o : list)
    if (o->Selected && !ObjectInRect(*o, sheet, rect)) return false;
  return true;
}

}  // namespace

// The bottom of a line and the top of the next are rounded from the same product, so the boxes
// join without gap or overlap: at size 15 the first runs from 0 to 22 and the second from 22 to 45
// below Y. The line number must be a valid index.
TRect GetTextLineBox(const TTekst& text, const TTekstPresentatie& p, int32_t line) {
  const double s = p.TekstGrootte;
  const double length = static_cast<double>(Utf8Length(text.Strings[line]));
  return {p.X, CheckedAdd(p.Y, R(line * LineHeightFactor * s)), CheckedAdd(p.X, R(s * CharWidthFactor * length)),
          CheckedAdd(p.Y, R((line + 1) * LineHeightFactor * s))};
}

std::shared_ptr<const TSheetTextLayout> SheetTextsOf(const TNetwerk& network, const TSheet* sheet, bool resultMode,
                                                     TTextsOf texts) {
  return texts == TTextsOf::Shown ? TSheetTextLayout::Shown(network, sheet, resultMode)
                                  : TSheetTextLayout::For(network, sheet, resultMode);
}

bool GetSheetDrawingExtent(const TNetwerk& network, const TSheet* sheet, bool resultMode, TPoint& centre,
                           TRect& extent, bool verticalElementTexts, bool onlySelected, TTextsOf textsOf) {
  TExtentWalk w;
  w.ResultMode = resultMode;
  w.VerticalElementTexts = verticalElementTexts;
  // The walk keeps only a plain pointer, so this shared pointer has to stay in scope until the
  // lists are done.
  const std::shared_ptr<const TSheetTextLayout> texts = SheetTextsOf(network, sheet, resultMode, textsOf);
  w.Texts = texts.get();
  AddListExtent(w, network.TekstLijst, sheet, onlySelected);
  AddListExtent(w, network.KaderLijst, sheet, onlySelected);
  AddListExtent(w, network.LegendaLijst, sheet, onlySelected);
  // Elements are held by their node, so the loop visits them even when the node itself is not
  // selected.
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (!onlySelected || node->Selected) AddObjectExtent(w, *node, sheet);
    AddListExtent(w, node->ElementLijst, sheet, onlySelected);
  }
  AddListExtent(w, network.TakLijst, sheet, onlySelected);
  AddListExtent(w, network.DwTrafoLijst, sheet, onlySelected);
  AddListExtent(w, network.SecundairLijst, sheet, onlySelected);
  // With nothing found, extent and centre keep the caller's values.
  if (!w.Extent.Found) return false;
  extent = w.Extent.Rect;
  // The centre is the mean position of the nodes, not the middle of the extent. Without a visible
  // node it is left unwritten although the result is true. X values 10 and 15 average 12.5, which
  // rounds to 12 in the default mode.
  if (w.Nodes > 0)
    centre = {static_cast<int32_t>(std::nearbyint(static_cast<double>(w.SumX) / w.Nodes)),
              static_cast<int32_t>(std::nearbyint(static_cast<double>(w.SumY) / w.Nodes))};
  return true;
}

namespace {
bool ObjectExtent(const TKardonObject* object, const TSheet* sheet, bool resultMode, TRect& extent,
                  bool verticalElementTexts, const TSheetTextLayout* texts) {
  if (object == nullptr) return false;
  TExtentWalk w;
  w.ResultMode = resultMode;
  w.VerticalElementTexts = verticalElementTexts;
  w.Texts = texts;
  AddObjectExtent(w, *object, sheet);
  if (!w.Extent.Found) return false;
  extent = w.Extent.Rect;
  return true;
}
}  // namespace

bool GetObjectExtentOnSheet(const TNetwerk& network, const TKardonObject* object, const TSheet* sheet, bool resultMode,
                            TRect& extent, bool verticalElementTexts, TTextsOf textsOf) {
  // Tested here as well as in ObjectExtent, so that no layout is fetched for a nil object.
  if (object == nullptr) return false;
  const std::shared_ptr<const TSheetTextLayout> texts = SheetTextsOf(network, sheet, resultMode, textsOf);
  return ObjectExtent(object, sheet, resultMode, extent, verticalElementTexts, texts.get());
}

bool GetObjectExtentAtStoredOffsets(const TKardonObject* object, const TSheet* sheet, bool resultMode, TRect& extent,
                                    bool verticalElementTexts) {
  // Passing no layout makes the text places come from the presentation alone, so neither the
  // network nor a layout is needed.
  return ObjectExtent(object, sheet, resultMode, extent, verticalElementTexts, nullptr);
}

bool AllSelectedInRect(const TNetwerk& network, const TSheet* sheet, const TRect& rect) {
  // One failing object settles the answer, so the lists are left at the first false. With nothing
  // selected at all the result is true; a caller that needs a selection must check for one itself.
  if (!SelectedOfListInRect(network.KnoopLijst, sheet, rect)) return false;
  for (const TKnooppunt* node : network.KnoopLijst)
    if (!SelectedOfListInRect(node->ElementLijst, sheet, rect)) return false;
  return SelectedOfListInRect(network.TakLijst, sheet, rect) && SelectedOfListInRect(network.DwTrafoLijst, sheet, rect) &&
         SelectedOfListInRect(network.SecundairLijst, sheet, rect) &&
         SelectedOfListInRect(network.TekstLijst, sheet, rect) && SelectedOfListInRect(network.KaderLijst, sheet, rect) &&
         SelectedOfListInRect(network.LegendaLijst, sheet, rect);
}

}  // namespace wexa
