/*
 * Turns an element and its presentation into pen strokes, in a fixed order: the connection line, a
 * test of the symbol's box against the clip rectangle, then the shapes. The line step also fills
 * in the segment from which the symbol's frame takes its origin and direction, so it must come
 * first, even in placement 2, where it draws nothing. Shapes are written as multiples of one size
 * L in (along, across) coordinates, and the frame turns them to the sheet. Pen, brush and font
 * live on the shared canvas, so a change made for one stroke carries over to the next unless it is
 * put back.
 */
#include "core/drawing/elementsymbolen.h"

#include <cmath>
#include <optional>

#include "core/drawing/symboolframe.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/taklijn.h"
#include "core/drawing/tekstblok.h"
#include "core/engineering/belastingen.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/referenties.h"
#include "core/model/types.h"
#include "core/typelib/typetesten.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// The symbol's frame after the line: origin at the position P, along from E to P. In
// placement mode 2 the frame hangs down from a point beside the position.
enum class THang { Right, Centred, EarthingTransformer, None };

// Only the direction from E to P counts, so placement 2 makes do with two points one unit apart,
// the second below the first: along then runs down the sheet. With the position at (50, 80),
// Centred gives E (50, 80) and P (50, 81). None keeps the line's own ends, so the line step must
// already have left two different points there.
TSymbolFrame SymbolFrame(const TDrawContext& dc, const TSegment& line, const TElementPresentatie& p, THang hang,
                         uint8_t placement) {
  double ex = line.X1, ey = line.Y1, px = line.X2, py = line.Y2;
  if (placement == 2) {
    const double L = double(p.Grootte) * SymbolSizeUnit, X = p.X, Y = p.Y;
    switch (hang) {
      case THang::Right:
        ex = X + L, ey = Y - L, px = X + L, py = Y - L + 1;
        break;
      case THang::Centred:
        ex = X, ey = Y, px = X, py = Y + 1;
        break;
      case THang::EarthingTransformer:
        ex = X, ey = Y - 14, px = X, py = Y - 13;
        break;
      case THang::None:
        break;
    }
  }
  return TSymbolFrame(dc, ex, ey, px, py, TSymbolFrame::FromEnd);
}

// The box follows from the element and its presentation alone, not from the placement, so a caller
// using placement 0 or 2 needs a clip rectangle that covers the box at the presentation's own
// position.
bool SymbolVisible(const TDrawContext& dc, const TElement& element, const TElementPresentatie& p) {
  TRect r;
  GetElementSymbolRect(element, p, r);
  return DoesPointPairBoxOverlapRect(r.Left, r.Top, r.Right, r.Bottom, dc.Clip);
}

// The size L of all the shapes. The product is taken in integers before it is widened, so L is a
// whole number; fractions appear only in the multiples of it.
double SizeUnit(const TElementPresentatie& p) { return double(CheckedMul(p.Grootte, SymbolSizeUnit)); }

// Selects which of the two line functions runs; WithFlags also gets the fixed second state 1.
enum class TLineKind { Plain, WithFlags };

// The connection line, then the symbol's frame when its box touches the clip rectangle.
std::optional<TSymbolFrame> BeginSymbol(const TDrawContext& dc, const TElement& element,
                                        const TElementPresentatie& presentation, int32_t state, uint8_t placement,
                                        THang hang, TLineKind kind) {
  TSegment line;
  if (kind == TLineKind::WithFlags)
    DrawElementLineWithFlags(dc, element, presentation, state, 1, line, placement);
  else
    DrawElementLine(dc, element, presentation, state, line, placement);
  // Tested after the line is drawn: an element whose symbol lies outside the clip rectangle can
  // still have a line that crosses it. An empty result tells the caller to draw nothing more.
  if (!SymbolVisible(dc, element, presentation)) return std::nullopt;
  return SymbolFrame(dc, line, presentation, hang, placement);
}

