/*
 * Turns the geometry of nodes, branches, three-winding transformers, elements, secondaries and
 * frames into default text offsets and writes them into their presentations. A setter asks a
 * getter or a geometry helper for the segment at the object, derives an offset from its direction,
 * the line thickness and the node symbol, and hands that to SetBlock, which decides whether the
 * stored pair may change. Slope tests shared by the end-text routines choose beside, below or
 * diagonal placement. Where the geometry or node presentation is missing, the block that needs it
 * keeps its old offsets while independent blocks are still handled.
 */
#include "core/drawing/tekstposities.h"

#include <cstdlib>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// Both coordinates are judged as one pair: (0, 7) counts as placed and survives an unforced call.
// A default that is itself (0, 0) leaves the block looking unplaced, so the next unforced call
// computes it again.
void SetBlock(int32_t& x, int32_t& y, int32_t dx, int32_t dy, bool force) {
  if (!force && (x != 0 || y != 0)) return;
  x = dx;
  y = dy;
}

bool Wants(int32_t block, int32_t which) { return block == 0 || block == which; }

// Works in 64 bits because two int32 coordinates can lie further apart than an int32 holds;
// callers widen one operand before subtracting, and the later factor 10 still fits.
int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

bool IsSteep(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Steep means the horizontal run is at most a tenth of the vertical one: 10 across and 100 down
  // passes (100 <= 100), 11 across does not. A point gives 0 <= 0 and so counts as both steep and
  // flat, which makes the order of tests in the callers matter.
  return Abs(int64_t(x1) - x2) * 10 <= Abs(int64_t(y1) - y2);
}
bool IsFlat(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Abs(int64_t(y1) - y2) * 10 <= Abs(int64_t(x1) - x2);
}
bool IsSteepOrPoint(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return (x1 == x2 && y1 == y2) || IsSteep(x1, y1, x2, y2);
}

void GetEndTextOffset(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                      const TKnooppuntPresentatie& node, int32_t& dx, int32_t& dy) {
  const int32_t t = thickness / 2, R = CheckedMul(node.Grootte, 10);
  // Equal coordinates count as right and down, so a zero-length segment gets the positive offsets.
  const bool right = x2 >= x1, down = y2 >= y1;
  // At a vertical bar dx is fixed, as the bar's width does not grow with Grootte here. For (0,0)
  // to (100,0) with thickness 4 the result is (12, 8); a sloping line instead puts the text on the
  // side it leaves to vertically.
  if (node.Symbool == ksVerticaal) {
    dx = right ? 12 : -15;
    dy = IsFlat(x1, y1, x2, y2) ? t + 6 : (down ? t + 5 : -t - 5);
  } else if (node.Symbool == ksHorizontaal) {
    dx = IsSteep(x1, y1, x2, y2) ? t + 7 : (right ? t + 5 : -t - 5);
    dy = down ? 12 : -12;
  } else if (IsSteepOrPoint(x1, y1, x2, y2)) {
    dx = t + 7;
    dy = down ? R + 2 : -R - 2;
  } else if (IsFlat(x1, y1, x2, y2)) {
    dx = right ? R + 2 : -R - 5;
    dy = t + 6;
  } else {
    // Neither steep nor flat means both deltas are nonzero, so d is at least 1 and can divide. The
    // node radius R is split over the axes by direction: (0,0) to (30,40) with Grootte 1 gives R =
    // 10, d = 50, so dx = 6 + 2 = 8 and dy = 8 + 2 = 10. Mirrored to x2 = -30, dx becomes -6 - 5 =
    // -11.
    const int32_t d = GetPointDistanceRounded(x1, y1, x2, y2);
    auto part = [&](int64_t delta) { return RoundHalfEven<int32_t>(double(delta * R) / d); };
    dx = right ? part(int64_t(x2) - x1) + 2 : -part(int64_t(x1) - x2) - 5;
    dy = down ? part(int64_t(y2) - y1) + 2 : -part(int64_t(y1) - y2) - 2;
  }
}

