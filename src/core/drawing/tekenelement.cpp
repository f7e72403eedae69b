/*
 * Paints an element once for every presentation visible on the given sheet, and places the text
 * blocks of elements and branches. TekenElement first sets pen width, line style and colour on the
 * shared canvas; the rail links and the symbol follow and rely on that pen, so this order must
 * stay. The view decides which switches count as the connection state, and that number travels
 * down to the symbol routines. Each text routine finds its anchor point and passes a block number
 * to GetLaidOutLines, which has to match the block being drawn.
 */
#include "core/drawing/tekenelement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/drawing/elementsymbolen.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/rails.h"
#include "core/drawing/symboolframe.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/taklijn.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstleiders.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// Gives 1 for connected, 0 for disconnected and 2 when the three phase switches disagree. In gvL a
// three-phase element with L1 and L2 closed and L3 open gives 2; the neutral and earth views give
// only 0 or 1.
int32_t ElementConnectionState(const TElement& e, TWexaView view) {
  const uint8_t kind = GetElementKindCode(&e);
  // The kind is tested before the cast, so the cast is made only on a matching object. A motor
  // without a type counts as three-phase.
  const bool singlePhaseMotor = kind == ekASynMot && static_cast<const TASynMot&>(e).AsynMotType != nullptr &&
                                static_cast<const TASynMot&>(e).AsynMotType->Eenfasig;
  const bool singlePhaseBattery = kind == ekAccu && static_cast<const TAccu&>(e).Eenfasig;
  switch (view) {
    case gvL: {
      if (singlePhaseMotor || singlePhaseBattery) {
        // Only the motor or the battery can reach this point, so anything that is not ekASynMot
        // may be cast to TAccu. A phase outside 1 to 3 matches no switch and gives 0: phase 2 with
        // only s_L2 closed gives 1.
        const int8_t phase = kind == ekASynMot ? static_cast<const TASynMot&>(e).Fase : static_cast<const TAccu&>(e).Fase;
        const bool closed = (phase == 1 && e.s_L1) || (phase == 2 && e.s_L2) || (phase == 3 && e.s_L3);
        return closed ? 1 : 0;
      }
      // With the three flags equal, s_L1 speaks for all of them.
      if (AreThreeFlagsEqual(e.s_L1, e.s_L2, e.s_L3)) return e.s_L1 ? 1 : 0;
      return 2;
    }
    case gvN:
      // For the kinds listed here s_N decides. Other kinds count as connected, except a
      // single-phase motor, which also follows s_N. A new kind whose neutral can be switched must
      // be added here, or it shows as connected.
      switch (kind) {
        case ekNetvoeding:
        case ekSyngen:
        case ekBelasting:
        case ekCondensator:
        case ekNultrafo:
        case ekAansluiting:
        case ekAccu:
          return e.s_N ? 1 : 0;
        default:
          return singlePhaseMotor ? (e.s_N ? 1 : 0) : 1;
      }
    case gvPE:
      // The earth switch counts only for a house connection on a low-voltage node; everything else
      // is reported as connected.
      if (kind == ekAansluiting && IsLowVoltageNode(e.Knooppunt)) return static_cast<const TAansluiting&>(e).s_PE ? 1 : 0;
      return 1;
    default:
      return 1;
  }
}

// Vertical when forced, or with the option on for a block beside a straight up or down line.
bool VerticalBlock(bool forced, bool straightUpDown, int32_t dx, int32_t dy) {
  // The last argument is false for blocks that hang on a point. DrawBranchMiddleTexts, whose block
  // lies along a segment, calls IsTextBlockVertical itself to pass true.
  return IsTextBlockVertical(forced, straightUpDown, dx, dy, false);
}

// Takes the base types, so that elements and branches share one way of deriving the text colour
// and font from their presentation.
TTextLook LookOf(const TDrawContext& dc, const TKardonObject& object, const TKardonObjectPresentatie& p) {
  return {TextColourOf(dc, object.Selected, p.TekenTekstKleur), p.TekstGrootte, p.Lettertype, p.TekstStijl,
          p.TekstOpDeKop};
}

