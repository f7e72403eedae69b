/*
 * Paints a node once for every presentation visible on the given sheet: symbol or rail, result
 * mark, fault and earth marks, texts and note. TekenKnooppunt sets the pen colour first, and the
 * helpers take the fill from that pen, so the colour must be set before any of them runs. The
 * symbol is drawn before the marks so that these lie on top. Symbol, texts and note are decided
 * separately, so a node whose symbol falls outside the clip area can still show its texts.
 */
#include "core/drawing/tekenknooppunt.h"

#include <algorithm>
#include <vector>

#include "core/drawing/markeringen.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/rails.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstleiders.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// Only the outline shows, because the brush is clear. The pen colour is left as the caller set it.
void Outlined(const TDrawContext& dc, const TKnooppuntPresentatie& p) {
  SetCanvasPenWidth(dc.Canvas, PresentationPenWidth(dc.Mode, dc.Zoom, p.TekenDikte));
  SetCanvasLineStyle(dc.Canvas, p.TekenStijl);
  SetCanvasBrushStyle(dc.Canvas, bsClear);
}

// The fill copies the current pen colour, so that colour must be set beforehand. The pen becomes
// one solid pixel wide, so TekenDikte and TekenStijl have no effect on filled shapes.
void Filled(const TDrawContext& dc) {
  SetCanvasPenWidth(dc.Canvas, 1);
  SetCanvasPenStyle(dc.Canvas, psSolid);
  SetCanvasBrushColorFromPen(dc.Canvas);
  SetCanvasBrushStyle(dc.Canvas, bsSolid);
}

void DrawNodeSymbol(const TKnooppunt& node, const TKnooppuntPresentatie& p, const TRect& box, const TDrawContext& dc) {
  const int32_t X1 = dc.X(box.Left), Y1 = dc.Y(box.Top), X2 = dc.X(box.Right), Y2 = dc.Y(box.Bottom);
  // The middle is taken in sheet units and then converted. The integer division drops a half:
  // edges 10 and 15 give 12. CheckedAdd guards the sum of two large coordinates.
  const int32_t Xm = dc.X(CheckedAdd(box.Left, box.Right) / 2), Ym = dc.Y(CheckedAdd(box.Top, box.Bottom) / 2);
  TCanvas& c = dc.Canvas;
  // Measured in pixels, so it depends on the zoom. Below two pixels in either direction a circle
  // is replaced by a tiny rectangle, which keeps the node visible.
  const bool bigEnough = X2 - X1 >= 2 && Y2 - Y1 >= 2;
  switch (p.Symbool) {
    case ksVerticaal:
    case ksHorizontaal: {
      Outlined(dc, p);
      std::vector<TLijnstuk> pieces;
      // The rail may consist of several pieces, so each is drawn as a line of its own.
      GetNodeRailSegments(node, p, pieces);
      for (const TLijnstuk& piece : pieces) {
        CanvasMoveTo(c, dc.X(piece.Van.X), dc.Y(piece.Van.Y));
        CanvasLineTo(c, dc.X(piece.Naar.X), dc.Y(piece.Naar.Y));
      }
      break;
    }
    case ksDichteCirkel:
      Filled(dc);
      if (bigEnough)
        CanvasEllipse(c, X1, Y1, X2, Y2);
      else
        CanvasRectangle(c, X1, Y1, X1 + 1, Y1 + 1);
      break;
    case ksOpenCirkel:
    case ksHalfOpenCirkel:
      Outlined(dc, p);
      if (!bigEnough) {
        CanvasRectangle(c, X1, Y1, X1 + 1, Y1 + 1);
        break;
      }
      CanvasEllipse(c, X1, Y1, X2, Y2);
      if (p.Symbool == ksHalfOpenCirkel) {
        // The outline must be drawn first, since Filled replaces the pen width and style and turns
        // the brush solid.
        Filled(dc);
        // The two radii point at the lower left and upper right corners, the same diagonal that
        // halves the squares and rectangles below.
        c.Pie(X1, Y1, X2, Y2, X1, Y2, X2, Y1);
      }
      break;
    case ksDichtVierkant:
    case ksDichteRechtHoek:
      Filled(dc);
      CanvasRectangle(c, X1, Y1, X2, Y2);
      break;
    case ksOpenVierkant:
    case ksOpenRechthoek:
    case ksHalfOpenVierkant:
    case ksHalfOpenRechthoek:
      Outlined(dc, p);
      CanvasRectangle(c, X1, Y1, X2, Y2);
      if (p.Symbool == ksHalfOpenVierkant || p.Symbool == ksHalfOpenRechthoek) {
        Filled(dc);
        // Lower left, lower right and upper right corner: the half below the diagonal is filled
        // over the outline.
        const TPixelPoint half[] = {{X1, Y2}, {X2, Y2}, {X2, Y1}};
        CanvasPolygon(c, half);
      }
      break;
    case ksDichteDriehoek:
    case ksOpenDriehoek: {
      if (p.Symbool == ksDichteDriehoek)
        Filled(dc);
      else
        Outlined(dc, p);
      const TPixelPoint triangle[] = {{Xm, Y1}, {X1, Y2}, {X2, Y2}};
      CanvasPolygon(c, triangle);
      break;
    }
    case ksDichteRuit:
    case ksOpenRuit: {
      if (p.Symbool == ksDichteRuit)
        Filled(dc);
      else
        Outlined(dc, p);
      const TPixelPoint diamond[] = {{Xm, Y1}, {X1, Ym}, {Xm, Y2}, {X2, Ym}};
      CanvasPolygon(c, diamond);
      break;
    }
  }
  // Some branches leave a solid brush behind; clearing it here keeps later outlines from being
  // filled. Pen width and style stay as the last helper set them.
  SetCanvasBrushStyle(c, bsClear);
}