// Keeps clear of the text GetEndTextOffset puts at the same end: beside a flat or steep line it
// takes the opposite side, elsewhere it stays on the same side but 12 or more further out
// vertically. Constants changed in one routine therefore need checking against the other.
void GetSecondaryTextOffset(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
                            const TKnooppuntPresentatie& node, int32_t& dx, int32_t& dy) {
  const int32_t t = thickness / 2, R = CheckedMul(node.Grootte, 10);
  const bool right = x2 >= x1, down = y2 >= y1;
  if (node.Symbool == ksVerticaal) {
    dx = right ? 12 : -15;
    dy = IsFlat(x1, y1, x2, y2) ? -t - 6 : (down ? t + 17 : -t - 17);
  } else if (node.Symbool == ksHorizontaal) {
    const bool steep = IsSteep(x1, y1, x2, y2);
    dx = steep ? -t - 7 : (right ? t + 5 : -t - 5);
    dy = steep ? (down ? 12 : -12) : (down ? 24 : -24);
  } else if (IsSteepOrPoint(x1, y1, x2, y2)) {
    dx = -t - 7;
    dy = down ? R + 2 : -R - 2;
  } else if (IsFlat(x1, y1, x2, y2)) {
    dx = right ? R + 2 : -R - 5;
    dy = -t - 6;
  } else {
    // The full R is used on both axes here, not its share by direction: (0,0) to (30,40) with
    // Grootte 1 gives (12, 24), against (8, 10) for the end text.
    dx = right ? R + 2 : -R - 5;
    dy = down ? R + 14 : -R - 14;
  }
}

bool GetDefaultNodeTextOffset(const TKnooppuntPresentatie& presentation, int32_t block, TPoint& offset) {
  const int32_t g10 = CheckedMul(10, presentation.Grootte);
  switch (block) {
    // Only this block depends on symbol and size. With Grootte 2, g10 is 20: a vertical bar gives
    // (0, -30), a horizontal one (20, -5), and other symbols (16, -16), eight tenths of g10 each
    // way.
    case 3:
      if (presentation.Symbool == ksVerticaal)
        offset = {0, -g10 - 10};
      else if (presentation.Symbool == ksHorizontaal)
        offset = {g10, -5};
      else
        offset = {CheckedMul(g10, 8) / 10, -(CheckedMul(g10, 8) / 10)};
      return true;
    case 4:
      offset = {-20, 20};
      return true;
    case 5:
      offset = {5, 5};
      return true;
    // Block 0 ends here too, so "all blocks" has to be expanded by the caller; offset is left
    // unwritten.
    default:
      return false;
  }
}

void SetDefaultNodeTextOffsets(TKnooppuntPresentatie& presentation, int32_t block, bool force) {
  // Row b - 3 must hold the fields of block b, since the loop below finds them by that index
  // alone.
  int32_t* fields[3][2] = {{&presentation.UpStringsX, &presentation.UpStringsY},
                           {&presentation.StoringStringsX, &presentation.StoringStringsY},
                           {&presentation.NotitieX, &presentation.NotitieY}};
  for (int32_t b = 3; b <= 5; ++b) {
    TPoint o;
    if (Wants(block, b) && GetDefaultNodeTextOffset(presentation, b, o))
      SetBlock(*fields[b - 3][0], *fields[b - 3][1], o.X, o.Y, force);
  }
}