// Draws with the pen the caller has set; it chooses no colour or width of its own, apart from
// handing the line style to the crossing circles.
void DrawElementRailSystemLinks(const TElement& element, const TElementPresentatie& p, const TDrawContext& dc) {
  const TKnooppunt* node = element.Knooppunt;
  const TKnooppuntPresentatie* np = p.KnooppuntPresentatie;
  // Both pointers are tested before np is dereferenced. A node that is not a rail-system rail
  // needs no links.
  if (node == nullptr || np == nullptr || !IsRailSystemRail(node, *np)) return;
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  // The pieces are in sheet coordinates and are converted to pixels only while drawing.
  std::vector<TLijnstuk> pieces;
  BuildRailSpanPieces(*node, *np, c.X, c.Y, pieces);
  for (const TLijnstuk& piece : pieces) {
    CanvasMoveTo(dc.Canvas, dc.X(piece.Van.X), dc.Y(piece.Van.Y));
    CanvasLineTo(dc.Canvas, dc.X(piece.Naar.X), dc.Y(piece.Naar.Y));
  }
  // With the classic option on, the flag is true whatever the switch position; with it off, the
  // flag follows element.Closed.
  DrawRailCrossingCircles(dc, *node, *np, c.X, c.Y, DrawingOptions().KlassiekeSchakelaarRailsysteem || element.Closed,
                          p.TekenStijl);
}

}  // namespace

void DrawElementKindSymbol(const TElement& element, const TElementPresentatie& presentation, const TDrawContext& dc,
                           int32_t state, TWexaView view, TColor colour2, uint8_t placement) {
  // The kind code guards the casts below, so a case may cast only to the class belonging to its
  // code. An unlisted kind draws nothing.
  switch (GetElementKindCode(&element)) {
    case ekNetvoeding:
      DrawSourceSymbol(dc, state, element, presentation, placement);
      break;
    case ekSyngen:
    case ekSynMot:
    case ekASynGen:
    case ekASynMot:
    case ekWindturbine: {
      // The machine routine hands back a centre point that is not needed here.
      double cx, cy;
      DrawMachineSymbol(dc, state, element, presentation, placement, cx, cy);
      break;
    }
    case ekASynMotGroep:
      DrawMotorGroupSymbol(dc, state, element, presentation, placement);
      break;
    case ekBelasting:
      DrawLoadSymbol(dc, state, element, presentation, placement);
      break;
    case ekTrafoBel:
      // This is the only kind that receives the second colour.
      DrawTransformerLoadSymbol(dc, state, static_cast<const TTrafoBel&>(element), presentation, colour2, placement);
      break;
    case ekCondensator:
      DrawCapacitorSymbol(dc, state, element, presentation, placement);
      break;
    case ekSpoel:
      DrawShuntCoilSymbol(dc, state, element, presentation, placement);
      break;
    case ekNultrafo:
      DrawEarthingTransformerSymbol(dc, state, element, presentation, placement);
      break;
    case ekAansluiting:
      // The house connection gets the view instead of the computed state, so a change in
      // ElementConnectionState does not reach it through this call.
      DrawHouseConnectionSymbol(dc, static_cast<const TAansluiting&>(element), presentation, view, placement);
      break;
    case ekAccu:
      DrawBatterySymbol(dc, state, element, presentation, placement);
      break;
    case ekPV:
      DrawPVSymbol(dc, state, element, presentation, placement);
      break;
    default:
      break;
  }
}

void DrawElementSymbol(const TElement& element, const TElementPresentatie& presentation, const TDrawContext& dc,
                       TWexaView view, TColor colour2) {
  // A nonzero TekenSpecial replaces the kind symbol by a disc: the sign picks the colour and the
  // size sets the radius. The connection line keeps its switch state in both forms.
  const int32_t s = ElementConnectionState(element, view);
  if (presentation.TekenSpecial != 0) {
    TSegment line;
    // This call also fills in line, from which the disc is positioned below, so it must come
    // first.
    DrawElementLine(dc, element, presentation, s, line, 1);
    TRect box;
    GetElementSymbolRect(element, presentation, box);
    // Only the disc is skipped outside the clip area; the connection line has already been drawn.
    if (!DoesPointPairBoxOverlapRect(box.Left, box.Top, box.Right, box.Bottom, dc.Clip)) return;
    SetCanvasBrushStyle(dc.Canvas, bsSolid);
    const TOptions& options = DrawingOptions();
    // A selected element takes the pen colour, which TekenElement has already set to the selection
    // colour, so disc and line match.
    if (dc.Mode == 0 && element.Selected)
      SetCanvasBrushColorFromPen(dc.Canvas);
    else if (dc.Mode == 1)
      SetCanvasBrushColor(dc.Canvas, clBlack);
    else
      SetCanvasBrushColor(dc.Canvas, presentation.TekenSpecial < 0 ? options.SpecialViewBelastingKleur
                                                                   : options.SpecialViewOpwekkingKleur);
    // The centre offset is rounded in sheet units, but the pixel radius comes from the unrounded
    // value. For TekenSpecial -12.5 at zoom 2, r is 12 (half goes to even) and R is 25.
    const double r = RoundHalfEvenValue(std::fabs(presentation.TekenSpecial));
    const TSymbolFrame f(dc, line.X1, line.Y1, line.X2, line.Y2, TSymbolFrame::FromEnd);
    double cx, cy;
    f.Sheet(r, 0, cx, cy);
    const int32_t R = RoundHalfEven<int32_t>(dc.Zoom * std::fabs(presentation.TekenSpecial));
    const TPixelPoint c = dc.P(cx, cy);
    CanvasEllipse(dc.Canvas, c.X - R, c.Y - R, c.X + R, c.Y + R);
    // The brush is shared canvas state; left solid, it would fill outlines drawn later.
    SetCanvasBrushStyle(dc.Canvas, bsClear);
    return;
  }
  DrawElementKindSymbol(element, presentation, dc, s, view, colour2, 1);
  // Bit 2 of TekenExtra asks for conductor marks, and only house connections have them. The disc
  // form has returned by now, so it never carries them.
  if ((presentation.TekenExtra & 2) != 0 && GetElementKindCode(&element) == ekAansluiting) {
    const auto& house = static_cast<const TAansluiting&>(element);
    TSegment e;
    GetElementEndSegment(element, presentation, e);
    DrawConductorMarks(dc, HasHouseConnectionPhaseConductorData(house), HasHouseConnectionNeutralConductor(house),
                       HasHouseConnectionEarthConductorData(house), HasHouseConnectionExtraConductorData(house), e.X1,
                       e.Y1, e.X2, e.Y2);
  }
}

