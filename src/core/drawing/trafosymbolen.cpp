/*
 * Derives the look of a transformer from its branch data and draws transformers and choke coils
 * between two sheet points. TransformerSymbolOf fills a plain record, which DrawTransformerSymbol
 * later turns into circles or an arc, winding figures, an optional tap changer stroke and two
 * leads. Both drawing routines first skip symbols outside the clip rectangle, then place their
 * parts in a frame running along the line between the points. The canvas pen is shared state: side
 * 1 uses the colour found on entry, side 2 the record's SecondColour.
 */
#include "core/drawing/trafosymbolen.h"

#include "core/drawing/symboolframe.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/taklijn.h"
#include "core/model/geometry.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

// For other branch kinds only size and colour are filled in. SymbolKind is not set here, so it
// keeps the record's default until a caller changes it.
TTransformerSymbol TransformerSymbolOf(const TTak& branch, int32_t doubledSize, TColor secondColour) {
  TTransformerSymbol s;
  s.DoubledSize = doubledSize;
  s.SecondColour = secondColour;
  switch (GetBranchKindCode(&branch)) {
    case tkTrafo: {
      const auto& t = static_cast<const TTrafo&>(branch);
      // Without a type the connection is sGeen, for which DrawWindingSymbol draws no figure and no
      // earthing, whatever the flags below say.
      s.Connection1 = t.TrafoType != nullptr ? t.TrafoType->Schak1 : sGeen;
      s.Connection2 = t.TrafoType != nullptr ? t.TrafoType->Schak2 : sGeen;
      s.Earthed1 = t.N1 == 1;
      s.Earthed2 = t.N2 == 1;
      s.ViaImpedance1 = t.Re1 != 0;
      s.ViaImpedance2 = t.Re2 != 0;
      s.TapChanger = t.SpanningsRegeling.EigenAanwezig && t.SpanningsRegeling.Status == 1;
      break;
    }
    case tkSpecialTrafo: {
      const TSpecialTrafotype* type = static_cast<const TSpecialTrafo&>(branch).SpecialTrafoType;
      const uint8_t kind = type != nullptr ? type->Soort : stGeen;
      const bool star = kind == stSpaarY0 || kind == stSpaarYN0 || kind == stSpaarYN0asym;
      s.Connection1 = s.Connection2 = star ? sY : sGeen;
      s.Earthed1 = s.Earthed2 = kind == stSpaarYN0 || kind == stSpaarYN0asym;
      const bool auto_ = kind == stSpaarYd11 || star || kind == stAxa || kind == stRelo;
      // The arc replaces the circle on the side with the higher Unom; equal values choose side 1.
      // With Unom1 150 and Unom2 50, side 1 gets the arc.
      if (auto_ && type != nullptr) s.ArcSide = type->Unom2 > type->Unom1 ? 2 : 1;
      break;
    }
    default: break;
  }
  return s;
}

