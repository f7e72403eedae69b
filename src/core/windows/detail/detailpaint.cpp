/*
 * Turns the layout coordinates of a result page into canvas calls for text, lines, marks and the
 * drawing engine's symbols. The TDetailTekenaar constructor puts the canvas in a known font, brush
 * and pen; after that X and Y place plain text and lines, while Context gives the engine the same
 * place in sheet units. The canvas pen is shared state: ObjectPen, TekenPen, KnoopBalk and the
 * flash and arrow marks leave their own pen behind, so a caller sets the pen just before the lines
 * that need it. The free text functions return an empty text when there is nothing to show, and
 * Tekst skips it.
 */
#include "core/windows/detail/detailpaint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/calc/reducties.h"
#include "core/drawing/canvasprim.h"
#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/resultaatregels.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/taklijn.h"
#include "core/drawing/tekenelement.h"
#include "core/drawing/tekensecundair.h"
#include "core/drawing/trafosymbolen.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/resultaten_overig.h"
#include "platform/vertaal.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/canvas.h"
#include "platform/checked.h"

namespace wexa {

int32_t GetCurrentDirection(TComplex I, TComplex U) {
  // The threshold also keeps d above zero, so the divisions below are defined.
  if (GetComplexModulus(I) <= 0.05) return 0;
  const double d = I.re * I.re + I.im * I.im;
  const double qr = (U.re * I.re + U.im * I.im) / d, qi = (U.im * I.re - U.re * I.im) / d;
  const double c = std::cos(-std::numbers::pi / 4), s = std::sin(-std::numbers::pi / 4);
  const double re = qr * c - qi * s;
  return re > 0 ? 1 : re < 0 ? -1 : 0;
}

// An ID is cut to its first 26 bytes before the parentheses go round it. Naam is passed on at full
// length; NaamInKolom shortens it where a column is too narrow.
std::string NameOrIDText(const TKnooppunt* node) {
  if (!node) return {};
  if (!node->Naam.empty()) return node->Naam;
  if (!node->ID.empty()) return "(" + node->ID.substr(0, 26) + ")";
  return {};
}

std::string DetailNodeVoltageText(const TNetwerk& n, const TKnooppunt& k, TBerekening soort) {
  if (!HeeftDetailResultaat(&k, soort)) return {};
  if (soort == bLF && n.LFSubResultaat == sbLFp && n.LFResult && k.LFResult) {
    // A ViewIndex of -1 asks for the range over the moments. Another value indexes Umod through
    // at(), so a moment the result does not hold throws instead of reading past the end.
    const int32_t v = n.LFResult->ViewIndex;
    if (v == -1)
      return FormatFloatDecimals(3, false, GetLFNodeVoltageMinimum(*k.LFResult, 0)) + " ... " +
             FormatFloatDecimals(3, false, GetLFNodeVoltageMaximum(*k.LFResult, 0)) + " kV";
    return FormatFloatDecimals(3, false, k.LFResult->Umod.at(static_cast<size_t>(v))) + " kV";
  }
  if (soort == bLS && n.LSResult && k.LSResult) {
    // Umin and Umax are both kept per moment here, so even a single moment is written as a range.
    // Selector 0 goes with the minimum and selector 1 with the maximum, as in LSRegels.
    const int32_t v = n.LSResult->ViewIndex;
    if (v == -1)
      return FormatFloatDecimals(0, false, GetLSNodeResultMinimum(*k.LSResult, 0)) + " ... " +
             FormatFloatDecimals(0, false, GetLSNodeResultMaximum(*k.LSResult, 1)) + " V";
    const auto i = static_cast<size_t>(v);
    return FormatFloatDecimals(0, false, k.LSResult->Umin.at(i)) + " ... " +
           FormatFloatDecimals(0, false, k.LSResult->Umax.at(i)) + " V";
  }
  return {};
}

// The canvas and the metrics are held by reference and must outlive this object. The value behind
// tekstRechts is not reset here: Tekst only raises it, so its starting value is the caller's
// business.
TDetailTekenaar::TDetailTekenaar(TCanvas& canvas, double scale, int32_t xOrigin, int32_t yOrigin, int32_t fontSize,
                                 bool inColour, int32_t mode, const TSheet* sheet, TWexaView view,
                                 const TDetailPaintMetrics& metrics, int32_t* tekstRechts)
    : Canvas(canvas),
      Scale(scale),
      XOrigin(xOrigin),
      YOrigin(yOrigin),
      FontSize(fontSize),
      InColour(inColour),
      Mode(mode),
      Sheet(sheet),
      View(view),
      M(metrics),
      TekstRechts(tekstRechts) {
  canvas.SetFontName("Arial");
  canvas.SetFontSize(fontSize);
  canvas.SetFontStyle(0);
  canvas.SetBrushStyle(bsClear);
  canvas.SetPenStyle(psSolid);
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(PenBreedte(1));
}

// There is no lower bound: a width of 1 at Scale 0.4 gives 0, and a width of 4 at Scale 1.25 gives
// 5.
int32_t TDetailTekenaar::PenBreedte(double breedte) const { return RoundHalfEven<int32_t>(breedte * Scale); }

// The text and its measured width both depend on the canvas's current font. That is why the symbol
// methods set FontSize back after calling the drawing engine: a size left behind by a symbol would
// change later texts and the right edge with them.
void TDetailTekenaar::Tekst(int32_t x, int32_t y, const std::string& text) const {
  if (text.empty()) return;
  Canvas.TextOut(X(x), Y(y), text);
  if (TekstRechts) *TekstRechts = std::max(*TekstRechts, X(x) + Canvas.TextWidth(text));
}
void TDetailTekenaar::MoveTo(int32_t x, int32_t y) const { Canvas.MoveTo(X(x), Y(y)); }
void TDetailTekenaar::LineTo(int32_t x, int32_t y) const { Canvas.LineTo(X(x), Y(y)); }
void TDetailTekenaar::Lijn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}
void TDetailTekenaar::Ellips(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  Canvas.Ellipse(X(x1), Y(y1), X(x2), Y(y2));
}

