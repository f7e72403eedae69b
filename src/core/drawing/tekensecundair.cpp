/*
 * Draws the symbol, texts and note of one switchgear or measuring object, once for each of its
 * presentations visible on the sheet. TekenSecundair finds the end segment of the carrier, sets
 * pen width, line style and colour, and hands over to DrawSecondaryKindSymbol, which picks the
 * symbol routine by kind. The symbol routines work in a frame along that segment, with distances
 * from its first point and offsets across it, and rely on the pen being set beforehand. They leave
 * the brush clear when they finish. Texts and notes follow the symbol and have visibility tests of
 * their own.
 */
#include "core/drawing/tekensecundair.h"

#include <algorithm>

#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolframe.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstleiders.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/model/geometry.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

namespace {

TSymbolFrame FrameOf(const TDrawContext& dc, const TSegment& s) { return TSymbolFrame(dc, s.X1, s.Y1, s.X2, s.Y2); }

// The two remote arcs share their end radials.
void RemoteArcs(const TSymbolFrame& f, double centre, double m, double g, bool indication, bool control) {
  // The radials run through (centre + 2.5g, -m) and (centre - 2.5g, -m), so arcs of different
  // radius stay concentric and equally wide in angle. With g = 2 and m = 10, indication gives
  // radius 10 and control gives radii 5 and 7.5; both together give three arcs.
  const double r1 = 2.5 * g;
  auto arc = [&](double r) { f.Arc(centre, 0, r, centre + r1, -m, centre - r1, -m); };
  if (indication) arc(m);
  if (control) {
    arc(2.5 * g);
    arc(3.75 * g);
  }
}

}  // namespace

// A box of 20g by 10g centred on the carrier. Only the centre is limited to L, not the edges: with
// g = 1 it lies at 40 and the box runs from 30 to 50, but with L = 25 it runs from 15 to 35. The
// minimum is taken in 64 bits so that 10 * g cannot overflow.
void DrawFuseSymbol(const TDrawContext& dc, int32_t g, const TSegment& segment, int32_t L) {
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  const double c = std::min<int64_t>(L, 10LL * g + 30), G = g;
  FrameOf(dc, segment).Polygon({{c - 10 * G, -5 * G}, {c - 10 * G, 5 * G}, {c + 10 * G, 5 * G}, {c + 10 * G, -5 * G}});
}

// A switch that is not isolating is a circle, with or without making capacity. An isolating one is
// a bar across the carrier at r; with making capacity as well, the circle stays and the bar moves
// to r - m, where it touches the circle on the side of the segment's start.
void DrawLoadSwitchSymbol(const TDrawContext& dc, bool makingCapacity, bool isolating, bool remoteControl, int32_t g,
                          const TSegment& segment, int32_t L) {
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  const TSymbolFrame f = FrameOf(dc, segment);
  const double r = std::min(L, 15), m = 5.0 * g;
  if (makingCapacity || !isolating) f.Circle(r, 0, m);
  if (isolating) {
    if (makingCapacity)
      f.Line(r - m, -m, r - m, m);
    else
      f.Line(r, -m, r, m);
  }
  // Arcs that would be about two pixels or smaller are left out: with g = 1, zoom 0.3 gives 1.5
  // and no arcs, zoom 0.5 gives 2.5 and draws them.
  if (remoteControl && m * dc.Zoom > 2) RemoteArcs(f, r, m, g, false, true);
}