namespace {

// One winding's connection figure around (cx, cy) in sheet axes; C the circle radius.
void DrawWindingSymbol(const TDrawContext& dc, uint8_t connection, bool earthed, bool viaImpedance, double cx,
                       double cy, int32_t C) {
  auto move = [&](double x, double y) { CanvasMoveTo(dc.Canvas, dc.X(x), dc.Y(y)); };
  auto line = [&](double x, double y) { CanvasLineTo(dc.Canvas, dc.X(x), dc.Y(y)); };
  // C is an integer, so c4 and c5 are truncated: C = 50 gives c4 = 12. The double c keeps later
  // fractions exact.
  const double c4 = C / 4, c5 = C / 5, c = C;
  switch (connection) {
    case sD: {
      const TPixelPoint t[] = {dc.P(cx, cy - c4), dc.P(cx - c4, cy + c4), dc.P(cx + c4, cy + c4)};
      CanvasPolygon(dc.Canvas, t);
      // A delta returns before the earthing part, so its earthed flag has no effect.
      return;
    }
    case sY:
    case sYN:
      // Each arm starts again at the centre, because the previous stroke left the position at its
      // tip.
      for (auto [x, y] : {std::pair{cx, cy + c4}, {cx - c5, cy - c4}, {cx + c5, cy - c4}}) {
        move(cx, cy);
        line(x, y);
      }
      break;
    case sZ:
    case sZN: {
      const TPixelPoint a[] = {dc.P(cx, cy), dc.P(cx, cy - c / 6), dc.P(cx + c / 6, cy - 0.25 * c)};
      const TPixelPoint b[] = {dc.P(cx, cy), dc.P(cx + c / 7, cy + c / 12), dc.P(cx + c / 7, cy + 0.25 * c)};
      const TPixelPoint d[] = {dc.P(cx, cy), dc.P(cx - c / 7, cy + c / 12), dc.P(cx - c / 3.5, cy)};
      CanvasPolyline(dc.Canvas, a);
      CanvasPolyline(dc.Canvas, b);
      CanvasPolyline(dc.Canvas, d);
      break;
    }
    default:
      return;
  }
  if (!earthed) return;
  const bool star = connection == sY || connection == sYN;
  // For a star the earth lead slants aside by C / 6, keeping it off the arm that runs straight
  // along +y. With C = 60 the stem starts at (cx - 10, cy + 7).
  const double H = star ? cx - C / 6 : cx, F = star ? cy + C / 8 : cy + C / 4;
  move(cx, cy);
  line(H, F);
  if (viaImpedance) {
    line(H, F + 0.1 * c);
    const TPixelPoint box[] = {dc.P(H - 0.05 * c, F + 0.1 * c), dc.P(H + 0.05 * c, F + 0.1 * c),
                               dc.P(H + 0.05 * c, F + 0.3 * c), dc.P(H - 0.05 * c, F + 0.3 * c)};
    CanvasPolygon(dc.Canvas, box);
    // Resumes at the far edge of the box, so the stem does not cross the impedance.
    move(H, F + 0.3 * c);
  }
  line(H, F + 0.4 * c);
  // Pairs of half width and distance from F: three bars that shorten away from the winding, the
  // first at the stem's end.
  for (auto [w, d] : {std::pair{0.2, 0.4}, {0.15, 0.5}, {0.1, 0.6}}) {
    move(H - w * c, F + d * c);
    line(H + w * c, F + d * c);
  }
}

}  // namespace

void DrawTransformerSymbol(const TDrawContext& dc, const TTransformerSymbol& symbol, int32_t x1, int32_t y1,
                           int32_t x2, int32_t y2, int32_t state1, int32_t state2, bool reversed1, bool reversed2,
                           bool boundary) {
  // With a clear brush the overlapping circles stay visible through each other.
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  // Circle radius: the size is stored doubled, so a value of 3 means one and a half units.
  const int32_t C = CheckedMul(SymbolSizeUnit, symbol.DoubledSize) / 2;
  if (!DoesPointPairBoxOverlapRect(std::min(x1, x2) - C, std::min(y1, y2) - C, std::max(x1, x2) + C,
                                   std::max(y1, y2) + C, dc.Clip))
    return;
  const int32_t E = GetPointDistanceRounded(x1, y1, x2, y2);
  const TSymbolFrame forward(dc, x1, y1, x2, y2), backward(dc, x2, y2, x1, y1);
  const bool arcsShow = double(SymbolSizeUnit) * symbol.DoubledSize * dc.Zoom > 2;
  const double cd = C;
  // The arc has radius 2.5 C and runs between the lead's end, at (E - 3C) / 2 along the frame, and
  // the other winding's circle at its -C side. The backward frame gives the same shape seen from
  // point 2.
  auto arc = [&](const TSymbolFrame& f) {
    if (!arcsShow) return;
    const double m = (E + C) / 2;
    f.Arc(m, 1.5 * cd, 2.5 * cd, m, -cd, m - 2 * cd, 0);
  };
  if (symbol.ArcSide == 1) {
    arc(forward);
  } else {
    forward.Circle((E - C) / 2, 0, C);
    double cx, cy;
    // Shifts the figure C / 3 outward from the circle's centre, away from the overlap with the
    // other winding.
    forward.Sheet((E - C) / 2 - C / 3, 0, cx, cy);
    DrawWindingSymbol(dc, symbol.Connection1, symbol.Earthed1, symbol.ViaImpedance1, cx, cy, C);
  }
  const TColor colour1 = GetCanvasPenColor(dc.Canvas);
  SetCanvasPenColor(dc.Canvas, symbol.SecondColour);
  if (symbol.ArcSide == 2) {
    arc(backward);
  } else {
    forward.Circle((E + C) / 2, 0, C);
    double cx, cy;
    forward.Sheet((E + C) / 2 + C / 3, 0, cx, cy);
    DrawWindingSymbol(dc, symbol.Connection2, symbol.Earthed2, symbol.ViaImpedance2, cx, cy, C);
  }
  if (symbol.TapChanger) {
    const double F = E / 2;
    forward.MoveTo(F + C / 2, 1.25 * cd);
    const double tipAlong = F + (-C) / 2;
    forward.LineTo(tipAlong, -1.25 * cd);
    // The arrowhead is left out when the symbol is too small on screen to show it.
    if (C * dc.Zoom > 8) {
      forward.LineTo(tipAlong, -1.1 * cd);
      forward.MoveTo(tipAlong, -1.25 * cd);
      forward.LineTo(F - 0.4 * cd, -1.15 * cd);
    }
  }
  const bool small = symbol.SymbolKind == 2;
  // Side 1's lead needs the entry colour again. After the second lead the pen is left on
  // SecondColour.
  SetCanvasPenColor(dc.Canvas, colour1);
  TPoint end;
  // The lead stops at the outer edge of its circle. With E = 200 and C = 20 the circles are
  // centred at 90 and 110, so each lead is 70 long.
  GetPointInSegmentFrame(x1, y1, x2, y2, (E - 3 * C) / 2, 0, 0, end);
  DrawBranchLine(dc, x1, y1, end.X, end.Y, state1, 1, reversed1, false, boundary, small);
  SetCanvasPenColor(dc.Canvas, symbol.SecondColour);
  GetPointInSegmentFrame(x2, y2, x1, y1, (E - 3 * C) / 2, 0, 0, end);
  DrawBranchLine(dc, x2, y2, end.X, end.Y, state2, 1, reversed2, false, boundary, small);
}