void TDetailTekenaar::SetPenStyle(int32_t style) const { SetCanvasLineStyle(Canvas, style); }

void TDetailTekenaar::DrawFaultFlash(int32_t x, int32_t y) const {
  Canvas.SetPenStyle(psSolid);
  Canvas.SetPenColor(clBlack);
  Canvas.SetPenWidth(PenBreedte(1));
  // The stroke zigzags to its tip at (x - 20, y + 20). The leg back to (x - 16, y + 13) and the
  // separate one to (x - 12, y + 19) form the arrowhead there.
  MoveTo(x, y);
  LineTo(x - 13, y + 9);
  LineTo(x - 7, y + 11);
  LineTo(x - 20, y + 20);
  LineTo(x - 16, y + 13);
  MoveTo(x - 20, y + 20);
  LineTo(x - 12, y + 19);
}

void TDetailTekenaar::DrawFlowArrow(int32_t x, int32_t y, double value, bool reverse) const {
  if (value == 0) return;
  Canvas.SetPenStyle(psSolid);
  Canvas.SetPenColor(clBlack);
  Canvas.SetPenWidth(PenBreedte(1));
  Lijn(x, y + 3, x, y + 11);
  // A value of 1 without reverse, or of -1 with reverse, puts the head at the bottom; the other
  // two combinations put it at the top.
  if ((value > 0) != reverse) {
    const TPixelPoint p[] = {{X(x - 2), Y(y + 9)}, {X(x), Y(y + 11)}, {X(x + 2), Y(y + 9)}};
    Canvas.Polygon(p);
  } else {
    const TPixelPoint p[] = {{X(x - 2), Y(y + 5)}, {X(x), Y(y + 3)}, {X(x + 2), Y(y + 5)}};
    Canvas.Polygon(p);
  }
}

// Drawn as four lines with the current pen, so no brush fills it. The pen position ends at (left,
// top), and a caller that continues its line from another side needs a MoveTo of its own.
void TDetailTekenaar::DrawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  MoveTo(left, top);
  LineTo(left, bottom);
  LineTo(right, bottom);
  LineTo(right, top);
  LineTo(left, top);
}

TDrawContext TDetailTekenaar::Context() const {
  // Sheet units are half a layout unit: a layout point (x, y) is the sheet point (2x, 2y) at
  // half the scale. The clip is generous: the page itself limits what is seen.
  return TDrawContext{Canvas, TRect{-1000000, -1000000, 1000000, 1000000}, static_cast<uint8_t>(Mode), Scale / 2,
                      XOrigin, YOrigin};
}

bool DetailElementSwitchClosed(const TElement& element) {
  if (element._Closed) return true;
  // On a rail system the switch is drawn by the rail's crossing circles unless the classic
  // switch drawing is chosen: the symbol itself then shows no open switch.
  if (DrawingOptions().KlassiekeSchakelaarRailsysteem || element.Presentaties.empty()) return false;
  // A null first presentation, or one without a KnooppuntPresentatie, counts as not standing on a
  // rail, so the result is false.
  const auto* eerste = static_cast<const TElementPresentatie*>(element.Presentaties.front());
  return eerste && eerste->KnooppuntPresentatie && IsRailSystemRail(element.Knooppunt, *eerste->KnooppuntPresentatie);
}