// Body, remote arcs and protection marks are drawn in that order around P, at most 15 along the
// carrier. The load switch look goes before the symbol chosen in the options. An option value
// other than 0 or 1 leaves the body out, while arcs and marks are still drawn.
void DrawCircuitBreakerSymbol(const TDrawContext& dc, const TBreakerLook& look, int32_t side, int32_t g,
                              const TSegment& segment, int32_t L) {
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  const TSymbolFrame f = FrameOf(dc, segment);
  const double P = std::min(L, 15), m = 5.0 * g, s = side;
  const TOptions& options = DrawingOptions();
  if (look.LoadSwitchLook) {
    f.Circle(P, 0, m);
  } else if (options.VermogenSchakelaarSymbool == 0) {
    f.Line(P - m, -m, P + m, m);
    f.Line(P - m, m, P + m, -m);
  } else if (options.VermogenSchakelaarSymbool == 1) {
    // The dots are filled in the pen colour, so they follow the selection and print colours. The
    // brush must go back to clear afterwards, or the arcs and later shapes could be filled too.
    SetCanvasBrushColorFromPen(dc.Canvas);
    SetCanvasBrushStyle(dc.Canvas, bsSolid);
    f.Circle(P - m, 0, 3);
    f.Circle(P + m, 0, 3);
    SetCanvasBrushStyle(dc.Canvas, bsClear);
  }
  if ((look.RemoteIndication || look.RemoteControl) && m * dc.Zoom > 2)
    RemoteArcs(f, P, m, g, look.RemoteIndication, look.RemoteControl);
  if (!options.BeveiligingsIndicator) return;
  std::vector<int32_t> directions;
  // The order of these calls is the order of the marks, counted outward from the carrier. Absent
  // functions take no place, so the marks close up. Functions without a direction of their own
  // pass 0 and get a mark to both sides.
  auto add = [&](bool present, int32_t direction) {
    if (present) directions.push_back(direction);
  };
  add(look.Stroom1, look.StroomRichting1);
  add(look.Stroom2, look.StroomRichting2);
  add(look.Aard1, look.AardRichting1);
  add(look.Aard2, look.AardRichting2);
  add(look.Spanning, look.SpanningRichting);
  add(look.Differential, 0);
  add(look.Distance, look.DistanceDirection);
  add(look.Unbalance, 0);
  add(look.Thermal, 0);
  add(look.EarthDifferential, 0);
  const size_t n = directions.size();
  if (n == 0) return;
  // The stem ends exactly at the last mark. With g = 1 (m = 5), side 1 and three functions, the
  // marks lie at 10, 12.5 and 15 and the stem runs to 15. With side 0 all offsets become 0, so the
  // marks fall on the carrier itself.
  f.Line(P, 0, P, s * m * ((double(n) - 1) / 2 + 2));
  for (size_t i = 0; i < n; ++i) {
    // The cast keeps the half steps; integer division would put marks 0 and 1 on the same spot.
    const double a = s * m * (double(i) / 2 + 2);
    if (directions[i] == 0 || directions[i] == 1) f.Line(P, a, P + m, a);
    if (directions[i] == 0 || directions[i] == -1) f.Line(P, a, P - m, a);
  }
}

// A stem of 10g carries up to four filled dots, one per step of currentClass. Dot k has its centre
// at (2k + 3) * 2.5g and radius 2.5g, so the first, at 12.5g, touches the stem's end and each next
// one touches the dot before it. A class of 0 leaves the bare stem.
void DrawFaultIndicatorSymbol(const TDrawContext& dc, int32_t currentClass, bool remoteIndication, int32_t side,
                              int32_t g, const TSegment& segment, int32_t L) {
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  const TSymbolFrame f = FrameOf(dc, segment);
  const double o = std::min(L, 25), G = g, s = side;
  f.Line(o, 0, o, s * 10 * G);
  SetCanvasBrushColorFromPen(dc.Canvas);
  SetCanvasBrushStyle(dc.Canvas, bsSolid);
  for (int32_t k = 1; k <= std::min(currentClass, 4); ++k) f.Circle(o, s * (2 * k + 3) * 2.5 * G, 2.5 * G);
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  if (!remoteIndication) return;
  // On paper the letter keeps the size it has beside the symbol on screen.
  const double scale = IsPrintMode(dc.Mode) ? dc.Zoom * DrawingDpiFactor : dc.Zoom;
  SetCanvasFontName(dc.Canvas, "Arial", RoundHalfEven<int32_t>(5 * G * scale));
  // The letter takes the pen colour so that it matches the symbol. Only the font colour is put
  // back afterwards; font name, size and style stay as set here.
  const TColor saved = GetCanvasFontColor(dc.Canvas);
  SetCanvasFontColor(dc.Canvas, GetCanvasPenColor(dc.Canvas));
  SetCanvasFontStyle(dc.Canvas, 0);
  // The letter's centre follows the number of dots: for class 2 it lies at 25g, beyond the last
  // dot, which ends at 20g. Half the text's width and height is then subtracted in pixels, because
  // TextOut places the text by its corner.
  const TPixelPoint c = f.At(o, s * (2.0 * currentClass + 6) * 2.5 * G);
  dc.Canvas.TextOut(c.X - dc.Canvas.TextWidth("i") / 2, c.Y - dc.Canvas.TextHeight("i") / 2, "i");
  SetCanvasFontColor(dc.Canvas, saved);
}