bool GetDefaultBranchTextOffset(const TTak& branch, const TTakPresentatie& presentation, int32_t block,
                                TPoint& offset) {
  if (block == 1 || block == 2) {
    TSegment s;
    const TKnooppuntPresentatie* np =
        block == 1 ? presentation.FirstKnooppuntPresentatie : presentation.SecKnooppuntPresentatie;
    if (np == nullptr || !GetBranchConnectionSegment(branch, presentation, block, s)) return false;
    GetEndTextOffset(s.X1, s.Y1, s.X2, s.Y2, presentation.Dikte, *np, offset.X, offset.Y);
    return true;
  }
  // Answered before the middle segment is asked for, so fault texts have a default even when the
  // branch has no such segment.
  if (block == 4) {
    offset = {-20, 20};
    return true;
  }
  TSegment m;
  if ((block != 3 && block != 5) || !GetBranchMiddleSegment(branch, presentation, m)) return false;
  if (block == 5) {
    // A vertical segment shifts the note 5 in x, a horizontal one 5 in y, and a point both. A
    // slanted segment yields (0, 0), which SetBlock cannot tell from an unplaced note.
    offset = {m.X1 == m.X2 ? 5 : 0, m.Y1 == m.Y2 ? 5 : 0};
    return true;
  }
  const uint8_t kind = GetBranchKindCode(&branch);
  // These kinds get the extra distance W so that the text clears their symbol; for other kinds W
  // is 0.
  const bool symbol = kind == tkTrafo || kind == tkSmoorSpoel || kind == tkSpecialTrafo;
  const int32_t s = presentation.Dikte / 2 + 4;
  const int32_t W = symbol ? CheckedMul(presentation.Grootte, SymbolSizeUnit) : 0;
  // Must precede the steep test, which a point would also pass, giving (s + W, 0) instead.
  if (m.X1 == m.X2 && m.Y1 == m.Y2) {
    offset = {s, s};
  } else if (IsSteep(m.X1, m.Y1, m.X2, m.Y2)) {
    offset = {s + W, 0};
  } else if (IsFlat(m.X1, m.Y1, m.X2, m.Y2)) {
    offset = {0, s + W};
  } else {
    // The deltas are swapped: x follows the vertical run and y the horizontal one. For (0,0) to
    // (30,40) with W = 20, d is 50 and the offset (16, 12); without a symbol the scale 1 gives 0.8
    // and 0.6, both rounded to 1.
    const double d = GetPointDistanceRounded(m.X1, m.Y1, m.X2, m.Y2);
    const double scale = symbol ? W : 1;
    offset = {RoundHalfEven<int32_t>(scale * (double(m.Y2) - m.Y1) / d),
              RoundHalfEven<int32_t>(scale * (double(m.X2) - m.X1) / d)};
  }
  return true;
}

void SetDefaultBranchTextOffsets(const TTak& branch, TTakPresentatie& presentation, int32_t block, bool force) {
  int32_t* fields[5][2] = {{&presentation.FirstStringsX, &presentation.FirstStringsY},
                           {&presentation.SecStringsX, &presentation.SecStringsY},
                           {&presentation.MidStringsX, &presentation.MidStringsY},
                           {&presentation.StoringStringsX, &presentation.StoringStringsY},
                           {&presentation.NotitieX, &presentation.NotitieY}};
  for (int32_t b = 1; b <= 5; ++b) {
    TPoint o;
    // The getter must come before the use of o, which is filled only when it returns true; a
    // failed block is skipped and the others go on.
    if (Wants(block, b) && GetDefaultBranchTextOffset(branch, presentation, b, o))
      SetBlock(*fields[b - 1][0], *fields[b - 1][1], o.X, o.Y, force);
  }
}

void SetDefaultThreeWindingTextOffsets(const TDwTrafo& transformer, TDwTrafoPresentatie& presentation, int32_t block,
                                       bool force) {
  int32_t* fields[3][2] = {{&presentation.FirstStringsX, &presentation.FirstStringsY},
                           {&presentation.SecStringsX, &presentation.SecStringsY},
                           {&presentation.ThirdStringsX, &presentation.ThirdStringsY}};
  for (int32_t w = 1; w <= 3; ++w) {
    if (!Wants(block, w)) continue;
    TSegment s;
    const TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(presentation, w);
    // One unconnected winding does not stop the rest, and its stored offsets remain.
    if (np == nullptr || !GetThreeWindingConnectionSegment(transformer, presentation, w, s)) continue;
    int32_t dx, dy;
    GetEndTextOffset(s.X1, s.Y1, s.X2, s.Y2, presentation.Dikte, *np, dx, dy);
    SetBlock(*fields[w - 1][0], *fields[w - 1][1], dx, dy, force);
  }
  // Middle text and note depend on the symbol size only, mirrored left and right of the anchor, so
  // they need no connected winding.
  const int32_t g = CheckedMul(presentation.Grootte, SymbolSizeUnit);
  if (Wants(block, 4)) SetBlock(presentation.MidStringsX, presentation.MidStringsY, g, g, force);
  if (Wants(block, 5)) SetBlock(presentation.NotitieX, presentation.NotitieY, -g, g, force);
}

