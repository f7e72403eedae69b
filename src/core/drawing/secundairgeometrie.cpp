/*
 * Derives symbol rectangles, sitting points and line offsets of secondary objects from the
 * geometry of the object that carries them. The rectangle and the offset both start from the
 * carrier's end segment on the object's side; distances then run along that segment from its first
 * point, and across it for symbols that stand beside the line. The sitting point is taken from the
 * carrier's own presentation instead. Nothing is stored between calls, so a moved carrier is
 * followed at the next call.
 */
#include "core/drawing/secundairgeometrie.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/dwtrafo.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// The frame point (u, v) of the end segment, rounded to whole units.
TPoint FramePoint(const TSegment& s, int32_t u, int32_t v) {
  TPoint p;
  GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, u, 0, v, p);
  return p;
}

// The first box is copied rather than merged, because the caller's rectangle may hold anything
// beforehand; merging with a zeroed one would stretch the result to the origin.
void Unite(TRect& into, bool& any, const TRect& box) {
  if (!any) {
    into = box;
    any = true;
    return;
  }
  into.Left = std::min(into.Left, box.Left);
  into.Top = std::min(into.Top, box.Top);
  into.Right = std::max(into.Right, box.Right);
  into.Bottom = std::max(into.Bottom, box.Bottom);
}

}  // namespace

// Returns false, leaving the rectangle untouched, for another kind, a carrier without an end
// segment or a measuring field with no transformer present. Distances along the line are capped at
// its length L to keep symbols on short segments.
bool GetSecondarySymbolRect(const TSecundair& secondary, const TSecundairPresentatie& presentation, TRect& rect) {
  TSegment s;
  const uint8_t kind = GetSecondaryKindCode(&secondary);
  if (kind < skMeetveld || kind > skVerklikker) return false;
  if (!GetObjectEndSegment(secondary.KardonObject, presentation.KardonObjectPresentatie, secondary.Zijde, s))
    return false;
  const int32_t L = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
  const int32_t G = presentation.Grootte;
  // Overzijde mirrors the symbol by negating only the offset across the line; the distance along
  // it stays the same.
  const int32_t sigma = presentation.Overzijde ? -1 : 1;
  const int32_t g5 = CheckedMul(5, G);
  switch (kind) {
    case skMeetveld: {
      const auto& field = static_cast<const TMeetveld&>(secondary);
      const int32_t base = CheckedAdd(presentation.Afstand, 35);
      int32_t d = std::min(base, L);
      bool any = false;
      // With G = 1, Afstand = 0 and a long segment, the voltage transformer sits at 35 and the
      // current transformers at 45 and 55. Without a voltage transformer they move up to 35 and
      // 45.
      if (field.SpanningMeetTrafo.Aanwezig) {
        const TPoint c0 = FramePoint(s, d, 0), c1 = FramePoint(s, d, CheckedMul(30 * sigma, G));
        Unite(rect, any,
              {std::min(c0.X, c1.X - g5), std::min(c0.Y, c1.Y - g5), std::max(c1.X + g5, c0.X),
               std::max(c1.Y + g5, c0.Y)});
        d = std::min(CheckedAdd(base, CheckedMul(10, G)), L);
      }
      for (int t = 1; t <= 2; ++t) {
        if (!field.StroomMeetTrafo[t].Aanwezig) continue;
        const TPoint c0 = FramePoint(s, d, 0), c1 = FramePoint(s, d, CheckedMul(10 * sigma, G));
        Unite(rect, any,
              {std::min(c0.X, c1.X) - g5, std::min(c0.Y, c1.Y) - g5, std::max(c0.X, c1.X) + g5,
               std::max(c0.Y, c1.Y) + g5});
        // Only a first transformer that is present takes up room; when it is absent the second
        // gets its place.
        if (t == 1) d = CheckedAdd(d, CheckedMul(10, G));
      }
      return any;
    }
    case skLastSchakelaar:
    case skVermogenSchakelaar: {
      const TPoint c = FramePoint(s, std::min(L, 15), 0);
      rect = {c.X - g5, c.Y - g5, c.X + g5, c.Y + g5};
      return true;
    }
    case skSmeltVeiligheid: {
      const TPoint c = FramePoint(s, std::min(CheckedAdd(CheckedMul(10, G), 30), L), 0);
      // The long half, 10 G, follows the line: a vertical segment gives a half width of 5 G and a
      // half height of 10 G. A slanted segment takes 10 G both ways.
      const int32_t hw = s.X1 == s.X2 ? g5 : CheckedMul(10, G);
      const int32_t hh = s.Y1 == s.Y2 ? g5 : CheckedMul(10, G);
      rect = {c.X - hw, c.Y - hh, c.X + hw, c.Y + hh};
      return true;
    }
    // The range check at the top leaves only the fault indicator here, which the cast relies on; a
    // kind added within that range needs its own case.
    default: {
      const auto& indicator = static_cast<const TVerklikker&>(secondary);
      const int32_t d = std::min(L, 25);
      const TPoint c0 = FramePoint(s, d, 0);
      // The symbol's reach grows with the current class: 300 A is class 3, so k = 5 and it extends
      // 25 G across the line, or 35 G with VerreMelding.
      int32_t k = FaultIndicatorCurrentClass(indicator) + 2;
      if (indicator.VerreMelding) k += 2;
      const TPoint c1 = FramePoint(s, d, CheckedMul(sigma * 5 * k, G));
      const int32_t m = g5 / 2;
      rect = {std::min(c0.X, c1.X - m), std::min(c0.Y, c1.Y - m), std::max(c1.X + m, c0.X), std::max(c1.Y + m, c0.Y)};
      return true;
    }
  }
}