// A node in a result colour stays visible however far the sheet is zoomed out: a rail is drawn
// at least ResultMarkPenWidth pixels thick, and a symbol (or rail) smaller than ResultMarkPixels
// gets a disc of that size.
void DrawResultMark(const TKnooppunt& node, const TKnooppuntPresentatie& p, const TRect& box,
                    const TDrawContext& dc) {
  TCanvas& c = dc.Canvas;
  // The rail is drawn a second time over the first one, now with the wider pen and a fixed line
  // style instead of TekenStijl.
  if (p.Symbool == ksVerticaal || p.Symbool == ksHorizontaal) {
    SetCanvasPenWidth(c, std::max(PresentationPenWidth(dc.Mode, dc.Zoom, p.TekenDikte), ResultMarkPenWidth));
    SetCanvasLineStyle(c, 0);
    std::vector<TLijnstuk> pieces;
    GetNodeRailSegments(node, p, pieces);
    for (const TLijnstuk& piece : pieces) {
      CanvasMoveTo(c, dc.X(piece.Van.X), dc.Y(piece.Van.Y));
      CanvasLineTo(c, dc.X(piece.Naar.X), dc.Y(piece.Naar.Y));
    }
  }
  const int32_t w = dc.X(box.Right) - dc.X(box.Left), h = dc.Y(box.Bottom) - dc.Y(box.Top);
  const bool rail = p.Symbool == ksVerticaal || p.Symbool == ksHorizontaal;
  // A rail is thin by nature, so its longer side counts; for other symbols the shorter side does.
  // A rail of 40 by 2 pixels measures 40, a symbol of that size measures 2.
  if (rail ? std::max(w, h) >= ResultMarkPixels : std::min(w, h) >= ResultMarkPixels) return;
  const int32_t Xm = dc.X(CheckedAdd(box.Left, box.Right) / 2), Ym = dc.Y(CheckedAdd(box.Top, box.Bottom) / 2);
  // Integer division makes an odd size one pixel smaller: 7 would give a radius of 3 and a disc 6
  // wide.
  const int32_t r = ResultMarkPixels / 2;
  Filled(dc);
  CanvasEllipse(c, Xm - r, Ym - r, Xm + r, Ym + r);
  SetCanvasBrushStyle(c, bsClear);
}

}  // namespace