// The box with its diagonal and lead that machines, capacitors, batteries and PV put in front.
void DrawConverterBox(const TSymbolFrame& f, double L) {
  // The square takes up 0 to L along and the lead runs on to 2L, so whatever follows the box has
  // to start at 2L.
  f.Polygon({{0, L / 2}, {0, -L / 2}, {L, -L / 2}, {L, L / 2}});
  f.Line(0, L / 2, L, -L / 2);
  f.Line(L, 0, 2 * L, 0);
}

// The machine letter centred on the frame point, in the pen colour.
void DrawLetter(const TSymbolFrame& f, double along, double L, const std::string& letter) {
  const TDrawContext& dc = f.Context();
  // Printed output scales the letter by the extra DPI factor; on screen the zoom alone counts, so
  // zoom 2 with L 10 asks for font size 20.
  const double scale = IsPrintMode(dc.Mode) ? dc.Zoom * DrawingDpiFactor : dc.Zoom;
  SetCanvasFontName(dc.Canvas, "Arial", RoundHalfEven<int32_t>(scale * L));
  // Only the font colour is put back at the end. Name, size and style stay as set here, so a later
  // text must set its own.
  const TColor saved = GetCanvasFontColor(dc.Canvas);
  SetCanvasFontColor(dc.Canvas, GetCanvasPenColor(dc.Canvas));
  SetCanvasFontStyle(dc.Canvas, 0);
  const TPixelPoint c = f.At(along, 0);
  // The frame gives just the centre pixel; the letter is then centred in pixels and stays upright
  // however the symbol is turned.
  dc.Canvas.TextOut(c.X - dc.Canvas.TextWidth(letter) / 2, c.Y - dc.Canvas.TextHeight(letter) / 2, letter);
  SetCanvasFontColor(dc.Canvas, saved);
}

}  // namespace

void DrawElementLine(const TDrawContext& dc, const TElement& element, const TElementPresentatie& presentation,
                     int32_t state, TSegment& line, uint8_t placement) {
  GetElementEndSegment(element, presentation, line);
  // Placement 0 replaces the real line by a level one from x = 0 to 80 at the position's height,
  // so the symbol's frame starts at x = 80 and points right.
  if (placement == 0) {
    line.X1 = 0;
    line.X2 = 80;
    line.Y1 = line.Y2;
  } else if (placement == 2) {
    // Both ends fall together and nothing is drawn. Such a segment has no direction, so the caller
    // must build its frame with a hang other than None.
    line.X1 = line.X2;
    line.Y1 = line.Y2;
    return;
  }
  DrawBranchLine(dc, line.X1, line.Y1, line.X2, line.Y2, state, 1, presentation.VlagOmgekeerd, false, false, false);
}

void DrawElementLineWithFlags(const TDrawContext& dc, const TElement& element,
                              const TElementPresentatie& presentation, int32_t state, int32_t secondState,
                              TSegment& line, uint8_t placement) {
  GetElementEndSegment(element, presentation, line);
  const bool house = GetElementKindCode(&element) == ekAansluiting;
  if (placement == 0) {
    line.X1 = 0;
    line.X2 = house ? 100 : 60;
    line.Y1 = line.Y2;
  } else if (placement == 2) {
    // A house connection uses the hang None, so its frame is prepared here: with the end at (50,
    // 80), it moves to (50, 60) and the start to (50, 59), which makes along point down from 20
    // units above the position.
    if (house) {
      line.Y2 -= 20;
      line.X1 = line.X2;
      line.Y1 = line.Y2 - 1;
    } else {
      line.X1 = line.X2;
      line.Y1 = line.Y2;
    }
    return;
  }
  DrawBranchLine(dc, line.X1, line.Y1, line.X2, line.Y2, state, secondState, presentation.VlagOmgekeerd,
                 presentation.VlagOmgekeerd, false, true);
}

void DrawMachineSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                       const TElementPresentatie& presentation, uint8_t placement, double& centreX, double& centreY) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Right, TLineKind::WithFlags);
  // When the symbol is clipped away, centreX and centreY are left unwritten, so the caller must
  // give them a value beforehand.
  if (!frame) return;
  // The brush stays clear after the symbol is finished.
  if (placement == 0) SetCanvasBrushStyle(dc.Canvas, bsClear);
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  double c = L;
  // The cast is valid only because the kind is checked first. With the box in front, the circle's
  // centre moves from L to 3L, so that its near edge meets the end of the lead at 2L.
  if (GetElementKindCode(&element) == ekASynMot && static_cast<const TASynMot&>(element).Aansluitwijze == 2) {
    DrawConverterBox(f, L);
    c = 3 * L;
  }
  f.Circle(c, 0, L);
  DrawLetter(f, c, L, GetMachineSymbolLetter(&element));
  f.Sheet(c, 0, centreX, centreY);
}

void DrawSourceSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                      const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Right, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  f.Polygon({{0, L}, {0, -L}, {2 * L, -L}, {2 * L, L}});
  const int32_t w = GetCanvasPenWidth(dc.Canvas);
  // Half the width in whole pixels, but at least 1: width 3 becomes 1, and width 1 stays 1. The
  // old width is kept in w and set again at the end.
  SetCanvasPenWidth(dc.Canvas, std::max(w / 2, 1));
  // Two narrow rectangles at 45 degrees, each lying evenly around one diagonal of the square. With
  // L = 30 the first runs (0, 10), (40, -30), (60, -10), (20, 30); its first point is repeated to
  // close it.
  for (const auto& pts : {std::initializer_list<std::pair<double, double>>{
                              {0, L / 3}, {4 * L / 3, -L}, {2 * L, -L / 3}, {2 * L / 3, L}, {0, L / 3}},
                          std::initializer_list<std::pair<double, double>>{
                              {0, -L / 3}, {2 * L / 3, -L}, {2 * L, L / 3}, {4 * L / 3, L}, {0, -L / 3}}}) {
    // The first point only moves the pen; a line there would join the second rectangle to the end
    // of the first.
    bool firstPoint = true;
    for (auto [a, c] : pts) {
      if (firstPoint)
        f.MoveTo(a, c);
      else
        f.LineTo(a, c);
      firstPoint = false;
    }
  }
  f.Line(0, L, 2 * L, -L);
  f.Line(0, -L, 2 * L, L);
  SetCanvasPenWidth(dc.Canvas, w);
}

void DrawMotorGroupSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                          const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Right, TLineKind::Plain);
  if (!frame) return;
  if (placement == 0) SetCanvasBrushStyle(dc.Canvas, bsClear);
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  f.Polygon({{0, L}, {0, -L}, {2 * L, -L}, {2 * L, L}});
  DrawLetter(f, L, L, GetMachineSymbolLetter(&element));
}

void DrawLoadSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                    const TElementPresentatie& presentation, uint8_t placement) {
  TSegment line;
  // The same steps as in BeginSymbol, written out: line, clip test, frame.
  DrawElementLineWithFlags(dc, element, presentation, state, 1, line, placement);
  if (!SymbolVisible(dc, element, presentation)) return;
  // The totals come from the phases here for the look only: drawing never writes the
  // load, so no calculation can depend on whether the sheet was drawn.
  const auto& load = static_cast<const TBelasting&>(element);
  // Phase and phase-to-phase powers are added, so opposite signs cancel: Pa = 10 and Pb = -4 give
  // 6, and the arrow points away from the node.
  const double P = load.Pa + load.Pb + load.Pc + load.Pab + load.Pac + load.Pbc;
  const bool balanced = IsLoadBalanced(load);
  const TSymbolFrame f = SymbolFrame(dc, line, presentation, THang::Right, placement);
  const double L = SizeUnit(presentation);
  // Halved in integers: a size of 15 gives 7, not 7.5.
  const double half = double(CheckedMul(presentation.Grootte, SymbolSizeUnit) / 2);
  // A total of zero, or one that is no number, also takes this branch. The tip lies at 2L here and
  // at 0 for a negative total. An unbalanced load has one side of the arrowhead cut to about half
  // its length, starting at L instead of at the far end.
  if (!(P < 0)) {
    f.Line(0, 0, 2 * L, 0);
    if (balanced)
      f.Polyline({{0, -L}, {2 * L, 0}, {0, L}});
    else
      f.Polyline({{L, -half}, {2 * L, 0}, {0, L}});
  } else if (balanced) {
    f.Polyline({{2 * L, -L}, {0, 0}, {2 * L, L}});
  } else {
    f.Polyline({{L, -half}, {0, 0}, {2 * L, L}});
  }
}

void DrawCapacitorSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                         const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Centred, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  double k = 0;
  // A set Meetveld puts the converter box in front and moves the two plates from 0 and L/2 to 2L
  // and 2.5L, where the lead ends.
  if (static_cast<const TCondensator&>(element).ActiefFilter.Meetveld != nullptr) {
    DrawConverterBox(f, L);
    k = 2;
  }
  f.Line(k * L, L, k * L, -L);
  f.Line(k * L + L / 2, L, k * L + L / 2, -L);
}

void DrawShuntCoilSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                         const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Right, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  f.Line(0, 0, L, 0);
  // Continues from (L, 0), where the previous line left the pen, so nothing may move the pen in
  // between.
  f.LineTo(L, L);
  // The arc is left out when its radius is 2 pixels or less, as with zoom 0.5 and L = 4; the
  // straight lines remain. Both end points lie at distance L from the centre (L, 0).
  if (dc.Zoom * L > 2) f.Arc(L, 0, L, 2 * L, 0, L, L);
}

void DrawEarthingTransformerSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                                   const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::EarthingTransformer, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  f.Line(2 * L, 0, 4 * L, 0);
  f.Line(4 * L, -L, 4 * L, L);
  f.Circle(L, 0, L);
  // Belongs to a second circle of radius L around (2L, 0), overlapping the first; the same 2-pixel
  // limit applies.
  if (dc.Zoom * L > 2) f.Arc(2 * L, 0, L, 2 * L, L, L, 0);
  f.Line(2 * L, 0, 2 * L, L);
}

void DrawBatterySymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                       const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Centred, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  DrawConverterBox(f, L);
  f.Line(2 * L, L, 2 * L, -L);
  // The short plate is drawn at double width. A doubled value is always even, so halving it
  // afterwards gives back the exact old width: 3, 6, 3.
  const int32_t doubled = CheckedMul(GetCanvasPenWidth(dc.Canvas), 2);
  SetCanvasPenWidth(dc.Canvas, doubled);
  f.Line(2.5 * L, L / 2, 2.5 * L, -L / 2);
  SetCanvasPenWidth(dc.Canvas, doubled / 2);
}