bool GetSecondaryDrawPosition(const TSecundair& secondary, const TSecundairPresentatie& presentation,
                              TPoint& position) {
  const uint8_t kind = GetSecondaryKindCode(&secondary);
  if (kind < skMeetveld || kind > skVerklikker) return false;
  const TKardonObject* carrier = secondary.KardonObject;
  const TKardonObjectPresentatie* cp = presentation.KardonObjectPresentatie;
  // Both are needed below: the carrier's kind decides which type its presentation is cast to, so
  // the two must belong together.
  if (carrier == nullptr || cp == nullptr) return false;
  switch (GetObjectKindCode(carrier)) {
    case okKnooppunt: {
      TRect r;
      GetNodeSymbolRect(static_cast<const TKnooppuntPresentatie&>(*cp), r);
      position = {r.Left, r.Top};
      return true;
    }
    case okTak:
      // A branch has two ends, a three-winding transformer three and an element one; another side
      // has no point and gives false.
      if (secondary.Zijde != 1 && secondary.Zijde != 2) return false;
      return GetBranchEndPoint(static_cast<const TTak&>(*carrier), static_cast<const TTakPresentatie&>(*cp),
                               secondary.Zijde, position);
    case okDwTrafo:
      if (secondary.Zijde < 1 || secondary.Zijde > 3) return false;
      return GetThreeWindingEndPoint(static_cast<const TDwTrafo&>(*carrier),
                                     static_cast<const TDwTrafoPresentatie&>(*cp), secondary.Zijde, position);
    case okElement:
      if (secondary.Zijde != 1) return false;
      GetElementConnectionPoint(static_cast<const TElement&>(*carrier), static_cast<const TElementPresentatie&>(*cp),
                                position);
      return true;
    default:
      return false;
  }
}

int32_t FaultIndicatorClassOfCurrent(double current) {
  // The bounds are exclusive and tested in ascending order, so exactly 150 A is already class 2.
  if (current < 150) return 1;
  if (current < 250) return 2;
  if (current < 500) return 3;
  return 4;
}

int32_t FaultIndicatorCurrentClass(const TVerklikker& indicator) {
  return FaultIndicatorClassOfCurrent(indicator.FaseStroom);
}

int32_t GetDistanceProtectionDirection(const TVermogenSchakelaar& breaker) {
  if (!breaker.Distantie || breaker.DistantieType == nullptr) return 0;
  const TDistantieType& type = *breaker.DistantieType;
  if (type.t[2] != 0) return 0;
  // When Zone[3] is absent and t[6] is not positive, the first zone alone decides: -1 if present,
  // else 0. Otherwise the first zone cancels the other direction, giving 0 if present and 1 if
  // not.
  if (!type.Zone[3].Aanwezig && type.t[6] <= 0) return type.Zone[1].Aanwezig ? -1 : 0;
  return type.Zone[1].Aanwezig ? 0 : 1;
}

int32_t GetOffsetFromSecondaryLine(const TSecundair& secondary, const TSecundairPresentatie& presentation, int32_t x,
                                   int32_t y) {
  TSegment s;
  if (!GetObjectEndSegment(secondary.KardonObject, presentation.KardonObjectPresentatie, secondary.Zijde, s)) return 0;
  const int32_t b = GetPointDistanceRounded(s.X1, s.Y1, x, y);
  const float alpha = static_cast<float>(GetVectorAngle(double(s.X2) - s.X1, double(s.Y2) - s.Y1));
  const float beta = static_cast<float>(GetVectorAngle(double(x) - s.X1, double(y) - s.Y1));
  // The offset is the distance to the segment's first point times the sine of the angle between
  // the two directions. For a segment from (0, 0) to (100, 0) and the point (30, 40) that is 50
  // times 0.8, so 40 in size. At the first point itself the distance is 0 and the angle no longer
  // matters.
  return RoundHalfEven<int32_t>(std::sin(double(beta) - double(alpha)) * b);
}

}  // namespace wexa