void DrawChokeCoilSymbol(const TDrawContext& dc, int32_t doubledSize, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t state1, int32_t state2, bool reversed1, bool reversed2, bool boundary,
                         int32_t endLineKind) {
  const int32_t R = CheckedMul(SymbolSizeUnit, doubledSize) / 2;
  if (!DoesPointPairBoxOverlapRect(std::min(x1, x2) - R, std::min(y1, y2) - R, std::max(x1, x2) + R,
                                   std::max(y1, y2) + R, dc.Clip))
    return;
  const double h = GetPointDistanceRounded(x1, y1, x2, y2) / 2.0;
  const TSymbolFrame f(dc, x1, y1, x2, y2);
  if (double(SymbolSizeUnit) * doubledSize * dc.Zoom > 2) f.Arc(h, 0, R, h + R, 0, h, R);
  double mx, my, ax, ay, bx, by;
  f.Sheet(h, 0, mx, my);
  f.Sheet(h, R, ax, ay);
  f.Sheet(h + R, 0, bx, by);
  // The line routines are given whole sheet coordinates, so the frame points are rounded first.
  const TPoint M{RoundHalfEven<int32_t>(mx), RoundHalfEven<int32_t>(my)};
  const TPoint Pa{RoundHalfEven<int32_t>(ax), RoundHalfEven<int32_t>(ay)};
  const TPoint Pb{RoundHalfEven<int32_t>(bx), RoundHalfEven<int32_t>(by)};
  const bool small = endLineKind == 2;
  // Kind 0 draws plain segments and ignores the states, reversal and boundary; 2 asks
  // DrawBranchLine for the small form.
  if (endLineKind == 0)
    DrawScaledSegment(dc, x1, y1, M.X, M.Y);
  else
    DrawBranchLine(dc, x1, y1, M.X, M.Y, state1, 1, reversed1, false, boundary, small);
  // Lead 1 runs on to the arc's centre and turns across to one arc end; lead 2 stops at the other
  // end, R short of the centre.
  DrawScaledSegment(dc, M.X, M.Y, Pa.X, Pa.Y);
  if (endLineKind == 0)
    DrawScaledSegment(dc, x2, y2, Pb.X, Pb.Y);
  else
    DrawBranchLine(dc, x2, y2, Pb.X, Pb.Y, state2, 1, reversed2, false, boundary, small);
}

}  // namespace wexa