void TekenElement(const TElement& element, const TSheet* sheet, bool vertical, const TDrawContext& dc,
                  bool resultMode, TWexaView view) {
  // The cast relies on an element holding only TElementPresentatie objects in this list.
  for (const TKardonObjectPresentatie* pp : element.Presentaties) {
    const auto* p = static_cast<const TElementPresentatie*>(pp);
    if (!IsElementPresentationVisibleOnSheet(p, sheet)) continue;
    // A presentation with ZoomHide vanishes entirely at zoom 0.1 and below, texts and note
    // included.
    if (p->ZoomHide && dc.Zoom <= 0.1) continue;
    // An element in its result colour (unsafe, overloaded) stays as visible as a branch does
    // on a sheet zoomed out to the whole network.
    int32_t width = PresentationPenWidth(dc.Mode, dc.Zoom, p->TekenDikte);
    if (ShowsResultMark(dc.Mode, p->TekenExtra)) width = std::max(width, ResultMarkPenWidth);
    SetCanvasPenWidth(dc.Canvas, width);
    SetCanvasLineStyle(dc.Canvas, p->TekenStijl);
    TColor pen = p->TekenKleur1, colour2 = p->TekenKleur2;
    // Selection counts only in mode 0, and mode 1 forces black, so the two overrides never
    // compete. Both colours change together, otherwise a two-coloured symbol would be only half
    // marked.
    if (dc.Mode == 0 && element.Selected) pen = colour2 = SelectionColourOn(dc.Background);
    if (dc.Mode == 1) pen = colour2 = clBlack;
    SetCanvasPenColor(dc.Canvas, pen);
    DrawElementRailSystemLinks(element, *p, dc);
    DrawElementSymbol(element, *p, dc, view, colour2);
    if (resultMode && element.Storing > 0) DrawFaultMarker(dc, p->X, p->Y);
    // The places are worked out only if text is readable at this zoom, not switched off, and may
    // touch the clip area.
    if (dc.ShowsTextOfSize(p->TekstGrootte) && !p->GeenTekst &&
        MayElementTextsMeetRect(element, *p, resultMode, dc.Clip, dc.Texts)) {
      TElementTextPlaces places;
      GetElementTextPlaces(element, *p, resultMode, vertical, places, dc.Texts);
      DrawElementFirstTexts(element, *p, places.First, dc, resultMode, vertical);
      DrawElementSymTexts(element, *p, places.Sym, dc, resultMode, vertical);
      if (const auto* e = GetLaidOutEntry(dc.Texts, *p, resultMode, vertical))
        DrawTextLeaders(dc, *e, TextColourOf(dc, element.Selected, p->TekenTekstKleur));
    }
    // The note does not depend on the text conditions above: it is drawn even with GeenTekst set.
    if (p->TekenNotitie && !element.Notitie.empty())
      DrawNote(dc, element.Notitie, element.Selected, p->Lettertype, p->X, p->Y, p->NotitieX, p->NotitieY);
  }
}