bool GetDefaultElementTextOffsets(const TElement& element, const TElementPresentatie& presentation, TPoint& first,
                                  TPoint& sym, TPoint& note) {
  const TKnooppuntPresentatie* np = presentation.KnooppuntPresentatie;
  if (np == nullptr) return false;
  TPoint c;
  GetElementConnectionPoint(element, presentation, c);
  // A nonzero TekenSpecial replaces the size-based length, its sign ignored: -15 gives 30 plus the
  // gap.
  const int32_t A =
      presentation.TekenSpecial != 0
          ? CheckedAdd(CheckedMul(2, std::abs(RoundHalfEven<int32_t>(presentation.TekenSpecial))), SymbolTextGap)
          : CheckedAdd(CheckedMul(CheckedMul(GetElementSymbolLengthFactor(element), presentation.Grootte),
                                  SymbolSizeUnit),
                       SymbolTextGap);
  const int32_t t = presentation.Dikte / 2;
  // At a bar the offsets are measured from the connection point on it, otherwise from the node's
  // own position. The bar case keeps only the component of sym that leads away from the bar.
  if (np->Symbool == ksVerticaal || np->Symbool == ksHorizontaal) {
    TPoint q;
    GetPointInSegmentEndFrame(c.X, c.Y, presentation.X, presentation.Y, A, 0, q);
    if (np->Symbool == ksVerticaal) {
      sym = {q.X - c.X, 0};
      first = {presentation.X >= c.X ? 12 : -15, t + 6};
    } else {
      sym = {0, q.Y - c.Y};
      first = {t + 7, presentation.Y >= c.Y ? 12 : -12};
    }
  } else {
    TPoint q;
    GetPointInSegmentEndFrame(np->X, np->Y, presentation.X, presentation.Y, A, 0, q);
    sym = {q.X - np->X, q.Y - np->Y};
    GetEndTextOffset(np->X, np->Y, presentation.X, presentation.Y, presentation.Dikte, *np, first.X, first.Y);
  }
  TSegment e;
  GetElementEndSegment(element, presentation, e);
  // Equal coordinates are handled before sign is called, so its -1 always means b < a. The note
  // goes against the segment's direction: (0,0) to (40,50) gives (-5, -5), and (0,0) to (0,50)
  // gives (5, -5).
  auto sign = [](int32_t a, int32_t b) { return b > a ? 1 : -1; };
  note = {e.X1 == e.X2 ? 5 : -5 * sign(e.X1, e.X2), e.Y1 == e.Y2 ? 5 : -5 * sign(e.Y1, e.Y2)};
  return true;
}

void SetDefaultElementTextOffsets(const TElement& element, TElementPresentatie& presentation, bool force) {
  TPoint first, sym, note;
  if (!GetDefaultElementTextOffsets(element, presentation, first, sym, note)) return;
  SetBlock(presentation.SymStringsX, presentation.SymStringsY, sym.X, sym.Y, force);
  SetBlock(presentation.FirstStringsX, presentation.FirstStringsY, first.X, first.Y, force);
  SetBlock(presentation.NotitieX, presentation.NotitieY, note.X, note.Y, force);
}