void TDetailTekenaar::DrawElementSymbol(const TElement& element, int32_t x, int32_t y) const {
  const auto* gevonden = static_cast<const TElementPresentatie*>(FindPresentationOnSheetOrFirst(&element, Sheet));
  if (!gevonden) return;
  // A copy at the page's place: the element's own presentation is never touched.
  TElementPresentatie p = *gevonden;
  // With size 1 the symbol is equally large on the page whatever Grootte it has on the sheet.
  p.Grootte = 1;
  p.TekenSpecial = 0;
  SetPenStyle(p.TekenStijl);
  SetCanvasPenColor(Canvas, p.TekenKleur1);
  SetCanvasPenWidth(Canvas, PenBreedte(p.TekenDikte));
  int32_t yOrigin = YOrigin;
  // The kinds differ in how their symbol sits relative to (x, y), so the anchor is corrected per
  // kind and then doubled into sheet units. With x = 100, y = 200 and a Margin of 10, ekPV goes to
  // (200, 400), ekAansluiting to (200, 420) and the default kinds to (180, 420).
  switch (GetElementKindCode(&element)) {
    case ekCondensator:
    case ekAccu:
    case ekPV:
      p.X = CheckedMul(2, x);
      p.Y = CheckedMul(2, y);
      break;
    case ekNultrafo:
      p.X = CheckedMul(2, x);
      p.Y = CheckedMul(2, y);
      // This shift goes into the origin handed to the engine and not into p.Y, so it is not
      // doubled into sheet units.
      yOrigin = CheckedAdd(yOrigin, 6);
      break;
    case ekAansluiting:
      p.X = CheckedMul(2, x);
      p.Y = CheckedMul(2, CheckedAdd(y, 10));
      break;
    default:
      p.X = CheckedMul(2, CheckedSub(x, M.Margin));
      p.Y = CheckedMul(2, CheckedAdd(y, M.Margin));
      break;
  }
  TDrawContext dc = Context();
  dc.OffsetY = yOrigin;
  DrawElementKindSymbol(element, p, dc, DetailElementSwitchClosed(element) ? 1 : 0, View, p.TekenKleur2, 2);
  Canvas.SetFontSize(FontSize);
}

void TDetailTekenaar::DrawSecundairSymbol(const TSecundair& s, int32_t x, int32_t y, int32_t span,
                                          int32_t size) const {
  const auto* p = static_cast<const TSecundairPresentatie*>(FindPresentationOnSheetOrFirst(&s, Sheet));
  if (!p) return;
  TekenPen(*p);
  // The segment runs vertically over 20 layout units times span, or 120 for skMeetveld. From (50,
  // 100) with span -1 it goes from sheet point (100, 200) to (100, 160). Only the sign of span is
  // passed on separately.
  const int32_t lengte = GetSecondaryKindCode(&s) == skMeetveld ? 120 : 20;
  const TSegment segment{CheckedMul(2, x), CheckedMul(2, y), CheckedMul(2, x),
                         CheckedMul(2, CheckedAdd(y, CheckedMul(lengte, span)))};
  DrawSecondaryKindSymbol(Context(), s, 0, span < 0 ? -1 : 1, size, segment, 0);
  Canvas.SetFontSize(FontSize);
}

void TDetailTekenaar::DrawVerbindingsLijn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t state1,
                                          int32_t state2, bool boundary) const {
  DrawBranchLine(Context(), CheckedMul(2, x1), CheckedMul(2, y1), CheckedMul(2, x2), CheckedMul(2, y2), state1,
                 state2, false, false, boundary, false);
}