namespace {
void DrawElementBlock(const TElement& element, const TElementPresentatie& p, const TDrawContext& dc, bool resultMode,
                      int32_t block, const TStringList& lines, int32_t dx, int32_t dy, bool vertical) {
  // The block hangs on the connection point, not on the presentation's own point. With the element
  // at (100, 200) and the connection at (100, 140), X is equal and Y differs, so the line counts
  // as straight up or down. Two coinciding points do not.
  TPoint c;
  GetElementConnectionPoint(element, p, c);
  const bool upDown = p.X == c.X && p.Y != c.Y;
  // This list must stay alive until DrawTextBlock returns, since the lines handed to it may refer
  // to it.
  TStringList named;
  DrawTextBlock(dc, GetLaidOutLines(dc.Texts, p, resultMode, vertical, block, lines, element, named),
                LookOf(dc, element, p), c.X, c.Y, dx, dy, VerticalBlock(vertical, upDown, dx, dy));
}
}  // namespace

void DrawElementFirstTexts(const TElement& element, const TElementPresentatie& presentation, const TPoint& offset,
                           const TDrawContext& dc, bool resultMode, bool vertical) {
  // Elements use block 0 for the first texts and block 1 for the symbol texts.
  DrawElementBlock(element, presentation, dc, resultMode, 0,
                   resultMode ? element.ResultFirstStrings : element.EditFirstStrings, offset.X, offset.Y, vertical);
}

void DrawElementSymTexts(const TElement& element, const TElementPresentatie& presentation, const TPoint& offset,
                         const TDrawContext& dc, bool resultMode, bool vertical) {
  DrawElementBlock(element, presentation, dc, resultMode, 1,
                   resultMode ? element.ResultSymStrings : element.EditSymStrings, offset.X, offset.Y, vertical);
}

void DrawBranchEndTexts(const TTak& branch, const TTakPresentatie& presentation, int32_t end, const TPoint& offset,
                        const TDrawContext& dc, bool resultMode, bool vertical) {
  // Branches number their blocks 0 and 1 for the ends, 2 for the middle and 3 for the fault texts.
  // End 1 therefore asks for block 0 and end 2 for block 1; an end that has no point draws
  // nothing.
  TPoint e;
  if (!GetBranchEndPoint(branch, presentation, end, e)) return;
  const TStringList& lines = end == 1 ? (resultMode ? branch.ResultFirstStrings : branch.EditFirstStrings)
                                      : (resultMode ? branch.ResultSecStrings : branch.EditSecStrings);
  TSegment s;
  // The segment is read only after the call has succeeded, because s holds nothing usable
  // otherwise.
  const bool upDown = GetBranchConnectionSegment(branch, presentation, end, s) && s.X1 == s.X2 && s.Y1 != s.Y2;
  TStringList named;
  DrawTextBlock(dc, GetLaidOutLines(dc.Texts, presentation, resultMode, vertical, end - 1, lines, branch, named),
                LookOf(dc, branch, presentation), e.X, e.Y, offset.X, offset.Y,
                VerticalBlock(vertical, upDown, offset.X, offset.Y));
}

void DrawBranchMiddleTexts(const TTak& branch, const TTakPresentatie& presentation, const TPoint& offset,
                           const TDrawContext& dc, bool resultMode, bool vertical) {
  TSegment m;
  // A branch without a middle segment on this presentation has nowhere to put the block.
  if (!GetBranchMiddleSegment(branch, presentation, m)) return;
  const bool upDown = m.X1 == m.X2 && m.Y1 != m.Y2;
  TStringList named;
  DrawSegmentTextBlock(dc,
                       GetLaidOutLines(dc.Texts, presentation, resultMode, vertical, 2,
                                       resultMode ? branch.ResultMidStrings : branch.EditMidStrings, branch, named),
                       LookOf(dc, branch, presentation), m.X1, m.Y1, m.X2, m.Y2, offset.X, offset.Y,
                       IsTextBlockVertical(vertical, upDown, offset.X, offset.Y, true));
}

void DrawBranchFaultTexts(const TTak& branch, const TTakPresentatie& presentation, const TPoint& offset,
                          const TDrawContext& dc, bool resultMode) {
  // Fault texts exist only among results, and their block is always laid out horizontally.
  if (!resultMode) return;
  TPoint m;
  if (!GetBranchMiddlePoint(branch, presentation, m)) return;
  TStringList named;
  DrawTextBlock(dc, GetLaidOutLines(dc.Texts, presentation, resultMode, false, 3, branch.StoringStrings, branch, named),
                LookOf(dc, branch, presentation), m.X, m.Y, offset.X, offset.Y, false);
}

void DrawBranchSegmentLine(const TDrawContext& dc, const THoekPunt& a, const THoekPunt& b, int32_t firstState,
                           int32_t secondState, bool firstReversed, bool secondReversed, bool boundary) {
  DrawBranchLine(dc, a.X, a.Y, b.X, b.Y, firstState, secondState, firstReversed, secondReversed, boundary, false);
}

}  // namespace wexa