void DrawPVSymbol(const TDrawContext& dc, int32_t state, const TElement& element,
                  const TElementPresentatie& presentation, uint8_t placement) {
  const auto frame = BeginSymbol(dc, element, presentation, state, placement, THang::Centred, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  DrawConverterBox(f, L);
  // A V with its tip at 4L, inside the panel outline that begins at 2L, where the box's lead ends.
  f.Polyline({{5 * L, -L}, {4 * L, 0}, {5 * L, L}});
  f.Polygon({{2 * L, L}, {2 * L, -L}, {5 * L, -L}, {5 * L, L}});
}

namespace {

// A winding's connection mark around (cx, cy) in sheet axes, shown where the connection is
// not the usual one for the winding's voltage.
void DrawWindingConnectionMark(const TDrawContext& dc, uint8_t connection, double cx, double cy, int32_t L) {
  // L is an integer, so q and f are cut to whole units while l keeps fractions: L = 18 gives q =
  // 4, f = 3 and l / 6 = 3. Points go through dc and not through the symbol's frame, so the mark
  // stays upright when the symbol is turned.
  const double q = L / 4, f = L / 5, l = L;
  switch (connection) {
    case sD: {
      const TPixelPoint t[] = {dc.P(cx, cy - q), dc.P(cx - q, cy + q), dc.P(cx + q, cy + q)};
      CanvasPolygon(dc.Canvas, t);
      break;
    }
    case sY:
    case sYN:
      // Three arms, one down and two up, each starting again from the centre.
      for (auto [x, y] : {std::pair{cx, cy + q}, {cx - f, cy - q}, {cx + f, cy - q}}) {
        CanvasMoveTo(dc.Canvas, dc.X(cx), dc.Y(cy));
        CanvasLineTo(dc.Canvas, dc.X(x), dc.Y(y));
      }
      break;
    case sZ:
    case sZN: {
      const TPixelPoint a[] = {dc.P(cx, cy), dc.P(cx, cy - l / 6), dc.P(cx + l / 6, cy - l / 4)};
      const TPixelPoint b[] = {dc.P(cx, cy), dc.P(cx + l / 7, cy + l / 12), dc.P(cx + l / 7, cy + l / 4)};
      const TPixelPoint c[] = {dc.P(cx, cy), dc.P(cx - l / 7, cy + l / 12), dc.P(cx - l / 3.5, cy)};
      CanvasPolyline(dc.Canvas, a);
      CanvasPolyline(dc.Canvas, b);
      CanvasPolyline(dc.Canvas, c);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void DrawTransformerLoadSymbol(const TDrawContext& dc, int32_t state, const TTrafoBel& load,
                               const TElementPresentatie& presentation, TColor colour2, uint8_t placement) {
  auto above = [](double v, double limit) { return !(v <= limit); };  // a value that is no number counts
  // A negative load counts as generation, and negative generation as consumption. A load of -5
  // with generation 0 is generation only; 10 with 3 is both; 0 with 0 is neither and is drawn
  // below with the outward arrow.
  const bool generation = above(load.Opwekking._P, 0) || !(load.Belasting._P >= 0);
  const bool consumption = above(load.Belasting._P, 0) || !(load.Opwekking._P >= 0);
  const bool pv = above(load.PV.Pnom, 0);
  const auto frame = BeginSymbol(dc, load, presentation, state, placement, THang::Right, TLineKind::Plain);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  // The light symbol exists only on the sheet. It returns before the pen colour is changed, so
  // colour2 has no effect on it.
  if (placement == 1 && DrawingOptions().TrafoBelLiteSymbool) {
    if (!consumption && generation) {
      f.Line(0, 0, 3 * L, 0);
      f.Polyline({{5 * L, -L}, {3 * L, 0}, {5 * L, L}});
      // Runs parallel to one side of the arrowhead, shifted by 0.2 L both along and across.
      if (pv) f.Line(4.8 * L, -1.2 * L, 2.8 * L, -0.2 * L);
    } else {
      f.Line(0, 0, 5 * L, 0);
      f.Polyline({{3 * L, -L}, {5 * L, 0}, {3 * L, L}});
      if (generation) f.Polyline({{5.5 * L, -L}, {3.5 * L, 0}, {5.5 * L, L}});
      if (pv) f.Line(5.3 * L, -1.2 * L, 3.3 * L, -0.2 * L);
    }
    return;
  }
  const int32_t Li = CheckedMul(presentation.Grootte, SymbolSizeUnit);
  // Without a node or a transformer type the voltage counts as 0 and the connection as sGeen, for
  // which no mark is drawn.
  const double unom = load.Knooppunt != nullptr ? load.Knooppunt->Unom : 0;
  const uint8_t schak1 = load.TrafoType != nullptr ? load.TrafoType->Schak1 : sGeen;
  const uint8_t schak2 = load.TrafoType != nullptr ? load.TrafoType->Schak2 : sGeen;
  const double unom2 = load.TrafoType != nullptr ? load.TrafoType->Unom2 : 0;
  f.Circle(L, 0, L);
  double cx, cy;
  // Between 1 and 35 sD is the usual connection and gets no mark; outside that range the others
  // are. So 10 with sD shows nothing, while 10 with sY and 0.4 with sD are marked.
  if (IsDoubleWithinBounds(unom, 1, 35) != (schak1 == sD)) {
    // The circles overlap between L and 2L, so the marks sit on either side of that part. The
    // division is in integers: a size of 20 puts them at 13 and 46.
    f.Sheet((2 * Li) / 3, 0, cx, cy);
    DrawWindingConnectionMark(dc, schak1, cx, cy, Li);
  }
  // From here on the pen has the second colour, and it keeps it after the function returns.
  SetCanvasPenColor(dc.Canvas, colour2);
  f.Circle(2 * L, 0, L);
  if (IsDoubleWithinBounds(unom2, 1, 35) != (schak2 == sD)) {
    f.Sheet((7 * Li) / 3, 0, cx, cy);
    DrawWindingConnectionMark(dc, schak2, cx, cy, Li);
  }
  f.MoveTo(3 * L, 0);
  // The same choice of arrows as in the light symbol, behind the second circle and with heads half
  // as high.
  if (!consumption && generation) {
    f.LineTo(4 * L, 0);
    f.Polyline({{5 * L, -L / 2}, {4 * L, 0}, {5 * L, L / 2}});
    if (pv) f.Line(4.9 * L, -0.6 * L, 3.9 * L, -0.1 * L);
  } else {
    f.LineTo(5 * L, 0);
    f.Polyline({{4 * L, -L / 2}, {5 * L, 0}, {4 * L, L / 2}});
    if (generation) f.Polyline({{5.5 * L, -L / 2}, {4.5 * L, 0}, {5.5 * L, L / 2}});
    if (pv) f.Line(5.4 * L, -0.6 * L, 4.4 * L, -0.1 * L);
  }
}

void DrawHouseConnectionSymbol(const TDrawContext& dc, const TAansluiting& connection,
                               const TElementPresentatie& presentation, uint8_t view, uint8_t placement) {
  int32_t state = 1;
  switch (view) {
    case 0:
      // No phase closed gives 0, all three give 1, and a mixture such as L1 and L2 without L3
      // gives 2. Views outside 0 to 2 keep state 1.
      state = !(connection.s_L1 || connection.s_L2 || connection.s_L3)
                  ? 0
                  : (AreThreeFlagsEqual(connection.s_L1, connection.s_L2, connection.s_L3) ? 1 : 2);
      break;
    case 1:
      state = connection.s_N ? 1 : 0;
      break;
    case 2:
      state = connection.s_PE ? 1 : 0;
      break;
    default:
      break;
  }
  // The line function has already placed the frame for placement 2, hence no hang here.
  const auto frame = BeginSymbol(dc, connection, presentation, state, placement, THang::None, TLineKind::WithFlags);
  if (!frame) return;
  const TSymbolFrame& f = *frame;
  const double L = SizeUnit(presentation);
  const int32_t Li = CheckedMul(presentation.Grootte, SymbolSizeUnit);
  const double G = presentation.Grootte;
  // Brings the cross's corners to whole units: L = 12 gives 3.6 to 4, 8.4 to 8 and 20.4 to 20.
  auto r = [](double v) { return RoundHalfEvenValue(v); };
  switch (connection.Soort) {
    case asOV:
      f.Circle(L, 0, L);
      f.Line(r(0.3 * L), r(0.7 * L), r(1.7 * L), -r(0.7 * L));
      f.Line(r(0.3 * L), -r(0.7 * L), r(1.7 * L), r(0.7 * L));
      break;
    case asLP:
      f.Polygon({{2 * L, L / 8}, {0, L / 8}, {0, -L / 8}, {2 * L, -L / 8}});
      f.Polygon({{3 * L, L / 3}, {2 * L, L / 3}, {2 * L, -L / 3}, {3 * L, -L / 3}});
      f.Circle(2.5 * L, 0, L / 6);
      break;
    default:
      f.Polygon({{0, L}, {0, -L}, {2 * L, -L}, {3 * L, 0}, {2 * L, L}});
      // Other views show the bare outline. This leaves only the switch, so the earthing marks at
      // the end are still drawn.
      if (view != 0) break;
      // Parallel to the roof edge for every size, since both coordinates change by L - 3G; it lies
      // 2G outside that edge, measured across.
      if (connection.PV.Aanwezig) f.Line(3 * L - G, -3 * G, 2 * L + 2 * G, -L);
      if (connection.Windmolen.Aanwezig) {
        // The mast starts on the sloping roof edge and ends at the hub (3.5 L, L / 2). Blades of
        // about L / 2 spread evenly from there, three for Soort 1 or 3 and five for 0 or 2;
        // another value leaves the bare mast.
        f.Line(2.5 * L, L / 2, 3.5 * L, L / 2);
        const double hx = 3.5 * L, hy = L / 2;
        if (connection.Windmolen.Soort == 1 || connection.Windmolen.Soort == 3) {
          for (auto [a, c] : {std::pair{3.5, 0.0}, {3.93, 0.75}, {3.07, 0.75}}) f.Line(hx, hy, a * L, c * L);
        } else if (connection.Windmolen.Soort == 0 || connection.Windmolen.Soort == 2) {
          for (auto [a, c] : {std::pair{3.5, 0.0}, {3.97, 0.35}, {3.03, 0.35}, {3.8, 0.9}, {3.2, 0.9}})
            f.Line(hx, hy, a * L, c * L);
        }
      }
      if (connection.Laadpunt.Aanwezig) {
        f.Polygon({{L, L}, {0.5 * L, L}, {0.5 * L, 1.5 * L}, {L, 1.5 * L}});
        f.Circle(0.75 * L, 1.25 * L, L / 6);
      }
      // The supply line and the rail at 2L, to which the load arrow, the generation arrow and the
      // battery below connect.
      f.Line(0, 0, 2 * L, 0);
      f.Line(2 * L, -L / 2, 2 * L, L / 2);
      // The box needs a type that is both set and not empty. Its ends are divided in integers, so
      // a size of 10 gives 2 and 12.
      if (connection.Smeltveiligheidtype != nullptr && !IsFuseTypeEmpty(*connection.Smeltveiligheidtype))
        f.Polygon({{double(Li / 4), -L / 4}, {double(Li / 4), L / 4}, {double(5 * Li / 4), L / 4},
                   {double(5 * Li / 4), -L / 4}});
      if (connection.Stroomtype != nullptr && !IsCurrentProtectionTypeEmpty(*connection.Stroomtype)) {
        f.Line(Li / 4, -L / 4, 3 * Li / 4, L / 4);
        f.Line(Li / 4, L / 4, 3 * Li / 4, -L / 4);
      }
      // One arrow stands for these four together, however many are present.
      if (connection.Belasting.Aanwezig || connection.SA.Aanwezig || connection.Warmtepomp.Aanwezig ||
          connection.Koken.Aanwezig) {
        f.Line(2 * L, 0, 2.5 * L, 0);
        f.Polyline({{2.25 * L, -L / 4}, {2.5 * L, 0}, {2.25 * L, L / 4}});
      }
      if (connection.Opwekking.Aanwezig) {
        // The head's tip touches the end of this short line, so the arrow points towards the rail,
        // opposite to the load's.
        f.Line(2 * L, -L / 2, 1.75 * L, -L / 2);
        f.Polyline({{1.5 * L, -0.75 * L}, {1.75 * L, -L / 2}, {1.5 * L, -L / 4}});
      }
      if (connection.Accu.Aanwezig) {
        f.Line(2 * L, L / 2, 1.75 * L, L / 2);
        f.Line(1.75 * L, L / 4, 1.75 * L, 0.75 * L);
        f.Line(1.65 * L, 3 * L / 8, 1.65 * L, 5 * L / 8);
      }
      break;
  }
  // View 1 needs all three switches closed, view 2 only s_PEh_a. This comes after the switch and
  // so applies to every Soort.
  const bool electrode = (view == 1 && connection.s_PEh_a && connection.s_PEh_PEh && connection.s_Nh_PEh) ||
                         (view == 2 && connection.s_PEh_a);
  if (electrode) {
    f.Line(0, 0, L, 0);
    f.Line(L, -0.75 * L, L, 0.75 * L);
    f.Line(5 * Li / 4, -L / 2, 5 * Li / 4, L / 2);
    f.Line(3 * Li / 2, -L / 4, 3 * Li / 2, L / 4);
  }
  // Never drawn together with the electrode: s_Nh_PEh is closed but at least one of the other two
  // is open, so the lead ends in a single bar instead of three shrinking ones.
  if (view == 1 && connection.s_Nh_PEh && !(connection.s_PEh_a && connection.s_PEh_PEh)) {
    f.Line(0, 0, L, 0);
    f.Line(L, -0.75 * L, L, 0.75 * L);
  }
}

}  // namespace wexa