// Places the transformers one after another along the carrier, starting at afstand + 35 or at the
// segment's end if that is nearer. With g = 1, afstand 0 and a long segment, voltage comes at 35
// and the currents at 45 and 55. Without voltage the currents start at 35, and a lone second
// current takes the first one's place.
void DrawMeasuringFieldSymbol(const TDrawContext& dc, bool voltage, bool current1, bool current2, int32_t afstand,
                              int32_t side, int32_t g, const TSegment& segment, int32_t L) {
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  const TSymbolFrame f = FrameOf(dc, segment);
  const double G = g, s = side, m = 5 * G;
  double q = std::min<int64_t>(int64_t(afstand) + 35, L);
  if (voltage) {
    f.Line(q, 0, q, s * 10 * G);
    f.Circle(q, s * 15 * G, m);
    f.Circle(q, s * 20 * G, m);
    f.Line(q, s * 25 * G, q, s * 30 * G);
    q = std::min<int64_t>(int64_t(afstand) + 35 + 10LL * g, L);
  }
  // A ring around the carrier with a stem to 15g, crossed by two slanted strokes at 7.5g and 10g.
  // It reads q by reference, so moving q between the calls is what shifts the second ring.
  auto current = [&] {
    f.Circle(q, 0, m);
    f.Line(q, s * m, q, s * 15 * G);
    f.Line(q + m, s * m, q - m, s * 10 * G);
    f.Line(q + m, s * 7.5 * G, q - m, s * 12.5 * G);
  };
  if (current1) {
    current();
    q += 10 * G;
  }
  if (current2) current();
}

// The text block gets an anchor (pos) and an offset from it (place). Without a draw position
// nothing is drawn. The leaders need a layout entry for this presentation, and they take the
// text's colour rather than the symbol's.
void DrawSecondaryTexts(const TSecundair& secondary, const TSecundairPresentatie& presentation,
                        const TDrawContext& dc, bool resultMode, bool verticalTexts) {
  TPoint pos, place;
  if (!GetSecondaryDrawPosition(secondary, presentation, pos)) return;
  GetSecondaryTextPlace(secondary, presentation, resultMode, verticalTexts, place, dc.Texts);
  const TTextLook look{TextColourOf(dc, secondary.Selected, presentation.TekenTekstKleur), presentation.TekstGrootte,
                       presentation.Lettertype, presentation.TekstStijl, presentation.TekstOpDeKop};
  TStringList named;
  DrawTextBlock(dc,
                GetLaidOutLines(dc.Texts, presentation, resultMode, verticalTexts, 0,
                                resultMode ? secondary.ResultStrings : secondary.EditStrings, secondary, named),
                look, pos.X, pos.Y, place.X, place.Y, verticalTexts);
  if (const auto* e = GetLaidOutEntry(dc.Texts, presentation, resultMode, verticalTexts))
    DrawTextLeaders(dc, *e, look.Colour);
}