void TekenKnooppunt(const TKnooppunt& node, const TSheet* sheet, const TDrawContext& dc, bool resultMode,
                    TWexaView view) {
  for (const TKardonObjectPresentatie* pp : node.Presentaties) {
    // The cast relies on a node holding only TKnooppuntPresentatie objects in this list.
    const auto* p = static_cast<const TKnooppuntPresentatie*>(pp);
    if (!IsNodePresentationVisibleOnSheet(p, sheet)) continue;
    TRect box;
    GetNodeSymbolRect(*p, box);
    const bool faulted = resultMode && node.Storing > 0;
    // The fault mark can reach into the clip area while the symbol itself lies outside it, so a
    // faulted node gets a second test. Without it the mark would be cut off at the edge of a
    // repainted area.
    if (DoesPointPairBoxOverlapRect(box.Left, box.Top, box.Right, box.Bottom, dc.Clip) ||
        (faulted && FaultMarkTouchesRect(box.Left, box.Bottom, dc.Clip))) {
      TColor colour = p->TekenKleur1;
      // Selection counts only in mode 0 and mode 1 forces black, so at most one of these overrides
      // applies.
      if (dc.Mode == 0 && node.Selected) colour = SelectionColourOn(dc.Background);
      if (dc.Mode == 1) colour = clBlack;
      SetCanvasPenColor(dc.Canvas, colour);
      DrawNodeSymbol(node, *p, box, dc);
      if (ShowsResultMark(dc.Mode, p->TekenExtra)) DrawResultMark(node, *p, box, dc);
      if (faulted) {
        int32_t x, y;
        GetNodeFaultAnchor(*p, x, y);
        DrawFaultMarker(dc, x, y);
      }
      // The neutral view marks only low-voltage nodes with s_N_PE set: the earth symbol if s_PE_a
      // is set too, otherwise the bar. The earth view looks at s_PE_a alone, whatever the voltage.
      if (view == gvN && IsLowVoltageNode(&node) && node.s_N_PE) {
        if (node.s_PE_a)
          DrawEarthSymbol(dc, box.Left, box.Bottom);
        else
          DrawEarthBar(dc, box.Left, box.Bottom);
      } else if (view == gvPE && node.s_PE_a) {
        DrawEarthSymbol(dc, box.Left, box.Bottom);
      }
    }
    if (dc.ShowsTextOfSize(p->TekstGrootte) && !p->GeenTekst &&
        MayNodeTextsMeetRect(node, *p, resultMode, dc.Clip, dc.Texts)) {
      TNodeTextPlaces places;
      // Node texts are never laid out vertically. The false here must match the one in the
      // GetLaidOutLines and GetLaidOutEntry calls, so that places, lines and leaders concern the
      // same layout.
      GetNodeTextPlaces(node, *p, resultMode, false, places, dc.Texts);
      DrawNodeTexts(node, *p, places.Up, dc, resultMode);
      DrawNodeFaultTexts(node, *p, places.Fault, dc, resultMode);
      // Slanted text bypasses the laid-out lines, so it gets no leaders either.
      if (const auto* e = p->SchuineTekst ? nullptr : GetLaidOutEntry(dc.Texts, *p, resultMode, false))
        DrawTextLeaders(dc, *e, TextColourOf(dc, node.Selected, p->TekenTekstKleur));
    }
    // The note has its own anchor and ignores the text size and GeenTekst.
    if (p->TekenNotitie && !node.Notitie.empty()) {
      int32_t x, y;
      GetNodeNoteAnchor(*p, x, y);
      DrawNote(dc, node.Notitie, node.Selected, p->Lettertype, x, y, p->NotitieX, p->NotitieY);
    }
  }
}

void DrawNodeTexts(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, const TPoint& offset,
                   const TDrawContext& dc, bool resultMode) {
  const TTextLook look{TextColourOf(dc, node.Selected, presentation.TekenTekstKleur), presentation.TekstGrootte,
                       presentation.Lettertype, presentation.TekstStijl, presentation.TekstOpDeKop};
  const TStringList& lines = resultMode ? node.ResultUpStrings : node.EditUpStrings;
  // The slanted form draws the node's strings directly and returns before block 0 of the layout is
  // consulted.
  if (presentation.SchuineTekst) {
    DrawSlantedTextBlock(dc, lines, look, presentation.X, presentation.Y, offset.X, offset.Y);
    return;
  }
  TStringList named;
  DrawTextBlock(dc, GetLaidOutLines(dc.Texts, presentation, resultMode, false, 0, lines, node, named), look,
                presentation.X, presentation.Y, offset.X, offset.Y, false);
}

void DrawNodeFaultTexts(const TKnooppunt& node, const TKnooppuntPresentatie& presentation, const TPoint& offset,
                        const TDrawContext& dc, bool resultMode) {
  if (!resultMode) return;
  int32_t x, y;
  // The same anchor as the fault mark in TekenKnooppunt, so the texts stay with the mark. They
  // form block 1 and appear only among results.
  GetNodeFaultAnchor(presentation, x, y);
  const TTextLook look{TextColourOf(dc, node.Selected, presentation.TekenTekstKleur), presentation.TekstGrootte,
                       presentation.Lettertype, presentation.TekstStijl, presentation.TekstOpDeKop};
  TStringList named;
  DrawTextBlock(dc, GetLaidOutLines(dc.Texts, presentation, resultMode, false, 1, node.StoringStrings, node, named),
                look, x, y, offset.X, offset.Y, false);
}

}  // namespace wexa