void TDetailTekenaar::DrawTakSymbool(const TTak& tak, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
  const auto* p = static_cast<const TTakPresentatie*>(FindPresentationOnSheetOrFirst(&tak, Sheet));
  // The three phases of each end are merged into one state. s1 belongs to (x1, y1) and s2 to (x2,
  // y2), so the caller must pass the point of the branch's first end first.
  const int32_t s1 = MergeThreePhaseStates(tak.First_s_L1, tak.First_s_L2, tak.First_s_L3);
  const int32_t s2 = MergeThreePhaseStates(tak.Sec_s_L1, tak.Sec_s_L2, tak.Sec_s_L3);
  const TDrawContext dc = Context();
  const int32_t a = CheckedMul(2, x1), b = CheckedMul(2, y1), c = CheckedMul(2, x2), d = CheckedMul(2, y2);
  switch (GetBranchKindCode(&tak)) {
    case tkKabel:
      // The cable drawing needs a presentation to read from; without one the cable falls through
      // to the plain branch line. The transformer kinds do without as well and take black as their
      // second colour.
      if (p) {
        DrawCablePreview(dc, static_cast<const TKabel&>(tak), *p, a, b, c, d, s1, s2, false, false, tak.Grens, false);
        break;
      }
      [[fallthrough]];
    case tkVerbinding:
    case tkLink: DrawBranchLine(dc, a, b, c, d, s1, s2, false, false, tak.Grens, false); break;
    case tkTrafo:
    case tkSpecialTrafo:
      DrawTransformerSymbol(dc, TransformerSymbolOf(tak, 1, p ? p->TekenKleur2 : clBlack), a, b, c, d, s1, s2, false,
                            false, tak.Grens);
      break;
    case tkSmoorSpoel: DrawChokeCoilSymbol(dc, 1, a, b, c, d, s1, s2, false, false, tak.Grens, 1); break;
    default: break;
  }
  Canvas.SetFontSize(FontSize);
}

void TDetailTekenaar::ObjectPen(const TKardonObject& object) const {
  // This style remains in force when no presentation is found, or when p->Stijl below is outside 0
  // to 4 and leaves the pen alone.
  SetPenStyle(GetDrawStyle(&object, Sheet));
  SetCanvasPenColor(Canvas, InColour ? GetPresentationDrawColour(&object, Sheet, 1) : clBlack);
  const TKardonObjectPresentatie* p = FindPresentationOnSheetOrFirst(&object, Sheet);
  SetCanvasPenWidth(Canvas, PenBreedte(p ? p->Dikte : 1));
  if (p) SetPenStyle(p->Stijl);
}

void TDetailTekenaar::TekenPen(const TKardonObjectPresentatie& p) const {
  SetPenStyle(p.TekenStijl);
  SetCanvasPenColor(Canvas, p.TekenKleur1);
  SetCanvasPenWidth(Canvas, PenBreedte(p.TekenDikte));
}

void TDetailTekenaar::KnoopBalk(const TKnooppunt& node, int32_t x1, int32_t x2, int32_t y) const {
  Canvas.SetPenStyle(psSolid);
  Canvas.SetPenColor(InColour ? GetPresentationDrawColour(&node, Sheet, 1) : clBlack);
  Canvas.SetPenWidth(PenBreedte(4));
  Lijn(x1, y, x2, y);
}

void KortsluitVerloopRegels(const std::function<void(int32_t, const std::string&)>& w,
                            const TKortsluitFaultsResult& r, bool afstand) {
  // A time of 900 s or more is written as a » sign instead of a number.
  w(0, r.Tk < 900 ? "tk: " + FormatFloatDecimals(3, false, r.Tk) + " s" : std::string("tk: \u00bb s"));
  w(1, Vertaal(r.Netveilig ? "netveilig" : "netonveilig"));
  if (r.Results.size() != 1 || !r.Results.front()) {
    // Several faults: each with its kind, its current as it starts and when it is cleared, as
    // on the sheet.
    int32_t row = 3;
    // The row moves on only when a line is written, so a null fault or one without a first
    // sequence leaves no gap. An empty result list ends here with just the time and the verdict.
    for (const TKortsluitFaultResult* f : r.Results)
      if (f != nullptr && !f->Sequenties.empty() && f->Sequenties.front() != nullptr)
        w(row++, ShortCircuitFaultLine(*f));
    return;
  }
  const TKortsluitFaultResult& f = *r.Results.front();
  std::string soort;
  GetConductorFaultTypeText(f.SluitingIndex, soort);
  w(3, (afstand ? std::to_string(f.Afstand) + " m; " : std::string()) + soort + "; " +
           FormatFloatAuto(GetArcResistanceOfIndex(f.BoogweerstandIndex)) + " Ohm");
  for (size_t i = 0; i < f.Sequenties.size(); ++i) {
    const TKortsluitFaultSequentie* q = f.Sequenties[i];
    // The row follows the index i, so a null sequence leaves its row blank here, unlike the list
    // of several faults above. The time after the current is added only when BevObject is set.
    if (!q) continue;
    std::string t = FormatFloatDecimals(0, false, q->Ifout) + " A";
    if (q->BevObject) t += " " + Vertaal("op") + " " + FormatFloatDecimals(3, false, q->BevTuit) + " s";
    w(4 + static_cast<int32_t>(i), t);
  }
}

}  // namespace wexa