void DrawSecondaryKindSymbol(const TDrawContext& dc, const TSecundair& secondary, int32_t afstand, int32_t side,
                             int32_t g, const TSegment& s, int32_t L) {
  // The casts below are unchecked and depend on the kind code agreeing with the object's real
  // class. Kinds without a case draw no symbol.
  switch (GetSecondaryKindCode(&secondary)) {
    case skMeetveld: {
      const auto& field = static_cast<const TMeetveld&>(secondary);
      DrawMeasuringFieldSymbol(dc, field.SpanningMeetTrafo.Aanwezig, field.StroomMeetTrafo[1].Aanwezig,
                               field.StroomMeetTrafo[2].Aanwezig, afstand, side, g, s, L);
      break;
    }
    case skLastSchakelaar: {
      const auto& sw = static_cast<const TLastSchakelaar&>(secondary);
      // Making capacity counts only when a type is present and its Ikmaak is above 0. The null
      // test has to come first.
      DrawLoadSwitchSymbol(dc, sw.LastSchakelaarType != nullptr && sw.LastSchakelaarType->Ikmaak > 0,
                           sw.Scheiding, sw.Afstandbediening, g, s, L);
      break;
    }
    case skSmeltVeiligheid:
      DrawFuseSymbol(dc, g, s, L);
      break;
    case skVermogenSchakelaar: {
      const auto& b = static_cast<const TVermogenSchakelaar&>(secondary);
      TBreakerLook look;
      look.LoadSwitchLook = b.EigenlijkLastschakelaar;
      look.RemoteIndication = b.VerreMelding;
      look.RemoteControl = b.Afstandbediening;
      look.Stroom1 = b.Stroom1;
      look.Stroom2 = b.Stroom2;
      look.Aard1 = b.Aard1;
      look.Aard2 = b.Aard2;
      look.Spanning = b.Spanning;
      look.Differential = b.Differentiaal.Aanwezig;
      look.Distance = b.Distantie;
      look.Unbalance = b.Onbalans;
      look.Thermal = b.Thermisch.Aanwezig;
      look.EarthDifferential = b.AardDifferentiaal.Aanwezig;
      look.StroomRichting1 = b.StroomRichting1;
      look.StroomRichting2 = b.StroomRichting2;
      look.AardRichting1 = b.AardRichting1;
      look.AardRichting2 = b.AardRichting2;
      look.SpanningRichting = b.SpanningRichting;
      // Unlike the other directions, this one is worked out from the whole breaker instead of
      // being copied from a field.
      look.DistanceDirection = GetDistanceProtectionDirection(b);
      DrawCircuitBreakerSymbol(dc, look, side, g, s, L);
      break;
    }
    case skVerklikker: {
      const auto& v = static_cast<const TVerklikker&>(secondary);
      DrawFaultIndicatorSymbol(dc, FaultIndicatorCurrentClass(v), v.VerreMelding, side, g, s, L);
      break;
    }
    default:
      break;
  }
}