void SetDefaultSecondaryTextOffsets(const TSecundair& secondary, TSecundairPresentatie& presentation, bool force) {
  const uint8_t kind = GetSecondaryKindCode(&secondary);
  const TKardonObjectPresentatie* cp = presentation.KardonObjectPresentatie;
  // The range test relies on the order of the kind codes. Kinds outside it skip the text block but
  // still reach the note below.
  if (kind >= skMeetveld && kind <= skVerklikker && cp != nullptr && secondary.KardonObject != nullptr) {
    int32_t dx = 0, dy = 0;
    bool found = false;
    // The kind code of the object also decides the cast of its presentation, so the two must
    // belong together.
    switch (GetObjectKindCode(secondary.KardonObject)) {
      case okTak: {
        const auto& branch = static_cast<const TTak&>(*secondary.KardonObject);
        const auto& bp = static_cast<const TTakPresentatie&>(*cp);
        const int32_t end = secondary.Zijde;
        TSegment s;
        // A Zijde other than 1 or 2 yields null and leaves found false.
        const TKnooppuntPresentatie* np =
            end == 1 ? bp.FirstKnooppuntPresentatie : (end == 2 ? bp.SecKnooppuntPresentatie : nullptr);
        if (np != nullptr && GetBranchConnectionSegment(branch, bp, end, s)) {
          GetSecondaryTextOffset(s.X1, s.Y1, s.X2, s.Y2, bp.Dikte, *np, dx, dy);
          found = true;
        }
        break;
      }
      case okDwTrafo: {
        const auto& t = static_cast<const TDwTrafo&>(*secondary.KardonObject);
        const auto& tp = static_cast<const TDwTrafoPresentatie&>(*cp);
        TSegment s;
        const TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(tp, secondary.Zijde);
        if (np != nullptr && GetThreeWindingConnectionSegment(t, tp, secondary.Zijde, s)) {
          GetSecondaryTextOffset(s.X1, s.Y1, s.X2, s.Y2, tp.Dikte, *np, dx, dy);
          found = true;
        }
        break;
      }
      case okElement: {
        const auto& e = static_cast<const TElement&>(*secondary.KardonObject);
        const auto& ep = static_cast<const TElementPresentatie&>(*cp);
        const TKnooppuntPresentatie* np = ep.KnooppuntPresentatie;
        if (np == nullptr) break;
        TPoint c;
        GetElementConnectionPoint(e, ep, c);
        found = true;
        if (np->Symbool == ksVerticaal) {
          dx = ep.X < c.X ? -15 : 12;
          dy = -(ep.Dikte / 2) - 6;
        } else if (np->Symbool == ksHorizontaal) {
          dx = -(ep.Dikte / 2) - 7;
          dy = ep.Y < c.Y ? -12 : 12;
        } else {
          TSegment s;
          GetElementEndPoints(e, ep, s);
          GetEndTextOffset(s.X1, s.Y1, s.X2, s.Y2, ep.Dikte, *np, dx, dy);
        }
        break;
      }
      default:
        break;
    }
    // Without found, a forced call would overwrite a placed text with the initial (0, 0).
    if (found) SetBlock(presentation.StringsX, presentation.StringsY, dx, dy, force);
  }
  // Unforced this changes nothing, as only a pair already at zero is written; forced, it returns a
  // moved note to its anchor.
  SetBlock(presentation.NotitieX, presentation.NotitieY, 0, 0, force);
}

void SetDefaultFrameTextOffsets(const TKader& frame, TKaderPresentatie& presentation, bool force) {
  TRect bounds;
  if (GetFrameBounds(&frame, presentation, bounds)) {
    TPoint a;
    GetFrameCornerAverage(presentation, a);
    // The offset runs from the corner average up to the top edge, then past half the line and 4
    // more: Top 100, average 160 and Dikte 4 give 100 - 160 - 2 - 4 = -66.
    SetBlock(presentation.NaamX, presentation.NaamY, 0, bounds.Top - a.Y - presentation.Dikte / 2 - 4, force);
  }
  SetBlock(presentation.StringsX, presentation.StringsY, 0, 0, force);
}

}  // namespace wexa