// Each presentation is handled separately, with the symbol skipped when it has no end segment or
// that segment lies outside the clip area. Texts and note are tested outside that condition, since
// they can lie in view while the symbol does not.
void TekenSecundair(const TSecundair& secondary, const TSheet* sheet, const TDrawContext& dc, bool resultMode,
                    bool verticalTexts) {
  for (const TKardonObjectPresentatie* pp : secondary.Presentaties) {
    const auto* p = static_cast<const TSecundairPresentatie*>(pp);
    if (!IsSecondaryPresentationVisibleOnSheet(p, sheet)) continue;
    TSegment s;
    if (GetObjectEndSegment(secondary.KardonObject, p->KardonObjectPresentatie, secondary.Zijde, s) &&
        DoesPointPairBoxOverlapRect(s.X1, s.Y1, s.X2, s.Y2, dc.Clip)) {
      SetCanvasPenWidth(dc.Canvas, PresentationPenWidth(dc.Mode, dc.Zoom, p->TekenDikte));
      SetCanvasLineStyle(dc.Canvas, p->TekenStijl);
      // The selection colour applies in mode 0 only, and mode 1 turns everything black. In other
      // modes the presentation's own colour stays.
      TColor colour = p->TekenKleur1;
      if (dc.Mode == 0 && secondary.Selected) colour = SelectionColourOn(dc.Background);
      if (dc.Mode == 1) colour = clBlack;
      SetCanvasPenColor(dc.Canvas, colour);
      const int32_t L = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
      const int32_t side = p->Overzijde ? -1 : 1;
      DrawSecondaryKindSymbol(dc, secondary, p->Afstand, side, p->Grootte, s, L);
      if (GetSecondaryKindCode(&secondary) == skVermogenSchakelaar) {
        const auto& b = static_cast<const TVermogenSchakelaar&>(secondary);
        if (p->TekenExtra == 1 && b.Differentiaal.Aanwezig) {
          SetCanvasPenWidth(dc.Canvas, 1);
          SetCanvasLineStyle(dc.Canvas, 2);
          TPoint S;
          // S is the breaker symbol's centre, the same min(L, 15) as in DrawCircuitBreakerSymbol.
          // The two must change together, or the zone lines no longer start at the symbol.
          GetPointInSegmentFrame(s.X1, s.Y1, s.X2, s.Y2, std::min(L, 15), 0, 0, S);
          for (const TKardonObject* other : b.Differentiaal.AndereMeetpunten) {
            // The list holds general carrier objects, so entries that are not secondary objects
            // are passed over. Each remaining one gets a line for every presentation it has on
            // this same sheet.
            const auto* o = dynamic_cast<const TSecundair*>(other);
            if (o == nullptr) continue;
            for (const TKardonObjectPresentatie* op : o->Presentaties) {
              const auto* osp = static_cast<const TSecundairPresentatie*>(op);
              TSegment os;
              if (!IsSecondaryPresentationVisibleOnSheet(osp, sheet) ||
                  !GetObjectEndSegment(o->KardonObject, osp->KardonObjectPresentatie, o->Zijde, os))
                continue;
              const int32_t L2 = GetPointDistanceRounded(os.X1, os.Y1, os.X2, os.Y2);
              TPoint T;
              GetPointInSegmentFrame(os.X1, os.Y1, os.X2, os.Y2,
                                     std::min(L2, GetSecondaryKindCode(o) == skMeetveld ? 35 : 15), 0, 0, T);
              CanvasMoveTo(dc.Canvas, dc.X(S.X), dc.Y(S.Y));
              // When both points share a row or column, the line bends by one grid step at its
              // midpoint, so that it does not run along whatever is drawn straight between them.
              // From (0, 100) to (200, 100) it passes through (100, 100 - DrawingGridStep). In all
              // other cases it is straight.
              if (S.Y == T.Y)
                CanvasLineTo(dc.Canvas, dc.X(GetIntMidpoint(T.X, S.X)), dc.Y(T.Y - DrawingGridStep));
              else if (S.X == T.X)
                CanvasLineTo(dc.Canvas, dc.X(T.X - DrawingGridStep), dc.Y(GetIntMidpoint(T.Y, S.Y)));
              CanvasLineTo(dc.Canvas, dc.X(T.X), dc.Y(T.Y));
            }
          }
        }
      }
    }
    if (dc.ShowsTextOfSize(p->TekstGrootte) && !p->GeenTekst &&
        MaySecondaryTextsMeetRect(secondary, *p, resultMode, dc.Clip, dc.Texts))
      DrawSecondaryTexts(secondary, *p, dc, resultMode, verticalTexts);
    TPoint pos;
    // The note does not depend on GeenTekst or on the text size test; it needs only its own flag,
    // some content and a draw position.
    if (p->TekenNotitie && !secondary.Notitie.empty() && GetSecondaryDrawPosition(secondary, *p, pos))
      DrawNote(dc, secondary.Notitie, secondary.Selected, p->Lettertype, pos.X, pos.Y, p->NotitieX, p->NotitieY);
  }
}

}  // namespace wexa
